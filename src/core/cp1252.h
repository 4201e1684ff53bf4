// Conversion between the program's Windows-1252 text and UTF-8, and from
// such text to file-system paths.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace celdana {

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
char32_t CodigoDeByteCp1252(unsigned char b);
int ByteCp1252DeCodigo(char32_t codigo);

// Reads the UTF-8 character at byte i and moves i past it. A malformed
// sequence gives kUtf8Malformado once (stray bytes, overlong forms,
// surrogates, values above U+10FFFF), one cut short by the end of the text
// gives kUtf8Cortado.
inline constexpr char32_t kUtf8Malformado = 0xFFFFFFFF;
inline constexpr char32_t kUtf8Cortado = 0xFFFFFFFE;
char32_t LeerUtf8(std::string_view texto, std::size_t& i);

// A path named by Windows-1252 text; accented names work on every platform.
std::filesystem::path RutaDesdeTexto(const std::string& texto);

// The Windows-1252 text of a path (characters it cannot hold become "?").
std::string TextoDesdeRuta(const std::filesystem::path& ruta);

}  // namespace celdana
