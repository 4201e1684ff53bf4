// Checking the Win32 calls whose failure matters: a failed call raises the
// program's error (AppError) with the system's own message, and leaves the
// call's name in the debugger output for whoever investigates.
#pragma once
#include <windows.h>

#include <string>

namespace celdana::win32 {

// The message of a Windows error code, in the system's language.
std::string SystemErrorMessage(DWORD code);

// Raises AppError with the message of GetLastError(); `call` names the
// failed call in the debugger output.
[[noreturn]] void ThrowLastError(const char* call);

// Returns `result` when it is not zero (or null); otherwise raises as
// ThrowLastError does. For calls that report failure with 0 or null:
//   HWND edit = Check(CreateWindowExW(...), "CreateWindowExW EDIT");
template <typename T>
T Check(T result, const char* call) {
    if (!result) ThrowLastError(call);
    return result;
}

}  // namespace celdana::win32
