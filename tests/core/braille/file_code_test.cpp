/*
 * Checks the conversion of braille file text to print, for single lines and for whole texts joined
 * into paragraphs. Tables of expected results are run through both the program's functions and the
 * literal reference, which ties the reference to known results. Random input is then converted by
 * both, and any difference fails the test. The random generators have fixed seeds, so a failure
 * can be repeated.
 */
#include "core/braille/file_code.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "reference/braille_literal.h"

namespace celdana {
namespace {

// Also used for whole texts, where linea holds several lines with their breaks.
struct Caso {
    std::string linea;
    std::string esperado;  // "" = left out
};

// Single lines, as a transcriber reads them.
TEST(LineaBrailleAANSI, Lines) {
    // A digit is read by its place. In #,d the lowered 1 before an upper 4 makes 1/4, and in #;a
    // the lowered 2 before a makes 2ª, while ; and + keep their meaning as signs outside a number.
    // Small roman numerals after one capital sign are raised whole when something stands before
    // them: "#ab {xi" gives 12 XI, but {xl alone on its line gives Xl. Two blanks are kept in
    // front of an indented capital, and other indentation is dropped.
    const std::vector<Caso> casos = {
        {"{ana y {pedro", "Ana y Pedro"},
        {"{l{a casa{ es", "LA CASA es"},
        {"cap/tulo {xxiv", "cap\xEDtulo XXIV"},
        {"{vaca", "Vaca"},
        {"{xl", "Xl"},
        {"#ab {xi", "12 XI"},
        {"#ab{xi", ""},
        {"#a.bcd personas", "1.234 personas"},
        {"a las #ab,ce", "a las 12,35"},
        {"#a.o", "1\xBA"},
        {"la #;a vez", "la 2\xAA vez"},
        {"#,d", "1/4"},
        {"#>", "0"},
        {"+qu$ bien+", "\xA1qu\xE9 bien!"},
        {"?c0mo?",
         "\xBF"
         "c\xF3mo?"},
        {"{8 and {7a",
         "\xDC and \xD1"
         "a"},
        {"{5", "5"},
        {"@\x82", "\xA3"},
        {"^c\x82", "\xA2"},
        {"::::::::", ""},
        {"#abc", ""},
        {"a cada idea", ""},
        {"  ella come", "ella come"},
        {"  {mar/a come",
         "  Mar\xED"
         "a come"},
        {"  {fin", ""},
        {"el 2uno| y", "el (uno) y"},
        // Everything in a capital passage in capitals: the signs of the
        // accented vowels, ñ, ü and ç too; a number keeps its digits.
        {"{c{anci0n{ es", "CANCI\xD3N es"},
        {"{a{7o{ es", "A\xD1O es"},
        {"{p{ing8ino{ y {c{a&a{ y",
         "PING\xDCINO y CA\xC7"
         "A y"},
        {"{l{os (rboles{ son", "LOS \xC1RBOLES son"},
        {"{c{ap/tulo #b{ y", "CAP\xCDTULO 2 y"},
        {"{a{b_&c{ d", "AB&C d"},
        // A lone word on an indented line is left out, accented capitals or not.
        {"  {c{anci0n{", ""},
        // Lowered digits that are also punctuation signs, inside a number.
        {"la #+a vez", "la 6\xAA vez"},
        {"#<o", "8\xBA"},
        {"#?a", "5\xAA"},
        {"+hola+", "\xA1hola!"},
        {"#a+", "1!"},
        // Signs of several characters, and the first-occurrence rule.
        {"%s y %> y _& y _,", "$ y % y & y /"},
        {"{&a &",
         "\xC7"
         "a \xE7"},
        {"%>s %s", "%s |s"},
        // Page furniture.
        {"\xA6x", ""},
        {"x----x", ""},
        {"     tres", "tres"},
        {"   {tres", ""},
        {"   {tres casas", "  Tres casas"},
        {"uno   dos", "uno dos"},
        {"{/ndice", "\xCDndice"},
        {"  \xC1\xC9", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(LineaBrailleAANSI(c.linea), c.esperado);
        // If only this line fails, the reference has departed from the expected results, and the
        // random comparisons below would measure against the wrong rules.
        EXPECT_EQ(literal::Linea(c.linea), c.esperado);
    }
}

TEST(BrailleAANSI, JoinsLinesIntoParagraphs) {
    // A line ending in a full stop gets a line break, other lines a blank, which is why results
    // end in one. A hyphen joins the halves of a word, man- and zana, but after a full stop it
    // stays, as in "fin.-". An empty line alone does not part paragraphs: "sin sangría" runs on
    // after "hola", and only the indented line starts anew. From the line with the index heading
    // on, nothing is written, so "m(s" is missing from the result.
    const std::vector<Caso> casos = {
        {"  {el ni7o come una man-\r\nzana. {luego\r\nse va a casa.\r\n\r\n  {otro p(rrafo",
         "  El ni\xF1o come una manzana. Luego se va a casa.\r\n\r\n  Otro p\xE1rrafo "},
        {"hola\r\n\r\nsin sangr/a\r\n\r\n  {con sangr/a",
         "hola sin sangr\xED"
         "a\r\n  Con sangr\xED"
         "a "},
        {"una l/nea sin punto\r\notra.\r\nfin.-\r\nx", "una l\xEDnea sin punto otra.\r\nfin.-\r\nx "},
        {"  {un texto\r\n  {fin del volumen\r\n  {/ndice\r\nm(s", "  Un texto\r\n  Fin del volumen "},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(BrailleAANSI(c.linea), c.esperado);
        EXPECT_EQ(literal::Texto(c.linea), c.esperado);
    }
}

}  // namespace
}  // namespace celdana

namespace celdana {
namespace {

// Random lines and texts over the signs that matter, compared with the rules
// written as literal in-place edits.
std::string Azar(std::mt19937& azar, std::size_t largo) {
    // Whole signs and sign groups are drawn instead of single random bytes, so that capital
    // passages, numbers and signs of several characters turn up often. CR and LF are among them,
    // which puts line breaks inside the input as well.
    static const std::vector<std::string> piezas = {
        "{",    "#",    " ",    "  ", "   ", "a", "b",  "j",  "x",  "v",   "i",    "o",  ".", ",",
        ";",    "<",    "?",    "+",  "%",   "s", ">",  "&",  "_",  "@",   "\x82", "^c", "(", "$",
        "/",    "0",    ")",    "2",  "|",   "7", "8",  "9",  "{x", "{l{", "#a",   "-",  ":", "\xA0",
        "\xA3", "\xCC", "\xE1", "A",  "c",   "n", "\r", "\n", "{8", "%>s", "_&",   "=",  "*"};
    // Pieces are added whole, so the result can be up to two characters longer than asked for, the
    // longest pieces having three. A length of 0 gives an empty string.
    std::string s;
    while (s.size() < largo) s += piezas[azar() % piezas.size()];
    return s;
}

TEST(LineaBrailleAANSI, SameAsTheLiteralRules) {
    // The seed is fixed; changing it, the pieces or the order of the draws gives a different set
    // of lines.
    std::mt19937 azar(3);
    for (int n = 0; n < 20000; ++n) {
        const std::string linea = Azar(azar, azar() % 24);
        SCOPED_TRACE(linea);
        // The assertion stops at the first difference, with the line shown by the trace, instead
        // of reporting thousands.
        ASSERT_EQ(LineaBrailleAANSI(linea), literal::Linea(linea));
    }
}

TEST(BrailleAANSI, SameAsTheLiteralSteps) {
    std::mt19937 azar(5);
    // Lines that the joining rules treat differently: a broken word, a full stop, an indented
    // start, the end of a volume and the index heading. Random signs alone would hardly ever form
    // them.
    const std::vector<std::string> lineas = {"  {el ni7o come una man-",
                                             "zana. {luego",
                                             "se va a casa.",
                                             "",
                                             "  {otro p(rrafo",
                                             "fin.-",
                                             "x   y",
                                             "  {fin del volumen",
                                             "  {/ndice",
                                             "{bibliogr[fic[",
                                             "a[b]",
                                             "   ",
                                             "#ab",
                                             "  {la {casa"};
    for (int n = 0; n < 5000; ++n) {
        std::string texto;
        // From 0 to 7 lines, so the empty text is covered too.
        const int cuantas = static_cast<int>(azar() % 8);
        for (int k = 0; k < cuantas; ++k) {
            // About one line in three is random, the others come from the list.
            texto += azar() % 3 == 0 ? Azar(azar, azar() % 12) : lineas[azar() % lineas.size()];
            // About one break in five is a bare LF, to compare how both sides split such lines.
            texto += azar() % 5 == 0 ? "\n" : "\r\n";
        }
        SCOPED_TRACE(texto);
        ASSERT_EQ(BrailleAANSI(texto), literal::Texto(texto));
    }
}

}  // namespace
}  // namespace celdana
