/*
 * Checks the path of a moving text from raw input to what is shown. OrdenarTexto turns line breaks
 * into blanks, bars or \xFF markers, and MarcarParrafos then settles those markers and lists
 * paragraph positions. The remaining tests take text directly: one walks it word by word,
 * comparing a walker that remembers its place with a search from the start, and others cut it into
 * braille lines and look up their length and speed. A slow literal version of the tidying serves
 * as a second opinion on OrdenarTexto.
 */
#include "core/moving_text/moving_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/ordenar_texto_literal.h"
#include "core/text/words_and_numbers.h"

namespace celdana {
namespace {

TEST(OrdenarTexto, DemonstrationTextGivesOneLineOfTwoHundredSixteen) {
    // The later figures hold only for this exact text, so a changed length stops the test here.
    ASSERT_EQ(TextoDemostracion.size(), 230u);
    std::string linea = OrdenarTexto(TextoDemostracion);
    // MarcarParrafos edits the line in place, so it has to run before the line is compared.
    const std::vector<int> parrafos = MarcarParrafos(linea);
    EXPECT_EQ(linea,
              "Texto demostraci\xF3n| Esta es la primera frase. La segunda, completa el primer p\xE1rrafo."
              "| Esta es la tercera frase. La cuarta, completa el segundo p\xE1rrafo."
              "| Esta es la quinta frase. La sexta, completa el tercer p\xE1rrafo.");
    EXPECT_EQ(linea.size(), 216u);
    // Bars that came from blank lines add no position. What is left is the start, 1, and the final
    // full stop, which is character 216 counting from 1.
    EXPECT_EQ(parrafos, (std::vector<int>{1, 216}));
}

TEST(OrdenarTexto, Steps) {
    struct Case {
        std::string texto, esperado;
        const char* nota;
    };
    // The order of the steps decides these results. Pairs of breaks become bars before single ones
    // become blanks, so three breaks give "|" and then " ". Blanks before a break go first of all,
    // which lets "a.  \r\n\r\nB" form a bar instead of a marker. Control characters at the end are
    // trimmed after the breaks are replaced, so "fin\r\n\t\x01" keeps the blank its break became.
    const std::vector<Case> cases = {
        {"", "", "empty"},
        {"a  \r\nb", "a b", "blanks before a break go"},
        {"a\r\n\r\nb", "a|b", "two breaks make a bar"},
        {"a\r\n\r\n\r\nb", "a| b", "three breaks: a bar and a blank"},
        {"a\r\n\r\n\r\n\r\nb", "a||b", "four breaks: two bars"},
        {"Uno.\r\nDos",
         "Uno.\xFF"
         "Dos",
         "sentence end at a line end keeps a marker"},
        {"Uno?\r\n  dos",
         "Uno?\xFF"
         "dos",
         "the blank after a marker goes"},
        {"a \t\r\nb", "a \t b", "only blanks before a break go"},
        {"   hola   mundo  ", "hola mundo ", "leading blanks go, a trailing one stays"},
        {"fin.\r\n", "fin.\xFF", "a final sentence end keeps its marker"},
        {"fin\r\n\t\x01", "fin ", "trailing control characters go, the break became a blank"},
        {"fin\r", "fin", "a lone CR at the end goes"},
        {"a.  \r\n\r\nB", "a.|B", "blanks before a blank line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(OrdenarTexto(c.texto), c.esperado);
        // The literal version is held to the same table, so the random comparison below does not
        // rest on an unchecked reference.
        EXPECT_EQ(OrdenarTextoLiteral(c.texto), c.esperado);
    }
}

TEST(OrdenarTexto, AgreesWithTheLiteralLoopsOnRandomTexts) {
    // A fixed seed gives the same 20000 texts on every run, so a failure can be repeated.
    std::mt19937 azar(1234);
    // Blanks, CR and LF are repeated to make them likelier, as the rules depend on runs of them.
    // The literal is split after \xFF because a hexadecimal escape goes on through every hex
    // digit, and the A would be read as part of it.
    const std::string letras =
        "ab .!?\r\n\r\n  \t|\xFF"
        "A\x01";
    for (int vuelta = 0; vuelta < 20000; ++vuelta) {
        std::string t(azar() % 24, ' ');
        for (char& c : t) c = letras[azar() % letras.size()];
        ASSERT_EQ(OrdenarTexto(t), OrdenarTextoLiteral(t)) << "text: " << testing::PrintToString(t);
    }
}

TEST(MarcarParrafos, SentenceEndsBeforeCapitalsStartParagraphs) {
    struct Case {
        std::string texto, esperado;
        std::vector<int> parrafos;
        const char* nota;
    };
    // Positions count from 1: the start, each full stop whose marker became a bar, and a full stop
    // that ends the text. In "Uno.|Dos.|\xC1rbol." those are 1, 4, 9 and 16. A marker before a
    // small letter, a digit or the end of the text stays \xFF and adds nothing.
    const std::vector<Case> cases = {
        {"", "", {}, "empty text"},
        {"Uno.\r\nDos.\r\n\xC1rbol.", "Uno.|Dos.|\xC1rbol.", {1, 4, 9, 16}, "capital letters, accented too"},
        {"Uno.\r\ndos.\r\n3 tres",
         "Uno.\xFF"
         "dos.\xFF"
         "3 tres",
         {1},
         "small letter and digit keep the marker"},
        {"Fin.\r\n", "Fin.\xFF", {1}, "a marker at the very end: nothing after it is read"},
        {"Fin.\r\nA", "Fin.|A", {1, 4}, "the capital is the last character"},
        {"A.", "A.", {1, 2}, "the last full stop"},
        {".", ".", {1}, "one character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nota);
        // Tidying has to come first, since it puts in the markers that MarcarParrafos looks for.
        std::string t = OrdenarTexto(c.texto);
        EXPECT_EQ(MarcarParrafos(t), c.parrafos);
        EXPECT_EQ(t, c.esperado);
    }
}

// The words a moving text passes, step by step, until its end.
std::vector<std::string> Pasos(const std::string& t) {
    std::vector<std::string> pasos;
    RecorridoDePalabras recorrido;
    // The limit ends the loop even if no step ever comes back empty; the texts below need far
    // fewer.
    for (int n = 0; n < 100; ++n) {
        const int p = recorrido.Posicion(n, t);
        // A fatal ASSERT cannot be used in a function that returns a value, so a mismatch is
        // recorded and the walk goes on.
        EXPECT_EQ(p, SaltarPalabras(n, 1, t)) << "step " << n;
        std::string w = PasoDePalabra(n, p, t);
        if (w.empty()) break;
        pasos.push_back(w);
    }
    return pasos;
}

TEST(PasoDePalabra, StepsWordByWordWithTheSignsAfterEach) {
    struct Case {
        std::string texto;
        std::vector<std::string> pasos;
        const char* nota;
    };
    // A step runs from one word to the start of the next, so signs and digits between them go with
    // the earlier word, and those before the first word are skipped. When the text ends in
    // something other than a letter, that last character is left out: "Bien." gives "Bien" and
    // "mundo 2000" gives "mundo 200", but "feliz" comes whole.
    const std::vector<Case> cases = {
        {"Hola mundo feliz", {"Hola ", "mundo ", "feliz"}, "the step after the last word is the end"},
        {"\xBFQu\xE9 tal? Bien.",
         {"Qu\xE9 ", "tal? ", "Bien"},
         "an opening question mark: the first step is the first word"},
        {"1. Hola mundo 2000",
         {"Hola ", "mundo 200"},
         "digits are no step of their own; the last character stays"},
        {"12 345 ,.;", {}, "no word letter: the end at once"},
        {"", {}, "empty text"},
        {"x", {"x"}, "one letter"},
        {"a b", {"a ", "b"}, "two short words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(Pasos(c.texto), c.pasos);
    }
}

TEST(RecorridoDePalabras, JumpsAndRestartsAgreeWithSaltarPalabras) {
    const std::string t = "uno, dos tres. Cuatro 5 cinco seis";
    RecorridoDePalabras r;
    // The order covers single steps, a jump ahead, a step back, a repeat and a restart. The text
    // has six words of letters, so 9 and 10 ask for places past the last one, and 3 then has to
    // recover.
    for (int n : {0, 1, 2, 3, 5, 4, 4, 0, 1, 2, 9, 10, 3})
        EXPECT_EQ(r.Posicion(n, t), SaltarPalabras(n, 1, t)) << n;
    const std::string otro = "otro texto distinto";
    // The walker is told to forget before it is asked about another text.
    r.Olvidar();
    EXPECT_EQ(r.Posicion(1, otro), SaltarPalabras(1, 1, otro));
}

TEST(ConstruirLineasBraille, BreaksAtBlanks) {
    struct Case {
        std::string texto;
        int caracteres;
        std::vector<std::string> lineas;
        const char* nota;
    };
    // The last word gets a line of its own even where it would fit: "cccc dddd" is 9 characters
    // and the limit is 10, yet it is split. A word longer than the line is cut at the limit, and
    // its remainder can share a line with what follows, as "nte y" does. 45 letters at 20 a line
    // give 20, 20 and 5.
    const std::vector<Case> cases = {
        {"Esta es la primera frase. La segunda, completa el primer p\xE1rrafo.",
         20,
         {"Esta es la primera", "frase. La segunda,", "completa el primer", "p\xE1rrafo."},
         "the example"},
        {"aaaa bbbb cccc dddd", 10, {"aaaa bbbb", "cccc", "dddd"}, "the last word alone"},
        {"palabralarguisima", 5, {"palab", "ralar", "guisi", "ma"}, "one long word is cut at the length"},
        {"ab palabralarguisima cd", 5, {"ab", "palab", "ralar", "guisi", "ma", "cd"}, "and the text goes on"},
        {"Ver anticonstitucionalmente y www.ejemplo.org/una/ruta/larga hoy",
         20,
         {"Ver", "anticonstitucionalme", "nte y", "www.ejemplo.org/una/", "ruta/larga", "hoy"},
         "a long word and a web address"},
        {"abcde fgh", 5, {"abcde", "fgh"}, "a word as long as the line"},
        {"abcdef ", 5, {"abcde", "f"}, "a final blank after a long word"},
        {"uno dos ", 20, {"uno", "dos"}, "a final blank is left out"},
        {"", 20, {}, "empty"},
        {" ", 20, {""}, "a blank"},
        {"a", 20, {"a"}, "one character"},
        {std::string(45, 'a') + " " + std::string(41, 'b') + " c",
         20,
         {std::string(20, 'a'), std::string(20, 'a'), "aaaaa", std::string(20, 'b'), std::string(20, 'b'),
          "b", "c"},
         "words of several lines each, one after the other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(ConstruirLineasBraille(c.texto, c.caracteres), c.lineas);
    }
}

TEST(ConfiguracionDeLineaBraille, FifteenChoices) {
    struct Case {
        int indice, caracteres, milisegundos;
    };
    // The index runs through five speeds for each of three lengths: 0 to 4 are 20 characters, 5 to
    // 9 are 40 and 10 to 14 are 80. Within each group the time falls from 1900 to 500, so 7 is the
    // third speed at 40.
    for (const Case& c : std::vector<Case>{{0, 20, 1900},
                                           {4, 20, 500},
                                           {5, 40, 1900},
                                           {7, 40, 1200},
                                           {9, 40, 500},
                                           {10, 80, 1900},
                                           {14, 80, 500}}) {
        SCOPED_TRACE(c.indice);
        EXPECT_EQ(ConfiguracionDeLineaBraille(c.indice).caracteresPorLinea, c.caracteres);
        EXPECT_EQ(ConfiguracionDeLineaBraille(c.indice).milisegundosPorPalabra, c.milisegundos);
    }
    // A line's time is its words times the time for each: 7 * 1200 = 8400 milliseconds.
    EXPECT_EQ(PalabrasDeLinea("uno dos tres cuatro cinco seis siete") * 1200, 8400);
}

}  // namespace
}  // namespace celdana
