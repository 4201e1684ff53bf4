// Commit latency of a braille chord in the real main window, under Wine or
// Windows: the window is created in this process, a document is loaded and
// chords are typed with SendInput. For each chord F and J go down, then F
// goes up; the clock runs from sending J's key-up (the key that completes
// the chord) until the EDIT holds one more character ("commit"), and on
// until the message queue is empty, painting included ("settle").
// Figures are printed, never judged.
//
//   celdana_latency [--chords N] [--budget S] [--pace MS] [--no-profile] [--spelling] [--copy-off]
//
// --spelling measures only the cost of the check as you write: words of
// four letters and a blank (the blank ends a word the dictionary refuses,
// so the check runs and the sound follows), typed with "Avisar de errores
// al escribir" on and off in turn (the settings file beside the program),
// the Spanish dictionary loaded from "diccionarios" beside the program.
//
// --budget stops a scenario after that many seconds (default 90) even if
// fewer chords were typed: on a large document a key-down can take seconds.
// --pace waits that long between chords, pumping messages as the program's
// loop would, to type at a person's speed (the caret keeps blinking).
// The key-downs of F and J are timed too ("downs": from sending them until
// the last message they caused was handled), as they hold up the queue.
// --copy-off keeps the recovery copy from ever being written: every slot
// beside the settings already holds a file, so the program finds none to
// take (and takes no snapshot); nothing else changes. With --pace the timer
// runs between chords and the copy is taken as a typist's pauses make it due.
// The profile pass (on by default) types again with a second subclass over
// the EDIT that times every message it receives, and times the EDIT's
// operations one by one on bare controls.
#include <windows.h>
// After windows.h, which they need.
#include <mmsystem.h>
#include <uxtheme.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench_document.h"
#include "engines/spelling/hunspell_spell_checker.h"
#include "win32/documents/encoding.h"
#include "win32/edit_text_area.h"
#include "win32/main_form.h"
#include "win32/moving_text/word_break.h"
#include "win32_test_support.h"

namespace {

using celdana::bench::kMegabyte;
using celdana::bench::LinesDocument;
using celdana::win32::BlankWordBreak;
using celdana::win32::MainForm;
using celdana::win32::WideToUtf8;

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

// Dispatches messages until none has arrived for quietMs; returns when the
// last one was handled.
std::int64_t PumpQuiet(MainForm& form, int quietMs) {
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
    return last;
}

// Dispatches messages for ms milliseconds, as the program's loop would
// while nobody types.
void PumpFor(MainForm& form, int ms) {
    const std::int64_t end = Now() + static_cast<std::int64_t>(ms * 1000.0 * g_ticksPerUs);
    while (Now() < end) {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            Dispatch(form, msg);
        else
            Sleep(1);
    }
}

// Real key input, as the Windows-layer tests send it.
using celdana::win32::testing::SendKey;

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
std::vector<std::int64_t> g_nested;   // time spent in nested messages, one slot per depth
std::int64_t g_lastKeySent = 0;       // when the chord's last key-up was sent, while it is handled
std::vector<double> g_textChangedUs;  // last key-up sent -> EM_REPLACESEL returned, per chord
std::vector<double> g_commitUs;       // last key-up sent -> handler returned, per chord

LRESULT CALLBACK ProfilingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!g_profiling || g_polling) return CallWindowProcW(g_programProc, hwnd, msg, wp, lp);
    g_nested.push_back(0);
    const std::int64_t start = Now();
    const LRESULT result = CallWindowProcW(g_programProc, hwnd, msg, wp, lp);
    const std::int64_t total = Now() - start;
    const std::int64_t nested = g_nested.back();
    g_nested.pop_back();
    if (!g_nested.empty()) g_nested.back() += total;
    if (msg == EM_REPLACESEL && g_lastKeySent) g_textChangedUs.push_back(Us(Now() - g_lastKeySent));
    MessageCost& cost = g_profile[msg];
    ++cost.count;
    cost.selfUs += Us(total - nested);
    return result;
}

