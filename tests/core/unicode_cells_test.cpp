#include "core/braille/unicode_cells.h"

#include <gtest/gtest.h>

#include "core/braille/keyboard_cells.h"

namespace celdana::braille {
namespace {

TEST(UnicodeCells, BrailleCharactersGiveDotsOneToSix) {
    struct Case {
        char32_t c;
        std::optional<unsigned char> dots;
    };
    for (const Case& c : {Case{0x2800, 0}, Case{0x2801, 0x01}, Case{0x283F, 0x3F}, Case{0x2840, 0},
                          Case{0x28C9, 0x09}, Case{0x28FF, 0x3F}, Case{0x27FF, std::nullopt},
                          Case{0x2900, std::nullopt}, Case{U'a', std::nullopt}}) {
        SCOPED_TRACE(static_cast<unsigned>(c.c));
        EXPECT_EQ(PuntosDeCeldaUnicode(c.c), c.dots);
    }
}

// Every cell of the keyboard's table, and the two signs, come back from their
// dots as the same chord.
TEST(UnicodeCells, DotsGiveTheKeyboardsChord) {
    auto dotsOf = [](std::string_view chord) {
        unsigned char dots = 0;
        for (char key : chord)
            if (key != ' ') dots |= static_cast<unsigned char>(1u << (kTeclasDeAcorde.find(key) - 1));
        return dots;
    };
    for (const CeldaTeclado& cell : kCeldasTeclado) {
        SCOPED_TRACE(cell.acorde);
        EXPECT_EQ(AcordeDePuntos(dotsOf(cell.acorde)), cell.acorde);
    }
    EXPECT_EQ(AcordeDePuntos(dotsOf(kSignoNumero)), kSignoNumero);
    EXPECT_EQ(AcordeDePuntos(dotsOf(kSignoMayuscula)), kSignoMayuscula);
    EXPECT_EQ(AcordeDePuntos(0xC0), " ");  // dots 7 and 8 alone: the blank
}

}  // namespace
}  // namespace celdana::braille
