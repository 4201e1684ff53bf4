// The embosser transcription of a 10 MB Spanish document, in one pass.
#include <benchmark/benchmark.h>

#include "bench_document.h"
#include "core/braille/embosser_code.h"

namespace celdana::bench {
using braille::TextoABraille;
namespace {

void BM_TextoABraille(benchmark::State& state) {
    // Capitals, digits and ordinals mixed into the prose, and runs of empty
    // lines for the line-break rule.
    std::string texto = LinesDocument(10 * kMegabyte);
    for (std::size_t i = 0; i + 8 < texto.size(); i += 997) texto.replace(i, 4, "A 1\xBA");
    for (std::size_t i = 5000; i + 12 < texto.size(); i += 50021)
        texto.replace(i, 10, "\r\n\r\n\r\n\r\n\r\n");
    for (auto _ : state) benchmark::DoNotOptimize(TextoABraille(texto));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texto.size()));
}
BENCHMARK(BM_TextoABraille)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace celdana::bench
