/*
 * Checks the conversion of braille file text to print against fixed tables, first line by line and
 * then for whole texts whose lines are joined into paragraphs. The line cases cover capitals,
 * numbers, signs and the page furniture that is left out; the text cases cover what stands between
 * the lines that remain.
 */
#include "core/braille/file_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace celdana {
namespace {

struct Caso {
    std::string linea;
    std::string esperado;  // "" = left out
};

// Single lines, as a transcriber reads them.
TEST(LineaBrailleAANSI, Lines) {
    // A capital sign before and after the first letter opens a passage in capitals, and the next
    // sign closes it: "{l{a casa{ es" gives LA CASA es. The cell + is ¡ before a word and ! after
    // it, and ? opens and closes a question in the same way. A single word on an indented line is
    // left out, but with a second word the line stays: "   {tres" goes, "   {tres casas" is kept.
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
        {"?c0mo?", "\xBF" "c\xF3mo?"},
        {"{8 and {7a", "\xDC and \xD1" "a"},
        {"{5", "5"},
        {"@\x82", "\xA3"},
        {"^c\x82", "\xA2"},
        {"::::::::", ""},
        {"#abc", ""},
        {"a cada idea", ""},
        {"  ella come", "ella come"},
        {"  {mar/a come", "  Mar\xED" "a come"},
        {"  {fin", ""},
        {"el 2uno| y", "el (uno) y"},
        // Lowered digits that are also punctuation signs, inside a number.
        {"la #+a vez", "la 6\xAA vez"},
        {"#<o", "8\xBA"},
        {"#?a", "5\xAA"},
        {"+hola+", "\xA1hola!"},
        {"#a+", "1!"},
        // Signs of several characters, and the first-occurrence rule.
        {"%s y %> y _& y _,", "$ y % y & y /"},
        {"{&a &", "\xC7" "a \xE7"},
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
    }
}

TEST(BrailleAANSI, JoinsLinesIntoParagraphs) {
    // The breaks in the results come from the text and not from the input lines: "otra." ends its
    // line because of the full stop, while "punto" before it is followed by a blank.
    const std::vector<Caso> casos = {
        {"  {el ni7o come una man-\r\nzana. {luego\r\nse va a casa.\r\n\r\n  {otro p(rrafo",
         "  El ni\xF1o come una manzana. Luego se va a casa.\r\n\r\n  Otro p\xE1rrafo "},
        {"hola\r\n\r\nsin sangr/a\r\n\r\n  {con sangr/a", "hola sin sangr\xED" "a\r\n  Con sangr\xED" "a "},
        {"una l/nea sin punto\r\notra.\r\nfin.-\r\nx", "una l\xEDnea sin punto otra.\r\nfin.-\r\nx "},
        {"  {un texto\r\n  {fin del volumen\r\n  {/ndice\r\nm(s", "  Un texto\r\n  Fin del volumen "},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        // The results are compared whole, so the blank after a last line without a full stop
        // counts too.
        EXPECT_EQ(BrailleAANSI(c.linea), c.esperado);
    }
}

}  // namespace
}  // namespace celdana
