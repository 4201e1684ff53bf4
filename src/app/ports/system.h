#pragma once
#include <optional>
#include <string>
#include <vector>

namespace celdana {

enum class DriveType { Unknown, NoRootDir, Removable, Fixed, Remote, CdRom, RamDisk };

// What the program learns about its process and the machine.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    virtual std::string ExePath() const = 0;                           // full path of the running executable
    virtual std::vector<std::string> Arguments() const = 0;            // command line, without the program
    virtual DriveType DriveTypeOf(const std::string& root) const = 0;  // root like "C:\"
};

// Whole-file access by path (Windows-1252 paths). Failures throw AppError
// carrying the system's message.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool FileExists(const std::string& path) const = 0;
    virtual std::optional<std::string> ReadFile(const std::string& path) const = 0;  // nullopt when missing
    virtual void WriteFile(const std::string& path, const std::string& data) = 0;
};

}  // namespace celdana
