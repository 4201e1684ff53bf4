// Conversion between the program's Windows-1252 text and UTF-8, and from
// such text to file-system paths.
#pragma once

#include <filesystem>
#include <string>

namespace celdana {

// Every byte becomes its Windows-1252 character in UTF-8. The five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control characters of the same value, so no byte is lost.
std::string Cp1252AUtf8(const std::string& texto);

// The inverse of Cp1252AUtf8. A character that Windows-1252 cannot hold, and
// every byte of a malformed UTF-8 sequence, becomes "?".
std::string Utf8ACp1252(const std::string& texto);

// A path named by Windows-1252 text; accented names work on every platform.
std::filesystem::path RutaDesdeTexto(const std::string& texto);

// The Windows-1252 text of a path (characters it cannot hold become "?").
std::string TextoDesdeRuta(const std::filesystem::path& ruta);

}  // namespace celdana
