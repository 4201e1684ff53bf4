// Strings hold Windows-1252 bytes, written as escapes: \xF1 ñ, \xE1 á,
// \xC1 Á, \xE9 é, \xC9 É.
#include "core/editing/search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/editing/mask.h"
#include "core/text/ansi_case.h"

namespace celdana {
namespace {

// A letter without a one-byte counterpart in the code page must come back unchanged. Searches that
// ignore case rely on this folding.
TEST(AnsiCase, LettersOfCodePage1252) {
    EXPECT_EQ(MayusculaAnsi('a'), 'A');
    EXPECT_EQ(MayusculaAnsi('\xF1'), '\xD1');  // ñ Ñ
    EXPECT_EQ(MayusculaAnsi('\xE1'), '\xC1');  // á Á
    EXPECT_EQ(MayusculaAnsi('\x9A'), '\x8A');  // š Š
    EXPECT_EQ(MayusculaAnsi('\xFF'), '\x9F');  // ÿ Ÿ
    EXPECT_EQ(MayusculaAnsi('\xF7'), '\xF7');  // ÷ stays
    EXPECT_EQ(MayusculaAnsi('\xDF'), '\xDF');  // ß has no one-letter capital
    EXPECT_EQ(MayusculaAnsi('\xB5'), '\xB5');  // µ
    EXPECT_EQ(MayusculaAnsi('1'), '1');
    // Runs over all 256 byte values: going to small letters and back to capitals must give the
    // same capital. The cast is needed because char may be signed.
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        EXPECT_EQ(MayusculaAnsi(MinusculaAnsi(MayusculaAnsi(ch))), MayusculaAnsi(ch)) << c;
    }
    EXPECT_EQ(MinusculaAnsi('\xD1'), '\xF1');
    EXPECT_EQ(MinusculaAnsi('\x9F'), '\xFF');
}

// The mask has to take the whole text, not a part of it: "*sa" takes "cosa" but not "cosas".
TEST(Mask, FileNamePatternsIgnoringCase) {
    struct Case {
        const char* mask;
        const char* text;
        bool fits;
    };
    // A star may take nothing, and may have to stretch: in "aXXbYYc" the first takes XX and the
    // second YY. In "aXXcYYb" no c is left at the end for the last element.
    const std::vector<Case> cases = {
        {"cas*", "casas", true},
        {"cas*", "CASAS", true},
        {"cas*", "cas", true},
        {"cas*", "ca", false},
        {"c?sa", "cosa", true},
        {"c?sa", "csa", false},
        {"*sa", "cosa", true},
        {"*sa", "cosas", false},
        {"*", "", true},
        {"**", "abc", true},
        {"?*", "", false},
        {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXcYYb", false},
        {"[cp]asa", "pasa", true},
        {"[cp]asa", "masa", false},
        {"[a-c]x", "Bx", true},
        {"[!a-c]x", "bx", false},
        {"[!a-c]x", "dx", true},
        {"ni\xF1*", "NI\xD1OS", true},  // ñ against Ñ
        {"a[b", "a[b", true},           // "[" without "]" stands for itself
        {"a[b", "ab", false},
        {"[]a", "a", false},  // an empty set takes nothing
        {"", "", true},
        {"", "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " ~ " + c.text);
        EXPECT_EQ(CoincideMascara(c.mask, c.text), c.fits);
    }
}

// A downward search starts at selStart + selLength, so the selected match is not found again. An
// upward one takes only matches that end at selStart or before: with the caret at 8 in "de dedo
// de", the word at 8 would end at 10, and the one at 0 is found.
struct FindCase {
    const char* buffer;
    int selStart, selLength;
    const char* text;
    bool down, matchCase, wholeWord;
    int expected;  // -1: no match
    const char* note;
};

TEST(FindInBuffer, Table) {
    // Some rows fix rules that are easy to break. A downward whole-word search passes over a word
    // at the very start of the buffer, while an upward one finds it. Accented letters count as
    // delimiters, but digits do not. A pattern needs room for its own characters: "casas*" has
    // six, and only five remain from the word in "las casas".
    const std::vector<FindCase> cases = {
        {"casa de la casa", 0, 0, "casa", true, false, false, 0, "from the start"},
        {"casa de la casa", 0, 4, "casa", true, false, false, 11, "from the end of the selection"},
        {"casa de la casa", 11, 4, "casa", true, false, false, -1, "nothing after the last"},
        {"casa de la casa", 15, 0, "casa", false, false, false, 11, "upward from the end"},
        {"casa de la casa", 11, 4, "casa", false, false, false, 0, "upward from the selection start"},
        {"casa de la casa", 3, 0, "casa", false, false, false, -1, "upward needs room for the text"},
        {"abc", 0, 0, "bc", true, false, false, 1, "text ending the buffer found downward"},
        {"abc", 3, 0, "ab", false, false, false, 0, "text beginning the buffer found upward"},
        {"Casa", 0, 0, "cASA", true, false, false, 0, "case ignored"},
        {"Casa casa", 0, 0, "casa", true, true, false, 5, "match case"},
        {"A\xD1O a\xF1o", 0, 0, "a\xF1o", true, true, false, 4, "match case with \xF1"},
        {"A\xD1O", 0, 0, "a\xF1o", true, false, false, 0, "\xF1 and \xD1 fold together"},
        {"", 0, 0, "a", true, false, false, -1, "empty buffer"},
        {"abc", 0, 0, "", true, false, false, -1, "empty text"},
        {"ab", 0, 0, "abc", true, false, false, -1, "text longer than the buffer"},
        {"ab", 0, 0, "abc", false, false, false, -1, "text longer than the buffer, upward"},
        // Whole words.
        {"de dedo de", 0, 0, "de", true, false, true, 8, "the word at the start is passed over"},
        {"x de dedo de", 0, 0, "de", true, false, true, 2, "whole word after the first"},
        {"x dedo de", 0, 0, "de", true, false, true, 7, "dedo is not the word de"},
        {"x de1 de", 0, 0, "de", true, false, true, 6, "a digit continues the word"},
        {"x de\xF1 de", 0, 0, "de", true, false, true, 2, "\xF1 is a delimiter"},
        {"x \xE1"
         "de",
         0, 0, "de", true, false, true, 3, "an accented letter before starts a word"},
        {"x de", 0, 0, "de", true, false, true, 2, "whole word ending the buffer"},
        {"de dedo de", 10, 0, "de", false, false, true, 8, "upward: the last word"},
        {"de dedo de", 8, 0, "de", false, false, true, 0, "upward: the first word too"},
        {"de dedo de", 1, 0, "de", false, false, true, -1, "upward: no room"},
        {"x  ,de", 0, 0, " ,de", true, false, true, -1, "whole-word text starting with a delimiter"},
        // Line breaks.
        {"del a\xF1o\r\nEl d\xED"
         "a",
         0, 0, "a\xF1o\r\nEl", true, false, false, 4, "a text with a line break"},
        // Patterns.
        {"las casas", 0, 0, "cas*", true, false, false, 4, "the word fits the mask"},
        {"la cosa y las casas", 0, 0, "c?sa", true, false, false, 3, "? is one character"},
        {"la cosa", 0, 0, "c?sas", true, false, false, -1, "the word does not fit"},
        {"la c?sa", 0, 0, "c?sa", true, false, false, 3, "the text itself also counts"},
        {"casas casa", 0, 0, "cas*", true, false, true, 6, "whole word: the word at the start is passed"},
        {"x casas1 casas", 0, 0, "cas*", true, false, true, 9, "whole word: the fitting word must end"},
        {"la parra, la perra y mas", 0, 0, "p[!a]rr*", true, false, false, 13, "complement set"},
        {"las casas", 0, 0, "casas*", true, false, false, -1, "no room for the text itself"},
        {"a ** b", 0, 0, "**", true, false, false, 2, "stars only"},
        {"las casas", 9, 0, "cas*", false, false, false, 4, "pattern upward"},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.note);
        OpcionesBusqueda o;
        o.abajo = c.down;
        o.mayusculas = c.matchCase;
        o.palabraCompleta = c.wholeWord;
        const std::optional<int> r = FindInBuffer(c.buffer, c.selStart, c.selLength, c.text, o);
        // No match becomes -1, which cannot be a position, so one comparison covers both outcomes.
        EXPECT_EQ(r.value_or(-1), c.expected);
    }
}

TEST(FindInBuffer, VeryLongTextsAndPositionsOutsideTheBuffer) {
    const std::string largo(100000, 'a');
    const std::string buffer = "x" + largo;
    // The match begins after the x and fills the rest of the buffer. With one more letter the text
    // is as long as the buffer, but its first byte would have to be the x.
    EXPECT_EQ(FindInBuffer(buffer, 0, 0, largo, {}).value_or(-1), 1);
    EXPECT_EQ(FindInBuffer(buffer, 0, 0, largo + "a", {}).value_or(-1), -1);
    // A start before the buffer counts as 0, and one beyond it as the end. Empty options search
    // downward, while a false first option searches upward.
    EXPECT_EQ(FindInBuffer("abc", -5, 0, "a", {}).value_or(-1), 0);
    EXPECT_EQ(FindInBuffer("abc", 99, 0, "a", {false, false, false}).value_or(-1), 0);  // from the end
    // A pattern over one enormous word still ends, in either direction, also
    // when no element is anchored at the word's end.
    EXPECT_EQ(FindInBuffer(largo, 0, 0, "a*b", {}).value_or(-1), -1);
    // The trailing star leaves nothing to compare against the end of the word, so the missing b
    // cannot be noticed there. Trying every start against every length would take far too long on
    // 100000 letters.
    EXPECT_EQ(FindInBuffer(largo, 0, 0, "a*b*", {}).value_or(-1), -1);
    EXPECT_EQ(FindInBuffer(largo, 100000, 0, "a*b*", {false, false, false}).value_or(-1), -1);
    EXPECT_EQ(FindInBuffer(largo + "b", 0, 0, "a*b*", {}).value_or(-1), 0);
    // Upward, the last start with room for the four characters of the pattern is 100001 - 4 =
    // 99997. The word's end from there is "aaab", which the mask takes.
    EXPECT_EQ(FindInBuffer(largo + "b", 100001, 0, "a*b*", {false, false, false}).value_or(-1), 99997);
}

// Searches try a mask on every end of a word through a bound computed once
// for the word: that must agree with trying the mask on each end.
TEST(Mask, EndsOfAWordAgreeWithTheWholeMatch) {
    // A fixed seed gives the same cases on each run, so a failure can be repeated.
    std::mt19937 rng(11);
    const char* piezas[] = {"a", "b", "?", "*", "[ab]", "[!a]"};
    for (int i = 0; i < 20000; ++i) {
        std::string mascara, palabra;
        // Up to six pieces make a mask and up to nine letters a word, either possibly empty. The
        // letter c is in none of the pieces, so only "?", "*" and "[!a]" can take it.
        for (int k = static_cast<int>(rng() % 7); k > 0; --k) mascara += piezas[rng() % 6];
        for (int k = static_cast<int>(rng() % 10); k > 0; --k) palabra += "abc"[rng() % 3];
        const Mascara m(mascara);
        // Computed once for the word and then used for every d below, as a search does.
        const std::size_t centro = m.UltimoInicioDelCentro(palabra);
        // The last d is the size of the word itself, which leaves an empty end: "*" takes it and
        // "?" does not.
        for (std::size_t d = 0; d <= palabra.size(); ++d) {
            SCOPED_TRACE("mask '" + mascara + "', word '" + palabra + "' from " + std::to_string(d));
            ASSERT_EQ(m.CoincideDesde(palabra, d, centro), m.Coincide(std::string_view(palabra).substr(d)));
        }
    }
}

// Replace-all must give what replacing one find at a time gives.
std::pair<std::string, int> ReplaceOneByOne(std::string texto, std::string_view buscado,
                                            std::string_view nuevo, OpcionesBusqueda o) {
    int n = 0;
    int inicio = 0, largo = 0;
    while (auto m = FindInBuffer(texto, inicio, largo, buscado, o)) {
        // As many characters go as buscado holds, also when it is a pattern, whatever the length
        // of the word that fitted.
        texto.replace(static_cast<std::size_t>(*m), buscado.size(), nuevo);
        ++n;
        // The next search starts after the inserted text, so a replacement holding the search text
        // is not replaced again. With "aaa", "a" and "aa", inicio goes 2, 4, 6 and the loop ends
        // after three.
        inicio = *m + static_cast<int>(nuevo.size());
        largo = 0;
    }
    return {texto, n};
}

TEST(ReemplazarTodo, Table) {
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        OpcionesBusqueda options;
        const char* expected;
        int count;
    };
    // Whole words here include one at the very start, which FindInBuffer passes over: "de dedo de"
    // gives two replacements. The pattern "cas*" has four characters, so "casa" is replaced and
    // the last s of "casas" stays.
    const std::vector<Case> cases = {
        {"una casa y otra Casa", "casa", "choza", {}, "una choza y otra choza", 2},
        {"a A a", "a", "A", {}, "A A A", 3},
        {"aaa", "a", "aa", {}, "aaaaaa", 3},  // the replacement holds the search text
        {"de dedo de", "de", "X", {true, false, true}, "X dedo X", 2},  // whole words, first word included
        {"ab", "abc", "x", {}, "ab", 0},
        {"", "a", "b", {}, "", 0},
        {"l1\r\nl2", "\r\n", " ", {}, "l1 l2", 1},
        {"las casas", "cas*", "X", {}, "las Xs", 1}  // the pattern replaces as many characters as it holds,
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ResultadoReemplazo r = ReemplazarTodo(c.text, 0, c.search, c.replacement, c.options);
        EXPECT_EQ(r.texto, c.expected);
        EXPECT_EQ(r.reemplazos, c.count);
    }
}

TEST(ReemplazarTodo, AgreesWithReplacingOneFindAtATime) {
    std::mt19937 rng(7);
    // Few letters make matches frequent. Both cases of a, b and \xE1 try the folding, and "*" and
    // "?" in the text let a pattern also occur as it is written.
    const std::string alphabet = "aAbd e\xE1\xC1*?\r\n";
    const std::vector<std::string> searches = {"a", "ab", "a b", "d", "\xE1", "a*", "b?d"};
    const std::vector<std::string> replacements = {"", "x", "aa", "A b", "\xC1"};
    for (int round = 0; round < 3000; ++round) {
        std::string text(rng() % 40, ' ');
        for (char& ch : text) ch = alphabet[rng() % alphabet.size()];
        const std::string& s = searches[rng() % searches.size()];
        const std::string& r = replacements[rng() % replacements.size()];
        // Always downward, since the one-by-one loop moves forward; matching case and whole words
        // are drawn at random.
        OpcionesBusqueda o{true, rng() % 2 == 0, rng() % 2 == 0};
        // The one-by-one loop starts with a selection at 0, as the search
        // proper: whole-word mode passes over a word there, so compare from
        // a blank start.
        const std::string padded = " " + text;
        SCOPED_TRACE(padded + " / " + s + " / " + r);
        const auto expected = ReplaceOneByOne(padded, s, r, o);
        const ResultadoReemplazo got = ReemplazarTodo(padded, 0, s, r, o);
        ASSERT_EQ(got.texto, expected.first);
        ASSERT_EQ(got.reemplazos, expected.second);
    }
}

}  // namespace
}  // namespace celdana
