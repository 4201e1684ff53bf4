/*
 * Checks the way from Unicode braille to the program's own cells: a character gives its dots, dots
 * give the keyboard's chord, and the bytes of a whole file give braille ASCII. The file conversion
 * takes UTF-8 or UTF-16 in either byte order and gives no result when the content is not purely
 * braille. Its UTF-8 input is put together from dot numbers by a helper.
 */
#include "core/braille/unicode_cells.h"

#include <gtest/gtest.h>

#include "core/braille/keyboard_cells.h"
#include "core/text/unicode_text.h"

namespace celdana::braille {
namespace {

// Only the low six bits count: 0x28C9 has 0xC9 as its dots, and without dots 7 and 8 that leaves
// 0x09. A character with dot 7 alone is therefore a blank cell, not a missing one. 0x27FF and
// 0x2900 lie just outside the block.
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
    // The inverse of AcordeDePuntos: a key's place in kTeclasDeAcorde, less one, is the bit of its
    // dot. The blank key has no dot and must be skipped, so its chord gives 0.
    auto dotsOf = [](std::string_view chord) {
        unsigned char dots = 0;
        for (char key : chord)
            if (key != ' ') dots |= static_cast<unsigned char>(1u << (kTeclasDeAcorde.find(key) - 1));
        return dots;
    };
    for (const CeldaTeclado& cell : kCeldasTeclado) {
        SCOPED_TRACE(cell.acorde);
        // Chords are compared as strings, so the order of the keys within a chord has to match
        // too.
        EXPECT_EQ(AcordeDePuntos(dotsOf(cell.acorde)), cell.acorde);
    }
    EXPECT_EQ(AcordeDePuntos(dotsOf(kSignoNumero)), kSignoNumero);
    EXPECT_EQ(AcordeDePuntos(dotsOf(kSignoMayuscula)), kSignoMayuscula);
    EXPECT_EQ(AcordeDePuntos(0xC0), " ");  // dots 7 and 8 alone: the blank
}

// UTF-8 of Unicode braille cells given by their dots (bit n-1 for dot n),
// and characters of one byte as they are.
std::string Utf8Braille(std::initializer_list<unsigned> dots) {
    std::string out;
    for (unsigned d : dots) {
        // Cells use the values 0 to 0xFF, so the mark 0x100 cannot be mistaken for dots.
        if (d >= 0x100) {  // a character of one byte, marked by 0x100
            out += static_cast<char>(d - 0x100);
            continue;
        }
        // Every cell takes three bytes in UTF-8. For the dots 0x13 the character is U+2813, and
        // its bytes are E2 A0 93.
        const char32_t c = kPrimeraCeldaUnicode + d;
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}
// The cast to unsigned char keeps a byte above 0x7F from becoming negative before the mark is
// added.
constexpr unsigned Byte(char c) { return 0x100 + static_cast<unsigned char>(c); }

// "Hola." in Spanish braille: capital sign, h o l a, full stop.
const std::string kHolaBrf = ".HOLA'";

TEST(BrailleUnicodeABrf, Utf8CellsBecomeBrailleAscii) {
    struct Case {
        const char* note;
        std::string bytes;
        std::optional<std::string> brf;
    };
    const std::string hola = Utf8Braille({0x28, 0x13, 0x15, 0x07, 0x01, 0x04});
    // A blank cell and a plain blank both come out as a blank, hence the two in a row in "A  \tB".
    // Text made of blanks and breaks alone gives no result, since at least one cell is needed. The
    // malformed case ends in the first two bytes of a three-byte cell.
    for (const Case& c : {
             Case{"cells", hola, kHolaBrf},
             Case{"with the mark", std::string(kMarcaUtf8) + hola, kHolaBrf},
             Case{"blanks, line breaks and form feeds kept",
                  Utf8Braille({0x01, Byte(' '), 0x00, Byte('\t'), 0x03, Byte('\r'), Byte('\n'), 0x09,
                               Byte('\n'), Byte('\f')}),
                  "A  \tB\r\nC\n\f"},
             Case{"dots 7 and 8 dropped", Utf8Braille({0xC1, 0x40}), "A "},
             Case{"a letter of print: not braille", hola + "a", std::nullopt},
             Case{"a digit of print: not braille", Utf8Braille({Byte('1'), 0x01}), std::nullopt},
             Case{"an accented letter: not braille", hola + "\xC3\xB1", std::nullopt},
             Case{"no cell at all", "\r\n \f", std::nullopt},
             Case{"malformed UTF-8", hola + "\xE2\xA0", std::nullopt},
         }) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(BrailleUnicodeABrf(c.bytes, TipoDetectado::Utf8), c.brf);
    }
}

TEST(BrailleUnicodeABrf, Utf16InEitherByteOrder) {
    const std::u16string hola = u"\u2828\u2813\u2815\u2807\u2801\u2804\r\n";
    // Both strings start with the byte order mark; the loop then writes each unit low byte first
    // or high byte first.
    std::string little = "\xFF\xFE", big = "\xFE\xFF";
    for (char16_t u : hola) {
        little += static_cast<char>(u & 0xFF);
        little += static_cast<char>(u >> 8);
        big += static_cast<char>(u >> 8);
        big += static_cast<char>(u & 0xFF);
    }
    EXPECT_EQ(BrailleUnicodeABrf(little, TipoDetectado::Utf16), kHolaBrf + "\r\n");
    EXPECT_EQ(BrailleUnicodeABrf(big, TipoDetectado::Utf16Be), kHolaBrf + "\r\n");
    EXPECT_EQ(BrailleUnicodeABrf(little + "a", TipoDetectado::Utf16), std::nullopt);  // an odd byte
    // The detected type decides: the bytes are a valid UTF-8 cell, but as plain text they are not
    // converted.
    EXPECT_EQ(BrailleUnicodeABrf(Utf8Braille({0x01}), TipoDetectado::Texto), std::nullopt);
}

}  // namespace
}  // namespace celdana::braille
