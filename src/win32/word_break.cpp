/*
 * Word-break callback for a Windows edit control that breaks at spaces and tabs only, so
 * punctuation stays with its word.
 */
#include "win32/word_break.h"

namespace celdana::win32 {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

// Called by the system: it never throws.
int CALLBACK BlankWordBreak(LPWSTR text, int index, int count, int action) {
    switch (action) {
        case WB_ISDELIMITER: return index < count && IsBlank(text[index]);
        case WB_LEFT: {
            // Steps back first, so an index at a word start is not returned unchanged: in "uno
            // dos" 4 gives 0.
            int i = index > 0 ? index - 1 : 0;
            while (i > 0 && !IsBlank(text[i - 1])) --i;
            return i;
        }
        case WB_RIGHT: {
            int i = index;
            while (i < count && !IsBlank(text[i])) ++i;
            while (i < count && IsBlank(text[i])) ++i;
            return i;
        }
        default: return 0;
    }
}

}  // namespace celdana::win32
