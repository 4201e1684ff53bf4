/*
 * Checks how words placed on PDF pages become paragraphs, table rows and lists again, on pages
 * laid out here by hand. A line is given as text with a position; Linea cuts it into words with
 * boxes, Pagina gathers the lines on a page of 600 by 800, and Texto hands the pages to
 * TextoDePaginas. The first test takes single pages through a table of cases, the other two need
 * several pages to show what repeats and in which order they come out. Heights grow downwards, so
 * a larger baseline is further down the page.
 */
#include "core/documents/pdf_text.h"

#include <gtest/gtest.h>

#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

// A line of a page: its text (UTF-8, words split at blanks, a "|" parting
// cells far apart), where it starts, its baseline, its font size and block.
struct L {
    // Cases fill these fields by position, so their order matters: {"Capítulo uno", 72, 80, 0, 16}
    // is block 0 at size 16. The size comes last because few cases set it.
    std::string texto;
    double x = 72;
    double base = 0;
    int bloque = 0;
    double tamano = 10;
};

// Words of a fixed width per character: half the font size.
LineaPdf Linea(const L& l) {
    LineaPdf r;
    r.bloque = l.bloque;
    double x = l.x;
    std::string palabra;
    // Ends the word gathered so far and moves x past it and the gap that follows. With no word
    // pending it does nothing, so two separators in a row do not widen the gap.
    auto cerrar = [&](double hueco) {
        if (palabra.empty()) return;
        std::size_t letras = 0;
        // Counts characters and not bytes by skipping the UTF-8 continuation bytes (10xxxxxx):
        // "abrió" has six bytes but five letters, 25 points wide at size 10.
        for (unsigned char c : palabra) letras += (c & 0xC0) != 0x80;
        const double ancho = static_cast<double>(letras) * l.tamano * 0.5;
        // The box reaches one font size above the baseline and a quarter below it: from 90 to
        // 102.5 for baseline 100 at size 10.
        r.palabras.push_back(
            {palabra, x, l.base - l.tamano, x + ancho, l.base + l.tamano * 0.25, l.tamano, true});
        x += ancho + hueco;
        palabra.clear();
    };
    // At size 10 a blank leaves 3 points and a "|" leaves 40. "Mes|Préstamos" from 72 puts "Mes"
    // at 72 to 87 and the next cell at 127.
    for (char c : l.texto) {
        if (c == ' ')
            cerrar(l.tamano * 0.3);
        else if (c == '|')
            cerrar(l.tamano * 4);
        else
            palabra += c;
    }
    // No separator follows the last word, which would be lost without this call.
    cerrar(0);
    return r;
}

PaginaPdf Pagina(const std::vector<L>& lineas) {
    PaginaPdf p;
    p.ancho = 600;
    p.alto = 800;
    for (const L& l : lineas) p.lineas.push_back(Linea(l));
    return p;
}

// Keeps the text alone; checks of the counts and of the empty pages call TextoDePaginas
// themselves.
std::string Texto(const std::vector<PaginaPdf>& paginas) { return TextoDePaginas(paginas).texto; }

