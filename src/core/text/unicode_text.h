// Unicode text files (UTF-8 and UTF-16 with its mark) read into the
// program's Windows-1252 text and written back, counting the characters that
// Windows-1252 cannot hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/text/cp1252.h"

namespace celdana {

// The UTF-8 byte-order mark EF BB BF.
inline constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

bool TieneMarcaUtf8(std::string_view bytes);
// FF FE (little-endian) or FE FF (big-endian).
bool TieneMarcaUtf16(std::string_view bytes);

// A decoded text.
struct TextoUnicode {
    std::string texto;         // Windows-1252; line breaks as in the file
    std::size_t sinForma = 0;  // characters shown as "?" (no Windows-1252 form, or malformed)
    bool marca = false;        // the file began with a byte-order mark (not in `texto`)
    bool bigEndian = false;    // UTF-16 only: the mark was FE FF
};

// UTF-8 bytes to Windows-1252. A leading mark is dropped (marca = true). A
// character outside Windows-1252, and each malformed sequence (stray or
// missing continuation bytes, overlong forms, surrogates, values above
// U+10FFFF), becomes one "?" and counts in sinForma. U+0081, U+008D,
// U+008F, U+0090 and U+009D give the bytes of the same value, as in
// Cp1252AUtf8, so any Windows-1252 text survives a round trip. One pass.
TextoUnicode Utf8AWindows(std::string_view bytes);

// UTF-16 bytes, starting with their mark, to Windows-1252 (marca = true,
// bigEndian from the mark; without a mark they are read as little-endian).
// Unpaired surrogates and a final odd byte count as malformed ("?").
TextoUnicode Utf16AWindows(std::string_view bytes);

// Calls f(c) for each character of UTF-16 bytes without their mark, in the
// byte order given; an unpaired surrogate or a final odd byte gives
// kUtf8Malformado. f returns false to stop early.
template <class F>
void RecorrerUtf16(std::string_view bytes, bool bigEndian, F&& f);

// Whether bytes are well-formed UTF-8 and hold at least one character of
// more than one byte. With `cortePermitido`, a sequence cut short by the end
// of the bytes still counts as well-formed (the bytes are the head of a file).
struct ValidezUtf8 {
    bool valido = true;
    bool multibyte = false;
};
ValidezUtf8 ComprobarUtf8(std::string_view bytes, bool cortePermitido);

// Windows-1252 text to UTF-8, with the mark in front when `marca`.
std::string WindowsAUtf8(std::string_view texto, bool marca);

// Windows-1252 text to UTF-16 with its mark in front (FF FE, or FE FF when
// `bigEndian`).
std::string WindowsAUtf16(std::string_view texto, bool bigEndian);

template <class F>
void RecorrerUtf16(std::string_view bytes, bool bigEndian, F&& f) {
    auto unidad = [&](std::size_t k) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[k]);
        const auto b = static_cast<unsigned char>(bytes[k + 1]);
        return bigEndian ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
    };
    std::size_t k = 0;
    for (; k + 1 < bytes.size(); k += 2) {
        const char32_t u = unidad(k);
        if (u >= 0xD800 && u <= 0xDBFF && k + 3 < bytes.size()) {
            const char32_t v = unidad(k + 2);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                k += 2;
                if (!f(0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00))) return;
                continue;
            }
        }
        if (!f(u >= 0xD800 && u <= 0xDFFF ? kUtf8Malformado : u)) return;
    }
    if (k < bytes.size()) f(kUtf8Malformado);  // an odd final byte
}

}  // namespace celdana
