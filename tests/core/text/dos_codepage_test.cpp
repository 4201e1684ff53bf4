/*
 * Tests the conversion between MS-DOS and Windows-1252 bytes, which rests on the pair table
 * ParesDosAnsi. CaracterDos answers for one byte, with 0 meaning "leave it as it is", while
 * TextoADos and TextoDesdeDos rewrite a whole string in place and must agree with it. The two
 * directions are not mirror images: 42 bytes change on the way to Windows and 95 on the way to
 * MS-DOS. Several tests therefore check which bytes come back and which do not.
 */
#include "core/text/dos_codepage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace celdana {
namespace {

// Lets the tables hold byte values as int. Both sides of a comparison pass through the same cast,
// so bytes from 0x80 up compare equal whether char is signed or not.
char B(int b) { return static_cast<char>(b); }

// The Spanish characters convert both ways.
TEST(DosCodepage, SpanishCharactersRoundTrip) {
    struct Case {
        int windows, dos;
        const char* note;
    };
    const std::vector<Case> cases = {
        {0xE1, 0xA0, "a acute"},
        {0xE9, 0x82, "e acute"},
        {0xED, 0xA1, "i acute"},
        {0xF3, 0xA2, "o acute"},
        {0xFA, 0xA3, "u acute"},
        {0xFC, 0x81, "u diaeresis"},
        {0xF1, 0xA4, "enye"},
        {0xD1, 0xA5, "capital enye"},
        {0xBF, 0xA8, "inverted question mark"},
        {0xA1, 0xAD, "inverted exclamation mark"},
        {0xAA, 0xA6, "feminine ordinal"},
        {0xBA, 0xA7, "masculine ordinal"},
        {0xC9, 0x90, "capital e acute"},
        {0x83, 0x9F, "florin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(CaracterDos(kWindowsADos, B(c.windows)), B(c.dos));
        EXPECT_EQ(CaracterDos(kDosAWindows, B(c.dos)), B(c.windows));
    }
}

TEST(DosCodepage, SingleCharacterRules) {
    struct Case {
        int direccion, c, expected;
        const char* note;
    };
    // Windows 0xA6 stands in two pairs, for MS-DOS 0xB3 and 0xDD. The search takes the first one,
    // so the order of the table decides the result and reordering it would change saved text.
    const std::vector<Case> cases = {
        {kWindowsADos, 0xA6, 0xB3, "broken bar: the first pair that holds it, not 0xDD"},
        {kWindowsADos, 0xB5, 0xE6, "micro sign"},
        {kDosAWindows, 0xB5, 0, "MS-DOS capital A acute is not converted"},
        {kDosAWindows, 0xA8, 0xBF, "last byte of the converted range"},
        {kDosAWindows, 0xA9, 0, "first byte past the converted range"},
        {kDosAWindows, 0xE6, 0, "MS-DOS micro sign is not converted"},
        {kDosAWindows, 0xD5, 0, "dotless i is not converted"},
        {kWindowsADos, 0x80, 0, "euro sign has no pair"},
        {kWindowsADos, 0x91, 0, "left single quote"},
        {kWindowsADos, 0x94, 0, "right double quote"},
        {kWindowsADos, 0xA0, 0, "no-break space"},
        {kWindowsADos, 0xFF, 0, "y diaeresis"},
        {kWindowsADos, 0xFE, 0xE7, "thorn"},
        {kDosAWindows, 0xFF, 0, "0xFF has no pair"},
        {kWindowsADos, 'A', 0, "below 0x80"},
        {kDosAWindows, '\n', 0, "line break"},
        {kWindowsADos, 0x5F, 0, "the substitute underscore is never converted back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(CaracterDos(c.direccion, B(c.c)), B(c.expected));
    }
}

TEST(DosCodepage, ConvertedRangesHaveTheDocumentedSizes) {
    int aWindows = 0;
    int aDos = 0;
    for (int b = 0; b < 256; ++b) {
        if (CaracterDos(kDosAWindows, B(b)) != 0) ++aWindows;
        if (CaracterDos(kWindowsADos, B(b)) != 0) ++aDos;
    }
    // 0x80 to 0xA8 are 41 bytes, and 0xAD makes 42.
    EXPECT_EQ(aWindows, 42);    // 0x80..0xA8 and 0xAD
    // The gaps are 3 bytes, 29 bytes and 1 byte, 33 in total, which leaves 95 of the 128.
    EXPECT_EQ(aDos, 128 - 33);  // all of 0x80..0xFF but 0x80-0x82, 0x84-0xA0, 0xFF
}

// The MS-DOS characters that code page 1252 lacks, grouped by substitute.
TEST(DosCodepage, PairTableSubstitutes) {
    struct Case {
        std::vector<int> dos;
        int windows;
        const char* note;
    };
    const std::vector<Case> cases = {
        {{0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xDF, 0xF2, 0xFE}, 0x5F, "shades, blocks, square"},
        {{0xB3, 0xBA, 0xB4, 0xB9, 0xCC}, 0xA6, "vertical lines"},
        {{0xC4, 0xCD, 0xC1, 0xC2, 0xCA, 0xCB}, 0x2D, "horizontal lines"},
        {{0xBB, 0xBC, 0xBF, 0xC0, 0xC8, 0xC9, 0xD9, 0xDA, 0xC3, 0xC5, 0xCE}, 0x2B, "corners"},
        {{0xD5}, 0x69, "dotless i"},
    };
    int substitutes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        for (int dos : c.dos) {
            SCOPED_TRACE(dos);
            // The table is indexed by the MS-DOS byte less 0x80: 0xB3 is entry 0x33, and the entry
            // repeats its own byte. A row inserted or left out would shift the later entries and
            // fail here.
            EXPECT_EQ(ParesDosAnsi[dos - 0x80].dos, dos);
            EXPECT_EQ(ParesDosAnsi[dos - 0x80].windows, c.windows);
            ++substitutes;
        }
    }
    // The groups hold 8, 5, 6, 11 and 1 bytes. The sum guards the list above against a byte lost
    // in editing.
    EXPECT_EQ(substitutes, 31);
    // No other pair uses a substitute byte, except the real broken bar at 0xDD.
    int usingSubstituteBytes = 0;
    // Looks from the other side: a pair outside the groups that used one of the five substitutes
    // would raise the count above 32. Of these substitutes only 0xA6 is 0x80 or higher, so it is
    // the one that can be converted back to MS-DOS.
    for (const ParDosAnsi par : ParesDosAnsi) {
        switch (par.windows) {
            case 0x5F:
            case 0xA6:
            case 0x2D:
            case 0x2B:
            case 0x69: ++usingSubstituteBytes; break;
            default: break;
        }
    }
    EXPECT_EQ(usingSubstituteBytes, 31 + 1);
    EXPECT_EQ(ParesDosAnsi[0xDD - 0x80].windows, 0xA6);
}

TEST(DosCodepage, ConvertingBackRestoresEveryConvertedDosByte) {
    for (int b = 0x80; b < 0x100; ++b) {
        // Starts from the MS-DOS side because the reverse claim does not hold: Windows 0xB5
        // becomes MS-DOS 0xE6, and 0xE6 is not converted back. Of the 42 converted bytes, 41 reach
        // the check.
        const char w = CaracterDos(kDosAWindows, B(b));
        // 0x98 opens as y diaeresis (0xFF), which is never converted back.
        if (w == 0 || b == 0x98) continue;
        SCOPED_TRACE(b);
        EXPECT_EQ(CaracterDos(kWindowsADos, w), B(b));
    }
}

TEST(DosCodepage, OtherDirectionsConvertNothing) {
    // A direction other than the two constants is no error; the answer is 0, "no change", for the
    // whole byte range.
    for (int direccion : {2, -1, 100}) {
        for (int b = 0; b < 256; ++b) {
            SCOPED_TRACE(testing::Message() << "direction " << direccion << " byte " << b);
            EXPECT_EQ(CaracterDos(direccion, B(b)), 0);
        }
    }
}

// The table-driven whole-text conversion must agree with CaracterDos byte by
// byte: 0 keeps the byte, anything else replaces it.
TEST(DosCodepage, WholeTextAgreesWithCaracterDosForEveryByte) {
    std::string todos;
    for (int b = 0; b < 256; ++b) todos += B(b);
    struct Case {
        int direccion;
        void (*convertir)(std::string&);
        const char* note;
    };
    const std::vector<Case> cases = {{kWindowsADos, TextoADos, "Windows to MS-DOS"},
                                     {kDosAWindows, TextoDesdeDos, "MS-DOS to Windows"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        // A fresh copy for each direction, since the conversion overwrites its argument.
        std::string texto = todos;
        c.convertir(texto);
        // Must hold before the loop indexes texto up to 255; a conversion replaces bytes one for
        // one and never changes the length.
        ASSERT_EQ(texto.size(), 256u);
        for (int b = 0; b < 256; ++b) {
            SCOPED_TRACE(b);
            const char r = CaracterDos(c.direccion, B(b));
            // Byte 0 fits the rule too: its answer is 0, so it is kept, and the two meanings of 0
            // do not clash.
            EXPECT_EQ(texto[b], r == 0 ? B(b) : r);
        }
    }
}

TEST(DosCodepage, WholeTexts) {
    struct Case {
        std::string text;
        std::string dosToWindows, windowsToDos;
        const char* note;
    };
    // Both conversions start from the same text; the second does not undo the first. The bytes A4
    // B5 show the difference: read as MS-DOS they give F1 B5, read as Windows they give CF E6.
    const std::vector<Case> cases = {
        {"Hola\r\n~mundo\x7F", "Hola\r\n~mundo\x7F", "Hola\r\n~mundo\x7F", "bytes below 0x80"},
        {"", "", "", "empty text"},
        {"\xA4\xB5", "\xF1\xB5", "\xCF\xE6", "enye or currency sign, then A acute or micro"},
        {"\x80\x93\xFF", "\xC7\xF4\xFF", "\x80\x93\xFF", "euro, quote and y diaeresis stay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        std::string a = c.text;
        TextoDesdeDos(a);
        EXPECT_EQ(a, c.dosToWindows);
        std::string b = c.text;
        TextoADos(b);
        EXPECT_EQ(b, c.windowsToDos);
    }
}

// An MS-DOS capital A acute opens unchanged (as the Windows micro sign) and is
// then saved as the MS-DOS micro sign.
TEST(DosCodepage, CapitalAAcuteOpensAsMicroAndSavesAsDosMicro) {
    // 0xB5 lies past the converted range on opening but has a pair on saving, so opening and
    // saving a text with this byte changes it.
    std::string texto = "\xB5";
    TextoDesdeDos(texto);
    EXPECT_EQ(texto, "\xB5");
    TextoADos(texto);
    EXPECT_EQ(texto, "\xE6");
}

}  // namespace
}  // namespace celdana
