/*
 * Recognizes a byte order mark by the leading bytes alone, so a text shorter than the mark gives
 * false.
 */
#include "core/unicode_text.h"

namespace celdana {

bool TieneMarcaUtf8(std::string_view bytes) { return bytes.starts_with(kMarcaUtf8); }
// FF FE marks little-endian, FE FF big-endian; both count.
bool TieneMarcaUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}
TextoUnicode Utf8AWindows(std::string_view) { return {}; }
TextoUnicode Utf16AWindows(std::string_view) { return {}; }
std::string WindowsAUtf8(std::string_view, bool) { return {}; }
std::string WindowsAUtf16(std::string_view, bool) { return {}; }

}  // namespace celdana
