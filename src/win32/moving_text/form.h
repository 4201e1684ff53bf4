#pragma once
#include <windows.h>

#include <memory>

#include "app/moving_text/window.h"
#include "app/ports/client_area.h"
#include "win32/base_window.h"
#include "win32/control_ids.h"

namespace celdana::win32 {

class EditTextArea;
class MovingLabel;
class MenuHost;
class WindowTimer;
class TopLevelWindow;
class MessageBoxPrompts;
class WinFileSystem;
class GdiTextMeasure;
class SystemFontList;
class WinClipboard;
class RunTimeChoiceDialog;

// The moving-text window on screen: a top-level window of 620 x 460 (at 96
// pixels per inch, scaled to the monitor), centred, with its menu, the
// self-painting label, the three EDITs and the two timers, all events
// handed to TForm2. Shown modally over its owner.
class MovingTextForm : public BaseWindow<MovingTextForm>, public ClientArea {
public:
    static constexpr const wchar_t* kClassName = kMovingTextWindowClass;

    MovingTextForm(HINSTANCE instance, HWND owner, SoundPlayer& sounds, DatosDelEditor datos);
    ~MovingTextForm() override;
    MovingTextForm(const MovingTextForm&) = delete;
    MovingTextForm& operator=(const MovingTextForm&) = delete;

    // Creates the window and runs the form's creation and opening steps.
    void Create();
    // Shows the window and runs its messages until it is closed.
    void RunModal();

    HACCEL Accelerators() const;
    TForm2& Form() { return *form_; }
    MovingLabel& Label() { return *label_; }
    EditTextArea& Memo1() { return *memo1_; }
    EditTextArea& MemoModoLineaBraille() { return *memoLinea_; }
    EditTextArea& Memo2() { return *memo2_; }

    int ClientWidth() const override;
    int ClientHeight() const override;
    bool MayTakeFocus() const override;
    int Dpi() const override;
    void PlaceBrailleLine(int left, int top, int width, int height) override;

private:
    friend class BaseWindow<MovingTextForm>;
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
    void CreateControls();
    void LayOut();
    LRESULT OnCommand(WPARAM wp, LPARAM lp);
    LRESULT OnTimer(WPARAM id);
    LRESULT OnSetFocus();
    LRESULT OnClose();
    Prompts& ErrorReport();

    HINSTANCE instance_;
    HWND owner_;
    SoundPlayer& sounds_;
    DatosDelEditor datos_;
    std::unique_ptr<MovingLabel> label_;
    std::unique_ptr<EditTextArea> memo1_;
    std::unique_ptr<EditTextArea> memoLinea_;
    std::unique_ptr<EditTextArea> memo2_;
    std::unique_ptr<TopLevelWindow> window_;
    std::unique_ptr<MenuHost> menu_;
    std::unique_ptr<WindowTimer> movementTimer_;
    std::unique_ptr<WindowTimer> progressTimer_;
    std::unique_ptr<MessageBoxPrompts> prompts_;
    std::unique_ptr<WinFileSystem> files_;
    std::unique_ptr<GdiTextMeasure> measure_;
    std::unique_ptr<SystemFontList> fontList_;
    std::unique_ptr<WinClipboard> clipboard_;
    std::unique_ptr<RunTimeChoiceDialog> choiceDialog_;
    std::unique_ptr<TForm2> form_;
};

// Opens the moving-text window over the main window.
class MovingTextWindowLauncher : public MovingTextLauncher {
public:
    MovingTextWindowLauncher(HINSTANCE instance, HWND owner, SoundPlayer& sounds)
        : instance_(instance), owner_(owner), sounds_(sounds) {}
    void ShowMovingText(const DatosDelEditor& datos) override;

private:
    HINSTANCE instance_;
    HWND owner_;
    SoundPlayer& sounds_;
};

}  // namespace celdana::win32
