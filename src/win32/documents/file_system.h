#pragma once
#include <windows.h>

#include "app/ports/system.h"

namespace celdana::win32 {

// The two calls that put a written file in its place. Tests put stand-ins
// here to reproduce failures the real file system gives only rarely.
struct FileMoveCalls {
    decltype(&::ReplaceFileW) replace = &::ReplaceFileW;
    decltype(&::MoveFileExW) move = &::MoveFileExW;
};

// Files through the wide Windows calls: UTF-8 paths of any length (long ones
// get the "\\?\" form), the system's message on every failure.
class WinFileSystem : public FileSystem {
public:
    explicit WinFileSystem(FileMoveCalls calls = {}) : calls_(calls) {}
    bool FileExists(const std::string& path) const override;
    std::optional<std::string> ReadFile(const std::string& path) const override;
    std::string ReadHead(const std::string& path, std::size_t maxBytes) const override;
    std::string ReadAt(const std::string& path, std::uint64_t offset, std::size_t maxBytes) const override;
    std::uint64_t FileSize(const std::string& path) const override;
    bool SameFile(const std::string& a, const std::string& b) const override;
    void WriteFile(const std::string& path, const std::string& data) override;
    bool WriteNewFile(const std::string& path, const std::string& data) override;
    void RemoveFile(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    bool CanWriteIn(const std::string& folder) const override;

    // As WriteFile, but the new file takes the name in one rename, so that
    // the name holds at every moment the old file or the new one, whole: for
    // a file whose loss matters more than its attributes (the recovery copy).
    void WriteFileAtOnce(const std::string& path, const std::string& data);

private:
    // Writes `data` to a new temporary file beside `target` (a full path) and
    // returns the temporary file's name.
    std::wstring WriteTemporary(const std::string& target, const std::string& data) const;

    FileMoveCalls calls_;
};

// The full form of a path, relative ones taken from the current folder.
std::string FullPathName(const std::string& path);

// The wide form of a UTF-8 path that the file calls accept at any length.
std::wstring WidePath(const std::string& path);

}  // namespace celdana::win32
