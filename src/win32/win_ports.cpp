#include "win32/win_ports.h"

#include <mmsystem.h>
#include <shellapi.h>
#include <shlobj.h>
#include <algorithm>

#include "app/app_error.h"
#include "core/wave_clip.h"
#include "win32/check.h"
#include "win32/documents/encoding.h"
#include "win32/documents/file_system.h"
#include "win32/dpi.h"

namespace celdana::win32 {

namespace {

// How long the program goes without sound after finding no audio device
// before it looks for one again (a headset plugged in). Looking costs
// milliseconds under Wine, paid by the key that plays the next sound.
constexpr ULONGLONG kLookForDeviceEveryMs = 30000;

}  // namespace

ResourceSoundPlayer::ResourceSoundPlayer(HINSTANCE module) : module_(module) {
    played_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!played_) ThrowLastError("CreateEventW");
}

ResourceSoundPlayer::~ResourceSoundPlayer() {
    if (device_) {
        waveOutReset(device_);
        Reclaim();
        waveOutClose(device_);
    }
    CloseHandle(played_);
}

// The clip of a WAVE resource, found and converted the first time it plays;
// null when there is no such resource or it is no WAVE file the player reads.
const ResourceSoundPlayer::Clip* ResourceSoundPlayer::ClipNamed(const std::string& name) {
    std::string key = name;
    CharLowerBuffA(key.data(), static_cast<DWORD>(key.size()));
    const auto known = clips_.find(key);
    if (known != clips_.end()) return known->second.get();
    std::unique_ptr<Clip>& clip = clips_[key];
    HRSRC found = FindResourceW(module_, ToWide(name).c_str(), L"WAVE");
    HGLOBAL loaded = found ? LoadResource(module_, found) : nullptr;
    const auto* bytes = loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
    const std::optional<WaveClip> wave =
        bytes ? ParseWave(bytes, SizeofResource(module_, found)) : std::nullopt;
    if (!wave || wave->bytes == 0) return nullptr;
    clip = std::make_unique<Clip>();
    if (InPlayerFormat(*wave)) {
        clip->data = reinterpret_cast<const char*>(wave->samples);
        clip->bytes = static_cast<DWORD>(wave->bytes);
    } else {
        clip->converted = ToPlayerFormat(*wave);
        clip->data = reinterpret_cast<const char*>(clip->converted.data());
        clip->bytes = static_cast<DWORD>(clip->converted.size() * sizeof(std::int16_t));
    }
    return clip.get();
}

// The device open, or just opened; false when the system has no audio
// output (then asked again only after a while: each question costs).
bool ResourceSoundPlayer::DeviceReady() {
    if (device_) return true;
    const ULONGLONG now = GetTickCount64();
    if (now < lookAgainAt_) return false;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kPlayerSampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = kPlayerSampleRate * 2;
    // Asking for the devices first spares the opening, and the thread the
    // system starts for it, when there are none.
    if (waveOutGetNumDevs() == 0 ||
        waveOutOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(played_), 0,
                    CALLBACK_EVENT) != MMSYSERR_NOERROR) {
        device_ = nullptr;
        lookAgainAt_ = now + kLookForDeviceEveryMs;
        return false;
    }
    return true;
}

// Gives the device back the headers of the sounds that have ended.
void ResourceSoundPlayer::Reclaim() {
    while (!headers_.empty() && (headers_.front().dwFlags & WHDR_DONE)) {
        waveOutUnprepareHeader(device_, &headers_.front(), sizeof(WAVEHDR));
        headers_.pop_front();
    }
}

// Waits until the device has played the sound, and no longer than the sound
// lasts and two seconds more: a device that stops answering (unplugged)
// never holds the window.
void ResourceSoundPlayer::WaitUntilPlayed(WAVEHDR& header, DWORD bytes) {
    const ULONGLONG until = GetTickCount64() + bytes * 1000ULL / (kPlayerSampleRate * 2) + 2000;
    while (!(header.dwFlags & WHDR_DONE)) {
        const ULONGLONG now = GetTickCount64();
        if (now >= until) {
            waveOutReset(device_);
            break;
        }
        WaitForSingleObject(played_, static_cast<DWORD>(std::min<ULONGLONG>(until - now, 100)));
    }
    Reclaim();
}

void ResourceSoundPlayer::Play(const std::string& name, SoundMode mode) {
    const char* const modos[] = {" sync", " async", " queued"};
    const std::string trace = "Celdana sonido: " + name + modos[static_cast<int>(mode)];
    OutputDebugStringA(trace.c_str());
    // No audio device, a missing resource: the program goes on silently.
    const Clip* clip = ClipNamed(name);
    if (!clip || !DeviceReady()) return;
    Reclaim();
    // A queued sound waits its turn on the device; any other cuts what plays.
    if (mode != SoundMode::Queued && !headers_.empty()) {
        waveOutReset(device_);
        Reclaim();
    }
    WAVEHDR& header = headers_.emplace_back();
    header.lpData = const_cast<char*>(clip->data);  // only read by the device
    header.dwBufferLength = clip->bytes;
    if (waveOutPrepareHeader(device_, &header, sizeof header) != MMSYSERR_NOERROR) {
        headers_.pop_back();
        return;
    }
    if (waveOutWrite(device_, &header, sizeof header) != MMSYSERR_NOERROR) {
        waveOutUnprepareHeader(device_, &header, sizeof header);
        headers_.pop_back();
        return;
    }
    if (mode == SoundMode::Sync) WaitUntilPlayed(header, clip->bytes);
}

