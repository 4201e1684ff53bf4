/*
 * Puts the moving-text window on screen and connects it to TForm2, which decides what each event
 * means. Create builds the window, menu, controls and ports in that order, because the TForm2
 * built last holds references to them. RunModal then pumps messages with the owner disabled, and
 * HandleMessage routes commands, timer ticks and focus changes to TForm2, the timers or one of the
 * three EDITs. OnClose destroys the window, which ends the loop. The C++ objects stay until the
 * destructor, which releases TForm2 first.
 */
#include "win32/moving_text/form.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "app/moving_text/menu.h"
#include "core/text/cp1252_literal.h"
#include "win32/accessible_name.h"
#include "win32/check.h"
#include "win32/documents/encoding.h"
#include "win32/documents/file_system.h"
#include "win32/dpi.h"
#include "win32/edit_text_area.h"
#include "win32/guarded.h"
#include "win32/menu_host.h"
#include "win32/moving_text/adapters.h"
#include "win32/moving_text/moving_label.h"
#include "win32/win_ports.h"

namespace celdana::win32 {
namespace {

// Outer size at 96 pixels per inch, title bar and menu included.
constexpr int kWidth = 620;
constexpr int kHeight = 460;
// The two ids must differ, since OnTimer tells the timers apart by them.
constexpr UINT_PTR kMovementTimer = 1;
constexpr UINT_PTR kProgressTimer = 2;

// The EDIT starts with no size; LayOut or PlaceBrailleLine gives it one. For a child window the
// menu argument carries the control id. A read-only EDIT asks for its colours with
// WM_CTLCOLORSTATIC, which is why HandleMessage answers that message.
HWND CreateEditControl(HWND parent, HINSTANCE instance, int id, DWORD style) {
    return Check(
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_MULTILINE | ES_READONLY | style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr),
        "CreateWindowExW EDIT");
}

}  // namespace

// Only stores its arguments; no window exists until Create. The sound player is kept by reference
// and must outlive the form.
MovingTextForm::MovingTextForm(HINSTANCE instance, HWND owner, SoundPlayer& sounds, DatosDelEditor datos)
    : instance_(instance), owner_(owner), sounds_(sounds), datos_(std::move(datos)) {}

MovingTextForm::~MovingTextForm() {
    // TForm2 goes before the ports it refers to. With form_ null, HandleMessage sends everything
    // to Default, so messages caused by the teardown below can't reach released members.
    form_.reset();
    movementTimer_.reset();
    progressTimer_.reset();
    memo1_.reset();
    memoLinea_.reset();
    memo2_.reset();
    label_.reset();
    if (hwnd_) DestroyWindow(hwnd_);
}

// Valid only once Create has made prompts_.
Prompts& MovingTextForm::ErrorReport() { return *prompts_; }

HACCEL MovingTextForm::Accelerators() const { return menu_ ? menu_->Accelerators() : nullptr; }

