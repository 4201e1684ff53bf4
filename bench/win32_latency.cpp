// Commit latency of a braille chord in the real main window, under Wine or
// Windows: the window is created in this process, a document is loaded and
// chords are typed with SendInput. For each chord F and J go down, then F
// goes up; the clock runs from sending J's key-up (the key that completes
// the chord) until the EDIT holds one more character ("commit"), and on
// until the message queue is empty, painting included ("settle").
// Figures are printed, never judged.
//
//   celdana_latency [--chords N] [--pace MS] [--no-profile]
//
// --pace waits that long between chords, pumping messages as the program's
// loop would, to type at a person's speed (the caret keeps blinking).
// The profile pass (on by default) types again on the 1 MB document with a
// second subclass over the EDIT that times every message it receives, and
// times the EDIT's operations one by one on a bare control.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench_document.h"
#include "win32/edit_text_area.h"
#include "win32/encoding.h"
#include "win32/main_form.h"

namespace {

using celdana::bench::kMegabyte;
using celdana::bench::LinesDocument;
using celdana::win32::MainForm;

double g_ticksPerUs = 0;

std::int64_t Now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

double Us(std::int64_t ticks) { return static_cast<double>(ticks) / g_ticksPerUs; }

// ---------------------------------------------------------------------------
// Messages and keys

void Dispatch(MainForm& form, MSG& msg) {
    if (TranslateAcceleratorW(form.Handle(), form.Accelerators(), &msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

// Dispatches messages until none has arrived for quietMs.
void PumpQuiet(MainForm& form, int quietMs) {
    std::int64_t last = Now();
    const auto quiet = static_cast<std::int64_t>(quietMs * 1000.0 * g_ticksPerUs);
    while (Now() - last < quiet) {
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            Sleep(1);
            continue;
        }
        Dispatch(form, msg);
        last = Now();
    }
}

void SendKey(std::uint16_t vk, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
}

// ---------------------------------------------------------------------------
// Per-message profile of the EDIT: a subclass over the program's own one.

struct MessageCost {
    int count = 0;
    double selfUs = 0;  // time in the message minus the EDIT messages nested in it
};

std::map<UINT, MessageCost> g_profile;
bool g_profiling = false;
bool g_polling = false;  // our own length checks are not the program's work
WNDPROC g_programProc = nullptr;
std::vector<std::int64_t> g_nested;  // time spent in nested messages, one slot per depth

LRESULT CALLBACK ProfilingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!g_profiling || g_polling) return CallWindowProcW(g_programProc, hwnd, msg, wp, lp);
    g_nested.push_back(0);
    const std::int64_t start = Now();
    const LRESULT result = CallWindowProcW(g_programProc, hwnd, msg, wp, lp);
    const std::int64_t total = Now() - start;
    const std::int64_t nested = g_nested.back();
    g_nested.pop_back();
    if (!g_nested.empty()) g_nested.back() += total;
    MessageCost& cost = g_profile[msg];
    ++cost.count;
    cost.selfUs += Us(total - nested);
    return result;
}

const char* MessageName(UINT msg) {
    switch (msg) {
        case WM_KEYDOWN: return "WM_KEYDOWN (handler + EDIT)";
        case WM_KEYUP: return "WM_KEYUP (handler: chord, text copy/compare, PlaySound)";
        case WM_CHAR: return "WM_CHAR (handler + EDIT)";
        case WM_GETTEXT: return "WM_GETTEXT (whole text)";
        case WM_GETTEXTLENGTH: return "WM_GETTEXTLENGTH";
        case WM_PAINT: return "WM_PAINT";
        case WM_ERASEBKGND: return "WM_ERASEBKGND";
        case WM_NCPAINT: return "WM_NCPAINT";
        case EM_GETSEL: return "EM_GETSEL";
        case EM_SETSEL: return "EM_SETSEL";
        case EM_SCROLLCARET: return "EM_SCROLLCARET";
        case EM_REPLACESEL: return "EM_REPLACESEL";
        case EM_EMPTYUNDOBUFFER: return "EM_EMPTYUNDOBUFFER";
        case EM_GETMODIFY: return "EM_GETMODIFY";
        case EM_SETMODIFY: return "EM_SETMODIFY";
        case EM_SETREADONLY: return "EM_SETREADONLY";
        case EM_GETLINECOUNT: return "EM_GETLINECOUNT";
        case EM_LINEINDEX: return "EM_LINEINDEX";
        case EM_LINELENGTH: return "EM_LINELENGTH";
        case EM_LINEFROMCHAR: return "EM_LINEFROMCHAR";
        case WM_STYLECHANGING: return "WM_STYLECHANGING";
        case WM_STYLECHANGED: return "WM_STYLECHANGED";
        case WM_GETDLGCODE: return "WM_GETDLGCODE";
        case WM_GETOBJECT: return "WM_GETOBJECT";
        case 0x0118: return "WM_SYSTIMER (caret blink)";
        default: return nullptr;
    }
}

void PrintProfile(int chords) {
    std::vector<std::pair<UINT, MessageCost>> rows(g_profile.begin(), g_profile.end());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.selfUs > b.second.selfUs; });
    double total = 0;
    for (const auto& [msg, cost] : rows) total += cost.selfUs;
    std::printf("  %-58s %8s %12s %8s\n", "message to the EDIT", "per chord", "us per chord", "share");
    for (const auto& [msg, cost] : rows) {
        const char* name = MessageName(msg);
        char fallback[32];
        if (!name) {
            std::snprintf(fallback, sizeof fallback, "message 0x%04X", msg);
            name = fallback;
        }
        std::printf("  %-58s %8.2f %12.1f %7.1f%%\n", name, static_cast<double>(cost.count) / chords,
                    cost.selfUs / chords, total > 0 ? 100.0 * cost.selfUs / total : 0.0);
    }
    std::printf("  %-58s %8s %12.1f\n", "total inside the EDIT's window procedure", "", total / chords);
}

