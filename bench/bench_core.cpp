// Speed of the core text helpers on large texts. Figures are reported, never
// asserted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/text/blanks.h"
#include "core/text/dos_codepage.h"

namespace {

constexpr std::size_t kTamano = 10 * 1024 * 1024;

// Spanish-like text: mostly ASCII letters and blanks, with line breaks and a
// share of bytes from the upper half, where conversion has work to do.
std::string TextoMixto(std::size_t tamano) {
    std::mt19937 gen(1234);
    std::string texto(tamano, ' ');
    for (char& c : texto) {
        const std::uint32_t r = gen() % 100;
        if (r < 70) {
            c = static_cast<char>('a' + gen() % 26);
        } else if (r < 85) {
            c = ' ';
        } else if (r < 87) {
            c = '\n';
        } else {
            c = static_cast<char>(0x80 + gen() % 0x80);
        }
    }
    return texto;
}

// A single line of words separated by runs of one to four blanks.
std::string LineaConBlancos(std::size_t tamano) {
    std::mt19937 gen(99);
    std::string texto = "     ";
    while (texto.size() < tamano) {
        texto.append(1 + gen() % 8, 'x');
        texto.append(1 + gen() % 4, ' ');
    }
    return texto;
}

void BM_TextoADos(benchmark::State& state) {
    std::string texto = TextoMixto(kTamano);
    for (auto _ : state) {
        celdana::TextoADos(texto);
        benchmark::DoNotOptimize(texto.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(texto.size()));
}
BENCHMARK(BM_TextoADos)->Unit(benchmark::kMillisecond);

void BM_TextoDesdeDos(benchmark::State& state) {
    std::string texto = TextoMixto(kTamano);
    for (auto _ : state) {
        celdana::TextoDesdeDos(texto);
        benchmark::DoNotOptimize(texto.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(texto.size()));
}
BENCHMARK(BM_TextoDesdeDos)->Unit(benchmark::kMillisecond);

// The same Windows-to-MS-DOS conversion through CaracterDos one byte at a
// time, which searches the pair table: the baseline the look-up table beats.
void BM_TextoADosConCaracterDos(benchmark::State& state) {
    std::string texto = TextoMixto(kTamano);
    for (auto _ : state) {
        for (char& c : texto) {
            if (const char r = celdana::CaracterDos(celdana::kWindowsADos, c); r != 0) c = r;
        }
        benchmark::DoNotOptimize(texto.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(texto.size()));
}
BENCHMARK(BM_TextoADosConCaracterDos)->Unit(benchmark::kMillisecond);

void BM_NormalizarEspacios(benchmark::State& state) {
    const std::string linea = LineaConBlancos(kTamano);
    for (auto _ : state) {
        std::string resultado = celdana::NormalizarEspacios(2, 1, 0, linea);
        benchmark::DoNotOptimize(resultado.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(linea.size()));
}
BENCHMARK(BM_NormalizarEspacios)->Unit(benchmark::kMillisecond);

}  // namespace
