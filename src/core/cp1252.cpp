/*
 * Converts between Windows-1252 and UTF-8 by way of code points, with one table serving both
 * directions. Towards UTF-8 every byte has a code point, so nothing is lost; the way back writes
 * "?" for what has no byte and counts it. The path functions build on these conversions, so file
 * names pass through the same rules.
 */
#include "core/cp1252.h"

#include <array>
#include <cstdint>

namespace celdana {
namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the rest of Windows-1252
// coincides with Latin-1.
constexpr std::array<char32_t, 32> kCodigosAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes outside the table are their own code point: 0x80 gives 0x20AC, but 0xE9 stays 0xE9.
char32_t CodigoDeByte(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? kCodigosAltos[b - 0x80] : char32_t{b};
}

// Splits the code point into groups of six bits, the highest first: 0xE9 becomes C3 A9, and 0x20AC
// becomes E2 82 AC.
void AnadirUtf8(std::string& salida, char32_t cp) {
    if (cp < 0x80) {
        salida += static_cast<char>(cp);
    } else if (cp < 0x800) {
        salida += static_cast<char>(0xC0 | (cp >> 6));
        salida += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Windows-1252 reaches no further than the Basic Multilingual Plane.
        salida += static_cast<char>(0xE0 | (cp >> 12));
        salida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string Cp1252AUtf8(const std::string& texto) {
    std::string salida;
    salida.reserve(texto.size() + texto.size() / 8);
    for (char c : texto) AnadirUtf8(salida, CodigoDeByte(static_cast<unsigned char>(c)));
    return salida;
}

char32_t CodigoDeByteCp1252(unsigned char b) { return CodigoDeByte(b); }

// The inverse of CodigoDeByte, or -1 for a code point without a byte. Entries such as 0x0081 stand
// at their own position in the table, so those bytes also survive a round trip.
int ByteCp1252DeCodigo(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kCodigosAltos.size(); ++i) {
        if (kCodigosAltos[i] == cp) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Reads one code point at i and moves i past it. i must be less than the size of the text; it
// advances by at least one byte even on malformed input, so a loop over the text ends.
char32_t LeerUtf8(std::string_view texto, std::size_t& i) {
    const std::size_t n = texto.size();
    const auto b = static_cast<unsigned char>(texto[i]);
    int extra = 0;
    char32_t cp = 0;
    // The smallest value that needs this length. Longer spellings of a smaller value are refused:
    // C0 80 yields 0, which is below 0x80.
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

// sinForma is added to and not reset, so the caller sets its starting value and can total several
// texts.
std::string Utf8ACp1252(std::string_view texto, std::size_t& sinForma) {
    std::string salida;
    salida.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        if (static_cast<unsigned char>(texto[i]) < 0x80) {
            salida += texto[i++];
            continue;
        }
        const int b = ByteCp1252DeCodigo(LeerUtf8(texto, i));
        if (b < 0) ++sinForma;
        salida += b < 0 ? '?' : static_cast<char>(b);
    }
    return salida;
}

std::string Utf8ACp1252(const std::string& texto) {
    std::size_t sinForma = 0;
    return Utf8ACp1252(std::string_view(texto), sinForma);
}

// A path built from char8_t text is read as UTF-8; from plain char it would be read in the
// platform's own narrow encoding.
std::filesystem::path RutaDesdeTexto(const std::string& texto) {
    const std::string utf8 = Cp1252AUtf8(texto);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// A name with characters outside Windows-1252 comes back with "?" in their place, so its text no
// longer leads to the same path.
std::string TextoDesdeRuta(const std::filesystem::path& ruta) {
    const std::u8string utf8 = ruta.u8string();
    return Utf8ACp1252(std::string(utf8.begin(), utf8.end()));
}

}  // namespace celdana