// ---------------------------------------------------------------------------
// Typing chords

struct Sample {
    double commitUs;
    double settleUs;
};

struct Scenario {
    const char* name;
    std::size_t size;
    bool middle;
};

// One chord F+J ("c"); returns its timings, or a negative commit time when
// the character did not arrive within two seconds.
Sample TypeChord(MainForm& form, HWND edit) {
    SendKey('F', true);
    SendKey('J', true);
    PumpQuiet(form, 5);
    SendKey('F', false);
    PumpQuiet(form, 5);

    g_polling = true;
    const int expected = GetWindowTextLengthW(edit) + 1;
    g_polling = false;

    const std::int64_t start = Now();
    const std::int64_t deadline = start + static_cast<std::int64_t>(2e6 * g_ticksPerUs);
    SendKey('J', false);
    std::int64_t committed = 0;
    MSG msg;
    while (!committed) {
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) Dispatch(form, msg);
        g_polling = true;
        if (GetWindowTextLengthW(edit) >= expected) committed = Now();
        g_polling = false;
        if (!committed && Now() > deadline) return {-1, -1};
    }
    // On until the queue is empty: the EDIT's repaint comes last.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) Dispatch(form, msg);
    const std::int64_t settled = Now();
    return {Us(committed - start), Us(settled - start)};
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

struct Summary {
    double commitMedian = 0, commitP90 = 0, commitMax = 0, settleMedian = 0, settleP90 = 0;
    int lost = 0;
};

// Runs one scenario in a fresh main window.
Summary Run(const Scenario& s, int chords, int paceMs, bool profile) {
    MainForm form(GetModuleHandleW(nullptr));
    form.Show(SW_SHOW);
    const std::string text = LinesDocument(s.size);
    form.Memo1().SetText(text);
    form.Memo1().SetSelStart(s.middle ? static_cast<int>(text.size() / 2) : static_cast<int>(text.size()));
    HWND edit = form.Memo1().Handle();
    ShowWindow(form.Handle(), SW_SHOW);
    SetForegroundWindow(form.Handle());
    SetActiveWindow(form.Handle());
    SetFocus(edit);
    PumpQuiet(form, 50);

    if (profile) {
        g_profile.clear();
        g_programProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ProfilingProc)));
    }

    // A few chords first: the first one makes the EDIT read-only, the
    // caches warm up.
    for (int i = 0; i < 5; ++i) TypeChord(form, edit);

    std::vector<double> commit, settle;
    Summary out;
    g_profiling = profile;
    for (int i = 0; i < chords; ++i) {
        if (paceMs > 0) PumpQuiet(form, paceMs);
        const Sample sample = TypeChord(form, edit);
        if (sample.commitUs < 0) {
            ++out.lost;
            continue;
        }
        commit.push_back(sample.commitUs);
        settle.push_back(sample.settleUs);
    }
    g_profiling = false;
    if (profile) {
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_programProc));
        PrintProfile(chords);
    }

    out.commitMedian = Percentile(commit, 0.5);
    out.commitP90 = Percentile(commit, 0.9);
    out.commitMax = Percentile(commit, 1.0);
    out.settleMedian = Percentile(settle, 0.5);
    out.settleP90 = Percentile(settle, 0.9);
    PumpQuiet(form, 20);
    return out;
}

