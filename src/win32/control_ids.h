// The names by which the program, the probe of the end-to-end tests, the
// benchmarks and the Windows-layer tests find the main window and its
// controls. No <windows.h> here, so that any of them can include it.
#pragma once

namespace celdana::win32 {

inline constexpr const wchar_t* kMainWindowClass = L"TForm1";
inline constexpr int kDocumentEditId = 1001;  // Memo1, the document
inline constexpr int kHelpEditId = 1002;      // Memo2, the help text

}  // namespace celdana::win32
