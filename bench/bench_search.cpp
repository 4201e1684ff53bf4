// Speed of finding, replacing, heading moves and the space filter on large
// documents. Figures are reported, never asserted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench_document.h"
#include "core/editing/headings.h"
#include "core/editing/search.h"
#include "core/editing/space_filter.h"

namespace {

using celdana::bench::kMegabyte;

// 10 MB of prose with one rare word near its end.
const std::string& DocumentWithNeedle() {
    // Built on the first call and kept for the whole process, so the Find benchmarks share one
    // text.
    static const std::string text = [] {
        std::string t = celdana::bench::LinesDocument(10 * kMegabyte);
        // Eleven bytes replace eleven, so the size stays 10 MB. The blanks make the needle a word
        // of its own, and a search from the start passes all but the last 1000 bytes to reach it.
        t.replace(t.size() - 1000, 11, " zanahoria ");
        return t;
    }();
    return text;
}

void Find(benchmark::State& state, const char* needle, bool wholeWord) {
    // Fetched ahead of the loop, so that building the text on first use is not timed.
    const std::string& text = DocumentWithNeedle();
    celdana::OpcionesBusqueda o;
    o.palabraCompleta = wholeWord;
    for (auto _ : state) benchmark::DoNotOptimize(celdana::FindInBuffer(text, 0, 0, needle, o));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
void BM_FindInBuffer(benchmark::State& s) { Find(s, "ZANAHORIA", false); }
void BM_FindInBufferWholeWord(benchmark::State& s) { Find(s, "zanahoria", true); }
void BM_FindInBufferMask(benchmark::State& s) { Find(s, "zan*ia", false); }
// A frequent first letter: every "e" is a candidate.
void BM_FindInBufferFrequentStart(benchmark::State& s) { Find(s, "ezanahoria", false); }
BENCHMARK(BM_FindInBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindInBufferWholeWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindInBufferMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindInBufferFrequentStart)->Unit(benchmark::kMillisecond);

void BM_ReemplazarTodo(benchmark::State& state) {
    const std::string text = celdana::bench::LinesDocument(10 * kMegabyte);
    // The text is const and the result discarded, so every iteration does the same work. In the
    // 23-word cycle "de" comes once as a word and once more inside "del"; each replacement makes
    // the text a byte longer.
    for (auto _ : state)
        benchmark::DoNotOptimize(celdana::ReemplazarTodo(text, 0, "de", "dxx", {true, true, false}));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReemplazarTodo)->Unit(benchmark::kMillisecond);

void BM_FiltrarEspacios(benchmark::State& state) {
    std::string text = celdana::bench::LinesDocument(kMegabyte);
    // Overwrites in place, so the length holds; a blank that lands beside another one makes a run
    // of blanks.
    for (std::size_t i = 0; i < text.size(); i += 97) text[i] = ' ';
    for (auto _ : state) benchmark::DoNotOptimize(celdana::FiltrarEspacios(text));
}
BENCHMARK(BM_FiltrarEspacios)->Unit(benchmark::kMillisecond);

// Next heading on 1 MB with a heading every 50 lines, from the start.
void BM_SiguienteTitulo(benchmark::State& state) {
    std::string text;
    const std::string lines = celdana::bench::LinesDocument(49 * 62);
    // Each chapter is its heading plus 3038 bytes of prose, and the CR LF after the prose makes
    // the next heading start a line. Whole chapters are added until 1 MB is reached, 344 of them.
    for (int chapter = 1; text.size() < kMegabyte; ++chapter)
        text += "Cap\xEDtulo " + std::to_string(chapter) + "\r\n" + lines + "\r\n";
    // The caret carries over between iterations: each one times a single move from the heading
    // found before, and when none is left the next starts again at 0.
    int caret = 0;
    for (auto _ : state) {
        const auto d = celdana::BuscarTitulo(text, caret, true);
        caret = d ? d->caret : 0;
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_SiguienteTitulo)->Unit(benchmark::kMillisecond);

}  // namespace
