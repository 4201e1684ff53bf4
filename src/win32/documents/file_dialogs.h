#pragma once
#include <windows.h>

#include "app/ports/file_dialogs.h"

namespace celdana::win32 {

// The system's Explorer-style open and save dialogs, owned by a window.
class CommonFileDialogs : public FileDialogs {
public:
    explicit CommonFileDialogs(HWND owner) : owner_(owner) {}
    std::optional<std::string> ShowOpen(
        const std::string& initial, const std::string& filter,
        const std::function<void(const std::string&)>& onSelectionChange) override;
    std::optional<std::string> ShowSave(const std::string& initial, const std::string& filter,
                                        int& filterIndex) override;

private:
    HWND owner_;
};

}  // namespace celdana::win32
