#include "win32/shell_opener.h"

#include <shellapi.h>

#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

// A program the shell starts gets the target on its command line, which holds
// at most 32 767 characters; a longer target can never arrive whole, and
// Wine's shell fails on it (a 1.5 MB mailto address stopped the program).
constexpr std::size_t kLongestCommandLine = 32767;

}  // namespace

bool ShellOpener::Open(const std::string& target, const std::string& parameters) {
    if (target.size() + parameters.size() >= kLongestCommandLine) return false;
    const std::wstring file = ToWide(target);
    const std::wstring params = ToWide(parameters);
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        owner_, nullptr, file.c_str(), params.empty() ? nullptr : params.c_str(), nullptr, SW_SHOWNORMAL));
    return result > 32;
}

}  // namespace celdana::win32
