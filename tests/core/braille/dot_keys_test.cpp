// Names of the dot keys as the settings file writes them.
#include <gtest/gtest.h>

#include "core/braille/dot_keys.h"

namespace celdana::braille {
namespace {

// Blanks around a name are dropped, so " 7 " is the key 7, but a blank alone is no name: the blank
// key is read only as Espacio.
TEST(DotKeys, NamesOfKeysReadBackInEitherCase) {
    struct Case {
        const char* name;
        std::optional<char> key;
    };
    const Case cases[] = {
        {"F", 'F'}, {"f", 'F'}, {" 7 ", '7'}, {"Espacio", ' '}, {"ESPACIO", ' '}, {"", {}},
        {" ", {}},  {"F1", {}}, {"\xD1", {}}, {",", {}},        {"Espaci", {}},   {"Intro", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TeclaDeNombre(c.name), c.key);
        // The round trip compares keys and not names, because "f" is read as F.
        if (c.key) {
            EXPECT_EQ(TeclaDeNombre(NombreDeTecla(*c.key)), c.key);
        }
    }
}

TEST(DotKeys, PhysicalKeysStandForChordLetters) {
    // The place in the list decides the letter: J stands second, where the chord letters have F.
    TeclasDePuntos mirrored{{' ', 'J', 'K', 'L', 'F', 'D', 'S'}};
    EXPECT_EQ(mirrored.LetraDeAcorde('J'), 'F');
    EXPECT_EQ(mirrored.LetraDeAcorde('F'), 'J');
    EXPECT_EQ(mirrored.LetraDeAcorde(' '), ' ');
    EXPECT_EQ(mirrored.LetraDeAcorde('A'), '\0');
    // The names go from chord letters back to physical keys, with the blank named last.
    EXPECT_EQ(NombresDeTeclas(mirrored, " FJ"), "J F Espacio");
}

}  // namespace
}  // namespace celdana::braille
