// Braille as Unicode characters: U+2800 to U+28FF are the 256 cells of eight
// dots, dot n being bit n-1 of the character's offset from U+2800. Screen
// readers type a braille display's cells as these characters, and braille
// translators write whole documents with them. The program's braille is
// six-dot: dots 7 and 8 are dropped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/documents/file_kind.h"

namespace celdana::braille {

inline constexpr char32_t kPrimeraCeldaUnicode = 0x2800;  // the blank cell
inline constexpr char32_t kUltimaCeldaUnicode = 0x28FF;
inline constexpr unsigned char kPuntosDeSeisPuntos = 0x3F;  // dots 1 to 6

// The dots 1 to 6 of a Unicode braille character (bit n-1 for dot n); none
// for any other character.
constexpr std::optional<unsigned char> PuntosDeCeldaUnicode(char32_t c) {
    if (c < kPrimeraCeldaUnicode || c > kUltimaCeldaUnicode) return std::nullopt;
    return static_cast<unsigned char>((c - kPrimeraCeldaUnicode) & kPuntosDeSeisPuntos);
}

// The braille keyboard's chord (normal form) that writes the cell of these
// dots: the dot keys F D S J K L of its dots 1 to 6, or the blank key alone
// for the blank cell. Dots 7 and 8 are dropped.
std::string AcordeDePuntos(unsigned char puntos);

// A Unicode text (`tipo` Utf8, or Utf16 / Utf16Be with their mark) whose
// characters are all braille cells, blanks, tabs, line breaks and form
// feeds, with at least one cell: its bytes as a BRF file would hold them,
// each cell as its North American Braille ASCII character and the rest as it
// is. Nothing for any other text, which is decided at its first other
// character. Dots 7 and 8 are dropped.
std::optional<std::string> BrailleUnicodeABrf(std::string_view bytes, TipoDetectado tipo);

}  // namespace celdana::braille
