#pragma once
#include <windows.h>

#include <memory>

namespace celdana {
class TForm1;
}

namespace celdana::win32 {

class EditTextArea;
class WinMenu;
class WindowTimer;
class TopLevelWindow;
class ResourceSoundPlayer;
class MessageBoxPrompts;
class WinSystemInfo;
class WinFileSystem;
class CommonFileDialogs;
class RichEditReader;
class MovingTextWindowLauncher;
class WinFindDialogs;
class WinSystemFonts;
class RegionalClock;
class ShellOpener;
class WinDevicePorts;
class KeyPromptDialog;
class UiaAnnouncer;

// The main window on screen: a top-level window with the menu bar, the
// document's EDIT and the hidden help EDIT, all events handed to TForm1.
class MainForm {
public:
    explicit MainForm(HINSTANCE instance);
    ~MainForm();
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // Creates the window, runs FormCreate and shows it.
    void Show(int showCommand);
    HWND Handle() const { return hwnd_; }
    HACCEL Accelerators() const { return accelerators_; }
    TForm1& Form() { return *form_; }
    EditTextArea& Memo1() { return *memo1_; }
    HWND EditorRtf() const { return editorRtf_; }
    WinFindDialogs& Dialogs() { return *findDialogs_; }
    // Keys for the open find and replace dialogs (Tab, Enter); true when
    // the message was theirs.
    bool IsDialogMessage(MSG* msg) const;

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

private:
    // Decodes a message and hands it to its On... function.
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT OnCommand(WPARAM wp, LPARAM lp);
    LRESULT OnTimer(WPARAM id);
    LRESULT OnCtlColorStatic(HDC dc, HWND control);
    LRESULT OnSetFocus();
    LRESULT OnSize(WPARAM kind, int width, int height);
    LRESULT OnClose();
    LRESULT OnQueryEndSession();
    LRESULT OnEndSession(bool ending);
    LRESULT OnDestroy();
    LRESULT OnFindDialogMessage(LPARAM lp);  // a button of the find or replace dialog
    void CreateControls();
    // The text areas fill the client area, inside a margin.
    void LayOutTextAreas(int clientWidth, int clientHeight);
    void BuildMenu();
    // Runs a handler, reporting an escaped error as the standard error report.
    template <typename F>
    void Guarded(F&& handler);

    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
    HMENU menuBar_ = nullptr;
    HACCEL accelerators_ = nullptr;
    HMODULE richEditLibrary_ = nullptr;
    HWND editorRtf_ = nullptr;
    std::unique_ptr<EditTextArea> memo1_;
    std::unique_ptr<EditTextArea> memo2_;
    std::unique_ptr<TopLevelWindow> window_;
    std::unique_ptr<WinMenu> menu_;
    std::unique_ptr<WindowTimer> timer_;
    std::unique_ptr<ResourceSoundPlayer> sounds_;
    std::unique_ptr<MessageBoxPrompts> prompts_;
    std::unique_ptr<WinSystemInfo> system_;
    std::unique_ptr<WinFileSystem> files_;
    std::unique_ptr<CommonFileDialogs> dialogs_;
    std::unique_ptr<RichEditReader> richText_;
    std::unique_ptr<MovingTextWindowLauncher> movingText_;
    std::unique_ptr<WinFindDialogs> findDialogs_;
    std::unique_ptr<WinSystemFonts> fonts_;
    std::unique_ptr<RegionalClock> clock_;
    std::unique_ptr<ShellOpener> shell_;
    std::unique_ptr<WinDevicePorts> devices_;
    std::unique_ptr<KeyPromptDialog> keyPrompt_;
    std::unique_ptr<UiaAnnouncer> announcer_;
    std::unique_ptr<TForm1> form_;
};

// Runs the thread's message loop until WM_QUIT, with the window's
// accelerators; returns the quit code. A failing GetMessageW (Wine reports
// one when another program sends a message it cannot receive) is logged to
// the debugger output and the loop goes on: the document stays open.
int RunMessageLoop(const MainForm& form);

// Registers the window class once per process.
void RegisterMainFormClass(HINSTANCE instance);

}  // namespace celdana::win32