// ---------------------------------------------------------------------------
// The EDIT's operations one by one, on a bare control holding 1 MB, with the
// program's style (word wrap) and without word wrap.

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(hwnd, msg, wp, lp); }

template <typename F>
double MedianUs(int runs, F&& f) {
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) {
        const std::int64_t t = Now();
        f();
        v.push_back(Us(Now() - t));
    }
    return Percentile(v, 0.5);
}

void PumpAll() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void BareEditOperations(bool wrap) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"CeldanaLatencyHost";
    RegisterClassW(&wc);
    HWND top = CreateWindowExW(0, wc.lpszClassName, L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1022, 736,
                               nullptr, nullptr, wc.hInstance, nullptr);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL | ES_WANTRETURN;
    if (!wrap) style |= WS_HSCROLL | ES_AUTOHSCROLL;
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", style, 5, 5, 590, 400, top, nullptr,
                                wc.hInstance, nullptr);
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    HDC dc = GetDC(edit);
    const int height = -MulDiv(13, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(edit, dc);
    HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);

    const std::string text = LinesDocument(kMegabyte);
    const std::wstring wide = celdana::win32::ToWide(text);
    const double setText = MedianUs(1, [&] { SetWindowTextW(edit, wide.c_str()); });
    SetFocus(edit);
    PumpAll();

    const auto lines = SendMessageW(edit, EM_GETLINECOUNT, 0, 0);
    std::printf("\n  bare EDIT, %s, 1 MB: %ld lines on screen (%s)\n", wrap ? "word wrap (as the program)" : "no word wrap",
                static_cast<long>(lines), wrap ? "wrapped lines count" : "logical lines");
    std::printf("    %-52s %10.1f us\n", "WM_SETTEXT 1 MB (once)", setText);

    DWORD end = static_cast<DWORD>(wide.size());
    const int runs = 50;
    std::wstring buffer(wide.size() + 64, L'\0');
    auto row = [](const char* what, double us) { std::printf("    %-52s %10.1f us\n", what, us); };
    row("WM_GETTEXTLENGTH", MedianUs(runs, [&] { SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0); }));
    row("WM_GETTEXT (1 MB)", MedianUs(runs, [&] {
            SendMessageW(edit, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
        }));
    row("FromWide (1 MB UTF-16 -> Windows-1252)", MedianUs(runs, [&] { celdana::win32::FromWide(wide); }));
    row("EM_GETLINECOUNT", MedianUs(runs, [&] { SendMessageW(edit, EM_GETLINECOUNT, 0, 0); }));
    row("EM_LINEFROMCHAR (caret at the end)", MedianUs(runs, [&] { SendMessageW(edit, EM_LINEFROMCHAR, end, 0); }));
    row("EM_LINEINDEX (last line)", MedianUs(runs, [&] { SendMessageW(edit, EM_LINEINDEX, lines - 1, 0); }));
    row("EM_SETSEL at the end", MedianUs(runs, [&] {
            SendMessageW(edit, EM_SETSEL, end - 1, end - 1);
            SendMessageW(edit, EM_SETSEL, end, end);
        }) / 2);
    row("EM_SCROLLCARET at the end", MedianUs(runs, [&] { SendMessageW(edit, EM_SCROLLCARET, 0, 0); }));
    row("EM_SETSEL in the middle", MedianUs(runs, [&] {
            SendMessageW(edit, EM_SETSEL, end / 2 - 1, end / 2 - 1);
            SendMessageW(edit, EM_SETSEL, end / 2, end / 2);
        }) / 2);
    row("EM_SETSEL at the start", MedianUs(runs, [&] {
            SendMessageW(edit, EM_SETSEL, 1, 1);
            SendMessageW(edit, EM_SETSEL, 0, 0);
        }) / 2);
    PumpAll();

    // One character typed at the end as the program does it: empty the undo
    // buffer, replace the selection, put the caret after it.
    SendMessageW(edit, EM_SETSEL, end, end);
    row("EM_EMPTYUNDOBUFFER + EM_REPLACESEL \"c\" at the end", MedianUs(runs, [&] {
            SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"c"));
        }));
    row("the paint that follows (queue emptied)", MedianUs(1, PumpAll));
    end = static_cast<DWORD>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
    row("WM_GETTEXTLENGTH after an edit", MedianUs(1, [&] { SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0); }));
    SendMessageW(edit, EM_SETSEL, end / 2, end / 2);
    row("EM_EMPTYUNDOBUFFER + EM_REPLACESEL \"c\" in the middle", MedianUs(runs, [&] {
            SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"c"));
        }));
    PumpAll();
    SendMessageW(edit, EM_SETSEL, 0, 0);
    row("EM_EMPTYUNDOBUFFER + EM_REPLACESEL \"c\" at the start", MedianUs(runs, [&] {
            SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"c"));
        }));
    PumpAll();
    row("PlaySound async of a missing resource", MedianUs(runs, [&] {
            PlaySoundW(L"NoSuchSound", GetModuleHandleW(nullptr), SND_RESOURCE | SND_NODEFAULT | SND_ASYNC);
        }));

    DestroyWindow(top);
    DeleteObject(font);
    PumpAll();
}

}  // namespace

