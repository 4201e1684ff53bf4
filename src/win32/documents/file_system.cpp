#include "win32/documents/file_system.h"

#include <algorithm>

#include "app/app_error.h"
#include "core/documents/paths.h"
#include "core/text/cp1252.h"
#include "core/text/cp1252_literal.h"
#include "win32/check.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

// Closes a file handle when the scope ends, whatever happens.
struct FileHandle {
    HANDLE h = INVALID_HANDLE_VALUE;
    FileHandle() = default;
    explicit FileHandle(HANDLE handle) : h(handle) {}
    FileHandle(FileHandle&& other) noexcept : h(other.h) { other.h = INVALID_HANDLE_VALUE; }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }
    void Close() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        h = INVALID_HANDLE_VALUE;
    }
    bool Valid() const { return h != INVALID_HANDLE_VALUE; }
};

// The system's message with the path it is about (as the user reads it).
[[noreturn]] void ThrowFileError(const std::string& path, DWORD error = GetLastError()) {
    throw AppError(SystemErrorMessage(error) + " (" + Utf8ACp1252(path) + ")");
}

FileHandle OpenForReading(const std::string& path) {
    // Others may go on reading and writing: an open document of another
    // program can still be read.
    FileHandle file(CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) ThrowFileError(path);
    return file;
}

std::string ReadUpTo(HANDLE file, const std::string& path, std::uint64_t limit) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) ThrowFileError(path);
    std::string data(static_cast<std::size_t>(std::min<std::uint64_t>(size.QuadPart, limit)), '\0');
    std::size_t done = 0;
    while (done < data.size()) {
        DWORD got = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1u << 30));
        if (!::ReadFile(file, data.data() + done, chunk, &got, nullptr)) ThrowFileError(path);
        if (got == 0) break;
        done += got;
    }
    data.resize(done);
    return data;
}

}  // namespace

std::wstring WidePath(const std::string& path) {
    std::wstring wide = Utf8ToWide(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    const bool drivePath = wide.size() > 2 && wide[1] == L':' && wide[2] == L'\\';
    if (wide.size() >= 200 && drivePath) return L"\\\\?\\" + wide;
    return wide;
}

bool WinFileSystem::FileExists(const std::string& path) const {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> WinFileSystem::ReadFile(const std::string& path) const {
    FileHandle file(CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
        ThrowFileError(path, error);
    }
    return ReadUpTo(file.h, path, UINT64_MAX);
}

std::string WinFileSystem::ReadHead(const std::string& path, std::size_t maxBytes) const {
    FileHandle file = OpenForReading(path);
    return ReadUpTo(file.h, path, maxBytes);
}

std::string WinFileSystem::ReadAt(const std::string& path, std::uint64_t offset, std::size_t maxBytes) const {
    FileHandle file = OpenForReading(path);
    LARGE_INTEGER size{}, where{};
    if (!GetFileSizeEx(file.h, &size)) ThrowFileError(path);
    const std::uint64_t total = static_cast<std::uint64_t>(size.QuadPart);
    if (offset >= total) return {};
    where.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(file.h, where, nullptr, FILE_BEGIN)) ThrowFileError(path);
    return ReadUpTo(file.h, path, std::min<std::uint64_t>(maxBytes, total - offset));
}

std::uint64_t WinFileSystem::FileSize(const std::string& path) const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data)) ThrowFileError(path);
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool WinFileSystem::SameFile(const std::string& a, const std::string& b) const {
    auto identity = [](const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
        FileHandle file(CreateFileW(WidePath(path).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return file.Valid() && GetFileInformationByHandle(file.h, &info);
    };
    BY_HANDLE_FILE_INFORMATION x{}, y{};
    if (!identity(a, x) || !identity(b, y)) return false;
    return x.dwVolumeSerialNumber == y.dwVolumeSerialNumber && x.nFileIndexHigh == y.nFileIndexHigh &&
           x.nFileIndexLow == y.nFileIndexLow;
}

std::string FullPathName(const std::string& path) {
    std::wstring wide = Utf8ToWide(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    if (wide.empty() || wide.rfind(L"\\\\?\\", 0) == 0) return path;
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (n == 0) return path;  // no better name: the system will say what is wrong with it
        if (n < full.size()) return WideToUtf8(std::wstring(full.data(), n));
        full.resize(n);
    }
}

std::wstring WinFileSystem::WriteTemporary(const std::string& target, const std::string& data) const {
    std::wstring temporary;
    FileHandle file;
    for (unsigned attempt = GetTickCount() & 0xFFFF;; ++attempt) {
        temporary = WidePath(target + "." + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(attempt) + ".celdana-tmp");
        file.h = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
        if (file.Valid()) break;
        if (GetLastError() != ERROR_FILE_EXISTS) ThrowFileError(target);
    }
    auto fail = [&](DWORD error) {
        file.Close();
        DeleteFileW(temporary.c_str());
        ThrowFileError(target, error);
    };
    std::size_t done = 0;
    while (done < data.size()) {
        DWORD wrote = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1u << 30));
        if (!::WriteFile(file.h, data.data() + done, chunk, &wrote, nullptr) || wrote == 0) {
            const DWORD error = GetLastError();
            fail(error ? error : ERROR_DISK_FULL);
        }
        done += wrote;
    }
    if (!FlushFileBuffers(file.h)) fail(GetLastError());
    return temporary;
}

