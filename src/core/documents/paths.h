#pragma once
#include <string>

namespace celdana {

// Windows path pieces, for Windows-1252 path texts. Both "\" and "/" separate
// folders, and a drive's colon ends the folder part ("C:name").

// The name after the last separator: "C:\a\b.txt" gives "b.txt".
std::string ExtractFileName(const std::string& path);
// The folder part with its trailing separator: "C:\a\b.txt" gives "C:\a\".
std::string ExtractFilePath(const std::string& path);
// The path with its extension (from the last dot of the name) replaced.
std::string ChangeFileExt(const std::string& path, const std::string& ext);
// The folder with exactly one trailing separator added when it lacks one.
std::string IncludeTrailingPathDelimiter(const std::string& folder);

}  // namespace celdana
