/*
 * Finds the font folders, writes font files, reads and changes the registry's font lists, and asks
 * for a restart. The `machine` flag picks the list of the whole computer or that of the current
 * user. Writing, registering and loading a font are separate calls, linked only by the path the
 * caller passes, so the file must be in place before it is loaded. The object itself holds just
 * the module with the braille font.
 */
#include "win32/fonts/system_fonts.h"

#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <set>

#include "app/app_error.h"
#include "win32/check.h"
#include "win32/documents/encoding.h"
#include "win32/documents/file_system.h"
#include "win32/win_ports.h"

namespace celdana::win32 {
namespace {

constexpr const wchar_t* kShellFolders =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const wchar_t* kFontList = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

// A registry key closed when the scope ends.
struct Key {
    HKEY h = nullptr;
    ~Key() {
        if (h) RegCloseKey(h);
    }
};

// Asks for the size first, then for the text. A missing key or value, or one that isn't a string,
// gives nothing; variables in a REG_EXPAND_SZ value stay unexpanded.
std::optional<std::wstring> ReadString(HKEY root, const wchar_t* path, const std::wstring& name) {
    Key key;
    if (RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, &key.h) != ERROR_SUCCESS) return std::nullopt;
    DWORD type = 0, bytes = 0;
    if (RegQueryValueExW(key.h, name.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    // A stored string may lack its terminator, so one zeroed character is added. "Arial" stored
    // with its terminator takes 12 bytes: the buffer has 7 characters and the cut below leaves 5.
    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key.h, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                         &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    value.resize(wcsnlen(value.c_str(), value.size()));
    return value;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int CALLBACK CollectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
    // The set drops repeats; names for vertical writing, which start with "@", are kept.
    reinterpret_cast<std::set<std::wstring>*>(faces)->insert(font->lfFaceName);
    return 1;
}

}  // namespace

std::optional<std::string> WinSystemFonts::SystemFolder() const {
    const auto folder = ReadString(HKEY_CURRENT_USER, kShellFolders, L"Fonts");
    if (!folder) return std::nullopt;
    return WideToUtf8(*folder);
}

std::optional<std::string> WinSystemFonts::UserFolder() const {
    wchar_t* local = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &local))) {
        // The shell's buffer has to be freed even after a failure; a null pointer is accepted.
        CoTaskMemFree(local);
        return std::nullopt;
    }
    const std::wstring folder = std::wstring(local) + L"\\Microsoft\\Windows\\Fonts";
    CoTaskMemFree(local);
    return WideToUtf8(folder);
}

bool WinSystemFonts::FolderExists(const std::string& path) const { return IsFolder(Utf8ToWide(path)); }

bool WinSystemFonts::FileExists(const std::string& path) const { return WinFileSystem().FileExists(path); }

void WinSystemFonts::WriteFileAtomically(const std::string& path, const std::string& data) {
    const std::wstring wide = Utf8ToWide(path);
    const std::wstring folder = wide.substr(0, wide.find_last_of(L'\\'));
    if (!folder.empty() && !IsFolder(folder)) {
        // Makes missing parent folders too and returns the error code itself. A folder made by
        // another program since the test above is no failure.
        const int result = SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
        if (result != ERROR_SUCCESS && result != ERROR_ALREADY_EXISTS)
            throw AppError(SystemErrorMessage(static_cast<DWORD>(result)) + " (" + FromWide(folder) + ")");
    }
    WinFileSystem().WriteFile(path, data);  // a temporary file renamed into place
}

std::optional<std::string> WinSystemFonts::RegisteredFont(bool machine, const std::string& face) const {
    const auto value = ReadString(machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, kFontList, ToWide(face));
    if (!value) return std::nullopt;
    return WideToUtf8(*value);
}

// Returns false when the list can't be opened or written, for instance without rights to the
// machine's list. It neither copies the font nor checks that `path` exists.
bool WinSystemFonts::RegisterFont(bool machine, const std::string& face, const std::string& path) {
    Key key;
    // The machine's list must exist already (and needs the right to change
    // it); the user's list is made when missing.
    const LSTATUS opened = machine ? RegOpenKeyExW(HKEY_LOCAL_MACHINE, kFontList, 0, KEY_SET_VALUE, &key.h)
                                   : RegCreateKeyExW(HKEY_CURRENT_USER, kFontList, 0, nullptr, 0,
                                                     KEY_SET_VALUE, nullptr, &key.h, nullptr);
    if (opened != ERROR_SUCCESS) return false;
    const std::wstring value = Utf8ToWide(path);
    // The size is in bytes and includes the terminator: "C:\a.ttf" has 8 characters, so 18 bytes.
    return RegSetValueExW(key.h, ToWide(face).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

void WinSystemFonts::LoadForSession(const std::string& path) {
    if (AddFontResourceW(Utf8ToWide(path).c_str()) == 0) return;  // usable after the restart, as before
    // Tells open windows that the font list changed. The two-second limit applies to each window,
    // so a slow one delays this call but can't block it for good.
    SendMessageTimeoutW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
}

// True means that the restart has been started, not that it will finish.
bool WinSystemFonts::RequestRestart() {
    // The shutdown privilege; without it the request below is refused.
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        TOKEN_PRIVILEGES privileges{};
        if (LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) {
            privileges.PrivilegeCount = 1;
            privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
            // Can only enable a privilege the token already holds. The result isn't read here: a
            // refusal shows in what ExitWindowsEx returns.
            AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
        }
        CloseHandle(token);
    }
    // An ordinary restart: running programs may still ask to save their work.
    return ExitWindowsEx(EWX_REBOOT, SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_MINOR_INSTALLATION |
                                         SHTDN_REASON_FLAG_PLANNED) != 0;
}

std::string WinSystemFonts::BrailleFontData() const {
    HRSRC found = FindResourceW(resources_, L"ZAVARIROVA6", MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(resources_, found) : nullptr;
    // A failure at any of the three steps arrives here as null, so one test covers them all.
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) throw AppError("Falta la fuente Braille en el programa");
    // The bytes belong to the module and need no release. The explicit length keeps zero bytes
    // inside the font data.
    return std::string(static_cast<const char*>(bytes), SizeofResource(resources_, found));
}

std::vector<std::string> WinSystemFonts::ScreenFonts() const {
    std::set<std::wstring> faces;
    HDC screen = GetDC(nullptr);
    LOGFONTW all{};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(screen, &all, &CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
    ReleaseDC(nullptr, screen);
    std::vector<std::string> names;
    // The set yields the names ordered by character code, so capitals come before small letters.
    for (const std::wstring& face : faces) names.push_back(FromWide(face));
    return names;
}

}  // namespace celdana::win32