const char* MessageName(UINT msg) {
    switch (msg) {
        case WM_KEYDOWN: return "WM_KEYDOWN (handler + EDIT)";
        case WM_KEYUP: return "WM_KEYUP (handler: chord, text copy/compare, sound)";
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

double Percentile(std::vector<double> v, double p);

void PrintProfile(int chords) {
    std::vector<std::pair<UINT, MessageCost>> rows(g_profile.begin(), g_profile.end());
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.second.selfUs > b.second.selfUs; });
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
    std::printf(
        "  J's key-up sent -> text replaced (EM_REPLACESEL returned): median %.0f us; -> commit: median %.0f "
        "us\n",
        Percentile(g_textChangedUs, 0.5), Percentile(g_commitUs, 0.5));
}

// ---------------------------------------------------------------------------
// Typing chords

struct Sample {
    double downsUs;
    double commitUs;
    double settleUs;
    bool wrapped;  // the caret's paragraph takes more than one screen line
};

struct Scenario {
    const char* name;
    std::size_t size;
    bool middle;
};

// Whether the screen line of the caret, or the one before it, ends in a
// soft break: the EDIT wraps the paragraph being typed into, and each edit
// of it makes the control find word breaks again.
bool ParagraphWraps(HWND edit) {
    g_polling = true;
    auto send = [edit](UINT msg, WPARAM wp) { return static_cast<long>(SendMessageW(edit, msg, wp, 0)); };
    DWORD caret = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
    const long line = send(EM_LINEFROMCHAR, caret);
    const long start = send(EM_LINEINDEX, line);
    const long next = send(EM_LINEINDEX, line + 1);
    bool wraps = next >= 0 && next == start + send(EM_LINELENGTH, start);
    if (line > 0) {
        const long previous = send(EM_LINEINDEX, line - 1);
        wraps = wraps || start == previous + send(EM_LINELENGTH, previous);
    }
    g_polling = false;
    return wraps;
}

// One chord F+J ("c"), or the blank key alone; returns its timings, or a
// negative commit time when the character did not arrive within ten seconds.
Sample TypeChord(MainForm& form, HWND edit, bool blank = false) {
    const std::uint16_t last = blank ? VK_SPACE : 'J';
    const std::int64_t down = Now();
    if (!blank) SendKey('F', true);
    SendKey(last, true);
    const std::int64_t downsHandled = PumpQuiet(form, 5);
    if (!blank) SendKey('F', false);
    PumpQuiet(form, 5);

    g_polling = true;
    const int expected = GetWindowTextLengthW(edit) + 1;
    g_polling = false;

    const std::int64_t start = Now();
    const std::int64_t deadline = start + static_cast<std::int64_t>(10e6 * g_ticksPerUs);
    if (g_profiling) g_lastKeySent = start;
    SendKey(last, false);
    std::int64_t committed = 0;
    MSG msg;
    while (!committed) {
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) Dispatch(form, msg);
        g_polling = true;
        if (GetWindowTextLengthW(edit) >= expected) committed = Now();
        g_polling = false;
        if (!committed && Now() > deadline) {
            g_lastKeySent = 0;
            return {-1, -1, -1, false};
        }
    }
    g_lastKeySent = 0;
    if (g_profiling) g_commitUs.push_back(Us(committed - start));
    // On until the queue is empty: the EDIT's repaint comes last.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) Dispatch(form, msg);
    const std::int64_t settled = Now();
    return {Us(downsHandled - down), Us(committed - start), Us(settled - start), ParagraphWraps(edit)};
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

struct Summary {
    int typed = 0;
    double downsMedian = 0, commitMedian = 0, commitP90 = 0, commitMax = 0, settleMedian = 0, settleP90 = 0;
    int lost = 0;
    int wrapped = 0;  // chords typed into a paragraph the EDIT wraps
    double commitWrappedMedian = 0, commitOneLineMedian = 0;
};

bool g_copyOff = false;

// The folder of this program, with its separator.
std::wstring OwnFolder() {
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring folder(exe);
    folder.resize(folder.find_last_of(L'\\') + 1);
    return folder;
}

