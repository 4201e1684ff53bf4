/*
 * Converts between Windows-1252 and UTF-8 through code points, one character at a time, and uses
 * that for file paths. The way back from UTF-8 can lose characters, which become "?" and are
 * counted.
 */
#include "core/text/cp1252.h"

#include <array>
#include <cstdint>

namespace celdana {
namespace {

char32_t CodigoDeByte(unsigned char b) {
    // Only 80 to 9F need the table; other bytes equal their code point, so E9 is U+00E9.
    return (b >= 0x80 && b <= 0x9F) ? kCodigosAltosCp1252[b - 0x80] : char32_t{b};
}

// é (E9) takes two bytes, C3 A9; € (20AC) takes three, E2 82 AC.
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

std::string Utf8ACp1252(std::string_view texto, std::size_t& sinForma) {
    std::string salida;
    salida.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        if (static_cast<unsigned char>(texto[i]) < 0x80) {
            salida += texto[i++];
            continue;
        }
        // The loop relies on LeerUtf8 to move i forward, as nothing else does for bytes from 80
        // up.
        const int b = ByteCp1252DeCodigo(LeerUtf8(texto, i));
        // Added to the caller's count, which is not reset here.
        if (b < 0) ++sinForma;
        salida += b < 0 ? '?' : static_cast<char>(b);
    }
    return salida;
}

std::string Utf8ACp1252(const std::string& texto) {
    std::size_t sinForma = 0;
    return Utf8ACp1252(std::string_view(texto), sinForma);
}

std::filesystem::path RutaDesdeTexto(const std::string& texto) {
    const std::string utf8 = Cp1252AUtf8(texto);
    // A char8_t string makes the path read the bytes as UTF-8, not in the system's narrow
    // encoding.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string TextoDesdeRuta(const std::filesystem::path& ruta) {
    const std::u8string utf8 = ruta.u8string();
    return Utf8ACp1252(std::string(utf8.begin(), utf8.end()));
}

}  // namespace celdana
