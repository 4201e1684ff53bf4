#pragma once
#include <windows.h>

#include "app/ports/shell.h"

namespace celdana::win32 {

// ShellExecute with the default verb, owned by a window. Targets too long for
// a command line are refused without asking the shell.
class ShellOpener : public Shell {
public:
    explicit ShellOpener(HWND owner) : owner_(owner) {}
    bool Open(const std::string& target, const std::string& parameters) override;

private:
    HWND owner_;
};

}  // namespace celdana::win32
