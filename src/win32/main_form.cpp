#include "win32/main_form.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/menu_table.h"
#include "engines/spelling/hunspell_spell_checker.h"
#include "engines/pdf/poppler_reader.h"
#include "win32/accessible_name.h"
#include "win32/check.h"
#include "win32/control_ids.h"
#include "win32/dialogs/find_dialogs.h"
#include "win32/dialogs/key_prompt_dialog.h"
#include "win32/documents/background_recovery_store.h"
#include "win32/documents/encoding.h"
#include "win32/documents/file_dialogs.h"
#include "win32/documents/file_system.h"
#include "win32/documents/rich_text_reader.h"
#include "win32/documents/xml_lite_reader.h"
#include "win32/dpi.h"
#include "win32/edit_text_area.h"
#include "win32/embossing/device_ports.h"
#include "win32/embossing/spooler_printers.h"
#include "win32/fonts/system_fonts.h"
#include "win32/guarded.h"
#include "win32/menu_host.h"
#include "win32/moving_text/adapters.h"
#include "win32/moving_text/form.h"
#include "win32/regional_clock.h"
#include "win32/shell_opener.h"
#include "win32/spelling/spelling_dialog.h"
#include "win32/uia_announcer.h"
#include "win32/win_ports.h"

namespace celdana::win32 {
namespace {

constexpr int kWidth = 1022;
constexpr int kHeight = 736;
constexpr UINT_PTR kTimerId = 1;

// The document area at 96 pixels per inch, scaled to the monitor: where it
// starts; it then fills the client area inside this margin.
constexpr int kTextMargin = 5;

HWND CreateEdit(HWND parent, HINSTANCE instance, int id, bool visible) {
    DWORD style = WS_CHILD | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL | ES_WANTRETURN;
    if (visible) style |= WS_VISIBLE;
    return Check(CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", style, 0, 0, 0, 0, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr),
                 "CreateWindowExW EDIT");
}

}  // namespace

int RunMessageLoop(const MainForm& form) {
    MSG msg;
    for (;;) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(msg.wParam);  // WM_QUIT
        if (got == -1) {
            const std::string trace = "Celdana: GetMessageW failed, error " + std::to_string(GetLastError());
            OutputDebugStringA(trace.c_str());
            continue;
        }
        if (form.IsDialogMessage(&msg)) continue;  // Tab and Enter of the find and replace dialogs
        if (TranslateAcceleratorW(form.Handle(), form.Accelerators(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

MainForm::MainForm(HINSTANCE instance) : instance_(instance) {}

MainForm::~MainForm() {
    form_.reset();
    // The copy's last removal and the locks' release are done before the
    // program ends.
    recovery_.reset();
    findDialogs_.reset();
    timer_.reset();
    memo1_.reset();
    memo2_.reset();
    if (hwnd_) DestroyWindow(hwnd_);
    menu_.reset();
    if (richEditLibrary_) FreeLibrary(richEditLibrary_);
}

Prompts& MainForm::ErrorReport() { return *prompts_; }

HACCEL MainForm::Accelerators() const { return menu_ ? menu_->Accelerators() : nullptr; }

void MainForm::Show(int showCommand) {
    RegisterWindowClass(instance_, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                        LoadIconW(instance_, L"MAINICON"));
    const int dpi = DpiOf(nullptr);
    const int width = Scaled(kWidth, dpi);
    const int height = Scaled(kHeight, dpi);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    CreateHandle(L"Celdana", WS_OVERLAPPEDWINDOW, RECT{x, y, x + width, y + height}, nullptr, instance_,
                 "CreateWindowExW TForm1");
    CreateControls();
    menu_ = std::make_unique<MenuHost>(hwnd_, MainMenuTable());
    // With the menu bar in place the text areas get the size they keep:
    // every new size lays a long document out again.
    LayOut();

    window_ = std::make_unique<TopLevelWindow>(hwnd_);
    window_->SetShowCommand(showCommand);
    timer_ = std::make_unique<WindowTimer>(hwnd_, kTimerId);
    sounds_ = std::make_unique<ResourceSoundPlayer>(instance_);
    prompts_ = std::make_unique<MessageBoxPrompts>(hwnd_);
    system_ = std::make_unique<WinSystemInfo>();
    files_ = std::make_unique<WinFileSystem>();
    dialogs_ = std::make_unique<CommonFileDialogs>(hwnd_);
    richText_ = std::make_unique<RichEditReader>([this] { return EditorRtf(); });
    xml_ = std::make_unique<XmlLiteReader>();
    movingText_ = std::make_unique<MovingTextWindowLauncher>(instance_, hwnd_, *sounds_);
    findDialogs_ = std::make_unique<WinFindDialogs>(
        hwnd_, WinFindDialogs::Events{[this](FindDialogKind kind) { form_->Find(kind); },
                                      [this](bool all) { form_->Replace(all); }});
    fonts_ = std::make_unique<WinSystemFonts>(instance_);
    clock_ = std::make_unique<RegionalClock>();
    shell_ = std::make_unique<ShellOpener>(hwnd_);
    devices_ = std::make_unique<WinDevicePorts>();
    keyPrompt_ = std::make_unique<KeyPromptDialog>(instance_, hwnd_);
    announcer_ = std::make_unique<UiaAnnouncer>(memo1_->Handle());
    recovery_ = std::make_unique<BackgroundRecoveryStore>();
    choiceDialog_ = std::make_unique<RunTimeChoiceDialog>(instance_, hwnd_);
    printers_ = std::make_unique<SpoolerPrinters>();
    spelling_ = std::make_unique<HunspellSpellChecker>(&PathForLibrary);
    spellingDialog_ = std::make_unique<WinSpellingDialog>(instance_, hwnd_);
    pdf_ = std::make_unique<PopplerPdfReader>();
    form_ = std::make_unique<TForm1>(MainWindowPorts{.window = *window_,
                                                     .memo1 = *memo1_,
                                                     .memo2 = *memo2_,
                                                     .menu = menu_->Menu(),
                                                     .temporizador = *timer_,
                                                     .sounds = *sounds_,
                                                     .prompts = *prompts_,
                                                     .system = *system_,
                                                     .files = *files_,
                                                     .dialogs = *dialogs_,
                                                     .richText = *richText_,
                                                     .xml = *xml_,
                                                     .movingText = *movingText_,
                                                     .findDialogs = *findDialogs_,
                                                     .fonts = *fonts_,
                                                     .clock = *clock_,
                                                     .shell = *shell_,
                                                     .devices = *devices_,
                                                     .keyPrompt = *keyPrompt_,
                                                     .announcer = *announcer_,
                                                     .recovery = *recovery_,
                                                     .choiceDialog = *choiceDialog_,
                                                     .printers = *printers_,
                                                     .spelling = *spelling_,
                                                     .spellingDialog = *spellingDialog_,
                                                     .pdf = *pdf_});
    memo1_->SetKeyHandlers({
        [this](std::uint16_t& key, ShiftState s) { Guarded([&] { form_->Memo1KeyDown(key, s); }); },
        [this](char& key) { Guarded([&] { form_->Memo1KeyPress(key); }); },
        [this](std::uint16_t& key, ShiftState s) { Guarded([&] { form_->Memo1KeyUp(key, s); }); },
        [this](unsigned char dots) { Guarded([&] { form_->Memo1Celda(dots); }); },
        [this](char& key) { Guarded([&] { form_->Memo1CaracterEnviado(key); }); },
    });
    // The help text shares the document's key-press handler.
    memo2_->SetKeyHandlers(
        {nullptr, [this](char& key) { Guarded([&] { form_->Memo1KeyPress(key); }); }, nullptr});

    Guarded([&] { form_->FormCreate(); });
    window_->Show();  // unless a long document had it shown already
    memo1_->SetFocus();
}

void MainForm::CreateControls() {
    // Screen readers name each area by the label before it.
    CreateAccessibleName(hwnd_, instance_, "Documento");
    memo1_ = std::make_unique<EditTextArea>(CreateEdit(hwnd_, instance_, kDocumentEditId, true));
    CreateAccessibleName(hwnd_, instance_, "Ayuda");
    HWND help = CreateEdit(hwnd_, instance_, kHelpEditId, false);
    memo2_ = std::make_unique<EditTextArea>(help);
    memo2_->SetReadOnly(true);
    memo2_->SetEnabled(false);
}

// EditorRTF: a hidden rich-text control, wrapping words, that turns RTF
// documents into plain text. Made with the first RTF document: most
// sessions never need its library and memory. Null when the system lacks
// it (the reader then tells the user).
HWND MainForm::EditorRtf() {
    if (editorRtf_) return editorRtf_;
    if (!richEditLibrary_) richEditLibrary_ = LoadLibraryW(L"Msftedit.dll");
    if (!richEditLibrary_) return nullptr;
    editorRtf_ = CreateWindowExW(0, L"RICHEDIT50W", L"", WS_CHILD | ES_MULTILINE, 5, 5, 590, 400, hwnd_,
                                 nullptr, instance_, nullptr);
    return editorRtf_;
}

// The text areas fill the client area at the window's density.
void MainForm::LayOut() {
    RECT client{};
    GetClientRect(hwnd_, &client);
    LayOutTextAreas(client.right, client.bottom);
}

LRESULT MainForm::OnFindDialogMessage(LPARAM lp) {
    Guarded([&] { findDialogs_->HandleMessage(lp); });
    return 0;
}

bool MainForm::IsDialogMessage(MSG* msg) const { return findDialogs_ && findDialogs_->IsDialogMessage(msg); }

LRESULT MainForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (!form_) return Default(msg, wp, lp);  // still being made
    if (msg == WinFindDialogs::Message()) return OnFindDialogMessage(lp);
    switch (msg) {
        case WM_COMMAND: return OnCommand(wp, lp);
        case WM_TIMER: return OnTimer(wp);
        // A read-only EDIT asks for the static colours and would turn grey; the
        // document keeps its usual colours in braille mode.
        case WM_CTLCOLORSTATIC: return OnCtlColorStatic(wp, lp, {memo1_->Handle(), memo2_->Handle()});
        case WM_SETFOCUS: return OnSetFocus();
        case WM_SIZE: return OnSize(wp, LOWORD(lp), HIWORD(lp));
        case WM_DPICHANGED: return OnDpiChanged(lp);
        case WM_CLOSE: return OnClose();
        case WM_QUERYENDSESSION: return OnQueryEndSession();
        case WM_ENDSESSION: return OnEndSession(wp != FALSE);
        case WM_DESTROY: return OnDestroy();
        default: return Default(msg, wp, lp);
    }
}

// Menu items and accelerators; notifications of the controls pass by.
LRESULT MainForm::OnCommand(WPARAM wp, LPARAM lp) {
    const auto command = MenuHost::CommandOf(wp, lp);
    if (!command) return Default(WM_COMMAND, wp, lp);
    Guarded([&] { form_->MenuCommand(*command); });
    return 0;
}

LRESULT MainForm::OnTimer(WPARAM id) {
    if (id != timer_->Id()) return Default(WM_TIMER, id, 0);
    Guarded([&] { timer_->Fire(); });
    return 0;
}

// The window passes the focus on to the text shown.
LRESULT MainForm::OnSetFocus() {
    if (memo1_->Visible())
        memo1_->SetFocus();
    else
        memo2_->SetFocus();
    return 0;
}

LRESULT MainForm::OnSize(WPARAM kind, int width, int height) {
    if (kind != SIZE_MINIMIZED) LayOutTextAreas(width, height);
    return 0;
}

void MainForm::LayOutTextAreas(int clientWidth, int clientHeight) {
    const int margin = Scaled(kTextMargin, DpiOf(hwnd_));
    const int width = std::max(clientWidth - 2 * margin, 0);
    const int height = std::max(clientHeight - 2 * margin, 0);
    for (HWND edit : {memo1_->Handle(), memo2_->Handle()})
        MoveWindow(edit, margin, margin, width, height, TRUE);
}

LRESULT MainForm::OnClose() {
    bool canClose = false;
    Guarded([&] { canClose = form_->FormCloseQuery(); });
    if (canClose) DestroyWindow(hwnd_);
    return 0;
}

// Log-off, shutdown or restart. No box is shown here: the system ends the
// program a few seconds later whatever it answers. The end is held back, with
// a reason the system shows, only when the text could not be kept.
LRESULT MainForm::OnQueryEndSession() {
    bool mayEnd = true;
    Guarded([&] { mayEnd = form_->FormQueryEndSession(); });
    if (mayEnd) return TRUE;
    // Without the reason the system shows the program's name alone; the end
    // is held back either way.
    ShutdownBlockReasonCreate(hwnd_, L"Celdana tiene cambios sin guardar.");
    return FALSE;
}

LRESULT MainForm::OnEndSession(bool ending) {
    Guarded([&] { form_->FormEndSession(ending); });
    if (!ending) ShutdownBlockReasonDestroy(hwnd_);
    return 0;
}

LRESULT MainForm::OnDestroy() {
    timer_->Stop();
    PostQuitMessage(0);
    return 0;
}

}  // namespace celdana::win32
