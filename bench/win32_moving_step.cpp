// One word step of the moving text late in a megabyte document, in the real
// window under Wine: the step itself (word, measure, move) and the paint of
// the label that follows it. Prints medians in microseconds; reported, never
// asserted.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_document.h"
#include "fakes/fake_ports.h"
#include "win32/moving_text/form.h"
#include "win32/moving_text/moving_label.h"

namespace {

double Microseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1e6 / frequency;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int wmain() {
    using namespace celdana;
    FakeSoundPlayer sounds;
    win32::MovingTextForm form(GetModuleHandleW(nullptr), nullptr, sounds,
                               DatosDelEditor{bench::LinesDocument(bench::kMegabyte), "C:\\doc.txt",
                                              "Courier New", 100, "C:\\no\\such.ini"});
    form.Create();
    ShowWindow(form.Handle(), SW_SHOW);
    TForm2& f = form.Form();
    const std::size_t longitud = form.Label().Text().size();
    // Walk to 90 % of the text without painting.
    LARGE_INTEGER t0, t1;
    QueryPerformanceCounter(&t0);
    int pasos = 0;
    while (f.PalabrasRecorridas() < 150000) {
        f.Repetir1();
        ++pasos;
        if (f.PalabrasRecorridas() == 0) break;  // the end came first
    }
    QueryPerformanceCounter(&t1);
    std::printf("walked %d steps in %.0f ms (%.1f us a step), label at %lld of a %zu-character line\n", pasos,
                Microseconds(t0, t1) / 1000, Microseconds(t0, t1) / pasos,
                static_cast<long long>(form.Label().Left()), longitud);

    std::vector<double> paso, pintura;
    for (int i = 0; i < 300; ++i) {
        QueryPerformanceCounter(&t0);
        f.Repetir1();
        QueryPerformanceCounter(&t1);
        paso.push_back(Microseconds(t0, t1));
        QueryPerformanceCounter(&t0);
        UpdateWindow(form.Label().Handle());
        QueryPerformanceCounter(&t1);
        pintura.push_back(Microseconds(t0, t1));
    }
    std::printf("late word step (Repetir1): median %.1f us; paint of the label after it: median %.1f us\n",
                Median(paso), Median(pintura));
    std::printf("first painted character %zu\n", form.Label().FirstPaintedCharacter());
    return 0;
}