// The recovery copies beside the program's settings (its own folder): every
// slot filled, or every copy removed.
void FillRecoverySlots(bool fill) {
    const std::wstring folder = OwnFolder();
    for (int n = 1; n <= 9; ++n) {
        const std::wstring path = folder + L"Celdana-recuperado-" + std::to_wstring(n) + L".txt";
        if (!fill) {
            DeleteFileW(path.c_str());
            continue;
        }
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
}

// Runs one scenario in a fresh main window, for `chords` chords or until
// `budgetS` seconds have passed. With `blankEvery`, every such chord is the
// blank key alone, ending a word.
Summary Run(const Scenario& s, int chords, double budgetS, int paceMs, bool profile, int blankEvery = 0) {
    // The copy an earlier window left would be offered, and its question
    // would wait for an answer.
    FillRecoverySlots(false);
    MainForm form(GetModuleHandleW(nullptr));
    form.Show(SW_SHOW);
    // The window loads its dictionary with the first key typed: loaded here
    // first (the program's default, beside it), so that no chord timed waits
    // for it.
    form.Spelling().Load(WideToUtf8(OwnFolder() + L"diccionarios"), "es_ES");
    form.Spelling().WaitForLoad();
    // After the start, which offers the copies it finds.
    if (g_copyOff) FillRecoverySlots(true);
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
        g_textChangedUs.clear();
        g_commitUs.clear();
        g_programProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ProfilingProc)));
    }

    // Two chords first: the first one makes the EDIT read-only, the caches
    // warm up.
    for (int i = 0; i < 2; ++i) TypeChord(form, edit);

    std::vector<double> downs, commit, settle, commitWrapped, commitOneLine;
    Summary out;
    g_profiling = profile;
    const std::int64_t stop = Now() + static_cast<std::int64_t>(budgetS * 1e6 * g_ticksPerUs);
    for (int i = 0; i < chords && Now() < stop; ++i) {
        if (paceMs > 0) PumpFor(form, paceMs);
        const Sample sample = TypeChord(form, edit, blankEvery > 0 && i % blankEvery == blankEvery - 1);
        ++out.typed;
        if (sample.commitUs < 0) {
            ++out.lost;
            continue;
        }
        downs.push_back(sample.downsUs);
        commit.push_back(sample.commitUs);
        settle.push_back(sample.settleUs);
        (sample.wrapped ? commitWrapped : commitOneLine).push_back(sample.commitUs);
    }
    g_profiling = false;
    if (profile) {
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_programProc));
        PrintProfile(out.typed);
    }

    out.downsMedian = Percentile(downs, 0.5);
    out.commitMedian = Percentile(commit, 0.5);
    out.commitP90 = Percentile(commit, 0.9);
    out.commitMax = Percentile(commit, 1.0);
    out.settleMedian = Percentile(settle, 0.5);
    out.settleP90 = Percentile(settle, 0.9);
    out.wrapped = static_cast<int>(commitWrapped.size());
    out.commitWrappedMedian = Percentile(commitWrapped, 0.5);
    out.commitOneLineMedian = Percentile(commitOneLine, 0.5);
    PumpQuiet(form, 20);
    return out;
}

// ---------------------------------------------------------------------------
// A candidate for the sounds: one long-lived thread plays them, so that the
// thread handling keys only posts the sound's name.

DWORD WINAPI SoundThread(void*) {
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // make the queue
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_APP)
            PlaySoundW(reinterpret_cast<const wchar_t*>(msg.lParam), GetModuleHandleW(nullptr),
                       SND_RESOURCE | SND_NODEFAULT | SND_ASYNC);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The EDIT's operations one by one, on a bare control holding 1 MB, with the
// program's style (word wrap) and without word wrap.

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProcW(hwnd, msg, wp, lp);
}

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

