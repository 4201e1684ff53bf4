// Strings hold Windows-1252 bytes, written as escapes: \xE1 á, \xE9 é, \xF1 ñ,
// \xD1 Ñ, \xFC ü, \xBF ¿, \xC9 É.
#include "core/text_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/cp1252.h"

namespace celdana {
namespace {

// ---- Character classes ----

TEST(CharacterClasses, SpanishLettersDigitsAndOperators) {
    // The columns follow the members' order, since each row is aggregate-initialised. sinAcento
    // holds what QuitarAcento must return, with 0 meaning that the character is no accented vowel.
    struct Case {
        char c;
        bool vocal, acentuadaMin, acentuadaMay, consonante;
        char sinAcento;
        bool digito, operador;
        const char* note;
    };
    // No row belongs to more than one class. Case matters unevenly: \xD1 is a consonant just as
    // \xF1 is, while 'B' is none although 'b' is one, and \xFC is a vowel while \xDC is nothing.
    const std::vector<Case> cases = {
        {'a', true, false, false, false, 0, false, false, "plain vowel"},
        {'u', true, false, false, false, 0, false, false, "last plain vowel"},
        {'\xFC', true, false, false, false, 0, false, false, "u with diaeresis is a vowel, no accent"},
        {'\xDC', false, false, false, false, 0, false, false, "capital U with diaeresis: nothing"},
        {'\xE1', false, true, false, false, 'a', false, false, "a acute"},
        {'\xFA', false, true, false, false, 'u', false, false, "u acute"},
        {'\xC9', false, false, true, false, 'E', false, false, "capital E acute keeps its case"},
        {'\xDA', false, false, true, false, 'U', false, false, "capital U acute"},
        {'\xE0', false, false, false, false, 0, false, false, "a grave is not Spanish"},
        {'b', false, false, false, true, 0, false, false, "first consonant"},
        {'y', false, false, false, true, 0, false, false, "y is a consonant"},
        {'z', false, false, false, true, 0, false, false, "last consonant"},
        {'B', false, false, false, false, 0, false, false, "capitals are not consonants"},
        {'\xF1', false, false, false, true, 0, false, false, "enye"},
        {'\xD1', false, false, false, true, 0, false, false, "capital enye"},
        {'0', false, false, false, false, 0, true, false, "first digit"},
        {'9', false, false, false, false, 0, true, false, "last digit"},
        {'+', false, false, false, false, 0, false, true, "first operator"},
        {'%', false, false, false, false, 0, false, true, "percent"},
        {'>', false, false, false, false, 0, false, true, "last operator"},
        {'(', false, false, false, false, 0, false, false, "brackets are not operators"},
        {'\0', false, false, false, false, 0, false, false, "code 0 is in no class"},
    };
    for (const auto& c : cases) {
        // The note is added to the message of any failure below. The EXPECT checks do not stop the
        // loop, so one run reports every row that breaks.
        SCOPED_TRACE(c.note);
        EXPECT_EQ(EsVocalMinuscula(c.c), c.vocal);
        EXPECT_EQ(EsVocalAcentuadaMinuscula(c.c), c.acentuadaMin);
        EXPECT_EQ(EsVocalAcentuadaMayuscula(c.c), c.acentuadaMay);
        EXPECT_EQ(EsConsonante(c.c), c.consonante);
        // The base letter comes back in the case of the accented one: \xE1 gives 'a' and \xC9
        // gives 'E'. A plain 'a' gives 0, not 'a', so a caller cannot pass arbitrary text through
        // this function.
        EXPECT_EQ(QuitarAcento(c.c), c.sinAcento);
        EXPECT_EQ(EsDigito(c.c), c.digito);
        EXPECT_EQ(EsOperador(c.c), c.operador);
    }
}

// Probes both edges of the four runs that make up the word letters: A to Z, a to z, 0xC1 to 0xDA
// and 0xE1 to 0xFA. The two upper runs are plain code ranges, which is why 0xD7 and 0xF7 are in
// and 0xFC is out, although EsVocalMinuscula accepts 0xFC.
TEST(CharacterClasses, WordLetterSetBoundaries) {
    struct Case {
        // Unsigned, because a constant such as 0xC0 in a braced initialiser would be a narrowing
        // error where char is signed.
        unsigned char c;
        bool letra;
        const char* note;
    };
    const std::vector<Case> cases = {
        {'@', false, "before A"},
        {'A', true, "A"},
        {'Z', true, "Z"},
        {'[', false, "after Z"},
        {'`', false, "before a"},
        {'a', true, "a"},
        {'z', true, "z"},
        {'{', false, "after z"},
        {'5', false, "digits split words"},
        {0xC0, false, "A grave"},
        {0xC1, true, "A acute"},
        {0xD7, true, "multiplication sign counts as a letter"},
        {0xDA, true, "U acute"},
        {0xDB, false, "U circumflex"},
        {0xDF, false, "sharp s"},
        {0xE0, false, "a grave"},
        {0xE1, true, "a acute"},
        {0xF7, true, "division sign counts as a letter"},
        {0xFA, true, "u acute"},
        {0xFB, false, "u circumflex"},
        {0xFC, false, "u diaeresis"},
        {0xFF, false, "y diaeresis"},
        {0x00, false, "code 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        // Where char is signed, the codes from 0x80 up arrive as negative values, so these rows
        // also check that the function copes with them.
        EXPECT_EQ(EsLetraDePalabra(static_cast<char>(c.c)), c.letra);
    }
    // The rows above look only at the edges, so the total guards the inside of the runs and
    // everything between them: 4 runs of 26 letters make 104. A letter added to the set or taken
    // out of it changes this number.
    int letras = 0;
    for (bool b : kLetrasDePalabra) letras += b ? 1 : 0;
    EXPECT_EQ(letras, 104);
}

// ---- Words ----

TEST(Words, StartAndEndTests) {
    // Picks the function that a row exercises, so that both tests share one table and the same
    // texts can be tried from either side.
    enum Which { kInicio, kFin };
    struct Case {
        Which test;
        // Positions count bytes from 1, so 0 and length + 1 lie outside the text. Both are
        // accepted as input and must simply answer false.
        int pos;
        std::string text;
        bool expected;
        const char* note;
    };
    // A hexadecimal escape swallows every hexadecimal digit after it. These literals work because
    // the next letter is one like Q, i or o; a new row with a digit or a to f after the escape
    // must split the literal in two.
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
        // A start needs a letter at pos and none just before it; an end needs a letter at pos and
        // none just after it. In "ping\xFCino" the \xFC at 5 is no word letter, so 4 is an end and
        // 6 is a start.
        const bool got = c.test == kInicio ? EsInicioDePalabra(c.pos, c.text) : EsFinDePalabra(c.pos, c.text);
        EXPECT_EQ(got, c.expected);
    }
}

// A word is returned only when pos is its first letter, and it then runs up to the last letter
// before a separator. "ping\xFCino" gives "ping" from 1 and "ino" from 6, while 2 in "Hola" gives
// an empty string because H stands before it.
TEST(Words, PalabraEn) {
    struct Case {
        int pos;
        std::string text;
        std::string expected;
        const char* note;
    };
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

// Positive n moves to the start of a later word, negative n to that of an earlier one, and 0
// reports that there are not enough words, which is unambiguous because positions begin at 1. From
// a blank, the nearest word in the direction of travel is passed over: in "ab cd ef", n = 1 from 3
// skips cd and lands on 7, and n = -1 from 6 skips cd and lands on 1.
TEST(Words, SaltarPalabras) {
    struct Case {
        int n, pos;
        std::string text;
        int expected;
        const char* note;
    };
    // With n = 0 the character after pos decides. If its code is below 'A', the result is the next
    // word's start, or the text's length when no word is left; otherwise pos comes back. So "1.b"
    // gives 3, because '.' is below 'A', and "1[b" gives 1, because '[' is above it.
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

// Guards against arithmetic on pos that overflows at the limits of int, and against walking in
// from there one position at a time, which would take some two thousand million steps.
TEST(Words, StepsFromExtremePositionsEndAtOnce) {
    const std::string text = "ab cd";
    // With n = 0 a position past the end is handed back as it is, not cut to the text's length.
    EXPECT_EQ(SaltarPalabras(0, std::numeric_limits<int>::max(), text), std::numeric_limits<int>::max());
    // A start before the text behaves like a blank there: ab is passed over and cd, at 4, is the
    // answer. The next line is its mirror image, passing over cd and ending at 1.
    EXPECT_EQ(SaltarPalabras(1, std::numeric_limits<int>::min(), text), 4);
    EXPECT_EQ(SaltarPalabras(-1, std::numeric_limits<int>::max(), text), 1);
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
    // A comma belongs to a number only when a digit follows it. In "12,5" the one start is 1 and
    // the one end is 4; in "12, 5" the blank breaks the number, so 2 becomes an end and 5 a start.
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
        // Both functions must read the comma the same way. If just one of them took it as a
        // joiner, "12,5" would have a start at 4 without an end at 2, or the reverse.
        const bool got = c.test == kInicio ? EsInicioDeNumero(c.pos, c.text) : EsFinDeNumero(c.pos, c.text);
        EXPECT_EQ(got, c.expected);
    }
}

// The result is a piece of text, not a checked value: "1,2,3" comes back whole with its two
// commas. A sign is never part of it, so "-7,5" gives "7,5" from 2 and nothing is a start at the
// sign itself.
TEST(Numbers, NumeroEn) {
    struct Case {
        int pos;
        std::string text;
        std::string expected;
        const char* note;
    };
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

// Works like SaltarPalabras but over number starts, so in "12,5 7" one step from 1 gives 6, not
// the 5 after the comma. The last character of the text is special: the result there is 0 for each
// n tried, whereas SaltarPalabras with n = 0 on the last letter of "Hola" gives 4.
TEST(Numbers, SaltarNumeros) {
    struct Case {
        int n, pos;
        std::string text;
        int expected;
        const char* note;
    };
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
        EXPECT_EQ(SaltarNumeros(c.n, c.pos, c.text), c.expected);
    }
}

// ---- NormalizarEspacios ----

TEST(NormalizarEspacios, CutsBlankRunsToTheirLimits) {
    struct Case {
        // The most blanks kept before the first other character, in each run inside the text, and
        // after the last one. They are upper limits and never add blanks: " a" with a = 2 stays as
        // it is.
        int a, b, c;
        std::string text;
        std::string expected;
        const char* note;
    };
    // Only the blank counts as a space. In "\t  a\t" the tab already opens the text, so the two
    // blanks after it are an inner run and shrink to one under b, not to two under a. A text of
    // nothing but blanks becomes empty even with limits of 5, and negative limits act as 0.
    const std::vector<Case> cases = {
        {2, 1, 0, "     a   b   ", "  a b", "the callers' limits"},
        {2, 1, 0, "    ", "", "blanks only"},
        {5, 5, 5, "    ", "", "blanks only, whatever the limits"},
        {2, 1, 0, "a\tb", "a\tb", "a tab but no blank: unchanged"},
        {2, 1, 0, "\t  a\t", "\t a\t", "tabs are ordinary characters"},
        {2, 1, 0, "a  \r\n  b", "a \r\n b", "line breaks are ordinary characters"},
        {2, 1, 0, " a", " a", "fewer leading blanks than the limit"},
        {2, 1, 0, "", "", "empty text"},
        {0, 0, 0, "  a b  ", "ab", "all limits zero"},
        {3, 2, 2, "    a    b    ", "   a  b  ", "other limits"},
        {2, 1, 0, "a b", "a b", "already tidy"},
        {-1, -1, -1, " a  b ", "ab", "negative limits keep no blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(NormalizarEspacios(c.a, c.b, c.c, c.text), c.expected);
    }
}

TEST(NormalizarEspacios, LongRandomLineMatchesRunByRunRewrite) {
    // Cross-check against a direct rewrite of the rule for 2, 1, 0: keep a blank
    // only when it does not follow another blank.
    std::mt19937 gen(7);
    // Two characters are enough, as the function distinguishes only blanks from the rest. About
    // two in three are blanks, which gives runs of many lengths.
    std::string text;
    // The standard fixes the output of mt19937 for a given seed, so the line is the same on every
    // platform. The results of a distribution such as uniform_int_distribution are left to each
    // library, hence the plain remainder.
    for (int i = 0; i < 5000; ++i) text += (gen() % 3 == 0) ? 'x' : ' ';
    std::string expected;
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    // The leading run is the exception to the one-blank rule and keeps up to 2, so it is written
    // here and the loop starts at the first 'x'.
    expected.append(std::min<std::size_t>(first, 2), ' ');
    // Stopping at the last 'x' drops the trailing run, which is the limit of 0.
    for (std::size_t i = first; i <= last; ++i) {
        // The order of the two tests matters: at i = first the character is an 'x', so text[i - 1]
        // is not read, and that index would wrap around if first were 0.
        if (text[i] != ' ' || text[i - 1] != ' ') expected += text[i];
    }
    EXPECT_EQ(NormalizarEspacios(2, 1, 0, text), expected);
}

// ---- ComprobarParentesis ----

TEST(ComprobarParentesis, Codes) {
    // Negative results report a kind of bracket that does not balance. Otherwise the bracket at
    // start is compared with the next one: 0 when none follows, 1 for the same opening one, 2 for
    // the same closing one, 3 when the next has a lower character code and 4 when it has a higher
    // one. In "[1+(2)]" the '[' is 0x5B and the '(' 0x28, so the result is 3.
    struct Case {
        int start;
        std::string text;
        int expected;
        const char* note;
    };
    const std::vector<Case> cases = {
        {1, "(1+2", -2, "an opening bracket too many"},
        {1, "1+2)", -1, "a closing bracket too many"},
        {1, "(1+2))", -1, "closing too many after a pair"},
        {1, "[(1+2]", -2, "the parentheses are looked at first"},
        {1, "(1+2)]", -1, "square brackets after balanced parentheses"},
        {1, "{1+2", -2, "braces"},
        {1, "(1+(2*3))", 1, "the same opening bracket follows"},
        {4, "(1+(2*3))", 4, "an innermost group"},
        {8, "(1+(2*3))", 2, "the same closing bracket follows"},
        {1, "(1+2)", 4, "a closing parenthesis has the higher code"},
        {5, "(1+2)", 0, "no bracket follows the last one"},
        {1, "1+2", 0, "no brackets"},
        {1, "", 0, "empty text"},
        {1, "[1+(2)]", 3, "a parenthesis after a square bracket has a lower code"},
        {1, "{1+[2]}", 3, "a square bracket after a brace"},
        {1, "(1+[2])", 4, "a square bracket after a parenthesis"},
        {0, "(1+2)", 4, "start before the text counts as 1"},
        {9, "(1+2)", 0, "start past the end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(ComprobarParentesis(c.start, c.text), c.expected);
    }
}

// ---- EscribirTexto ----

class EscribirTextoTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so no test sees another's files. The random numbers in
    // the name keep test processes running at the same time apart.
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("celdana_text_helpers_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    // Runs after the test body has returned, also when an ASSERT ended it early. The body's
    // streams are destroyed by then, which matters on Windows, where a file still open normally
    // cannot be deleted.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The program's name of a file in the test folder (Windows-1252).
    std::string Ruta(const std::string& nombre) const { return TextoDesdeRuta(dir_) + "/" + nombre; }

    std::filesystem::path dir_;
};

TEST_F(EscribirTextoTest, MissingFileForReadingGivesMinusOne) {
    // Modes other than 2 read, so an absent file is an ordinary answer of -1 for each of them,
    // with no exception and the stream left closed.
    for (int modo : {1, 0, 7}) {
        SCOPED_TRACE(modo);
        std::fstream f;
        EXPECT_EQ(EscribirTexto(f, Ruta("falta.txt"), modo), -1);
        EXPECT_FALSE(f.is_open());
    }
}

TEST_F(EscribirTextoTest, WritesAndReadsBytesUnchanged) {
    // These bytes would not survive a text-mode stream on Windows, which turns \n into \r\n when
    // writing and takes \x1A for the end of the file when reading.
    const std::string contenido = "l\xEDnea 1\r\nl\xEDnea 2\r\n\x1A\n";
    const std::string ruta = Ruta("a\xF1o.txt");  // an accented name
    std::fstream f;
    // An ASSERT, because nothing after it means anything if the file did not open.
    ASSERT_EQ(EscribirTexto(f, ruta, 2), 0);
    f << contenido;
    // Closing flushes the buffer; without it the reads below could find an incomplete file.
    f.close();
    // The expected name is built from its Unicode form without RutaDesdeTexto, so a wrong
    // conversion of the byte \xF1 cannot hide by being applied on both sides.
    EXPECT_TRUE(std::filesystem::exists(dir_ / std::filesystem::path(u8"a\u00F1o.txt")));

    for (int modo : {1, 5}) {  // any mode other than 2 reads
        SCOPED_TRACE(modo);
        std::fstream g;
        ASSERT_EQ(EscribirTexto(g, ruta, modo), 0);
        // istreambuf_iterator takes the raw characters, whereas operator>> would skip the blanks
        // and line breaks under test.
        const std::string leido{std::istreambuf_iterator<char>(g), std::istreambuf_iterator<char>()};
        EXPECT_EQ(leido, contenido);
    }
}

TEST_F(EscribirTextoTest, Mode2EmptiesAnExistingFile) {
    const std::string ruta = Ruta("viejo.txt");
    std::fstream f;
    ASSERT_EQ(EscribirTexto(f, ruta, 2), 0);
    f << "contenido largo";
    f.close();
    // Opening again must discard the 15 bytes written before. If they were only overwritten from
    // the start, the size checked at the end would still be 15 and not 1.
    ASSERT_EQ(EscribirTexto(f, ruta, 2), 0);  // the same stream, reused
    f << "x";
    f.close();
    EXPECT_EQ(std::filesystem::file_size(RutaDesdeTexto(ruta)), 1u);
}

TEST_F(EscribirTextoTest, Mode2InMissingFolderThrowsNamingTheFile) {
    const std::string ruta = Ruta("no/existe.txt");
    std::fstream f;
    // Caught by hand rather than with EXPECT_THROW, because the message and the error code are
    // checked as well.
    try {
        EscribirTexto(f, ruta, 2);
        FAIL() << "no error raised";
    } catch (const std::system_error& e) {
        // Looks for the last part of the path only, so the test does not depend on how the message
        // writes the folder or its separators.
        EXPECT_NE(std::string(e.what()).find("existe.txt"), std::string::npos) << e.what();
        EXPECT_NE(e.code().value(), 0);
    }
    EXPECT_FALSE(f.is_open());
}

TEST_F(EscribirTextoTest, FolderIsNotAFileToRead) {
    // Some systems let a folder be opened for reading and fail only at the first read, so success
    // in opening is not proof of a readable file.
    std::fstream f;
    EXPECT_EQ(EscribirTexto(f, TextoDesdeRuta(dir_), 1), -1);
}

// ---- Decimal-comma numbers ----

TEST(DecimalComma, NumeroATexto) {
    struct Case {
        double value;
        std::string expected;
        const char* note;
    };
    // Fixed notation covers magnitudes from 0,00001 up to 15 integer digits, and the exponent form
    // the rest, with no plus sign and no padding zeros. 0.1 + 0.2 is stored as about
    // 0.30000000000000004; rounding to 15 significant digits leaves 0,3.
    const std::vector<Case> cases = {
        {1.5, "1,5", "one and a half with a comma"},
        {-1.5, "-1,5", "negative"},
        {0.0, "0", "zero"},
        {100.0, "100", "no decimals, no trailing zeros"},
        {0.1 + 0.2, "0,3", "15 significant digits hide binary noise"},
        {1.0 / 3.0, "0,333333333333333", "cut to 15 significant digits"},
        {2.0 / 3.0, "0,666666666666667", "rounded at the 15th digit"},
        {1234.5678, "1234,5678", "ordinary decimal"},
        {123456789012345.0, "123456789012345", "15 integer digits stay fixed"},
        {1e15, "1E15", "16 integer digits use the exponent"},
        {1.5e20, "1,5E20", "exponent with decimals"},
        {0.00001, "0,00001", "the smallest fixed magnitude"},
        {0.000001, "1E-6", "below 0,00001 uses the exponent"},
        {-1.25e-7, "-1,25E-7", "negative small"},
        {std::numeric_limits<double>::infinity(), "INF", "infinity"},
        {-std::numeric_limits<double>::infinity(), "-INF", "minus infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN", "not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(NumeroATexto(c.value), c.expected);
    }
}

TEST(DecimalComma, TextoANumero) {
    struct Case {
        std::string text;
        // An empty optional marks text that is not a number, which keeps it apart from a valid 0.
        std::optional<double> expected;
        const char* note;
    };
    // The whole text must be used up, apart from blanks around it, so "1,5x" is refused rather
    // than read as 1,5. "1e400" exceeds the largest double, about 1,8E308, and is refused instead
    // of becoming infinity.
    const std::vector<Case> cases = {
        {"1,5", 1.5, "decimal comma"},
        {"-2,25", -2.25, "minus sign"},
        {"+3", 3.0, "plus sign"},
        {"  7  ", 7.0, "blanks around"},
        {"1,5E3", 1500.0, "exponent"},
        {"2e-2", 0.02, "lower-case exponent with sign"},
        {",5", 0.5, "no integer digits"},
        {"5,", 5.0, "no decimal digits"},
        {"1.5", std::nullopt, "the point is not the decimal separator"},
        {"", std::nullopt, "empty"},
        {",", std::nullopt, "no digits"},
        {"1,5x", std::nullopt, "trailing garbage"},
        {"inf", std::nullopt, "no infinity"},
        {"nan", std::nullopt, "no NaN"},
        {"0x10", std::nullopt, "no hexadecimal"},
        {"1e", std::nullopt, "exponent without digits"},
        {"--1", std::nullopt, "two signs"},
        {"1 000", std::nullopt, "no digit grouping"},
        {"1e400", std::nullopt, "out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        // The comparison is exact, with no tolerance: "2e-2" must give the very double that the
        // literal 0.02 stands for.
        EXPECT_EQ(TextoANumero(c.text), c.expected);
    }
}

// Compares texts, not doubles, because 15 digits do not always identify a double: 1.0 / 7.0 is
// written 0,142857142857143, which reads back as a slightly different value. Writing that value
// again must give the same 15 digits.
TEST(DecimalComma, TextWrittenReadsBackToTheSameText) {
    for (double v : {1.5, -0.001, 1.0 / 7.0, 6.02214076e23, 9.1e-31, 42.0}) {
        SCOPED_TRACE(v);
        const std::string texto = NumeroATexto(v);
        const auto leido = TextoANumero(texto);
        // Must stop the test here, since dereferencing an empty optional on the next line would be
        // undefined behaviour.
        ASSERT_TRUE(leido.has_value());
        EXPECT_EQ(NumeroATexto(*leido), texto);
    }
}

}  // namespace
}  // namespace celdana