int main(int argc, char** argv) {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    g_ticksPerUs = static_cast<double>(f.QuadPart) / 1e6;

    int chords = 200;
    int paceMs = 0;
    bool profile = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--chords") && i + 1 < argc) chords = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--pace") && i + 1 < argc) paceMs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--no-profile")) profile = false;
        else {
            std::fprintf(stderr, "usage: celdana_latency [--chords N] [--pace MS] [--no-profile]\n");
            return 2;
        }
    }
    setvbuf(stdout, nullptr, _IONBF, 0);

    const Scenario scenarios[] = {
        {"empty document, caret at the end", 0, false},
        {"1 MB document, caret at the end", kMegabyte, false},
        {"1 MB document, caret in the middle", kMegabyte, true},
    };
    std::printf("Commit latency of a chord F+J in the real main window: %d chords each%s\n", chords,
                paceMs > 0 ? (", " + std::to_string(paceMs) + " ms apart").c_str() : ", back to back");
    std::printf("(commit: J's key-up sent -> the EDIT holds the new character; settle: -> queue empty, repaint "
                "included)\n\n");
    std::printf("%-36s %10s %10s %10s %12s %12s\n", "", "commit p50", "commit p90", "commit max", "settle p50",
                "settle p90");
    Summary results[3];
    for (int i = 0; i < 3; ++i) {
        results[i] = Run(scenarios[i], chords, paceMs, false);
        std::printf("%-36s %8.0f us %8.0f us %8.0f us %10.0f us %10.0f us", scenarios[i].name,
                    results[i].commitMedian, results[i].commitP90, results[i].commitMax, results[i].settleMedian,
                    results[i].settleP90);
        if (results[i].lost) std::printf("  (%d chords typed nothing)", results[i].lost);
        std::printf("\n");
    }
    const double base = results[0].commitMedian > 0 ? results[0].commitMedian : 1;
    std::printf("\nratio 1 MB / empty, commit median: end %.1fx, middle %.1fx (goal: within 2x, under 1000 us)\n",
                results[1].commitMedian / base, results[2].commitMedian / base);
    std::printf("ratio 1 MB / empty, commit p90:    end %.1fx, middle %.1fx\n",
                results[1].commitP90 / (results[0].commitP90 > 0 ? results[0].commitP90 : 1),
                results[2].commitP90 / (results[0].commitP90 > 0 ? results[0].commitP90 : 1));

    if (profile) {
        const int profiled = std::min(chords, 50);
        std::printf("\nWhere a chord's time goes, 1 MB document, caret at the end (%d chords, self time per "
                    "message,\nnested EDIT messages subtracted; the profile itself adds a little):\n",
                    profiled);
        Run(scenarios[1], profiled, paceMs, true);
        std::printf("\nThe same, empty document:\n");
        Run(scenarios[0], profiled, paceMs, true);
        std::printf("\nThe EDIT's operations one by one (median of 50):");
        BareEditOperations(true);
        BareEditOperations(false);
    }
    return 0;
}