void MovingTextForm::Create() {
    // White: colour 16 of the table.
    RegisterWindowClass(instance_, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                        LoadIconW(instance_, L"MAINICON"));
    // At 144 pixels per inch the window is 930 x 690; on a 1920 x 1080 screen that puts it at 495,
    // 195. The lower limit of 0 keeps the title bar reachable when the window is larger than the
    // screen.
    const int dpi = owner_ ? DpiOf(owner_) : DpiOf(nullptr);
    const int width = Scaled(kWidth, dpi);
    const int height = Scaled(kHeight, dpi);
    const int x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    const int y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    CreateHandle(L"Texto en movimiento", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                 RECT{x, y, x + width, y + height}, owner_, instance_, "CreateWindowExW TForm2");
    menu_ = std::make_unique<MenuHost>(hwnd_, MenuMovimientoTable());
    // The controls must exist before the ports are gathered below, where their pointers are
    // dereferenced.
    CreateControls();

    window_ = std::make_unique<TopLevelWindow>(hwnd_);
    movementTimer_ = std::make_unique<WindowTimer>(hwnd_, kMovementTimer);
    progressTimer_ = std::make_unique<WindowTimer>(hwnd_, kProgressTimer);
    prompts_ = std::make_unique<MessageBoxPrompts>(hwnd_);
    files_ = std::make_unique<WinFileSystem>();
    measure_ = std::make_unique<GdiTextMeasure>(hwnd_);
    fontList_ = std::make_unique<SystemFontList>();
    clipboard_ = std::make_unique<WinClipboard>(hwnd_);
    choiceDialog_ = std::make_unique<RunTimeChoiceDialog>(instance_, hwnd_);
    // Until this assignment HandleMessage uses default handling, so messages sent while the window
    // is being built find no half-made form. The editor data is moved out here, so Create can
    // serve only once per object.
    form_ = std::make_unique<TForm2>(
        MovingTextPorts{*window_, *this, *label_, *memo1_, *memoLinea_, *memo2_, menu_->Menu(),
                        *movementTimer_, *progressTimer_, sounds_, *prompts_, *measure_, *fontList_,
                        *clipboard_, *choiceDialog_, *files_},
        std::move(datos_));
    // Typed characters are keys of the window, never text of its read-only areas.
    const auto swallow = [](char& key) { key = 0; };
    // One set of handlers is reused: the character filter is common to the three areas, while the
    // key-down handler is replaced before each registration.
    KeyHandlers keys;
    keys.keyPress = swallow;
    keys.keyDown = [this](std::uint16_t& key, ShiftState s) {
        Guarded([&] { form_->Memo1KeyDown(key, s); });
    };
    memo1_->SetKeyHandlers(keys);
    keys.keyDown = [this](std::uint16_t& key, ShiftState s) {
        Guarded([&] { form_->MemoModoLineaBrailleKeyDown(key, s); });
    };
    memoLinea_->SetKeyHandlers(keys);
    keys.keyDown = [this](std::uint16_t& key, ShiftState s) {
        Guarded([&] { form_->Memo2KeyDown(key, s); });
    };
    memo2_->SetKeyHandlers(keys);
    for (EditTextArea* area : {memo1_.get(), memoLinea_.get(), memo2_.get()})
        area->SetAltArrowsToKeyDown(true);

    // Runs after form_ is set and the key handlers are in place, so messages sent to the window by
    // these steps already reach the form.
    Guarded([&] {
        form_->FormCreate();
        form_->DarFuenteDelEditor();
    });
}

void MovingTextForm::CreateControls() {
    label_ = std::make_unique<MovingLabel>(hwnd_, instance_);
    // Screen readers name each area by the label before it: the focus
    // holder is what the user is on while the text moves.
    CreateAccessibleName(hwnd_, instance_, "Texto en movimiento");
    memo1_ =
        std::make_unique<EditTextArea>(CreateEditControl(hwnd_, instance_, kMovingKeysEditId, WS_VISIBLE));
    // This area and the help start hidden, without WS_VISIBLE, which leaves Memo1 as the first
    // focus holder. ES_AUTOHSCROLL keeps the braille line from wrapping; the help lacks it and
    // wraps at its width.
    CreateAccessibleName(hwnd_, instance_, "Línea braille"_cp1252);
    memoLinea_ = std::make_unique<EditTextArea>(
        CreateEditControl(hwnd_, instance_, kBrailleLineEditId, ES_AUTOHSCROLL));
    memoLinea_->SetEnabled(false);
    CreateAccessibleName(hwnd_, instance_, "Ayuda");
    memo2_ =
        std::make_unique<EditTextArea>(CreateEditControl(hwnd_, instance_, kMovingHelpEditId, WS_VSCROLL));
    memo2_->SetEnabled(false);
    LayOut();
}

// The braille line is not placed here: its position comes through PlaceBrailleLine.
void MovingTextForm::LayOut() {
    const int dpi = Dpi();
    // Memo1 has no size: it only holds the focus and receives the keys.
    MoveWindow(memo1_->Handle(), 0, 0, 0, 0, FALSE);
    // The help takes the place of the main window's document area.
    RECT client{};
    GetClientRect(hwnd_, &client);
    const int margin = Scaled(5, dpi);
    // With a margin of 5, a client area of 600 x 400 gives a help area of 590 x 390. The limit of
    // 0 avoids a negative size in a very small window.
    MoveWindow(memo2_->Handle(), margin, margin, std::max(0, static_cast<int>(client.right) - 2 * margin),
               std::max(0, static_cast<int>(client.bottom) - 2 * margin), FALSE);
    if (label_) label_->Relayout();
}

