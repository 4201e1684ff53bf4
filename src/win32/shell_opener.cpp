#include "win32/shell_opener.h"

#include <shellapi.h>

#include "win32/encoding.h"

namespace celdana::win32 {

bool ShellOpener::Open(const std::string& target, const std::string& parameters) {
    const std::wstring file = ToWide(target);
    const std::wstring params = ToWide(parameters);
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        owner_, nullptr, file.c_str(), params.empty() ? nullptr : params.c_str(), nullptr, SW_SHOWNORMAL));
    return result > 32;
}

}  // namespace celdana::win32
