/*
 * Pins down which Windows-1252 bytes belong to the character classes used for Spanish text. One
 * table asks the seven single-character questions about the same byte, so a change that moves a
 * byte from one class to another shows up in its row. A second table probes the edges of the
 * word-letter set. The two notions of a letter differ: u with diaeresis (0xFC) is a vowel in the
 * first table and splits words in the second.
 */
#include "core/text/character_classes.h"

#include <gtest/gtest.h>

namespace celdana {
namespace {

TEST(CharacterClasses, SpanishLettersDigitsAndOperators) {
    struct Case {
        char c;
        bool vocal, acentuadaMin, acentuadaMay, consonante;
        // 0 stands for "no acute accent to remove": a plain 'a' gives 0, not 'a', so the result
        // replaces a character only after a test for 0.
        char sinAcento;
        bool digito, operador;
        const char* note;
    };
    // Case matters unevenly here: 'b' is a consonant and 'B' is not, yet enye counts in both
    // cases, 0xF1 and 0xD1.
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
        SCOPED_TRACE(c.note);
        EXPECT_EQ(EsVocalMinuscula(c.c), c.vocal);
        EXPECT_EQ(EsVocalAcentuadaMinuscula(c.c), c.acentuadaMin);
        EXPECT_EQ(EsVocalAcentuadaMayuscula(c.c), c.acentuadaMay);
        EXPECT_EQ(EsConsonante(c.c), c.consonante);
        EXPECT_EQ(QuitarAcento(c.c), c.sinAcento);
        EXPECT_EQ(EsDigito(c.c), c.digito);
        EXPECT_EQ(EsOperador(c.c), c.operador);
    }
}

TEST(CharacterClasses, WordLetterSetBoundaries) {
    struct Case {
        // Unsigned, because 0xC0 and above do not fit a signed char and brace initialization
        // refuses a narrowing constant. The cast in the loop below turns the value back into the
        // char that EsLetraDePalabra takes.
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
        EXPECT_EQ(EsLetraDePalabra(static_cast<char>(c.c)), c.letra);
    }
    // The rows above sample only the edges, so the total guards the inside of the ranges. A to Z,
    // a to z, 0xC1 to 0xDA and 0xE1 to 0xFA hold 26 codes apiece, and 4 * 26 = 104. The signs 0xD7
    // and 0xF7 lie inside the last two ranges and are part of that sum.
    int letras = 0;
    for (bool b : kLetrasDePalabra) letras += b ? 1 : 0;
    EXPECT_EQ(letras, 104);
}

}  // namespace
}  // namespace celdana
