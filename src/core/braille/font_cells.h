// The cell the braille screen font draws for each Windows-1252 character.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace celdana {

// The dots of a chord as a mask: keys F, D, S, J, K, L are dots 1 to 6,
// bits 0 to 5; the blank key adds nothing.
std::uint8_t PuntosDeAcorde(std::string_view acorde);

// For each byte, the dot mask of its glyph in the braille font: the cell
// the braille keyboard types the character with, found by typing every
// chord through the keyboard's own rules in the contexts that matter
// (capitals as their small letters, digits as a to j, "¡", "+", "[" and the
// other characters of the context rules as the chord typed for them).
// Foreign vowels and ç get their Spanish braille cells, typographic
// variants the cell of their plain form, control characters the blank
// cell, anything else the full cell.
std::array<std::uint8_t, 256> CeldasDeFuente();

}  // namespace celdana