// Returns when the window is destroyed, the thread gets WM_QUIT or GetMessageW fails.
void MovingTextForm::RunModal() {
    if (owner_) EnableWindow(owner_, FALSE);
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    MSG msg;
    bool quit = false;
    while (IsWindow(hwnd_)) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // Zero means WM_QUIT and -1 an error; only the first is passed on after the loop.
        if (got <= 0) {
            quit = got == 0;
            break;
        }
        // The target is the form, not msg.hwnd, so shortcuts work while a child EDIT has the
        // focus. A translated key has already been sent as WM_COMMAND and must not be dispatched
        // again.
        if (TranslateAcceleratorW(hwnd_, Accelerators(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // OnClose has normally done this already; it matters when the loop ends by WM_QUIT or an
    // error.
    if (owner_) EnableWindow(owner_, TRUE);
    // This loop consumed the WM_QUIT, so it is posted again for the loop that called us.
    if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
}

LRESULT MovingTextForm::OnClose() {
    // The owner comes back before this window goes, so that it is activated.
    if (owner_) {
        EnableWindow(owner_, TRUE);
        SetActiveWindow(owner_);
    }
    // The timers belong to this window, so they stop while its handle is still valid.
    movementTimer_->Stop();
    progressTimer_->Stop();
    DestroyWindow(hwnd_);
    return 0;
}

int MovingTextForm::ClientWidth() const {
    RECT client{};
    // A client rectangle starts at 0, 0, so its right edge is the width.
    GetClientRect(hwnd_, &client);
    return client.right;
}

int MovingTextForm::ClientHeight() const {
    RECT client{};
    GetClientRect(hwnd_, &client);
    return client.bottom;
}

// A dialog or message box owned by the window disables it while it is open.
bool MovingTextForm::MayTakeFocus() const { return IsWindowEnabled(hwnd_) != FALSE; }

int MovingTextForm::Dpi() const { return DpiOf(hwnd_); }

void MovingTextForm::PlaceBrailleLine(int left, int top, int width, int height) {
    MoveWindow(memoLinea_->Handle(), left, top, std::max(0, width), std::max(0, height), TRUE);
}

LRESULT MovingTextForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (!form_) return Default(msg, wp, lp);  // still being made
    switch (msg) {
        case WM_COMMAND: return OnCommand(wp, lp);
        case WM_TIMER: return OnTimer(wp);
        // The read-only help and braille line keep the window's colours
        // instead of the grey of a read-only EDIT.
        case WM_CTLCOLORSTATIC: return OnCtlColorStatic(wp, lp, {memo2_->Handle(), memoLinea_->Handle()});
        case WM_SETFOCUS: return OnSetFocus();
        case WM_DPICHANGED: return OnDpiChanged(lp);
        // These let code that has only the window handle read the label's state.
        case kLabelLeftMessage: return static_cast<LRESULT>(label_->Left());
        case kLabelFontSizeMessage: return label_->FontSize();
        // Default handling would destroy the window while the owner is still disabled.
        case WM_CLOSE: return OnClose();
        default: return Default(msg, wp, lp);
    }
}

// Menu items and accelerators; notifications of the controls pass by.
LRESULT MovingTextForm::OnCommand(WPARAM wp, LPARAM lp) {
    const auto command = MenuHost::CommandOf(wp, lp);
    // Tests for an empty optional, so a command numbered 0 would still be passed on.
    if (!command) return Default(WM_COMMAND, wp, lp);
    Guarded([&] { form_->MenuCommand(*command); });
    return 0;
}

LRESULT MovingTextForm::OnTimer(WPARAM id) {
    // A tick with any other id is dropped.
    if (id == movementTimer_->Id()) {
        Guarded([&] { movementTimer_->Fire(); });
    } else if (id == progressTimer_->Id()) {
        Guarded([&] { progressTimer_->Fire(); });
    }
    return 0;
}

// The window's focus goes to whichever area is on screen.
LRESULT MovingTextForm::OnSetFocus() {
    // The help is tested first, so it wins if the braille line is visible too. Memo1 has no size
    // and is the fallback that takes keys while the text moves.
    if (memo2_->Visible())
        memo2_->SetFocus();
    else if (memoLinea_->Visible())
        memoLinea_->SetFocus();
    else
        memo1_->SetFocus();
    return 0;
}

}  // namespace celdana::win32
