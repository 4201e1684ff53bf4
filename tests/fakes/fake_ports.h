// Fakes of the small ports: they record what the program did and answer as a
// test scripts them.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/menu_row.h"
#include "app/ports/menu.h"
#include "app/ports/prompts.h"
#include "app/ports/sound_player.h"
#include "app/ports/system.h"
#include "app/ports/timer.h"
#include "app/ports/window.h"

namespace celdana {

// One sound as the program asked for it.
struct PlayedSound {
    std::string name;
    SoundMode mode = SoundMode::Async;
    bool operator==(const PlayedSound&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PlayedSound& sound);

// A name that is not in the sound catalogue is a programming error: Play
// throws std::logic_error, which fails the test that caused it.
class FakeSoundPlayer : public SoundPlayer {
public:
    void Play(const std::string& name, SoundMode mode) override;
    std::vector<std::string> Names() const;
    void Clear() { played.clear(); }

    std::vector<PlayedSound> played;
};

class FakeMenuItem : public MenuItem {
public:
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& value) override { caption = value; }
    bool Checked() const override { return checked; }
    void SetChecked(bool value) override { checked = value; }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    bool Visible() const override { return visible; }
    void SetVisible(bool value) override { visible = value; }

    std::string caption;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

// Items are made on first use: enabled, visible, unchecked, no caption.
class FakeMenu : public Menu {
public:
    FakeMenuItem& Item(int id) override { return items[id]; }
    // The items as a window's menu table makes them.
    template <typename Form>
    void Load(std::span<const MenuRow<Form>> rows) {
        for (const MenuRow<Form>& row : rows) {
            FakeMenuItem& item = items[row.id];
            item.caption = row.caption;
            item.checked = row.startsChecked;
            item.enabled = row.startsEnabled;
            item.visible = row.startsVisible;
        }
    }
    std::map<int, FakeMenuItem> items;
};

class FakeTimer : public Timer {
public:
    void Start(int intervalMs, std::function<void()> onTick) override;
    void Stop() override { running = false; }
    bool Running() const override { return running; }
    void Tick();  // fires the handler once, if running

    int interval = 0;
    bool running = false;
    std::function<void()> handler;
};

class FakeWindow : public Window {
public:
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& value) override { caption = value; }
    void Close() override { ++closeRequests; }
    WindowPlacement Placement() const override { return placement; }
    void SetPlacement(const WindowPlacement& value) override { placement = value; }
    void Show() override { shownCaptions.push_back(caption); }

    std::string caption;
    std::vector<std::string> shownCaptions;  // the caption at each Show
    int closeRequests = 0;
    WindowPlacement placement;
};

// Message boxes take their answers from `answers`, in order; a box with only
// an OK button answers Ok by itself, any other unscripted box throws.
class FakePrompts : public Prompts {
public:
    struct Box {
        std::string text;
        std::string caption;
        unsigned flags = 0;
    };

    Answer ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void ShowError(const std::string& message) override { errors.push_back(message); }
    void Beep(unsigned type) override { beeps.push_back(type); }

    std::deque<Answer> answers;
    std::vector<Box> boxes;
    std::vector<std::string> errors;
    std::vector<unsigned> beeps;
};

class FakeSystemInfo : public SystemInfo {
public:
    std::string ExePath() const override { return exePath; }
    std::vector<std::string> Arguments() const override { return arguments; }
    DriveType DriveTypeOf(const std::string& root) const override;
    // A path without a drive or a "\\" start is taken as relative to `currentFolder`.
    std::string FullPath(const std::string& path) const override;
    std::string UserDataFolder() const override { return userDataFolder; }
    std::string DocumentsFolder() const override { return documentsFolder; }
    std::vector<std::string> ProgramFilesFolders() const override { return programFiles; }

    std::string exePath = "C:\\Celdana\\Celdana.exe";
    std::vector<std::string> arguments;
    std::string currentFolder = "C:\\Users\\Ana\\Documents";
    std::string userDataFolder = "C:\\Users\\Ana\\AppData\\Roaming";
    std::string documentsFolder = "C:\\Users\\Ana\\Documents";
    std::vector<std::string> programFiles{"C:\\Program Files", "C:\\Program Files (x86)"};
    std::map<std::string, DriveType> driveTypes;  // by root like "C:\"; others are fixed
};

// Whole files in memory; paths compare without regard to ASCII case, as on
// Windows. Writing to a path in `failingPaths` throws AppError, and so does
// reading one in `lockedPaths`. Every folder is writable but those in
// `readOnlyFolders`. Two programs of a test may share one (the same disk).
class FakeFileSystem : public FileSystem {
public:
    struct NoCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    bool FileExists(const std::string& path) const override { return files.count(path) != 0; }
    std::optional<std::string> ReadFile(const std::string& path) const override;
    std::string ReadHead(const std::string& path, std::size_t maxBytes) const override;
    std::string ReadAt(const std::string& path, std::uint64_t offset, std::size_t maxBytes) const override;
    std::uint64_t FileSize(const std::string& path) const override;
    bool SameFile(const std::string& a, const std::string& b) const override;
    void WriteFile(const std::string& path, const std::string& data) override;
    bool WriteNewFile(const std::string& path, const std::string& data) override;
    void RemoveFile(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    bool CanWriteIn(const std::string& folder) const override { return readOnlyFolders.count(folder) == 0; }

    std::map<std::string, std::string, NoCase> files;
    std::set<std::string, NoCase> folders;  // made by CreateFolder
    std::set<std::string, NoCase> readOnlyFolders;
    std::set<std::string, NoCase> failingPaths;
    std::set<std::string, NoCase> lockedPaths;
    std::map<std::string, std::uint64_t, NoCase> sizes;  // sizes told instead of the content's
    std::vector<std::string> written;                    // paths, in the order written
    // Lock files held open by running programs, each by its holder (a
    // FakeRecoveryStore); they are let go when the holder ends.
    std::map<std::string, const void*, NoCase> locks;
};

}  // namespace celdana
