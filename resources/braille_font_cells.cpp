// Prints the cell of every Windows-1252 byte as the braille font draws it,
// one "byte mask" line each, for gen_braille_font.py.
#include <cstdio>

#include "core/braille/font_cells.h"

int main() {
    const auto cells = celdana::CeldasDeFuente();
    for (int byte = 0; byte < 256; ++byte)
        std::printf("%d %d\n", byte, cells[static_cast<std::size_t>(byte)]);
    return 0;
}
