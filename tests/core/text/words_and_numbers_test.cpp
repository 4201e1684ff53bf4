/*
 * Tests the functions that find, extract and step over words and numbers in a text. Positions
 * count from 1, and 0 as a result means that nothing was found. The start and end tests define
 * where a word or number begins and stops; PalabraEn and NumeroEn return text from such a start,
 * and SaltarPalabras and SaltarNumeros move by n of them, backward when n is negative. The two
 * families share this pattern but differ at the edges, most visibly on the last character of a
 * text.
 */
#include "core/text/words_and_numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace celdana {
namespace {

// ---- Words ----

TEST(Words, StartAndEndTests) {
    enum Which { kInicio, kFin };
    struct Case {
        Which test;
        int pos;
        std::string text;
        bool expected;
        const char* note;
    };
    // A start needs a letter at pos and none before it, an end needs a letter at pos and none
    // after it. In "ping", u diaeresis, "ino" the diaeresis is character 5, so one word ends at 4
    // and another starts at 6. Positions outside the text give false.
    const std::vector<Case> cases = {
        {kInicio, 1, "\xBFQu\xE9", false, "inverted question mark is a separator"},
        {kInicio, 2, "\xBFQu\xE9", true, "word after the inverted question mark"},
        {kInicio, 3, "\xBFQu\xE9", false, "inside a word"},
        {kInicio, 0, "ab", false, "position 0"},
        {kInicio, 3, "ab", false, "past the end"},
        {kInicio, 1, "", false, "empty text"},
        {kInicio, 6, "ping\xFCino", true, "u diaeresis splits the word"},
        {kInicio, 4, "a\xF1o2000", false, "digits are no letters"},
        {kFin, 2, "ab", true, "last character of the text"},
        {kFin, 1, "ab", false, "followed by a letter"},
        {kFin, 1, "a b", true, "followed by a blank"},
        {kFin, 4, "ping\xFCino", true, "before u diaeresis"},
        {kFin, 3, "a\xF1o2000", true, "before a digit"},
        {kFin, 0, "ab", false, "position 0"},
        {kFin, 3, "ab", false, "past the end"},
        {kFin, 2, "a ", false, "a blank is not a word end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        const bool got = c.test == kInicio ? EsInicioDePalabra(c.pos, c.text) : EsFinDePalabra(c.pos, c.text);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(Words, PalabraEn) {
    struct Case {
        int pos;
        std::string text;
        std::string expected;
        const char* note;
    };
    // Extraction works from a word's first letter: from position 2 of "Hola" the result is empty,
    // not "ola".
    const std::vector<Case> cases = {
        {2, "\xBFQu\xE9 tal", "Qu\xE9", "accented word after the inverted question mark"},
        {1, "ping\xFCino", "ping", "u diaeresis ends the word"},
        {6, "ping\xFCino", "ino", "and starts the next one"},
        {1, "a\xF1o2000", "a\xF1o", "digits never belong to a word"},
        {2, "Hola", "", "inside a word"},
        {0, "Hola", "", "position 0"},
        {1, "", "", "empty text"},
        {1, "5x3\xD7y", "", "a digit is not a word"},
        {2, "5x\xD7y", "x\xD7y", "the multiplication sign joins a word"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(PalabraEn(c.pos, c.text), c.expected);
    }
}

TEST(Words, SaltarPalabras) {
    struct Case {
        int n, pos;
        std::string text;
        int expected;
        const char* note;
    };
    // On a letter, n counts from the word around pos: in "ab cd ef" position 8 with -1 gives 4,
    // the start of "cd". On a blank the nearest word in the direction of travel takes that role
    // and is passed over, so position 3 with 1 gives 7, not 4. With n = 0 the character after pos
    // matters: a dot sorts below 'A' and sends "1.b" on to 3, while '[' sorts above it and leaves
    // "1[b" at 1.
    const std::vector<Case> cases = {
        {1, 1, "Hola mundo", 6, "from a first letter to the next word"},
        {1, 3, "Hola mundo", 6, "from an inner letter"},
        {1, 4, "Hola mundo", 6, "from a last letter"},
        {2, 1, "Hola mundo", 0, "not enough words"},
        {0, 1, "Hola mundo", 1, "n = 0 on a letter stays"},
        {0, 1, "1. Hola", 4, "n = 0 before punctuation moves to the next word"},
        {0, 1, "\xBFQu\xE9 tal", 1, "n = 0: Q is not below A"},
        {0, 3, "ab   ", 5, "n = 0 with no word left gives the length"},
        {0, 4, "Hola", 4, "n = 0 on the last letter of the text"},
        {0, 1, "1.b", 3, "a dot after pos is below A"},
        {0, 1, "1[b", 1, "a bracket after pos counts like a letter"},
        {-1, 8, "ab cd ef", 4, "from inside the last word back to the middle one"},
        {-1, 7, "ab cd ef", 4, "from the start of the last word"},
        {-2, 8, "ab cd ef", 1, "two words back"},
        {-3, 8, "ab cd ef", 0, "not enough words backward"},
        {-1, 1, "Hola mundo", 0, "nothing before the first word"},
        {1, 3, "ab cd ef", 7, "from a blank the next word is skipped"},
        {-1, 6, "ab cd ef", 1, "from a blank backward the previous word is skipped"},
        {-1, 3, "ab cd ef", 0, "from a blank with one word before"},
        {1, 1, "ping\xFCino", 6, "u diaeresis separates words"},
        {1, 1, "a\xF1o2000 b", 9, "digits separate words"},
        {1, 1, "", 0, "empty text"},
        {-1, 40, "ab cd", 1, "far past the end: the last word is skipped like from a blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(SaltarPalabras(c.n, c.pos, c.text), c.expected);
    }
}

TEST(Words, StepsFromExtremePositionsEndAtOnce) {
    const std::string text = "ab cd";
    // With n = 0 a position past the end comes back unchanged, here the largest int, where pos + 1
    // would overflow.
    EXPECT_EQ(SaltarPalabras(0, std::numeric_limits<int>::max(), text), std::numeric_limits<int>::max());
    // A position before the text behaves like a blank: "ab" is passed over and the result is the
    // start of "cd".
    EXPECT_EQ(SaltarPalabras(1, std::numeric_limits<int>::min(), text), 4);
    EXPECT_EQ(SaltarPalabras(-1, std::numeric_limits<int>::max(), text), 1);
    // Going backward from before the text finds nothing; counting down from the smallest int would
    // overflow.
    EXPECT_EQ(SaltarNumeros(-1, std::numeric_limits<int>::min(), "1 2"), 0);
}

// ---- Numbers ----

TEST(Numbers, StartAndEndTests) {
    enum Which { kInicio, kFin };
    struct Case {
        Which test;
        int pos;
        std::string text;
        bool expected;
        const char* note;
    };
    // A comma belongs to the number only when a digit follows it. In "12,5" the 2 is no end and
    // the 5 no start, while "12, 5" holds two numbers, starting at 1 and 5. Deciding on an end can
    // thus take two characters of lookahead, and "1," checks that the text may stop before the
    // second.
    const std::vector<Case> cases = {
        {kInicio, 1, "12,5", true, "first digit"},
        {kInicio, 2, "12,5", false, "after a digit"},
        {kInicio, 4, "12,5", false, "a digit after a comma continues the number"},
        {kInicio, 5, "12, 5", true, "a blank after the comma ends the number"},
        {kInicio, 2, "a5", true, "after a letter"},
        {kInicio, 0, "5", false, "position 0"},
        {kInicio, 1, "", false, "empty text"},
        {kFin, 2, "12,5", false, "a comma followed by a digit"},
        {kFin, 4, "12,5", true, "end of the text"},
        {kFin, 2, "12, 5", true, "a comma followed by a blank"},
        {kFin, 1, "1,a", true, "a comma followed by a letter"},
        {kFin, 1, "1,", true, "a comma at the end of the text"},
        {kFin, 1, "12", false, "followed by a digit"},
        {kFin, 3, "12,5", false, "the comma itself"},
        {kFin, 2, "12", true, "last digit"},
        {kFin, 3, "12", false, "past the end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        const bool got = c.test == kInicio ? EsInicioDeNumero(c.pos, c.text) : EsFinDeNumero(c.pos, c.text);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(Numbers, NumeroEn) {
    struct Case {
        int pos;
        std::string text;
        std::string expected;
        const char* note;
    };
    // A sign is not part of the number: "-7,5" is read from position 2 as "7,5". Several commas do
    // not stop it, so "1,2,3" is returned whole although it is no single decimal value.
    const std::vector<Case> cases = {
        {1, "12,5 kg", "12,5", "decimal comma"},
        {1, "12, 5", "12", "blank after the comma"},
        {1, "1,2,3", "1,2,3", "every comma followed by a digit continues"},
        {2, "12", "", "not a number start"},
        {2, "-7,5", "7,5", "no sign"},
        {3, "mn10mx", "10", "after a tag"},
        {0, "12", "", "position 0"},
        {1, "", "", "empty text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(NumeroEn(c.pos, c.text), c.expected);
    }
}

TEST(Numbers, SaltarNumeros) {
    struct Case {
        int n, pos;
        std::string text;
        int expected;
        const char* note;
    };
    // In "1 22 333" the numbers start at 1, 3 and 6. From 1, n = 2 gives 6 and n = 3 runs out and
    // gives 0; from the blank at 2, n = 1 passes over "22" and gives 6, the same rule as for
    // words. The last character is different: in "ab12" position 4 gives 0 even for n = 0, whereas
    // SaltarPalabras stays at 4 in "Hola". A caller at the end of a text must expect that 0.
    const std::vector<Case> cases = {
        {0, 3, "mn1mx5in1]3", 3, "two-letter tag: the number's first digit"},
        {0, 2, "i0\"a|b\"]", 2, "one-letter tag"},
        {0, 3, "mn15]", 3, "first digit of a longer number"},
        {0, 1, "12 x", 1, "n = 0 on a first digit stays"},
        {0, 1, "a 12", 3, "n = 0 before a non-digit moves to the next number"},
        {1, 1, "1 22 333", 3, "next number"},
        {2, 1, "1 22 333", 6, "second number"},
        {3, 1, "1 22 333", 0, "not enough numbers"},
        {1, 2, "1 22 333", 6, "from a blank the next number is skipped"},
        {1, 1, "12,5 7", 6, "the digit after a decimal comma is no start"},
        {1, 1, "12, 5", 5, "a blank after the comma starts a new number"},
        {-1, 7, "1 22 333", 3, "backward from inside the last number"},
        {-2, 7, "1 22 333", 1, "two numbers back"},
        {0, 4, "ab12", 0, "on the last character: 0 whatever n is"},
        {1, 4, "ab12", 0, "on the last character, forward"},
        {-1, 4, "ab12", 0, "on the last character, backward"},
        {0, 1, "", 0, "empty text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        // The arguments are the count first and then the position; both are int, so swapping them
        // would still compile.
        EXPECT_EQ(SaltarNumeros(c.n, c.pos, c.text), c.expected);
    }
}

}  // namespace
}  // namespace celdana
