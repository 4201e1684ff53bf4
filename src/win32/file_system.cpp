/*
 * Reads, measures, compares and replaces files named by UTF-8 paths. WidePath converts a path
 * before it goes to a system call, and most failures become an AppError carrying the system's
 * message and the path. FileExists and SameFile answer false instead, and ReadFile returns nothing
 * for a missing file. Both readers share the loop in ReadUpTo, and nothing is kept between calls.
 */
#include "win32/file_system.h"

#include <algorithm>

#include "app/app_error.h"
#include "core/cp1252.h"
#include "win32/check.h"
#include "win32/encoding.h"

namespace celdana::win32 {
namespace {

// Closes a file handle when the scope ends, whatever happens.
struct FileHandle {
    HANDLE h = INVALID_HANDLE_VALUE;
    FileHandle() = default;
    explicit FileHandle(HANDLE handle) : h(handle) {}
    // The source gives up its handle, so only one of the two objects closes it.
    FileHandle(FileHandle&& other) noexcept : h(other.h) { other.h = INVALID_HANDLE_VALUE; }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }
    // May be called early and again by the destructor: the reset makes the second call do nothing.
    void Close() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        h = INVALID_HANDLE_VALUE;
    }
    bool Valid() const { return h != INVALID_HANDLE_VALUE; }
};

// The system's message with the path it is about (as the user reads it).
[[noreturn]] void ThrowFileError(const std::string& path, DWORD error = GetLastError()) {
    // The default error code is read at the call, before the conversions here can change the
    // thread's last error.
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

// Returns at most `limit` bytes from the start: a 10-byte file gives 4 bytes with limit 4, and 10
// with limit 100. The size is taken once, so bytes appended later are not read.
std::string ReadUpTo(HANDLE file, const std::string& path, std::uint64_t limit) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) ThrowFileError(path);
    std::string data(static_cast<std::size_t>(std::min<std::uint64_t>(size.QuadPart, limit)), '\0');
    std::size_t done = 0;
    while (done < data.size()) {
        DWORD got = 0;
        // One call takes a 32-bit count, so large files go in pieces of up to 1 GiB: 2.5 GiB needs
        // at least three reads.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1u << 30));
        if (!::ReadFile(file, data.data() + done, chunk, &got, nullptr)) ThrowFileError(path);
        // The file became shorter after its size was taken; the resize below drops the unfilled
        // tail.
        if (got == 0) break;
        done += got;
    }
    data.resize(done);
    return data;
}

}  // namespace

std::wstring WidePath(const std::string& path) {
    std::wstring wide = Utf8ToWide(path);
    // The "\\?\" prefix turns off the system's own path parsing, which would otherwise accept
    // forward slashes, so they are changed first.
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    // "C:\x" passes; "C:x" and "\\server\share" do not, and go on without the prefix however long
    // they are.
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
        // Only a missing file or folder counts as "no file". Others, such as a sharing violation,
        // throw, so the caller can't mistake an unreadable file for an absent one.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
        ThrowFileError(path, error);
    }
    return ReadUpTo(file.h, path, UINT64_MAX);
}

std::string WinFileSystem::ReadHead(const std::string& path, std::size_t maxBytes) const {
    FileHandle file = OpenForReading(path);
    return ReadUpTo(file.h, path, maxBytes);
}

std::uint64_t WinFileSystem::FileSize(const std::string& path) const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data)) ThrowFileError(path);
    // The size comes in two 32-bit halves: high 1 and low 5 make 4294967301.
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Compares volume and file index, not spelling, so two different paths to one file match. If
// either can't be opened, the answer is false.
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

// The data goes to a new file in the target's folder, reaches the disk, and
// only then takes the target's place (ReplaceFileW keeps the old file's
// attributes and security). A failure at any step leaves the old file whole
// and removes the new one.
void WinFileSystem::WriteFile(const std::string& path, const std::string& data) {
    const std::wstring target = WidePath(path);
    std::wstring temporary;
    FileHandle file;
    // CREATE_NEW refuses a name already taken, and the loop then tries the next number. Process
    // 1234 at attempt 77 adds ".1234-77.celdana-tmp" to the path.
    for (unsigned attempt = GetTickCount() & 0xFFFF;; ++attempt) {
        temporary = WidePath(path + "." + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(attempt) + ".celdana-tmp");
        file.h = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
        if (file.Valid()) break;
        if (GetLastError() != ERROR_FILE_EXISTS) ThrowFileError(path);
    }
    auto fail = [&](DWORD error) {
        // The handle was opened without sharing, so the file can't be deleted until it is closed.
        file.Close();
        DeleteFileW(temporary.c_str());
        ThrowFileError(path, error);
    };
    {
        std::size_t done = 0;
        while (done < data.size()) {
            DWORD wrote = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1u << 30));
            // Zero bytes written counts as a failure, or the loop would never end; with no error
            // code set, it is reported as a full disk.
            if (!::WriteFile(file.h, data.data() + done, chunk, &wrote, nullptr) || wrote == 0) {
                const DWORD error = GetLastError();
                fail(error ? error : ERROR_DISK_FULL);
            }
            done += wrote;
        }
        if (!FlushFileBuffers(file.h)) fail(GetLastError());
        file.Close();
    }
    // ReplaceFileW needs an existing target, so a first save takes the move instead. That move has
    // no replace flag: it fails if a target appears in the meantime.
    if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
        if (!ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                          nullptr, nullptr))
            fail(GetLastError());
    } else if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        fail(GetLastError());
    }
}

}  // namespace celdana::win32
