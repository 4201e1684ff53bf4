// The names by which the program, the probe of the end-to-end tests, the
// benchmarks and the Windows-layer tests find the main window and its
// controls. No <windows.h> here, so that any of them can include it.
#pragma once

namespace celdana::win32 {

inline constexpr const wchar_t* kMainWindowClass = L"TForm1";
inline constexpr int kDocumentEditId = 1001;  // Memo1, the document
inline constexpr int kHelpEditId = 1002;      // Memo2, the help text

// The moving-text window and its controls.
inline constexpr const wchar_t* kMovingTextWindowClass = L"TForm2";
inline constexpr int kMovingKeysEditId = 2001;   // Memo1, zero-size, holds the keys
inline constexpr int kBrailleLineEditId = 2002;  // MemoModoLineaBraille
inline constexpr int kMovingHelpEditId = 2003;   // Memo2, the help
// Messages it answers for tools outside the process (WM_APP + 1 and + 2).
inline constexpr unsigned kLabelLeftMessage = 0x8001;      // the label's left edge, 64 bits
inline constexpr unsigned kLabelFontSizeMessage = 0x8002;  // the label's font size in points

}  // namespace celdana::win32
