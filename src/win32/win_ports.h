#pragma once
#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ports/menu.h"
#include "app/ports/prompts.h"
#include "app/ports/sound_player.h"
#include "app/ports/system.h"
#include "app/ports/timer.h"
#include "app/ports/window.h"

namespace celdana::win32 {

// Plays WAVE resources of the executable and traces each one to the debugger
// output ("Celdana sonido: NAME sync"), so that a test run can follow them.
// One waveOut device, opened with the first sound and kept open, plays every
// sound on the caller's thread, in the order asked: an async sound returns
// at once and cuts the one playing, a sync one returns when it has ended, a
// queued one returns at once and starts when the one playing has ended (the
// device's own queue). The program's thread writes the sound to the device,
// which plays it by itself: no thread of the program's own, no device opened
// again for each sound. Sounds in another format than the player's are
// converted once, the first time they play. With no audio device the sounds
// are skipped, and the device is looked for again only now and then.
class ResourceSoundPlayer : public SoundPlayer {
public:
    explicit ResourceSoundPlayer(HINSTANCE module);
    ~ResourceSoundPlayer() override;
    ResourceSoundPlayer(const ResourceSoundPlayer&) = delete;
    ResourceSoundPlayer& operator=(const ResourceSoundPlayer&) = delete;
    void Play(const std::string& name, SoundMode mode) override;

private:
    struct Clip {
        const char* data = nullptr;  // in the resource, or in `converted`
        DWORD bytes = 0;
        std::vector<std::int16_t> converted;
    };
    const Clip* ClipNamed(const std::string& name);
    bool DeviceReady();
    void Reclaim();
    void WaitUntilPlayed(WAVEHDR& header, DWORD bytes);

    HINSTANCE module_;
    std::map<std::string, std::unique_ptr<Clip>> clips_;  // by lower-case name; null: none such
    HWAVEOUT device_ = nullptr;
    HANDLE played_ = nullptr;     // signalled by the device as each sound ends
    std::list<WAVEHDR> headers_;  // sounds written to the device, in order
    ULONGLONG lookAgainAt_ = 0;   // no device: when to look for one again
};

class TopLevelWindow : public Window {
public:
    explicit TopLevelWindow(HWND hwnd) : hwnd_(hwnd) {}
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    void Close() override;
    WindowPlacement Placement() const override;
    void SetPlacement(const WindowPlacement& placement) override;
    // The show command the program was started with (wWinMain's); Show
    // uses it, maximised when the window closed so.
    void SetShowCommand(int command) { showCommand_ = command; }
    void Show() override;

private:
    HWND hwnd_;
    bool startsMaximized_ = false;
    int showCommand_ = SW_SHOWNORMAL;
};

// Items of an HMENU, addressed by command id. Captions carry the shortcut's
// text after a tab, as Windows menus show it.
class WinMenu : public Menu {
public:
    WinMenu(HMENU bar, std::map<int, std::string> shortcutTexts);
    ~WinMenu() override;
    MenuItem& Item(int id) override;

private:
    class WinMenuItem;
    HMENU bar_;
    std::map<int, std::string> shortcuts_;
    std::map<int, std::unique_ptr<WinMenuItem>> items_;
};

// A WM_TIMER timer of a window; the window procedure calls Fire.
class WindowTimer : public Timer {
public:
    WindowTimer(HWND hwnd, UINT_PTR id) : hwnd_(hwnd), id_(id) {}
    ~WindowTimer() override { Stop(); }
    void Start(int intervalMs, std::function<void()> onTick) override;
    void Stop() override;
    bool Running() const override { return running_; }
    void Fire() {
        if (running_ && onTick_) onTick_();
    }
    UINT_PTR Id() const { return id_; }

private:
    HWND hwnd_;
    UINT_PTR id_;
    bool running_ = false;
    std::function<void()> onTick_;
};

class MessageBoxPrompts : public Prompts {
public:
    explicit MessageBoxPrompts(HWND owner) : owner_(owner) {}
    Answer ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void ShowError(const std::string& message) override;
    void Beep(unsigned type) override;

private:
    HWND owner_;
};

class WinSystemInfo : public SystemInfo {
public:
    std::string ExePath() const override;
    std::vector<std::string> Arguments() const override;
    DriveType DriveTypeOf(const std::string& root) const override;
    std::string FullPath(const std::string& path) const override;
    std::string UserDataFolder() const override;
    std::string DocumentsFolder() const override;
    std::vector<std::string> ProgramFilesFolders() const override;
};

}  // namespace celdana::win32
