// The cell the braille screen font draws for each Windows-1252 character.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace celdana {

// The dots of a chord as a mask: keys F, D, S, J, K, L are dots 1 to 6,
// bits 0 to 5; the blank key adds nothing.
std::uint8_t PuntosDeAcorde(std::string_view acorde);

// For each byte, the dot mask of its glyph in the braille font: the cell
// the braille keyboard types the character with (capitals as their small
// letters, digits as a to j, characters made by the keyboard's context
// rules as the cell typed for them); foreign vowels and ç get their
// Spanish braille cells, typographic variants the cell of their plain
// form, control characters the blank cell, anything else the full cell.
// The keyboard's table is given as its chords and their characters, with
// the chord of the number sign.
std::array<std::uint8_t, 256> CeldasDeFuente(std::span<const std::string_view> acordes,
                                             std::span<const unsigned char> caracteres,
                                             std::string_view signoNumero);

}  // namespace celdana
