#pragma once
#include <windows.h>

namespace celdana::win32 {

// The document's word-break procedure: words end at blanks, as the EDIT's
// own rule has them. Installing our own matters for speed: Wine's built-in
// one analyses the whole text again after every edit of a wrapping line
// (tens of milliseconds a keystroke on a long document), where this looks
// only at the line wrapped.
int CALLBACK BlankWordBreak(LPWSTR text, int index, int count, int action);

}  // namespace celdana::win32
