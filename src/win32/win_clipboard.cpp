#include "win32/documents/encoding.h"
#include "win32/moving_text/adapters.h"

namespace celdana::win32 {

std::string WinClipboard::Text() const {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner_)) return {};
    std::string text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The text ends at its first null or at the end of the memory block.
            const std::size_t limit = GlobalSize(data) / sizeof(wchar_t);
            std::size_t length = 0;
            while (length < limit && wide[length] != L'\0') ++length;
            text = FromWide(wide, static_cast<int>(length));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace celdana::win32
