#include "core/braille/brf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/cp1252_literal.h"

namespace celdana::braille {
namespace {

std::string Brf(const std::string& texto, PaginaBraille formato = {}) {
    return EscribirPaginas(PaginarEnBraille(texto, formato), CodigoDeCeldas::Brf);
}

TEST(BrfCells, TheNorthAmericanTableBothWays) {
    for (unsigned char m = 0; m < 64; ++m) EXPECT_EQ(PuntosDeBrf(CeldaEnBrf(m)), m) << int{m};
    EXPECT_EQ(CeldaEnBrf(0), ' ');
    EXPECT_EQ(CeldaEnBrf(0x01), 'A');
    EXPECT_EQ(CeldaEnBrf(0x3F), '=');
    EXPECT_EQ(CeldaEnBrf(0x38), '_');  // dots 4-5-6
    // Lower-case forms read as their capitals, other bytes are no cells.
    EXPECT_EQ(PuntosDeBrf('a'), PuntosDeBrf('A'));
    EXPECT_EQ(PuntosDeBrf('{'), PuntosDeBrf('['));
    EXPECT_EQ(PuntosDeBrf('~'), PuntosDeBrf('^'));
    for (char c : {'\t', '\r', '\f', '\x7F', '\x80', '\xE1'}) EXPECT_EQ(PuntosDeBrf(c), kNoEsCelda) << int{c};
}

struct Transcripcion {
    const char* texto;
    const char* brf;  // the paragraph's one line, after its indentation
    int sinSigno;
};

// One paragraph on a wide page: Spanish grade-1 braille as liblouis' es-g1
// writes it, and the signs it has none for.
TEST(BrfWriting, Signs) {
    const std::vector<Transcripcion> casos = {
        {"Canción de prueba, año 2008."_cp1252, ".CANCI+N DE PRUEBA1 A]O #BJJH'", 0},
        {"ESTO ES y Pedro, MiXto, A"_cp1252, "..ESTO ..ES Y .PEDRO1 .MI.XTO1 .A", 0},
        {"ÁRBOL Árbol Ñu ü Ü PINGÜINO"_cp1252, "..(RBOL .(RBOL .]U \\ .\\ ..PING\\INO", 0},
        {"¿Qué? ¡Hola! «cita» (sí)"_cp1252, "5.QU!5 6.HOLA6 8CITA8 <S/>", 0},
        {"3,14 y 1.234; 1º 21ª 1/4"_cp1252, "#C1#AD Y #A'#BCD2 #1O #21A #A,1#D", 0},
        {"$5 50% a&b x=3 5*3 a<b a|b a>b a_b a@b"_cp1252, "_S#E #EJ_0 A,&B X7#C #E9#C A[B A_B A0B A,B A\"B",
         0},
        {"€20 … — “x” ‘y’ ÷"_cp1252, "_E#BJ ''' -- 8X8 @Y@ 4", 0},
        {"  blancos\t  de   más  "_cp1252, "BLANCOS DE M(S", 0},
        {"~ # { à ß"_cp1252, "= = = = =", 5},
    };
    for (const Transcripcion& c : casos) {
        const TextoPaginado t = PaginarEnBraille(c.texto, {200, 25});
        EXPECT_EQ(EscribirPaginas(t, CodigoDeCeldas::Brf), std::string("  ") + c.brf + "\r\n\f") << c.texto;
        EXPECT_EQ(t.sinSigno, c.sinSigno) << c.texto;
    }
}

struct Maqueta {
    const char* texto;
    PaginaBraille formato;
    const char* brf;
};

TEST(BrfWriting, Layout) {
    const std::vector<Maqueta> casos = {
        {"", {10, 3}, ""},
        // Words fill lines of at most ten cells; the first is indented.
        {"uno dos tres cuatro cinco", {10, 25}, "  UNO DOS\r\nTRES\r\nCUATRO\r\nCINCO\r\n\f"},
        {"abcdefgh abcdefghij", {10, 25}, "  ABCDEFGH\r\nABCDEFGHIJ\r\n\f"},
        // A word longer than a line is broken with hyphens; a point does not
        // end a piece (the reader would keep the break).
        {"ab abcdefghijklmnopqrstu", {10, 25}, "  AB\r\nABCDEFGHI-\r\nJKLMNOPQR-\r\nSTU\r\n\f"},
        {"abcdefghijkl", {10, 25}, "  ABCDEFG-\r\nHIJKL\r\n\f"},
        {"abcdef.ghij", {10, 25}, "  ABCDEF-\r\n'GHIJ\r\n\f"},
        // Pages of three lines, each ended by a form feed.
        {"a\r\nb\r\nc\r\nd", {10, 3}, "  A\r\n  B\r\n  C\r\n\f  D\r\n\f"},
        // An empty line that would end a page starts the next one.
        {"a\r\nb\r\n\r\nc", {10, 3}, "  A\r\n  B\r\n\f\r\n  C\r\n\f"},
        {"a\r\n\r\nb", {10, 3}, "  A\r\n\r\n  B\r\n\f"},
        // Sizes too small to lay out are raised to five cells and one line.
        {"abcdefg", {1, 0}, "  AB-\r\n\fCDEFG\r\n\f"},
    };
    for (const Maqueta& c : casos) EXPECT_EQ(Brf(c.texto, c.formato), c.brf) << c.texto;
}

TEST(BrfWriting, EmbosserCode) {
    const TextoPaginado t = PaginarEnBraille("Año 1º, ¡sí! ü"_cp1252, {40, 25});
    EXPECT_EQ(EscribirPaginas(t, CodigoDeCeldas::Embosser), "  {a7o #,o, +s/+ \xFC\r\n\f");
}

struct Lectura {
    std::string brf;
    std::string texto;
};

TEST(BrfReading, Layout) {
    const std::vector<Lectura> casos = {
        {"", ""},
        // Without indentation or pages, every line is a paragraph (as
        // liblouis writes a text line by line); lower case reads the same.
        {".HOLA1 .ANA'\r\n.ADI+S\r\nno es\n", "Hola, Ana.\r\nAdiós\r\nno es"_cp1252},
        // Laid out: lines run on, an indented or empty line starts a
        // paragraph, a hyphen joins a word, not after a point or blank.
        {"  .UNA L/NEA\r\nQUE SIGUE Y PA-\r\nLABRA'\r\n  .OTRO -\r\nY '-\r\nA\r\n\r\n  .FIN'\r\n",
         "Una línea que sigue y palabra.\r\nOtro - y .- a\r\n\r\nFin."_cp1252},
        // Pages: the form feeds, the trailing blank lines of a page and its
        // page numbers (three blanks before them, on its first or last line)
        // go; the paragraph runs on across the page break.
        {"  .UNA    #A\r\nDOS\r\n\r\n\fTRES\r\nCUATRO  #C\r\n               #B\r\n\f   #C\r\nCINCO #D\f",
         "Una dos tres cuatro 3 cinco 4"},
        // A number indented as a paragraph stays.
        {"  #AB\r\n  #CD\r\n", "12\r\n34"},
        // Bytes of no cell go; a tab is a blank.
        {"A\tB\x80\xE1"
         "C\r\n",
         "a bc"},
    };
    for (const Lectura& c : casos) EXPECT_EQ(BrfAANSI(c.brf), c.texto) << c.brf;
}

TEST(BrfReading, Signs) {
    const std::vector<Lectura> casos = {
        {".CANCI+N DE PRUEBA1 A]O #BJJH'", "Canción de prueba, año 2008."_cp1252},
        // Words in capitals after two capital signs, roman numerals among
        // them; one capital sign raises one letter, even before vi.
        {"..ESTO ..(RBOL ..A]O ..PING\\INO .PEDRO ..XIV .VI A .(NGEL",
         "ESTO ÁRBOL AÑO PINGÜINO Pedro XIV Vi a Ángel"_cp1252},
        {"5.QU!5 6.HOLA6 8CITA8 <S/>", "¿Qué? ¡Hola! \"cita\" (sí)"_cp1252},
        {"#C1#AD Y #A'#BCD2 #1O #21A #A,1#D #1D", "3,14 y 1.234; 1º 21ª 1/4 1/4"_cp1252},
        {"_S#E Y _S#F #EJ_0 A,&B X7#C #E9#C A[B A_B A0B", "$5 y $6 50% a&b x=3 5*3 a<b a|b a>b"},
        {"_E#BJ _E @Y@ 4 = ;", "€20 € 'y' ÷ \\ \\"_cp1252},
        {".* ..%: .? $", "Â ÎÛ Ô ë"_cp1252},
    };
    for (const Lectura& c : casos) EXPECT_EQ(BrfAANSI(c.brf), c.texto) << c.brf;
}

// Whatever Celdana writes it reads back, on pages of any size.
TEST(BrfReading, ReadsBackWhatItWrites) {
    const std::string texto =
        "Capítulo XIV. EL PINGÜINO Y EL ÑANDÚ\r\n"
        "\r\n"
        "El niño, ¿qué dijo? ¡Hola, Ángel! \"Ven\" (mañana) a las 12,30 o el día 1º; "
        "cuesta $5, un 50% más: 1.234 € y 3*4 > 10 por la vía supercalifragilísticoespialidoso.\r\n"
        "¿Vienes?\r\n"
        "Úrsula, Óscar e Íñigo leen la 2ª parte del libro 19º de Economía."_cp1252;
    for (int celdas : {12, 20, 32, 40}) {
        for (int lineas : {2, 5, 25}) {
            const std::string brf = Brf(texto, {celdas, lineas});
            EXPECT_EQ(BrfAANSI(brf), texto) << celdas << "x" << lineas << "\n" << brf;
        }
    }
}

}  // namespace
}  // namespace celdana::braille
