/*
 * Checks how text is cut into the words worth spelling, as offsets and lengths into the original
 * string. The same rules about digits, ordinals and addresses apply to a whole text, to a stretch
 * of it and to the single word just typed. A last test takes such a word and finds the sentence
 * around it. Offsets count Windows-1252 bytes, one for each character.
 */
#include "core/spelling/words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/cp1252_literal.h"

namespace celdana::ortografia {
namespace {

std::vector<std::string> Textos(const std::string& texto) {
    std::vector<std::string> salida;
    // Cutting the words out by their offsets tests the positions as well as the choice of words.
    for (const Palabra& p : PalabrasARevisar(texto))
        salida.push_back(texto.substr(static_cast<std::size_t>(p.inicio), static_cast<std::size_t>(p.largo)));
    return salida;
}

TEST(PalabrasARevisar, SplitsSpanishTextAndLeavesOutWhatNoDictionaryHolds) {
    struct Caso {
        std::string texto;
        std::vector<std::string> palabras;
        const char* nota;
    };
    // Digits, ordinal signs and addresses rule out the whole token, so "12abc" gives no "abc" and
    // the address gives no "juan". A hyphen only separates, and both halves are checked.
    // Apostrophes at the edges of a word are dropped, but the one in "don't" stays.
    const std::vector<Caso> casos = {
        {"Hola, ¿qué tal?"_cp1252, {"Hola", "qué"_cp1252, "tal"}, "signs split, accents belong"},
        {"El pingüino y el ñandú"_cp1252, {"El", "pingüino"_cp1252, "y", "el", "ñandú"_cp1252}, "ü and ñ"},
        {"CAMIÓN Árbol"_cp1252, {"CAMIÓN"_cp1252, "Árbol"_cp1252}, "capitals are words too"},
        {"bien-estar", {"bien", "estar"}, "a hyphen splits"},
        {"don't 'hola'", {"don't", "hola"}, "an apostrophe only between letters"},
        {"abc123 12abc 3x a4b", {}, "tokens with digits"},
        {"el 1º y la 21ª vez"_cp1252, {"el", "y", "la", "vez"}, "ordinals"},
        {"ver www.ejemplo.es o http://x.org/pagina y juan@correo.es.",
         {"ver", "o", "y"},
         "web and e-mail addresses"},
        {"línea\r\notra\tmás"_cp1252, {"línea"_cp1252, "otra", "más"_cp1252}, "line breaks and tabs"},
        {"precio: 3,50 €; ×dos÷"_cp1252, {"precio", "dos"}, "× and ÷ are no letters"},
        {"", {}, "empty"},
    };
    for (const Caso& c : casos) EXPECT_EQ(Textos(c.texto), c.palabras) << c.nota;
}

TEST(PalabrasARevisar, FromAPositionReadsTheWholeTokenItFallsIn) {
    const std::string texto = "uno juan@correo.es dos";
    // Starting inside the address still tells it is one.
    EXPECT_EQ(PalabrasARevisar(texto, 10), (std::vector<Palabra>{{19, 3}}));
    EXPECT_EQ(PalabrasARevisar(texto, 0, 4), (std::vector<Palabra>{{0, 3}}));
}

TEST(PalabraTerminadaEn, TheWordJustFinishedByTheCharacterTyped) {
    struct Caso {
        std::string texto;
        int fin;
        std::optional<Palabra> palabra;
    };
    // fin is the offset just past the word, where the typed character stands: in "dos palabras,"
    // the comma is at 12 and the word runs from 4 for 8 characters. The second blank of "hola  "
    // has a blank before it, so no word ends there.
    const std::vector<Caso> casos = {
        {"hola ", 4, Palabra{0, 4}},
        {"dos palabras,", 12, Palabra{4, 8}},
        {"(casa", 5, Palabra{1, 4}},
        {"abc1", 4, std::nullopt},  // ends in a digit
        {"1ºx", 3, std::nullopt},   // joined to an ordinal
        {"www.ejemplo", 11, std::nullopt},
        {"ana@correo", 10, std::nullopt},
        {"hola  ", 5, std::nullopt},  // a second blank finishes no word
        {"", 0, std::nullopt},
    };
    for (const Caso& c : casos) EXPECT_EQ(PalabraTerminadaEn(c.texto, c.fin), c.palabra) << c.texto;
    EXPECT_TRUE(TerminaPalabra(' '));
    EXPECT_TRUE(TerminaPalabra('\r'));
    EXPECT_TRUE(TerminaPalabra(','));
    EXPECT_FALSE(TerminaPalabra('a'));
    // As a signed char this letter is negative, so a test for plain ASCII letters would take it
    // for a separator.
    EXPECT_FALSE(TerminaPalabra('\xF1'));  // ñ
    EXPECT_FALSE(TerminaPalabra('7'));
    // An apostrophe may still turn out to be inside a word such as "don't", so typing one does not
    // finish it.
    EXPECT_FALSE(TerminaPalabra('\''));
}

TEST(FraseDe, TheSentenceAroundTheWord) {
    const std::string texto = "Primera frase. La sgunda frase es esta! \r\nOtra linea";
    // The sentence starts after the earlier full stop and its blank, at 15, and keeps its own end
    // sign but not the blank before the break.
    EXPECT_EQ(FraseDe(texto, {18, 6}), "La sgunda frase es esta!");
    EXPECT_EQ(FraseDe(texto, {0, 7}), "Primera frase.");
    // A line break bounds a sentence as well, and the end of the text closes one that has no full
    // stop.
    EXPECT_EQ(FraseDe(texto, {47, 5}), "Otra linea");
}

}  // namespace
}  // namespace celdana::ortografia
