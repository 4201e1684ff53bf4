// Strings hold Windows-1252 bytes, written as escapes: \xF1 ñ, \xE1 á,
// \xE9 é, \xC9 É, \xBA º, \xAA ª, \xA1 ¡, \xBF ¿, \xED í.
#include "core/braille/embosser_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace celdana::braille {
namespace {

TEST(EmbosserCode, SetUpCommandsByteForByte) {
    // Each command is ESC, '!', two letters, a value if it has one, and CR LF. The array has no
    // closing zero, so the comparison below must give its length.
    const unsigned char esperado[120] = {
        0x1B, '!',  'E',  'S',  '1',  0x0D, 0x0A, 0x1B, '!',  'M',  'S',  '1',  0x0D, 0x0A, 0x1B,
        '!',  'A',  'S',  0x0D, 0x0A, 0x1B, '!',  'P',  'S',  '1',  0x0D, 0x0A, 0x1B, '!',  'D',
        'T',  '6',  0x0D, 0x0A, 0x1B, '!',  'L',  'M',  '1',  0x0D, 0x0A, 0x1B, '!',  'V',  'S',
        '1',  0x0D, 0x0A, 0x1B, '!',  'S',  'L',  '1',  0x0D, 0x0A, 0x1B, '!',  'P',  'L',  '1',
        0x0D, 0x0A, 0x1B, '!',  'L',  'P',  '2',  '5',  0x0D, 0x0A, 0x1B, '!',  'C',  'L',  '3',
        '3',  0x0D, 0x0A, 0x1B, '!',  'C',  'T',  '0',  0x0D, 0x0A, 0x1B, '!',  'N',  'I',  '1',
        0x0D, 0x0A, 0x1B, '!',  'C',  'S',  '3',  0x0D, 0x0A, 0x1B, '!',  'F',  'F',  '1',  0x0D,
        0x0A, 0x1B, '!',  'X',  'O',  '1',  0x0D, 0x0A, 0x1B, '!',  'J',  'B',  '0',  0x0D, 0x0A,
    };
    // With the size asserted first, a missing or extra byte is reported as a length before the
    // contents are compared.
    ASSERT_EQ(InicioThiel.size(), 120u);
    EXPECT_EQ(InicioThiel, std::string_view(reinterpret_cast<const char*>(esperado), 120));
}

TEST(EmbosserCode, Transcription) {
    struct Case {
        std::string text;
        std::string braille;
    };
    // A number is written with upper digits, but wholly with lowered ones before º or ª: 21 gives
    // #ba on its own and #;,a with ª. A decimal comma is followed by a new number sign, so 12,5 is
    // #ab,#e. Each capital takes its own sign, and accented capitals share the cell of the small
    // letter. Of four line breaks in a row three are kept, at the start and the end of the text
    // too.
    const std::vector<Case> cases = {
        {"A\xF1o 2008", "{a7o #bjjh"},
        {"1\xBA", "#,o"},
        {"21\xAA", "#;,a"},
        {"1234567890\xBA", "#,;:*?+=<}>o"},
        {"1234567890", "#abcdefghij"},
        {"\xA1Hola!", "+{hola+"},
        {"\xBFQu\xE9?", "?{qu$?"},
        {"12,5", "#ab,#e"},
        {"\xC9L", "${l"},
        {"\xE1\xE9\xED\xF3\xFA", "($/0)"},
        {"\xC1\xC9\xCD\xD3\xDA", "($/0)"},
        {"\xD1", "{7"},
        {"ABCXYZ", "{a{b{c{x{y{z"},
        {"(3)", "2#c|"},
        {"\"a/b\"",
         "<a\xED"
         "b<"},
        {"3A", "#c{a"},  // a capital after a number keeps its sign
        {"\xBA\xAA \xFC.,;:?-", "\xBA\xAA \xFC.,;:?-"},
        {"x\r\n\r\n\r\n\r\n\r\n\r\n\r\ny", "x\r\n\r\n\r\ny"},
        {"x\r\n\r\n\r\ny", "x\r\n\r\n\r\ny"},
        {"\r\n\r\n\r\n\r\na\r\n\r\n\r\n\r\n", "\r\n\r\n\r\na\r\n\r\n\r\n"},
        {"\r\r\n\n\r\n\r\n\r\n", "\r\r\n\n\r\n\r\n\r\n"},  // a lone CR ends the run
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextoABraille(c.text), c.braille);
    }
}

// The last line gets a line break if it has none, and no second one if it has; an empty text stays
// empty. In the last case four leading blanks become two, inner runs become one blank, trailing
// blanks go and a line of blanks becomes an empty line.
TEST(EmbosserCode, JobTextFromTheDocumentLines) {
    EXPECT_EQ(TextoDelTrabajo(""), "");
    EXPECT_EQ(TextoDelTrabajo("a"), "a\r\n");
    EXPECT_EQ(TextoDelTrabajo("a\r\n"), "a\r\n");
    EXPECT_EQ(TextoDelTrabajo("a\r\n\r\n"), "a\r\n\r\n");
    EXPECT_EQ(TextoDelTrabajo("    uno   dos   \r\n  \r\nfin"), "  uno dos\r\n\r\nfin\r\n");
}

}  // namespace
}  // namespace celdana::braille