std::string TopLevelWindow::Caption() const {
    const int length = GetWindowTextLengthW(hwnd_);
    // One more than the length, because GetWindowTextW writes a closing null. The count it
    // returns, without that null, decides how much is converted.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(hwnd_, text.data(), length + 1);
    return FromWide(text.data(), copied);
}

void TopLevelWindow::SetCaption(const std::string& caption) {
    SetWindowTextW(hwnd_, ToWide(caption).c_str());
}

// Posted rather than sent, so the caller finishes its own work before the window handles the
// close.
void TopLevelWindow::Close() { PostMessageW(hwnd_, WM_CLOSE, 0, 0); }

// The restored size, in pixels of the 96-pixels-per-inch layout; a window
// closed minimised counts as maximised when it would come back maximised.
WindowPlacement TopLevelWindow::Placement() const {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    Check(GetWindowPlacement(hwnd_, &placement), "GetWindowPlacement");
    const int dpi = DpiOf(hwnd_);
    const RECT& r = placement.rcNormalPosition;
    const bool maximized =
        placement.showCmd == SW_SHOWMAXIMIZED ||
        (placement.showCmd == SW_SHOWMINIMIZED && (placement.flags & WPF_RESTORETOMAXIMIZED));
    // The normal rectangle is the restored one even while the window is maximised or minimised. A
    // width of 1200 pixels at 144 dpi is stored as 1200 * 96 / 144 = 800.
    return {MulDiv(r.right - r.left, 96, dpi), MulDiv(r.bottom - r.top, 96, dpi), maximized};
}

// Centred in the work area and never larger than it.
void TopLevelWindow::SetPlacement(const WindowPlacement& placement) {
    RECT work{};
    Check(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0), "SystemParametersInfoW SPI_GETWORKAREA");
    const int dpi = DpiOf(hwnd_);
    const int width = std::min<int>(Scaled(placement.width, dpi), work.right - work.left);
    const int height = std::min<int>(Scaled(placement.height, dpi), work.bottom - work.top);
    // Half of the space left over goes on each side: a width of 800 in a work area from 0 to 1920
    // starts at 560. The size was limited first, so the offset is not negative.
    Check(SetWindowPos(hwnd_, nullptr, work.left + (work.right - work.left - width) / 2,
                       work.top + (work.bottom - work.top - height) / 2, width, height,
                       SWP_NOZORDER | SWP_NOACTIVATE),
          "SetWindowPos");
    startsMaximized_ = placement.maximized;
}

// Closed maximised, it opens maximised, unless started minimised.
void TopLevelWindow::Show() {
    if (IsWindowVisible(hwnd_)) return;
    // Only the ordinary show commands give way to the remembered maximised state; another one,
    // such as minimised, is passed on as it came.
    const bool normal =
        showCommand_ == SW_SHOWNORMAL || showCommand_ == SW_SHOWDEFAULT || showCommand_ == SW_SHOW;
    ShowWindow(hwnd_, normal && startsMaximized_ ? SW_SHOWMAXIMIZED : showCommand_);
    UpdateWindow(hwnd_);
}

// One command of the menu, found by its id at each call. Caption, check mark and enabled state
// live in the menu itself, so only the shortcut's text and the visible flag are kept here.
class WinMenu::WinMenuItem : public MenuItem {
public:
    WinMenuItem(HMENU bar, int id, std::string shortcut)
        : bar_(bar), id_(id), shortcut_(std::move(shortcut)) {}

