// Replace-all and the space filter on a 1 MB document in the real main
// window under Wine, side by side with their floor: the same text area
// given the whole resulting text at once (WM_SETTEXT). Each figure runs
// from the command until the message queue is empty again (layout and
// painting included). Replace-all runs through the replace event itself;
// its count message is answered by a timer as soon as it shows, and the
// edit alone (the pass and the one undoable change) is timed too.
// Figures are printed, never judged.
//
//   celdana_edit_commands [--runs N]
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/text_update.h"
#include "bench_document.h"
#include "core/editing/search.h"
#include "core/editing/space_filter.h"
#include "win32/dialogs/find_dialogs.h"
#include "win32/edit_text_area.h"
#include "win32/main_form.h"

namespace {

using celdana::win32::MainForm;

double g_ticksPerMs = 0;

std::int64_t Now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

// Dispatches messages as the program's loop does until none but timer
// ticks (the program's 50 ms timer, the caret's blink) has arrived for
// 100 ms; returns when the last other one was handled.
std::int64_t PumpQuiet(MainForm& form) {
    std::int64_t last = Now();
    while (static_cast<double>(Now() - last) / g_ticksPerMs < 100) {
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            Sleep(1);
            continue;
        }
        const bool tick = msg.message == WM_TIMER;
        if (!form.IsDialogMessage(&msg) && !TranslateAcceleratorW(form.Handle(), form.Accelerators(), &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (!tick) last = Now();
    }
    return last;
}

// Milliseconds from the start of `action` until the queue is quiet again
// (the quiet wait itself not counted).
template <typename F>
double TimeMs(MainForm& form, F&& action) {
    const std::int64_t start = Now();
    action();
    return static_cast<double>(PumpQuiet(form) - start) / g_ticksPerMs;
}

// Closes the program's message boxes (caption "Celdana") as Escape would:
// the count message, and the restart question after the font is installed
// on a fresh system.
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = FindWindowW(L"#32770", L"Celdana");
    if (box) PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    g_ticksPerMs = static_cast<double>(f.QuadPart) / 1000.0;

    const UINT_PTR timer = SetTimer(nullptr, 0, 20, &AnswerBox);
    MainForm form(GetModuleHandleW(nullptr));
    form.Show(SW_SHOW);
    PumpQuiet(form);
    auto& memo = form.Memo1();
    // Spanish prose, 1 MB, one blank in four doubled for the filter.
    const std::string text = celdana::bench::LinesDocument(celdana::bench::kMegabyte);
    std::string blanks = text;
    for (std::size_t i = 0, n = 0; (i = blanks.find(' ', i)) != std::string::npos; i += 2)
        if (++n % 4 == 0) blanks.insert(i, 1, ' ');

    const celdana::ResultadoReemplazo replaced =
        celdana::ReemplazarTodo(text, 0, "de", "dxx", {true, false, false});
    const celdana::ResultadoFiltro filtered = celdana::FiltrarEspacios(blanks);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::printf("1 MB document: %d replacements of \"de\" by \"dxx\"; the filter makes %zu bytes of %zu\n",
                replaced.reemplazos, filtered.texto.size(), blanks.size());

    std::vector<double> floorReplace, handler, editOnly, floorFilter, filter;
    form.Dialogs().SetSearchText(celdana::FindDialogKind::Replace, "de");
    form.Dialogs().SetReplacementText("dxx");
    for (int r = 0; r < runs; ++r) {
        memo.SetText(text);
        PumpQuiet(form);
        floorReplace.push_back(TimeMs(form, [&] { memo.SetText(replaced.texto); }));

        memo.SetText(text);
        PumpQuiet(form);
        handler.push_back(TimeMs(form, [&] { form.Form().Replace(true); }));
        if (memo.Text() != replaced.texto) std::printf("  replace-all gave a different text!\n");

        memo.SetText(text);
        PumpQuiet(form);
        editOnly.push_back(TimeMs(form, [&] {
            const auto r2 = celdana::ReemplazarTodo(memo.Text(), 0, "de", "dxx", {true, false, false});
            celdana::ReplaceTextMinimally(memo, r2.texto);
            memo.SetSelStart(0);
        }));

        memo.SetText(blanks);
        PumpQuiet(form);
        floorFilter.push_back(TimeMs(form, [&] { memo.SetText(filtered.texto); }));

        memo.SetText(blanks);
        PumpQuiet(form);
        filter.push_back(TimeMs(form, [&] { form.Form().FiltroClick(); }));
        if (memo.Text() != filtered.texto) std::printf("  the filter gave a different text!\n");
    }
    KillTimer(nullptr, timer);

    auto row = [](const char* what, const std::vector<double>& v, double floor) {
        std::printf("  %-58s %9.0f ms  (%.2fx the floor)\n", what, Median(v), Median(v) / floor);
    };
    std::printf("medians of %d runs, each until the queue is quiet:\n", runs);
    const double fr = Median(floorReplace), ff = Median(floorFilter);
    row("floor: WM_SETTEXT of the replaced text", floorReplace, fr);
    row("Replace All (replace event, count message answered)", handler, fr);
    row("replace-all edit alone (pass + one undoable change)", editOnly, fr);
    row("floor: WM_SETTEXT of the filtered text", floorFilter, ff);
    row("Filtrar espacios (FiltroClick)", filter, ff);
    DestroyWindow(form.Handle());
    return 0;
}
