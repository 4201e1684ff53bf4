#pragma once
#include <windows.h>

#include "app/ports/system.h"

namespace celdana::win32 {

// Files through the wide Windows calls: UTF-8 paths of any length (long ones
// get the "\\?\" form), the system's message on every failure.
class WinFileSystem : public FileSystem {
public:
    bool FileExists(const std::string& path) const override;
    std::optional<std::string> ReadFile(const std::string& path) const override;
    std::string ReadHead(const std::string& path, std::size_t maxBytes) const override;
    std::uint64_t FileSize(const std::string& path) const override;
    bool SameFile(const std::string& a, const std::string& b) const override;
    void WriteFile(const std::string& path, const std::string& data) override;
};

// The wide form of a UTF-8 path that the file calls accept at any length.
std::wstring WidePath(const std::string& path);

}  // namespace celdana::win32