    std::string Caption() const override {
        std::wstring text(256, L'\0');
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = text.data();
        // On input cch is the room in the buffer, null included; on return it is the number of
        // characters copied. A caption longer than 255 characters comes back cut.
        info.cch = static_cast<UINT>(text.size());
        if (!GetMenuItemInfoW(bar_, id_, FALSE, &info)) return {};
        std::string caption = FromWide(text.c_str(), static_cast<int>(info.cch));
        // Takes off what SetCaption adds: "Abrir\tCtrl+A" gives "Abrir". Without a tab, find
        // returns npos and the whole text stays.
        return caption.substr(0, caption.find('\t'));
    }
    void SetCaption(const std::string& caption) override {
        std::wstring text = ToWide(shortcut_.empty() ? caption : caption + "\t" + shortcut_);
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = text.data();
        SetMenuItemInfoW(bar_, id_, FALSE, &info);
    }
    bool Checked() const override { return (GetMenuState(bar_, id_, MF_BYCOMMAND) & MF_CHECKED) != 0; }
    void SetChecked(bool checked) override {
        CheckMenuItem(bar_, id_, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
    }
    bool Enabled() const override {
        return (GetMenuState(bar_, id_, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
    }
    void SetEnabled(bool enabled) override {
        EnableMenuItem(bar_, id_, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    }
    // Windows menus cannot hide an item; the state is kept for the behaviour.
    bool Visible() const override { return visible_; }
    void SetVisible(bool visible) override { visible_ = visible; }

private:
    HMENU bar_;
    int id_;
    std::string shortcut_;
    bool visible_ = true;
};

WinMenu::WinMenu(HMENU bar, std::map<int, std::string> shortcutTexts)
    : bar_(bar), shortcuts_(std::move(shortcutTexts)) {}

WinMenu::~WinMenu() = default;

// Makes the item on first request and returns the same one afterwards. Items are held by pointer
// and not erased, so the reference stays good while the menu lives. An id without a shortcut gets
// an empty text.
MenuItem& WinMenu::Item(int id) {
    auto& item = items_[id];
    if (!item) item = std::make_unique<WinMenuItem>(bar_, id, shortcuts_[id]);
    return *item;
}

// Starting again with the same window and id replaces the running timer, so the interval begins
// anew. With no callback given, the ticks arrive as WM_TIMER messages in the window's queue.
void WindowTimer::Start(int intervalMs, std::function<void()> onTick) {
    onTick_ = std::move(onTick);
    running_ = SetTimer(hwnd_, id_, static_cast<UINT>(intervalMs), nullptr) != 0;
}

void WindowTimer::Stop() {
    if (running_) KillTimer(hwnd_, id_);
    // KillTimer does not remove a WM_TIMER already in the queue; with running_ false, Fire ignores
    // it.
    running_ = false;
}

Answer MessageBoxPrompts::ShowMessageBox(const std::string& text, const std::string& caption,
                                         unsigned flags) {
    // The result of MessageBoxW is cast without translation, so the values of Answer must be those
    // of the system's button ids.
    return static_cast<Answer>(MessageBoxW(owner_, ToWide(text).c_str(), ToWide(caption).c_str(), flags));
}

void MessageBoxPrompts::ShowError(const std::string& message) {
    MessageBoxW(owner_, ToWide(message).c_str(), L"Celdana", MB_OK | MB_ICONSTOP);
}

void MessageBoxPrompts::Beep(unsigned type) { MessageBeep(type); }

std::string WinSystemInfo::ExePath() const {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // When the buffer is too small the call returns its full size, so only a smaller n means a
        // whole path. The buffer then grows from 260 to 520 and so on. A failure gives 0 and an
        // empty path.
        if (n < path.size()) return WideToUtf8(std::wstring(path.data(), n));
        path.resize(path.size() * 2);
    }
}

std::vector<std::string> WinSystemInfo::Arguments() const {
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    // Starts at 1 to leave out the program's own name. A failed parse gives a null argv and an
    // empty list.
    for (int i = 1; argv && i < count; ++i) args.push_back(WideToUtf8(argv[i]));
    // The array and its strings are one block, released by this single call after they have been
    // copied.
    if (argv) LocalFree(argv);
    return args;
}

namespace {

// A shell folder by its CSIDL; empty when the system has none.
std::string ShellFolder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return WideToUtf8(path);
}

}  // namespace

std::string WinSystemInfo::FullPath(const std::string& path) const { return FullPathName(path); }

std::string WinSystemInfo::UserDataFolder() const { return ShellFolder(CSIDL_APPDATA); }

std::string WinSystemInfo::DocumentsFolder() const {
    wchar_t* path = nullptr;
    std::string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)) && path)
        folder = WideToUtf8(path);
    CoTaskMemFree(path);  // owed even when the call fails
    return folder;
}

std::vector<std::string> WinSystemInfo::ProgramFilesFolders() const {
    std::vector<std::string> folders;
    for (int csidl : {CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILESX86}) {
        std::string folder = ShellFolder(csidl);
        // A folder the system does not have is left out, so the list may hold fewer than two
        // entries or none.
        if (!folder.empty()) folders.push_back(std::move(folder));
    }
    return folders;
}

DriveType WinSystemInfo::DriveTypeOf(const std::string& root) const {
    switch (GetDriveTypeW(Utf8ToWide(root).c_str())) {
        case DRIVE_NO_ROOT_DIR: return DriveType::NoRootDir;
        case DRIVE_REMOVABLE: return DriveType::Removable;
        case DRIVE_FIXED: return DriveType::Fixed;
        case DRIVE_REMOTE: return DriveType::Remote;
        case DRIVE_CDROM: return DriveType::CdRom;
        case DRIVE_RAMDISK: return DriveType::RamDisk;
        default: return DriveType::Unknown;
    }
}

}  // namespace celdana::win32
