#include "win32/main_form.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/menu_table.h"
#include "win32/device_ports.h"
#include "win32/edit_text_area.h"
#include "win32/encoding.h"
#include "win32/regional_clock.h"
#include "win32/shell_opener.h"
#include "win32/win_ports.h"

namespace celdana::win32 {
namespace {

constexpr int kWidth = 1022;
constexpr int kHeight = 736;
constexpr UINT_PTR kTimerId = 1;

HWND CreateEdit(HWND parent, HINSTANCE instance, int id, bool visible) {
    DWORD style = WS_CHILD | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL | ES_WANTRETURN;
    if (visible) style |= WS_VISIBLE;
    return CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", style, 5, 5, 590, 400, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

}  // namespace

void RegisterMainFormClass(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &MainForm::WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = MainForm::kClassName;
    wc.hIcon = LoadIconW(instance, L"MAINICON");
    RegisterClassExW(&wc);  // a second registration fails harmlessly
}

MainForm::MainForm(HINSTANCE instance) : instance_(instance) {}

MainForm::~MainForm() {
    form_.reset();
    timer_.reset();
    memo1_.reset();
    memo2_.reset();
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    if (accelerators_) DestroyAcceleratorTable(accelerators_);
    if (richEditLibrary_) FreeLibrary(richEditLibrary_);
}

template <typename F>
void MainForm::Guarded(F&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        prompts_->ShowError(error.what());
    }
}

void MainForm::Show(int showCommand) {
    RegisterMainFormClass(instance_);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
    hwnd_ = CreateWindowExW(0, kClassName, L"Celdana", WS_OVERLAPPEDWINDOW, x, y, kWidth, kHeight, nullptr,
                            nullptr, instance_, this);
    if (!hwnd_) throw std::runtime_error(SystemErrorMessage(GetLastError()));
    CreateControls();
    BuildMenu();

    window_ = std::make_unique<TopLevelWindow>(hwnd_);
    timer_ = std::make_unique<WindowTimer>(hwnd_, kTimerId);
    sounds_ = std::make_unique<ResourceSoundPlayer>(instance_);
    prompts_ = std::make_unique<MessageBoxPrompts>(hwnd_);
    system_ = std::make_unique<WinSystemInfo>();
    files_ = std::make_unique<WinFileSystem>();
    clock_ = std::make_unique<RegionalClock>();
    shell_ = std::make_unique<ShellOpener>(hwnd_);
    devices_ = std::make_unique<WinDevicePorts>();
    form_ =
        std::make_unique<TForm1>(MainWindowPorts{*window_, *memo1_, *memo2_, *menu_, *timer_, *sounds_,
                                                 *prompts_, *system_, *files_, *clock_, *shell_, *devices_});
    memo1_->SetKeyHandlers({
        [this](std::uint16_t& key, ShiftState s) { Guarded([&] { form_->Memo1KeyDown(key, s); }); },
        [this](char& key) { Guarded([&] { form_->Memo1KeyPress(key); }); },
        [this](std::uint16_t& key, ShiftState s) { Guarded([&] { form_->Memo1KeyUp(key, s); }); },
    });
    // The help text shares the document's key-press handler.
    memo2_->SetKeyHandlers(
        {nullptr, [this](char& key) { Guarded([&] { form_->Memo1KeyPress(key); }); }, nullptr});

    Guarded([&] { form_->FormCreate(); });
    ShowWindow(hwnd_, showCommand);
    UpdateWindow(hwnd_);
    memo1_->SetFocus();
}

void MainForm::CreateControls() {
    memo1_ = std::make_unique<EditTextArea>(CreateEdit(hwnd_, instance_, 1001, true));
    HWND help = CreateEdit(hwnd_, instance_, 1002, false);
    memo2_ = std::make_unique<EditTextArea>(help);
    memo2_->SetReadOnly(true);
    memo2_->SetEnabled(false);

    // EditorRTF: a hidden rich-text control, wrapping words, that turns RTF
    // documents into plain text.
    if (!richEditLibrary_) richEditLibrary_ = LoadLibraryW(L"Msftedit.dll");
    editorRtf_ = CreateWindowExW(0, L"RICHEDIT50W", L"", WS_CHILD | ES_MULTILINE, 5, 5, 590, 400, hwnd_,
                                 nullptr, instance_, nullptr);
}

void MainForm::BuildMenu() {
    menuBar_ = CreateMenu();
    std::map<int, HMENU> popups;
    std::map<int, std::string> shortcuts;
    std::vector<ACCEL> accels;
    for (const MenuEntry& entry : MainMenuTable()) {
        HMENU parent = entry.parent == NoMenu ? menuBar_ : popups.at(entry.parent);
        const bool isPopup = std::any_of(MainMenuTable().begin(), MainMenuTable().end(),
                                         [&](const MenuEntry& e) { return e.parent == entry.id; });
        std::string text = entry.caption;
        const std::string keys = ShortcutText(entry.shortcut);
        if (!keys.empty()) text += "\t" + keys;
        const std::wstring wide = ToWide(text);
        if (isPopup) {
            HMENU popup = CreatePopupMenu();
            popups[entry.id] = popup;
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), wide.c_str());
            // Popups are addressed by id too, so that their state can be set.
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_ID;
            info.wID = static_cast<UINT>(entry.id);
            SetMenuItemInfoW(parent, GetMenuItemCount(parent) - 1, TRUE, &info);
        } else {
            UINT flags = MF_STRING;
            if (entry.startsChecked) flags |= MF_CHECKED;
            if (!entry.startsEnabled) flags |= MF_GRAYED;
            AppendMenuW(parent, flags, static_cast<UINT_PTR>(entry.id), wide.c_str());
        }
        shortcuts[entry.id] = keys;
        if (entry.shortcut.key != 0) {
            BYTE virt = FVIRTKEY;
            if (entry.shortcut.ctrl) virt |= FCONTROL;
            if (entry.shortcut.shift) virt |= FSHIFT;
            accels.push_back(ACCEL{virt, entry.shortcut.key, static_cast<WORD>(entry.id)});
        }
    }
    SetMenu(hwnd_, menuBar_);
    accelerators_ = CreateAcceleratorTableW(accels.data(), static_cast<int>(accels.size()));
    menu_ = std::make_unique<WinMenu>(menuBar_, std::move(shortcuts));
}

