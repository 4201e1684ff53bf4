// Conversion between the program's Windows-1252 text and UTF-8, and from
// such text to file-system paths.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace celdana {

// Unicode code points of the bytes 0x80 to 0x9F; the rest of Windows-1252
// coincides with Latin-1.
inline constexpr std::array<char32_t, 32> kCodigosAltosCp1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Every byte becomes its Windows-1252 character in UTF-8. The five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control characters of the same value, so no byte is lost.
std::string Cp1252AUtf8(const std::string& texto);

// The inverse of Cp1252AUtf8. A character that Windows-1252 cannot hold, and
// every byte of a malformed UTF-8 sequence, becomes "?".
std::string Utf8ACp1252(const std::string& texto);

// Like Utf8ACp1252, also counting the characters that became "?".
std::string Utf8ACp1252(std::string_view texto, std::size_t& sinForma);

// The Unicode character of a Windows-1252 byte (as in Cp1252AUtf8), and the
// byte of a character, or -1 when Windows-1252 has none.
// (Both work at compile time too: text literals are converted with them.)
char32_t CodigoDeByteCp1252(unsigned char b);
constexpr int ByteCp1252DeCodigo(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kCodigosAltosCp1252.size(); ++i) {
        if (kCodigosAltosCp1252[i] == cp) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Reads the UTF-8 character at byte i and moves i past it. A malformed
// sequence gives kUtf8Malformado once (stray bytes, overlong forms,
// surrogates, values above U+10FFFF), one cut short by the end of the text
// gives kUtf8Cortado.
inline constexpr char32_t kUtf8Malformado = 0xFFFFFFFF;
inline constexpr char32_t kUtf8Cortado = 0xFFFFFFFE;
constexpr char32_t LeerUtf8(std::string_view texto, std::size_t& i) {
    const std::size_t n = texto.size();
    const auto b = static_cast<unsigned char>(texto[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimo = 0;
    if (b < 0x80) {
        ++i;
        return b;
    } else if ((b & 0xE0) == 0xC0) {
        extra = 1, cp = b & 0x1F, minimo = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2, cp = b & 0x0F, minimo = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3, cp = b & 0x07, minimo = 0x10000;
    } else {
        ++i;  // a stray continuation byte or an invalid lead byte
        return kUtf8Malformado;
    }
    int leidos = 0;
    while (leidos < extra && i + 1 + leidos < n &&
           (static_cast<unsigned char>(texto[i + 1 + leidos]) & 0xC0) == 0x80) {
        cp = (cp << 6) | (static_cast<unsigned char>(texto[i + 1 + leidos]) & 0x3F);
        ++leidos;
    }
    if (leidos < extra) {
        // A truncated sequence counts once; reading resumes at the byte that broke it.
        const bool alFinal = i + 1 + leidos == n;
        i += 1 + leidos;
        return alFinal ? kUtf8Cortado : kUtf8Malformado;
    }
    i += 1 + extra;
    const bool valido = cp >= minimo && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    return valido ? cp : kUtf8Malformado;
}

// A path named by Windows-1252 text; accented names work on every platform.
std::filesystem::path RutaDesdeTexto(const std::string& texto);

// The Windows-1252 text of a path (characters it cannot hold become "?").
std::string TextoDesdeRuta(const std::filesystem::path& ruta);

}  // namespace celdana
