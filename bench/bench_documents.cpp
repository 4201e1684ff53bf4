// Speed of the document functions inside the process, on generated inputs.
// Figures are reported, never asserted; bench/documents_vs_tools.sh times the
// same functions as whole processes against other tools.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/braille/file_code.h"
#include "core/documents/byte_listing.h"
#include "core/documents/doc_text.h"
#include "core/documents/file_kind.h"
#include "core/text/unicode_text.h"

namespace {

// Appends whole pages until at least `tamano` bytes are there, so the result can run over by up to
// one page less a byte; a caller that needs an exact size cuts it with substr. A size of 0 gives
// an empty string.
std::string TextoDePaginas(std::size_t tamano) {
    const std::string pagina =
        "  {hab/a una vez un farero que viv/a so-\r\nlo en una isla peque7a, frente a la cos-\r\n"
        "ta de {galicia. {cada noche encend/a la\r\nluz y miraba el mar durante horas.\r\n"
        "#ab pescadores. {el m(s joven pregunt0:\r\n<?por qu$ vive usted aqu/ tan solo?<\r\n"
        "                                  #a{i\r\n";
    std::string t;
    while (t.size() < tamano) t += pagina;
    return t;
}

// Arg 0 times ordinary lines, Arg 1 the braille page text. Both inputs are exactly kBytesParaTipo
// long, so the two throughput figures can be compared directly.
void BM_TipoDeArchivo(benchmark::State& state) {
    const std::string cabecera = TextoDePaginas(celdana::kBytesParaTipo).substr(0, celdana::kBytesParaTipo);
    std::string texto(celdana::kBytesParaTipo, 'a');
    // Lone CRs at 60, 122, 184 and so on: a first line of 60 letters, then lines of 61, with no LF
    // anywhere.
    for (std::size_t k = 60; k < texto.size(); k += 62) texto[k] = '\r';
    const std::string& entrada = state.range(0) == 0 ? texto : cabecera;
    for (auto _ : state) benchmark::DoNotOptimize(celdana::TipoDeArchivo(entrada, "carta.txt"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * entrada.size()));
}
BENCHMARK(BM_TipoDeArchivo)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BrailleAANSI(benchmark::State& state) {
    const std::string texto = TextoDePaginas(5 << 20);
    for (auto _ : state) benchmark::DoNotOptimize(celdana::BrailleAANSI(texto));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texto.size()));
}
BENCHMARK(BM_BrailleAANSI)->Unit(benchmark::kMillisecond);

void BM_DocATxt(benchmark::State& state) {
    // The prose ends up as one run between two NULs, after 2048 bytes of 0x01. The NULs are
    // appended as char, since appending the literal "\0" would add nothing.
    std::string d(2048, '\x01');
    d += '\0';
    // The literal is split after \xED because a hex escape takes every hex digit that follows, and
    // the "a" would be read as part of it.
    while (d.size() < (20u << 20))
        d += "Te escribo con mucha alegr\xED"
             "a para contarte que el viaje sali\xF3 bien.\r";
    d += '\0';
    for (auto _ : state) benchmark::DoNotOptimize(celdana::DocATxt(d));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.size()));
}
BENCHMARK(BM_DocATxt)->Unit(benchmark::kMillisecond);

// Arg 0 times bytes to listing, Arg 1 the listing back to bytes. Both report throughput over the
// raw bytes, not over the listing's length.
void BM_Listado(benchmark::State& state) {
    // The fixed seed gives the same bytes on every run; the cast keeps the low eight bits, so NULs
    // and control bytes occur too.
    std::mt19937 azar(5);
    std::string bytes(10 << 20, '\0');
    for (char& c : bytes) c = static_cast<char>(azar());
    const std::string listado = celdana::ArchivoACodigoAnsi(bytes, true);
    for (auto _ : state) {
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(celdana::ArchivoACodigoAnsi(bytes, true));
        else
            benchmark::DoNotOptimize(celdana::CodigoAnsiAArchivo(listado));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Listado)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Utf8AWindows(benchmark::State& state) {
    std::string t;
    while (t.size() < (10u << 20))
        t += "Canci\xC3\xB3n de oto\xC3\xB1o: \xC2\xBFqui\xC3\xA9n dijo \xE2\x80\x9Cpoes\xC3\xAD"
             "a\xE2\x80\x9D?\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(celdana::Utf8AWindows(t));
    // Counts the UTF-8 bytes read, more than the characters they hold, as accented letters take
    // two bytes and the curly quotes three.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.size()));
}
BENCHMARK(BM_Utf8AWindows)->Unit(benchmark::kMillisecond);

}  // namespace
