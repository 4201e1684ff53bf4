#pragma once
#include <windows.h>

#include <memory>

#include "win32/base_window.h"
#include "win32/control_ids.h"

namespace celdana {
class TForm1;
class HunspellSpellChecker;
class PopplerPdfReader;
}  // namespace celdana

namespace celdana::win32 {

class EditTextArea;
class MenuHost;
class WindowTimer;
class TopLevelWindow;
class ResourceSoundPlayer;
class WinSpellingDialog;
class MessageBoxPrompts;
class WinSystemInfo;
class WinFileSystem;
class CommonFileDialogs;
class RichEditReader;
class XmlLiteReader;
class MovingTextWindowLauncher;
class WinFindDialogs;
class WinSystemFonts;
class RegionalClock;
class ShellOpener;
class WinDevicePorts;
class KeyPromptDialog;
class UiaAnnouncer;
class BackgroundRecoveryStore;
class RunTimeChoiceDialog;
class SpoolerPrinters;

// The main window on screen: a top-level window with the menu bar, the
// document's EDIT and the hidden help EDIT, all events handed to TForm1.
class MainForm : public BaseWindow<MainForm> {
public:
    static constexpr const wchar_t* kClassName = kMainWindowClass;

    explicit MainForm(HINSTANCE instance);
    ~MainForm();
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // Creates the window, runs FormCreate and shows it.
    void Show(int showCommand);
    HACCEL Accelerators() const;
    TForm1& Form() { return *form_; }
    EditTextArea& Memo1() { return *memo1_; }
    // The spell checker, for benchmarks that wait for its dictionary.
    HunspellSpellChecker& Spelling() { return *spelling_; }
    HWND EditorRtf();  // made at the first call
    WinFindDialogs& Dialogs() { return *findDialogs_; }
    // Keys for the open find and replace dialogs (Tab, Enter); true when
    // the message was theirs.
    bool IsDialogMessage(MSG* msg) const;

private:
    friend class BaseWindow<MainForm>;
    // Decodes a message and hands it to its On... function.
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT OnCommand(WPARAM wp, LPARAM lp);
    LRESULT OnTimer(WPARAM id);
    LRESULT OnSetFocus();
    LRESULT OnSize(WPARAM kind, int width, int height);
    LRESULT OnClose();
    LRESULT OnQueryEndSession();
    LRESULT OnEndSession(bool ending);
    LRESULT OnDestroy();
    LRESULT OnFindDialogMessage(LPARAM lp);  // a button of the find or replace dialog
    void CreateControls();
    // The text areas fill the client area, inside a margin.
    void LayOut();
    void LayOutTextAreas(int clientWidth, int clientHeight);
    Prompts& ErrorReport();

    HINSTANCE instance_;
    HMODULE richEditLibrary_ = nullptr;
    HWND editorRtf_ = nullptr;
    std::unique_ptr<EditTextArea> memo1_;
    std::unique_ptr<EditTextArea> memo2_;
    std::unique_ptr<TopLevelWindow> window_;
    std::unique_ptr<MenuHost> menu_;
    std::unique_ptr<WindowTimer> timer_;
    std::unique_ptr<ResourceSoundPlayer> sounds_;
    std::unique_ptr<MessageBoxPrompts> prompts_;
    std::unique_ptr<WinSystemInfo> system_;
    std::unique_ptr<WinFileSystem> files_;
    std::unique_ptr<CommonFileDialogs> dialogs_;
    std::unique_ptr<RichEditReader> richText_;
    std::unique_ptr<XmlLiteReader> xml_;
    std::unique_ptr<MovingTextWindowLauncher> movingText_;
    std::unique_ptr<WinFindDialogs> findDialogs_;
    std::unique_ptr<WinSystemFonts> fonts_;
    std::unique_ptr<RegionalClock> clock_;
    std::unique_ptr<ShellOpener> shell_;
    std::unique_ptr<WinDevicePorts> devices_;
    std::unique_ptr<KeyPromptDialog> keyPrompt_;
    std::unique_ptr<UiaAnnouncer> announcer_;
    std::unique_ptr<BackgroundRecoveryStore> recovery_;
    std::unique_ptr<RunTimeChoiceDialog> choiceDialog_;
    std::unique_ptr<PopplerPdfReader> pdf_;
    std::unique_ptr<SpoolerPrinters> printers_;
    std::unique_ptr<HunspellSpellChecker> spelling_;
    std::unique_ptr<WinSpellingDialog> spellingDialog_;
    std::unique_ptr<TForm1> form_;
};

// Runs the thread's message loop until WM_QUIT, with the window's
// accelerators; returns the quit code. A failing GetMessageW (Wine reports
// one when another program sends a message it cannot receive) is logged to
// the debugger output and the loop goes on: the document stays open.
int RunMessageLoop(const MainForm& form);

}  // namespace celdana::win32
