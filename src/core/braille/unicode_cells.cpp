#include "core/braille/unicode_cells.h"

#include "core/braille/keyboard_cells.h"

namespace celdana::braille {

std::string AcordeDePuntos(unsigned char puntos) {
    puntos &= kPuntosDeSeisPuntos;
    if (puntos == 0) return std::string(kTeclasDeAcorde.substr(0, 1));
    std::string acorde;
    for (int punto = 1; punto <= 6; ++punto)
        if (puntos & (1u << (punto - 1))) acorde += kTeclasDeAcorde[static_cast<std::size_t>(punto)];
    return acorde;
}

}  // namespace celdana::braille
