#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace celdana {

enum class DriveType { Unknown, NoRootDir, Removable, Fixed, Remote, CdRom, RamDisk };

// What the program learns about its process and the machine. Paths are UTF-8.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    virtual std::string ExePath() const = 0;                           // full path of the running executable
    virtual std::vector<std::string> Arguments() const = 0;            // command line, without the program
    virtual DriveType DriveTypeOf(const std::string& root) const = 0;  // root like "C:\"
    // The full form of a path given relative to the folder the program was
    // started in (a name typed at a command prompt).
    virtual std::string FullPath(const std::string& path) const = 0;
    // The user's own application-data folder (%APPDATA%); empty when unknown.
    virtual std::string UserDataFolder() const = 0;
    // The user's own documents folder (Documents); empty when unknown.
    virtual std::string DocumentsFolder() const = 0;
    // The folders where programs are installed for every user (Program Files).
    virtual std::vector<std::string> ProgramFilesFolders() const = 0;
};

// Whole-file access by path. Paths are UTF-8, so that any Windows file name
// works. Failures throw AppError carrying the system's message.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool FileExists(const std::string& path) const = 0;
    virtual std::optional<std::string> ReadFile(const std::string& path) const = 0;  // nullopt when missing
    // At most `maxBytes` bytes from the start of an existing file.
    virtual std::string ReadHead(const std::string& path, std::size_t maxBytes) const = 0;
    // At most `maxBytes` bytes from `offset` of an existing file (none past its end).
    virtual std::string ReadAt(const std::string& path, std::uint64_t offset, std::size_t maxBytes) const = 0;
    virtual std::uint64_t FileSize(const std::string& path) const = 0;
    // Whether two paths name the same existing file (case, short names, links).
    virtual bool SameFile(const std::string& a, const std::string& b) const = 0;
    // Replaces the file as a whole: the data goes to a new file in the same
    // folder first, so that a failure leaves the old file as it was.
    virtual void WriteFile(const std::string& path, const std::string& data) = 0;
    // As WriteFile, but only when no file of that name exists: false then,
    // and the existing file is left alone (two programs never take one name).
    virtual bool WriteNewFile(const std::string& path, const std::string& data) = 0;
    // Removes a file; a missing one is no failure.
    virtual void RemoveFile(const std::string& path) = 0;
    // Makes a folder whose parent exists; an existing one is no failure.
    virtual void CreateFolder(const std::string& path) = 0;
    // Whether this user may create files in the folder.
    virtual bool CanWriteIn(const std::string& folder) const = 0;
};

}  // namespace celdana
