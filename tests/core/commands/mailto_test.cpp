// Strings hold Windows-1252 bytes, written as escapes: \xED í, \xE9 é, \xF1 ñ,
// \xFF ÿ.
#include "core/commands/mailto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/lines.h"

namespace celdana {
namespace {

// Runs the two steps a caller needs: split the document into lines, then build the address. The
// list has to be a named variable because DireccionDeCorreo changes it while it works.
std::string Direccion(const std::string& documento) {
    auto lineas = LineasDelTexto(documento);
    return DireccionDeCorreo(lineas);
}

TEST(Mailto, ShapesOfTheAddress) {
    struct Case {
        const char* document;
        const char* address;
        const char* note;
    };
    // The copy part ends with its own & and the body part begins with one, which gives && when
    // there is no subject. Blanks are dropped from the recipient but kept inside the subject as
    // %20. In "para: cc: asunto: x" each keyword found is cut off and the rest tested again, so
    // the copy is "asunto:x" and the subject "x"; the line is then used up and the body stays
    // empty.
    const std::vector<Case> cases = {
        {"Para: a\r\ncc: b\r\nasunto: c\r\nx", "MailTo:a?CC=b&Subject=c&Body=x%0D%0A", "all three"},
        {"Para: a\r\nasunto: c\r\nx", "MailTo:a?Subject=c&Body=x%0D%0A", "recipient and subject"},
        {"Para: a\r\ncc: b\r\nx", "MailTo:a?CC=b&&Body=x%0D%0A", "recipient and copy"},
        {"Para: a\r\nx", "MailTo:a?&Body=x%0D%0A", "recipient only"},
        {"x", "MailTo:?&Body=x%0D%0A", "none"},
        {"", "MailTo:?&Body=", "empty document"},
        {"Para: lista de prueba\r\nAsunto:  Prueba de env\xEDo\r\nHola.",
         "MailTo:listadeprueba?Subject=Prueba%20de%20env%C3%ADo&Body=Hola.%0D%0A", "blanks of the fields"},
        {"PARA:a\r\n   pArA: b\r\nx", "MailTo:a?&Body=%20%20%20pArA%3A%20b%0D%0Ax%0D%0A",
         "any case; a second recipient line is body"},
        {"   CC: b\r\n", "MailTo:?CC=b&&Body=", "a keyword after leading blanks"},
        {"uno\r\n\r\ndos", "MailTo:?&Body=uno%0D%0A%0D%0Ados%0D%0A", "an empty line is a line break"},
        {"\xFFoculta\r\nvisible", "MailTo:?&Body=visible%0D%0A", "a line starting with 0xFF is left out"},
        {"para: cc: asunto: x",
         "MailTo:cc%3Aasunto%3Ax?CC=asunto%3Ax&Subject=x&Body=", "each test looks at what is left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(Direccion(c.document), c.address);
    }
}

TEST(Mailto, EveryReservedByteIsEncodedAsUtf8) {
    EXPECT_EQ(CodificarParaUrl("a&b?c%d#e+f=g h"), "a%26b%3Fc%25d%23e%2Bf%3Dg%20h");
    EXPECT_EQ(CodificarParaUrl("A-Za-z0-9._~"), "A-Za-z0-9._~");
    // Bytes are converted from Windows-1252 before encoding: 0x80 is the euro sign, U+20AC, so it
    // becomes the three UTF-8 bytes E2 82 AC.
    EXPECT_EQ(CodificarParaUrl("ni\xF1o \x80"), "ni%C3%B1o%20%E2%82%AC");
    EXPECT_EQ(CodificarParaUrl("yo@ejemplo.es"), "yo%40ejemplo.es");
    EXPECT_EQ(Direccion("Para: yo@x.es\r\nAsunto: 50% & m\xE1s\r\n\xBFQu\xE9?"),
              "MailTo:yo%40x.es?Subject=50%25%20%26%20m%C3%A1s&Body=%C2%BFQu%C3%A9%3F%0D%0A");
}

TEST(Mailto, HeaderLinesAreMarkedInTheWorkingList) {
    auto lineas = LineasDelTexto("Para: a\r\ncuerpo\r\nasunto: s");
    DireccionDeCorreo(lineas);
    // Header lines are overwritten with the mark, not erased, so the list keeps its length and the
    // body line its position.
    EXPECT_EQ(lineas, (std::vector<std::string>{MarcaCabecera, "cuerpo", MarcaCabecera}));
}

}  // namespace
}  // namespace celdana
