/*
 * Turns a Windows error number into readable text and throws it as the program's error, after
 * tracing the failed call to the debugger.
 */
#include "win32/check.h"

#include "app/app_error.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {

std::string SystemErrorMessage(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = n && buffer ? std::wstring(buffer, n) : L"Error " + std::to_wstring(code);
    if (buffer) LocalFree(buffer);
    // System messages usually end in a line break, which would show in a message box.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return FromWide(text);
}

void ThrowLastError(const char* call) {
    // Read before anything else, since later calls may overwrite the thread's last error.
    const DWORD code = GetLastError();
    const std::string trace = std::string("Celdana: ") + call + " failed, error " + std::to_string(code);
    OutputDebugStringA(trace.c_str());
    throw AppError(SystemErrorMessage(code));
}

}  // namespace celdana::win32