// scrollBars: a vertical one, and a horizontal one when not wrapping.
// ownWordBreak: BlankWordBreak installed.
void BareEditOperations(bool wrap, bool scrollBars, bool ownWordBreak) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"CeldanaLatencyHost";
    RegisterClassW(&wc);
    HWND top = CreateWindowExW(0, wc.lpszClassName, L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1022,
                               736, nullptr, nullptr, wc.hInstance, nullptr);
    DWORD style = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL | ES_WANTRETURN;
    if (scrollBars) style |= WS_VSCROLL;
    if (!wrap) style |= ES_AUTOHSCROLL;
    if (!wrap && scrollBars) style |= WS_HSCROLL;
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", style, 5, 5, 590, 400, top, nullptr,
                                wc.hInstance, nullptr);
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    if (ownWordBreak) SendMessageW(edit, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(&BlankWordBreak));
    HDC dc = GetDC(edit);
    const int height = -MulDiv(13, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(edit, dc);
    HFONT font =
        CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);

    // The same insertion into the empty control first: what the platform
    // itself asks for a character with no document, beside its cost at the
    // end of a megabyte below.
    ShowWindow(top, SW_SHOW);
    SetFocus(edit);
    PumpAll();
    const double emptyInsert = MedianUs(25, [&] {
        SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"c"));
    });
    PumpAll();
    SetWindowTextW(edit, L"");

    const std::string text = LinesDocument(kMegabyte);
    const std::wstring wide = celdana::win32::ToWide(text);
    const double setText = MedianUs(1, [&] { SetWindowTextW(edit, wide.c_str()); });
    ShowWindow(top, SW_SHOW);
    SetForegroundWindow(top);
    SetFocus(edit);
    PumpAll();

    const auto lines = SendMessageW(edit, EM_GETLINECOUNT, 0, 0);
    std::printf("\n  bare EDIT, %s%s, %s, 1 MB: %ld lines (%s)\n", wrap ? "word wrap" : "no word wrap",
                ownWordBreak ? " by BlankWordBreak" : "", scrollBars ? "scroll bars" : "no scroll bars",
                static_cast<long>(lines), wrap ? "screen lines: wrapped lines count" : "logical lines");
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
    row("EM_LINEFROMCHAR (caret at the end)",
        MedianUs(runs, [&] { SendMessageW(edit, EM_LINEFROMCHAR, end, 0); }));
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

    // Characters typed on a new last line, short enough not to wrap (a
    // line that wraps costs what "in the middle" shows, wherever it is).
    const int shortRuns = 25;
    auto newLastLine = [&] {
        const auto at = static_cast<WPARAM>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
        SendMessageW(edit, EM_SETSEL, at, at);
        SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"\r\n"));
        PumpAll();
    };
    newLastLine();
    row("EM_EMPTYUNDOBUFFER + EM_REPLACESEL \"c\" at the end", MedianUs(shortRuns, [&] {
            SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"c"));
        }));
    row("the same into the empty EDIT, before the document", emptyInsert);
    row("the paint that follows (queue emptied)", MedianUs(1, PumpAll));
    row("WM_GETTEXTLENGTH after an edit", MedianUs(1, [&] { SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0); }));

    // What the program sends to type one character at the end (the TextArea
    // calls of ReplaceTextMinimally and Celda), against what it needs.
    newLastLine();
    row("the program's messages for one character at the end", MedianUs(shortRuns, [&] {
            DWORD s0 = 0, s1 = 0;
            const auto at = static_cast<WPARAM>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
            SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s0), reinterpret_cast<LPARAM>(&s1));
            SendMessageW(edit, EM_SETSEL, at, at);  // SetSelStart(prefix)
            SendMessageW(edit, EM_SCROLLCARET, 0, 0);
            SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s0), reinterpret_cast<LPARAM>(&s1));
            SendMessageW(edit, EM_SETSEL, at, at);  // SetSelLength(0)
            SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s0), reinterpret_cast<LPARAM>(&s1));
            SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"c"));
            SendMessageW(edit, EM_SETSEL, at + 1, at + 1);  // SetSelStart(P)
            SendMessageW(edit, EM_SCROLLCARET, 0, 0);
            SendMessageW(edit, EM_GETMODIFY, 0, 0);
        }));
    PumpAll();
    newLastLine();
    row("  the same without the selection calls that change nothing", MedianUs(shortRuns, [&] {
            DWORD s0 = 0, s1 = 0;
            SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s0), reinterpret_cast<LPARAM>(&s1));
            SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"c"));
            SendMessageW(edit, EM_GETMODIFY, 0, 0);
        }));
    PumpAll();

    // Inside the document's lines of about 60 characters.
    end = static_cast<DWORD>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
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
    // PlaySound stops the sound still playing first; a chord's sounds come
    // some milliseconds apart, so both cases occur.
    auto play = [](const wchar_t* name, int gapMs) {
        std::vector<double> v;
        for (int i = 0; i < 30; ++i) {
            if (gapMs) Sleep(gapMs);
            const std::int64_t t = Now();
            PlaySoundW(name, GetModuleHandleW(nullptr), SND_RESOURCE | SND_NODEFAULT | SND_ASYNC);
            v.push_back(Us(Now() - t));
        }
        return Percentile(v, 0.5);
    };
    row("PlaySound async Let_s, 50 ms after the last sound", play(L"Let_s", 50));
    row("PlaySound async Let_s, right after another", play(L"Let_s", 0));
    row("PlaySound async of a missing resource", play(L"NoSuchSound", 50));
    {
        DWORD threadId = 0;
        HANDLE thread = CreateThread(nullptr, 0, SoundThread, nullptr, 0, &threadId);
        Sleep(50);
        std::vector<double> posts;
        for (int i = 0; i < runs; ++i) {
            const std::int64_t t = Now();
            PostThreadMessageW(threadId, WM_APP, 0, reinterpret_cast<LPARAM>(L"Let_s"));
            posts.push_back(Us(Now() - t));
            Sleep(10);  // the sound thread plays it meanwhile
        }
        row("PostThreadMessage of Let_s to a sound thread", Percentile(posts, 0.5));
        PostThreadMessageW(threadId, WM_QUIT, 0, 0);
        WaitForSingleObject(thread, 5000);
        CloseHandle(thread);
    }
    if (scrollBars) {
        // Last, as it moves the bar away from the EDIT's own idea of it.
        int flip = 0;
        row("SetScrollInfo with redraw (the EDIT's vertical bar)", MedianUs(runs, [&] {
                SCROLLINFO info{};
                info.cbSize = sizeof info;
                info.fMask = SIF_POS;
                info.nPos = 10 + (flip ^= 1);
                SetScrollInfo(edit, SB_VERT, &info, TRUE);
            }));
    }

    DestroyWindow(top);
    DeleteObject(font);
    PumpAll();
}