// The data goes to a new file in the target's folder, reaches the disk, and
// only then takes the target's place (ReplaceFileW keeps the old file's
// attributes and security). A failure before that leaves the old file whole
// and removes the new one. ReplaceFileW may fail after the old file has gone
// (1176) or been moved aside (1177): the new one is then moved into place,
// and if even that fails it is kept, and named in the message.
void WinFileSystem::WriteFile(const std::string& path, const std::string& data) {
    const std::string full = FullPathName(path);  // the temporary file needs a folder
    const std::wstring target = WidePath(full);
    const std::wstring temporary = WriteTemporary(full, data);
    if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (calls_.move(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return;
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        ThrowFileError(path, error);
    }
    if (calls_.replace(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                       nullptr))
        return;
    const DWORD error = GetLastError();
    if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
        DeleteFileW(temporary.c_str());
        ThrowFileError(path, error);
    }
    if (calls_.move(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return;
    const DWORD moveError = GetLastError();
    throw AppError(SystemErrorMessage(moveError) + " (" + Utf8ACp1252(path) +
                   "). El texto está guardado en "_cp1252 + Utf8ACp1252(WideToUtf8(temporary)) + ".");
}

// MoveFileExW with MOVEFILE_REPLACE_EXISTING renames over the old file in one
// step. ReplaceFileW cannot be used here: under Wine it moves the old file
// aside and deletes it before it moves the new one in, and a program killed
// in between (the case the recovery copy is for) leaves no file at all.
void WinFileSystem::WriteFileAtOnce(const std::string& path, const std::string& data) {
    const std::string full = FullPathName(path);
    const std::wstring temporary = WriteTemporary(full, data);
    if (calls_.move(temporary.c_str(), WidePath(full).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return;
    const DWORD error = GetLastError();
    DeleteFileW(temporary.c_str());
    ThrowFileError(path, error);
}

bool WinFileSystem::WriteNewFile(const std::string& path, const std::string& data) {
    const std::string full = FullPathName(path);
    const std::wstring target = WidePath(full);
    if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const std::wstring temporary = WriteTemporary(full, data);
    // Without MOVEFILE_REPLACE_EXISTING the move fails when another program
    // took the name first.
    if (calls_.move(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    const DWORD error = GetLastError();
    DeleteFileW(temporary.c_str());
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return false;
    ThrowFileError(path, error);
}

void WinFileSystem::RemoveFile(const std::string& path) {
    if (DeleteFileW(WidePath(path).c_str())) return;
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) ThrowFileError(path, error);
}

void WinFileSystem::CreateFolder(const std::string& path) {
    const std::wstring folder = WidePath(path);
    if (CreateDirectoryW(folder.c_str(), nullptr)) return;
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    ThrowFileError(path, error);
}

// Only trying tells: permissions, a read-only medium, a share.
bool WinFileSystem::CanWriteIn(const std::string& folder) const {
    const std::string probe =
        IncludeTrailingPathDelimiter(folder) + "celdana-" + std::to_string(GetCurrentProcessId()) + ".probe";
    FileHandle file(CreateFileW(WidePath(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN, nullptr));
    if (!file.Valid()) return false;
    file.Close();
    DeleteFileW(WidePath(probe).c_str());
    return true;
}

}  // namespace celdana::win32