LRESULT CALLBACK MainForm::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<MainForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self || !self->form_) return DefWindowProcW(hwnd, msg, wp, lp);
    return self->HandleMessage(msg, wp, lp);
}

LRESULT MainForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND:
            // Menu items and accelerators; notifications of the EDITs pass by.
            if (lp == 0) {
                Guarded([&] { form_->MenuCommand(LOWORD(wp)); });
                return 0;
            }
            break;
        case WM_TIMER:
            if (wp == timer_->Id()) {
                Guarded([&] { timer_->Fire(); });
                return 0;
            }
            break;
        case WM_CTLCOLORSTATIC:
            // A read-only EDIT asks for the static colours and would turn
            // grey; the document keeps its usual colours in braille mode.
            if (reinterpret_cast<HWND>(lp) == memo1_->Handle() ||
                reinterpret_cast<HWND>(lp) == memo2_->Handle()) {
                HDC dc = reinterpret_cast<HDC>(wp);
                SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
            break;
        case WM_SETFOCUS:
            if (memo1_->Visible())
                memo1_->SetFocus();
            else
                memo2_->SetFocus();
            return 0;
        case WM_CLOSE: {
            bool canClose = false;
            Guarded([&] { canClose = form_->FormCloseQuery(); });
            if (canClose) DestroyWindow(hwnd_);
            return 0;
        }
        case WM_DESTROY:
            timer_->Stop();
            PostQuitMessage(0);
            return 0;
        default: break;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

}  // namespace celdana::win32
