#pragma once
#include <functional>
#include <optional>
#include <string>

namespace celdana {

// The system's open and save dialogs. Paths are UTF-8, so that any file name
// works; filters are Windows-1252 text of "caption|pattern" pairs joined by
// "|", as "Archivos de texto (*.TXT)|*.txt|Cualquier archivo (*.*)|*.*".
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // Asks for an existing file, starting from `initial` (its folder and
    // name). `onSelectionChange` hears the selected path each time the user
    // moves through the files; it must not throw. Empty when cancelled.
    virtual std::optional<std::string> ShowOpen(
        const std::string& initial, const std::string& filter,
        const std::function<void(const std::string&)>& onSelectionChange) = 0;

    // Asks for a name to write, starting from `initial`, in an existing
    // folder. `filterIndex` (from 1) is the filter shown first and becomes
    // the one the user chose. Empty when cancelled.
    virtual std::optional<std::string> ShowSave(const std::string& initial, const std::string& filter,
                                                int& filterIndex) = 0;
};

}  // namespace celdana
