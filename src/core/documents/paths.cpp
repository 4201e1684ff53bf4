/*
 * Cuts path strings without touching the disk; folder and name split at the same index, so joined
 * they give back the whole path.
 */
#include "core/documents/paths.h"

namespace celdana {
namespace {

// Index just after the folder part, 0 when the path has none.
std::size_t NameStart(const std::string& path) {
    std::size_t pos = path.find_last_of("\\/:");
    return pos == std::string::npos ? 0 : pos + 1;
}

}  // namespace

std::string ExtractFileName(const std::string& path) { return path.substr(NameStart(path)); }

std::string ExtractFilePath(const std::string& path) { return path.substr(0, NameStart(path)); }

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
    std::size_t start = NameStart(path);
    std::size_t dot = path.find_last_of('.');
    // A dot before the name belongs to a folder: "C:\a.b\c" with ".txt" gives "C:\a.b\c.txt".
    if (dot == std::string::npos || dot < start) return path + ext;
    return path.substr(0, dot) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& folder) {
    // An empty folder falls through and becomes "\", the root rather than the current folder.
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder;
    return folder + '\\';
}

}  // namespace celdana