// The check as you write, on and off in turn (four rounds each), on an
// empty document: words "cccc" and a blank.
int SpellingOnAndOff(int chords, double budgetS, int paceMs) {
    const Scenario empty{"empty document, words and blanks", 0, false};
    std::vector<double> on, off;
    std::printf("Chords \"cccc\" and a blank, the word refused by the dictionary: %d chords a round\n",
                chords);
    for (int round = 0; round < 8; ++round) {
        const bool check = round % 2 == 0;
        // The settings file of a portable copy, beside the program; the
        // recovery copy the last round left would be offered at start-up.
        for (int slot = 1; slot <= 4; ++slot) {
            const std::string copy = "Celdana-recuperado-" + std::to_string(slot);
            std::remove((copy + ".txt").c_str());
            std::remove((copy + ".lock").c_str());
        }
        if (FILE* ini = std::fopen("celdana.ini", "wb")) {
            std::fprintf(ini, "[Ortografia]\r\nAvisarAlEscribir=%d\r\n", check ? 1 : 0);
            std::fclose(ini);
        }
        const Summary r = Run(empty, chords, budgetS, paceMs, false, 5);
        (check ? on : off).push_back(r.commitMedian);
        std::printf("  %-24s commit p50 %8.0f us, p90 %8.0f us%s\n", check ? "check on" : "check off",
                    r.commitMedian, r.commitP90, r.lost ? " (chords lost)" : "");
    }
    const double medianOn = Percentile(on, 0.5), medianOff = Percentile(off, 0.5);
    std::printf("commit median of the rounds: on %.0f us, off %.0f us, on/off %.3f (goal: within 5%%)\n",
                medianOn, medianOff, medianOff > 0 ? medianOn / medianOff : 0.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    g_ticksPerUs = static_cast<double>(f.QuadPart) / 1e6;

    int chords = 200;
    double budgetS = 90;
    int paceMs = 0;
    bool profile = true;
    bool spelling = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--chords") && i + 1 < argc)
            chords = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--budget") && i + 1 < argc)
            budgetS = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--pace") && i + 1 < argc)
            paceMs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--no-profile"))
            profile = false;
        else if (!std::strcmp(argv[i], "--spelling"))
            spelling = true;
        else if (!std::strcmp(argv[i], "--copy-off"))
            g_copyOff = true;
        else {
            std::fprintf(stderr,
                         "usage: celdana_latency [--chords N] [--budget S] [--pace MS] [--no-profile] "
                         "[--spelling] [--copy-off]\n");
            return 2;
        }
    }
    setvbuf(stdout, nullptr, _IONBF, 0);
    if (spelling) return SpellingOnAndOff(chords, budgetS, paceMs);

    const Scenario scenarios[] = {
        {"empty document, caret at the end", 0, false},
        {"1 MB document, caret at the end", kMegabyte, false},
        {"1 MB document, caret in the middle", kMegabyte, true},
    };
    std::printf("Chord F+J in the real main window: up to %d chords or %.0f s per document, %s\n", chords,
                budgetS,
                paceMs > 0 ? ("typed " + std::to_string(paceMs) + " ms apart").c_str() : "back to back");
    std::printf("Visual styles (theme) %s; recovery copy %s\n", IsThemeActive() ? "active" : "off",
                g_copyOff ? "off" : "on");
    std::printf(
        "downs: F and J down sent -> handled; commit: J's key-up sent -> the EDIT holds the new character;\n"
        "settle: J's key-up sent -> queue empty, repaint included\n\n");
    std::printf("%-36s %6s %11s %11s %11s %11s %11s %11s\n", "", "chords", "downs p50", "commit p50",
                "commit p90", "commit max", "settle p50", "settle p90");
    Summary results[3];
    for (int i = 0; i < 3; ++i) {
        const Summary& r = results[i] = Run(scenarios[i], chords, budgetS, paceMs, false);
        std::printf("%-36s %6d %8.0f us %8.0f us %8.0f us %8.0f us %8.0f us %8.0f us", scenarios[i].name,
                    r.typed, r.downsMedian, r.commitMedian, r.commitP90, r.commitMax, r.settleMedian,
                    r.settleP90);
        if (r.lost) std::printf("  (%d chords typed nothing)", r.lost);
        std::printf("\n");
        if (r.wrapped > 0)
            std::printf(
                "  %d chords into a paragraph on one screen line: commit p50 %.0f us; %d into a wrapped "
                "one: %.0f us\n",
                r.typed - r.lost - r.wrapped, r.commitOneLineMedian, r.wrapped, r.commitWrappedMedian);
    }
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("\ncommit, 1 MB / empty: median %.1fx at the end, %.1fx in the middle; p90 %.1fx, %.1fx\n",
                ratio(results[1].commitMedian, results[0].commitMedian),
                ratio(results[2].commitMedian, results[0].commitMedian),
                ratio(results[1].commitP90, results[0].commitP90),
                ratio(results[2].commitP90, results[0].commitP90));
    std::printf("goals: 1 MB within 2x of empty, median under 1000 us\n");
    std::printf("commit medians, us: %.0f %.0f %.0f\n", results[0].commitMedian, results[1].commitMedian,
                results[2].commitMedian);

    if (profile) {
        std::printf(
            "\nWhere a chord's time goes (all its keys), self time per message to the EDIT, nested EDIT\n"
            "messages subtracted; the profile itself adds a little.\n");
        for (const Scenario& s : scenarios) {
            std::printf("\n%s:\n", s.name);
            Run(s, s.size == 0 ? 50 : 10, budgetS, paceMs, true);
        }
        std::printf("\nThe EDIT's operations one by one (median of 50):");
        BareEditOperations(true, false, false);  // the document's EDIT
        BareEditOperations(true, false, true);
        BareEditOperations(false, false, false);
        BareEditOperations(true, true, false);
    }
    return 0;
}
