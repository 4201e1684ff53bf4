// Speed of the moving text on a megabyte document: its preparation, one word
// step late in the text, and the braille lines. Reported, never asserted.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_document.h"
#include "core/moving_text/moving_text.h"
#include "core/ordenar_texto_literal.h"
#include "fakes/fake_moving_ports.h"

namespace {

using celdana::bench::kMegabyte;
using celdana::bench::LinesDocument;

// Paragraphs of a few lines separated by blank lines, as a document is.
std::string Documento(std::size_t tamano) {
    std::string texto = LinesDocument(tamano);
    for (std::size_t p = 400; p + 2 < texto.size(); p += 400) {
        const std::size_t salto = texto.find("\r\n", p);
        if (salto == std::string::npos) break;
        texto.replace(salto, 2, ".\r\n\r\nEl");
        p = salto;
    }
    return texto.substr(0, tamano);
}

void BM_Preparacion(benchmark::State& state) {
    const std::string documento = Documento(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string linea = celdana::OrdenarTexto(documento);
        benchmark::DoNotOptimize(celdana::MarcarParrafos(linea));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Preparacion)->Arg(kMegabyte)->Arg(2 * kMegabyte)->Unit(benchmark::kMillisecond);

// The tidying as literal loops, the peer of BM_Preparacion (quadratic, so
// only on small texts).
void BM_PreparacionLiteral(benchmark::State& state) {
    const std::string documento = Documento(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(celdana::OrdenarTextoLiteral(documento));
}
BENCHMARK(BM_PreparacionLiteral)->Arg(64 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Preparacion)->Arg(64 * 1024)->Unit(benchmark::kMillisecond);

// One step of the moving text near the end of a megabyte: the position of
// the next word and the word with its blanks.
void BM_PasoTardio(benchmark::State& state) {
    std::string linea = celdana::OrdenarTexto(Documento(kMegabyte));
    celdana::MarcarParrafos(linea);
    celdana::RecorridoDePalabras recorrido;
    int pasos = 1;
    recorrido.Posicion(pasos, linea);
    // Walk to about 90 % of the text first.
    while (recorrido.Posicion(pasos, linea) < static_cast<int>(linea.size() * 9 / 10)) ++pasos;
    const int inicio = pasos;
    for (auto _ : state) {
        const int p = recorrido.Posicion(pasos, linea);
        benchmark::DoNotOptimize(celdana::PasoDePalabra(pasos, p, linea));
        if (++pasos > inicio + 1000) {
            state.PauseTiming();
            pasos = inicio;
            recorrido.Olvidar();
            recorrido.Posicion(pasos, linea);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PasoTardio)->Unit(benchmark::kMicrosecond);

// The window's whole step (Repetir1) through fakes, late in a megabyte: the
// word, its measure and the move, with the position of the last step kept.
void BM_Repetir1Tardio(benchmark::State& state) {
    celdana::MovingTextHarness h(Documento(kMegabyte));
    h.Open();
    h.form->Pausa1Click();
    while (h.form->PalabrasRecorridas() < 140000 && h.form->PalabrasRecorridas() >= 0) {
        const int antes = h.form->PalabrasRecorridas();
        h.form->Repetir1();
        if (h.form->PalabrasRecorridas() < antes) break;
    }
    for (auto _ : state) {
        h.form->Repetir1();
        h.measure.measured.clear();
    }
    state.counters["palabras"] = h.form->PalabrasRecorridas();
}
BENCHMARK(BM_Repetir1Tardio)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// About a megabyte of words of `letras` letters each, one blank between them.
std::string PalabrasLargas(std::size_t letras) {
    std::string texto;
    texto.reserve(kMegabyte + letras + 1);
    for (std::size_t w = 0; texto.size() < kMegabyte; ++w) {
        if (!texto.empty()) texto += ' ';
        texto.append(letras, static_cast<char>('a' + w % 26));
    }
    return texto;
}

// Ctrl+V of a megabyte in the window, from the clipboard's text to the label
// and the braille lines ready: words of 8 letters (ordinary text), then
// 1 048, 10 480 and 104 800. Linear in the text, the four take about as long.
void BM_PegarMegabyte(benchmark::State& state) {
    const std::string texto = PalabrasLargas(static_cast<std::size_t>(state.range(0)));
    celdana::MovingTextHarness h("");
    h.Open();
    for (auto _ : state) {
        h.clipboard.text = texto;
        h.form->Pegar1Click();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texto.size()));
}
BENCHMARK(BM_PegarMegabyte)->Arg(8)->Arg(1048)->Arg(10480)->Arg(104800)->Unit(benchmark::kMillisecond);

// Every step through a megabyte of long words, Repetir1 by Repetir1 until
// the text starts again: linear in the text, as for short words.
void BM_RecorrerPalabrasLargas(benchmark::State& state) {
    celdana::MovingTextHarness h("");
    h.Open();
    h.clipboard.text = PalabrasLargas(static_cast<std::size_t>(state.range(0)));
    h.form->Pegar1Click();
    h.form->Pausa1Click();
    for (auto _ : state) {
        do {
            h.form->Repetir1();
            h.measure.measured.clear();
        } while (h.form->PalabrasRecorridas() != 0);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * celdana::bench::kMegabyte);
}
BENCHMARK(BM_RecorrerPalabrasLargas)->Arg(1048)->Arg(10480)->Unit(benchmark::kMillisecond);

void BM_LineasBraille(benchmark::State& state) {
    std::string linea = celdana::OrdenarTexto(Documento(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(celdana::ConstruirLineasBraille(linea, 40));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LineasBraille)->Arg(kMegabyte)->Arg(2 * kMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