// Lines of a paragraph, 50 characters wide at most (250 points at size 10).
TEST(TextoDePaginas, Paragraphs) {
    struct Caso {
        const char* nota;
        std::vector<L> lineas;
        std::string esperado;
    };
    const std::vector<Caso> casos = {
        {"lines of one block joined",
         {{"La biblioteca abrió sus puertas en otoño con una", 72, 100}, {"colección de libros.", 72, 112}},
         "La biblioteca abrió sus puertas en otoño con una colección de libros.\r\n"_cp1252},
        {"a line ended short starts a paragraph",
         {{"Primera frase corta.", 72, 100},
          {"Segunda frase que llega hasta el borde derecho de", 72, 112},
          {"la columna y sigue.", 72, 124}},
         "Primera frase corta.\r\nSegunda frase que llega hasta el borde derecho de la columna y sigue.\r\n"},
        {"a word broken by a hyphen mended",
         {{"Los voluntarios revisaron cada estantería y anota-", 72, 100}, {"ron los títulos.", 72, 112}},
         "Los voluntarios revisaron cada estantería y anotaron los títulos.\r\n"_cp1252},
        {"a hyphen before a capital kept",
         {{"La relación entre los dos países fue hispano-", 72, 100}, {"Francesa en aquel siglo.", 72, 112}},
         "La relación entre los dos países fue hispano-Francesa en aquel siglo.\r\n"_cp1252},
        // In Latin Extended-A the capitals are the odd code points from
        // U+0139 to U+0148 and from U+0179 to U+017E, the even ones elsewhere.
        {"a hyphen before a lower-case ž mended",
         {{"La relación entre los dos países fue hispano-", 72, 100}, {"žrancesa en aquel siglo.", 72, 112}},
         "La relación entre los dos países fue hispanožrancesa en aquel siglo.\r\n"_cp1252},
        {"a hyphen before a capital Ž kept",
         {{"La relación entre los dos países fue hispano-", 72, 100}, {"Žrancesa en aquel siglo.", 72, 112}},
         "La relación entre los dos países fue hispano-Žrancesa en aquel siglo.\r\n"_cp1252},
        {"a larger font is a heading",
         {{"Capítulo uno", 72, 80, 0, 16},
          {"El texto del capítulo, que llena la línea entera", 72, 100},
          {"de la columna.", 72, 112}},
         "Capítulo uno\r\nEl texto del capítulo, que llena la línea entera de la columna.\r\n"_cp1252},
        {"an indented first line starts a paragraph",
         {{"Un párrafo que llena toda la línea de la columna y", 72, 100},
          {"termina aquí, en la otra línea de la misma columna.", 72, 112},
          {"Otro párrafo sangrado que llena toda la línea y", 92, 124},
          {"acaba.", 72, 136}},
         "Un párrafo que llena toda la línea de la columna y termina aquí, en la otra línea de la misma "
         "columna.\r\n"
         "Otro párrafo sangrado que llena toda la línea y acaba.\r\n"_cp1252},
        {"a wider gap between lines starts a paragraph",
         {{"Un párrafo que llena toda la línea de la columna y", 72, 100},
          {"termina aquí, en la otra línea de la misma columna", 72, 112},
          {"otro párrafo tras un espacio en blanco mayor.", 72, 130}},
         "Un párrafo que llena toda la línea de la columna y termina aquí, en la otra línea de la misma "
         "columna\r\n"
         "otro párrafo tras un espacio en blanco mayor.\r\n"_cp1252},
        {"list marks kept, a mark apart joins its item",
         {{"Lo que se compró:", 72, 100, 0},
          {"•", 80, 112, 1},
          {"Libros en braille", 100, 112, 2},
          {"1. Catalogar los libros", 80, 124, 3},
          {"- Abrir los sábados", 80, 136, 4}},
         "Lo que se compró:\r\n• Libros en braille\r\n1. Catalogar los libros\r\n- Abrir los sábados\r\n"_cp1252},
        {"a private bullet of the Symbol font and ligatures",
         {{"\xEF\x82\xB7|Los \xEF\xAC\x81nes de la o\xEF\xAC\x81"
           "cina y la \xEF\xAC\x82or",
           80, 100}},
         "\x95 Los fines de la oficina y la flor\r\n"},
        {"a table of blocks side by side, by rows",
         {{"Mes", 72, 100, 1},
          {"Préstamos", 200, 100, 2},
          {"Lectores", 320, 100, 3},
          {"Enero", 72, 112, 4},
          {"120", 200, 112, 5},
          {"45", 320, 112, 6},
          {"Fin del informe.", 72, 130, 7}},
         "Mes\tPréstamos\tLectores\r\nEnero\t120\t45\r\nFin del informe.\r\n"_cp1252},
        {"cells far apart on one line",
         {{"Mes|Préstamos|Lectores", 72, 100}, {"Enero|120|45", 72, 112}},
         "Mes\tPréstamos\tLectores\r\nEnero\t120\t45\r\n"_cp1252},
        {"a paragraph going on in the next column",
         {{"El primer párrafo llega al final de la columna y", 72, 100, 1},
          {"sigue en la segunda columna hasta su punto.", 330, 100, 2}},
         "El primer párrafo llega al final de la columna y sigue en la segunda columna hasta su punto.\r\n"_cp1252},
        {"a new block in capitals is a new paragraph",
         {{"El primer párrafo llega al final de la columna y", 72, 100, 1},
          {"Otro párrafo empieza en la segunda columna.", 330, 100, 2}},
         "El primer párrafo llega al final de la columna y\r\nOtro párrafo empieza en la segunda columna.\r\n"_cp1252},
        {"characters outside Windows-1252 counted",
         {{"Flecha \xE2\x86\x92 y alfa \xCE\xB1", 72, 100}},
         "Flecha ? y alfa ?\r\n"},
    };
    for (const Caso& c : casos) {
        // Adds the case's note to a failure message, which would otherwise not tell which entry of
        // the table failed.
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(Texto({Pagina(c.lineas)}), c.esperado);
    }
    // The arrow and the alpha are counted one by one, which the "?" in the text alone would not
    // prove.
    EXPECT_EQ(TextoDePaginas({Pagina({{"Flecha \xE2\x86\x92 y alfa \xCE\xB1", 72, 100}})}).sinForma, 2u);
}

