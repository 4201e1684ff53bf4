#include "win32/moving_text/word_break.h"

namespace celdana::win32 {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

constexpr int kLongRun = 32;   // characters of a run before it counts as overlong
constexpr int kRunPiece = 16;  // break points inside an overlong run

}  // namespace

// Called by the system: it never throws.
int CALLBACK BlankWordBreak(LPWSTR text, int index, int count, int action) {
    switch (action) {
        case WB_ISDELIMITER: return index < count && IsBlank(text[index]);
        case WB_LEFT: {
            int i = index > 0 ? index - 1 : 0;
            while (i > 0 && !IsBlank(text[i - 1])) --i;
            // A run without blanks longer than a screen line (base64,
            // minified data) gets break points every few characters, so
            // that the layout finds one near the line's end instead of
            // measuring the whole run character by character.
            if (i == 0 && index > kLongRun) return (index - 1) / kRunPiece * kRunPiece;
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
