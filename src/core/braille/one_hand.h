// One-handed braille: a cell typed in two presses of one hand's three dot
// keys. The first press gives the cell's left column (dots 1-2-3), the
// second its right column (dots 4-5-6); the blank key alone stands for an
// empty column, and the blank key held in both presses joins the cell, as
// the chord commands need.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace celdana::braille {

enum class Mano { Ninguna, Izquierda, Derecha };

// One press: which of the column's three dots (bit 0 the top, bit 2 the
// bottom) and whether the blank key was held.
struct MediaCelda {
    unsigned puntos = 0;
    bool blanco = false;
    bool operator==(const MediaCelda&) const = default;
};

// The chord keys of the hand, in chord letters: the blank, then the keys of
// dots 1-2-3 (left hand) or 4-5-6 (right hand), top to bottom.
std::string_view TeclasDeMano(Mano mano);

// A completed chord in normal form read as one press of the hand; none when
// the chord holds a key of the other hand.
std::optional<MediaCelda> LeerMediaCelda(Mano mano, std::string_view acorde);

// The two presses as one chord in normal form, ready for the cell rules.
std::string UnirMediasCeldas(const MediaCelda& izquierda, const MediaCelda& derecha);

}  // namespace celdana::braille