// A line that comes back at the same place near the top or the bottom of
// most pages is a running head or foot, page numbers included; the same
// text in the body, or on a single page, stays.
TEST(TextoDePaginas, RunningHeadsAndFootsLeftOut) {
    // The same words stand at 40, near the top, and at 400, in the middle, so position and not
    // text alone decides. The foot differs from page to page by its number.
    auto pagina = [](int n, const std::string& cuerpo) {
        return Pagina({{"Informe anual", 72, 40, 0},
                       {cuerpo, 72, 300, 1},
                       {"Informe anual", 72, 400, 2},
                       {"Página " + std::to_string(n), 72, 780, 3}});
    };
    const std::string tres = Texto({pagina(1, "Uno."), pagina(2, "Dos."), pagina(3, "Tres.")});
    // The heads at 40 are gone and those at 400 stay. The feet go too, so "Página 1" and "Página
    // 2" must count as the same line despite their digits.
    EXPECT_EQ(tres, "Uno.\r\nInforme anual\r\nDos.\r\nInforme anual\r\nTres.\r\nInforme anual\r\n");
    // On one page of three only: kept.
    const std::string una = Texto(
        {Pagina({{"Nota al pie", 72, 780, 0}}), Pagina({{"Dos.", 72, 300}}), Pagina({{"Tres.", 72, 300}})});
    // One page in three is not enough for a line to count as repeated, even at the height of a
    // foot.
    EXPECT_EQ(una, "Nota al pie\r\nDos.\r\nTres.\r\n");
    // A one-page document keeps its head.
    EXPECT_EQ(Texto({pagina(1, "Uno.")}), "Informe anual\r\nUno.\r\nInforme anual\r\nPágina 1\r\n"_cp1252);
}

// A paragraph broken by the page goes on; footnotes stay with their page.
TEST(TextoDePaginas, PagesInOrder) {
    // The footnote, smaller and in its own block, stands between the two halves of the sentence
    // because the lines of a page come out before those of the next. The empty page in the middle
    // adds no line.
    const std::string t = Texto({
        Pagina({{"El párrafo que empieza en una página y llega al", 72, 700, 0},
                {"1. Una nota al pie de la primera página.", 72, 760, 1, 8}}),
        Pagina({}),
        Pagina({{"final de la columna, sigue en la otra página.", 72, 100, 0}}),
    });
    EXPECT_EQ(
        t,
        "El párrafo que empieza en una página y llega al\r\n1. Una nota al pie de la primera página.\r\n"
        "final de la columna, sigue en la otra página.\r\n"_cp1252);
    // Pages are counted from 1: the second and third have no words and are reported as 2 and 3.
    EXPECT_EQ(TextoDePaginas({Pagina({{"a", 72, 100}}), Pagina({}), Pagina({})}).paginasSinTexto,
              (std::vector<int>{2, 3}));
    // A document without pages gives an empty text, not an empty line.
    EXPECT_EQ(TextoDePaginas({}).texto, "");
}

}  // namespace
}  // namespace celdana
