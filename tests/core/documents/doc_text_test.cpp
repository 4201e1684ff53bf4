/*
 * Checks the extraction of plain text from word processor files without reading their structure.
 * The text is recognised by a common short word, " con ", " que " or " the " in any case, found
 * beyond the header; without one the result is empty. Helpers build small imitation files with the
 * text in 8-bit or 16-bit units. Random files are then compared with a step-by-step reference
 * version of the same function.
 */
#include "core/documents/doc_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "reference/doc_literal.h"

namespace celdana {
namespace {

using namespace std::string_literals;

// A compound file as a word processor leaves it: a header of binary data,
// a zero byte, the text block, a zero byte and more binary data.
std::string Documento(const std::string& texto, std::size_t cabecera = 1536) {
    // The eight bytes that open a compound file. The filler after them is the letters A to G,
    // which cannot form a marker word by accident.
    std::string d = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"s;
    while (d.size() < cabecera - 1) d += static_cast<char>(0x41 + d.size() % 7);
    // This zero byte lands at offset 1535 by default and parts the filler from the text, which
    // therefore starts at 1536.
    d += '\0';
    d += texto;
    d += "\0\0\x01\x02\xFF tabla de estilos"s;
    d += std::string(1200, 'x');
    return d;
}

TEST(DocATxt, FindsTheTextBlock) {
    struct Caso {
        const char* nota;
        std::string bytes;
        std::string texto;
    };
    // The truncated row keeps 1536 + 12 bytes, so exactly the twelve characters "texto con fi"
    // remain. The 1100 letters make a long block, whose trailing control bytes are removed, while
    // the short block keeps its 0x07.
    const std::vector<Caso> casos = {
        {"Spanish text after the header", Documento("Caf\xE9 con leche.\rY pan."),
         "Caf\xE9 con leche.\r\nY pan."},
        {"the marker in any case", Documento("Vino CON queso."), "Vino CON queso."},
        {"English found by the", Documento("Over the hill."), "Over the hill."},
        {"que when con is missing", Documento("Dijo que si."), "Dijo que si."},
        {"no marker: no text", Documento("Hallo Welt und so."), ""},
        {"marker inside the header only", " con " + std::string(1500, 'a'), ""},
        {"CR LF kept, lone CR completed", Documento("uno con dos\r\ndos\rtres"),
         "uno con dos\r\ndos\r\ntres"},
        {"trailing controls go, one paragraph mark stays",
         Documento(std::string(1100, 'a') + " con punto.\r\r\x07\x01"),
         std::string(1100, 'a') + " con punto.\r\n"},
        {"a short block keeps what follows its zero byte", Documento("fin con punto.\r\x07"),
         "fin con punto.\r\n\x07"},
        {"truncated file", Documento("texto con final").substr(0, 1536 + 12), "texto con fi"},
        {"empty", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(DocATxt(c.bytes), c.texto);
    }
}

// The same document with its text in 16-bit units, as word processors have
// written it since the late 1990s.
std::string Documento16(const std::string& texto) {
    std::string d = Documento("");
    // Cuts inside the closing run of x, so the two zero bytes added next put the text at the even
    // offset 2050.
    d.resize(2048);
    d += "\0\0"s;
    // Low byte first, then zero. This works for the accented letters used here because their
    // Windows-1252 codes equal their Unicode ones.
    for (char c : texto) {
        d += c;
        d += '\0';
    }
    d += "\0\0\x01\x02"s;
    return d;
}

TEST(DocATxt, TextIn16BitUnits) {
    EXPECT_EQ(DocATxt(Documento16("Caf\xE9 con leche.\rY pan.")), "Caf\xE9 con leche.\r\nY pan.");
    EXPECT_EQ(DocATxt(Documento16("Kaffee mit Milch.")), "");
}

TEST(DocATxt, CutsTheFooterPageField) {
    // A page number field is 0x13, its instruction, 0x14, the shown result and 0x15. The literal
    // is split before the 3, which would otherwise be read as part of the hex escape.
    std::string cuerpo = std::string(1100, 'a') + " con texto.\r" +
                         "\x13 PAGE \x14"
                         "3\x15";
    EXPECT_EQ(DocATxt(Documento(cuerpo)), std::string(1100, 'a') + " con texto");
}

TEST(DocATxt, SameAsTheLiteralSteps) {
    std::mt19937 azar(7);
    // The pieces are what the function reacts to: marker words, field bytes, zero bytes and line
    // breaks. About a third of the draws take one, and the rest add a lower-case letter.
    const std::vector<std::string> piezas = {" con ", " QUE ", " the ", "PAGE ", "\x13"s, "\x14"s, "\0"s,
                                             "\r",    "\n",    "\r\r",  "\x07",  "texto", "a",     " "};
    for (int n = 0; n < 3000; ++n) {
        std::string d;
        // Between 900 and 2699 bytes, so files fall on both sides of the usual header size.
        const std::size_t largo = 900 + azar() % 1800;
        while (d.size() < largo) {
            if (azar() % 3 == 0)
                d += piezas[azar() % piezas.size()];
            else
                d += static_cast<char>('a' + azar() % 26);
        }
        SCOPED_TRACE(n);
        ASSERT_EQ(DocATxt(d), literal::DocATxt(d));
    }
}

}  // namespace
}  // namespace celdana
