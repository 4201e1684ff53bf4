// The recovery file kept when the Windows session ends with unsaved text.
#include <gtest/gtest.h>

#include "core/documents/recovery_record.h"

namespace celdana {
namespace {

// Each record goes through TextoDeRecuperacion and back through LeerRecuperacion, so the writer
// and the reader must change together. Bytes outside ASCII, the separate sinNombre flag and empty
// strings must all survive the trip.
TEST(RecoveryRecord, EveryFieldComesBackAsItWasKept) {
    struct Case {
        DocumentoRecuperado documento;
        const char* note;
    };
    const Case cases[] = {
        {{"C:\\Docs\\carta.txt", false, "", false, "", "17/12/2026", "17:05", "Querida Ana,\r\nhola."},
         "plain text"},
        {{"C:\\Docs\\canci\xC3\xB3n.txt", false, "utf8", true, "C:\\Docs\\canci\xC3\xB3n.doc", "01/01/2027",
          "00:00", "a\xF1o"},
         "UTF-8 name, kind, mark and the file read"},
        {{"C:\\Celdana\\texto.txt", true, "bin", false, "", "", "", "65 66"}, "untitled listing, no time"},
        // The text may hold anything, header-like lines and blank lines included.
        {{"C:\\a.txt", false, "dos", false, "", "", "", "\r\n\r\nDocumento=otro\r\nLargo=1\r\n\r\n"},
         "text like a header"},
        {{"C:\\a.txt", false, "", false, "", "", "", ""}, "empty text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const auto leido = LeerRecuperacion(TextoDeRecuperacion(c.documento));
        // An assertion, not an expectation: the lines below dereference leido, which must hold a
        // value.
        ASSERT_TRUE(leido.has_value());
        EXPECT_EQ(leido->ruta, c.documento.ruta);
        EXPECT_EQ(leido->sinNombre, c.documento.sinNombre);
        EXPECT_EQ(leido->tipo, c.documento.tipo);
        EXPECT_EQ(leido->marca, c.documento.marca);
        EXPECT_EQ(leido->leido, c.documento.leido);
        EXPECT_EQ(leido->fecha, c.documento.fecha);
        EXPECT_EQ(leido->hora, c.documento.hora);
        EXPECT_EQ(leido->texto, c.documento.texto);
    }
}

// A file cut short anywhere, or with a byte of its text changed, is not
// taken for a whole one.
TEST(RecoveryRecord, OtherFilesAndCopiesNotWholeAreNotTakenForOne) {
    const std::string valido =
        TextoDeRecuperacion({"C:\\a.txt", false, "", false, "", "17/12/2026", "17:05", "hola, Ana"});
    std::string cambiado = valido;
    // The fourth byte from the end is the blank in "hola, Ana", which becomes "hola,oAna". The
    // length is still 9, so Largo agrees and only the checksum can tell.
    cambiado[cambiado.size() - 4] = 'o';
    std::string largoMalo = valido;
    // Largo=9 counts the bytes of "hola, Ana". If the sample text changes length, find gives npos
    // and replace throws, so both must be changed together.
    largoMalo.replace(largoMalo.find("Largo=9"), 7, "Largo=x");
    // In order: nothing, plain text, a header without its blank line, the last byte lost, the
    // whole text lost, a byte too many, the two altered copies, no Documento line, a header line
    // without "=", and another first line.
    for (const std::string& bytes :
         {std::string(), std::string("hola"), valido.substr(0, valido.find("\r\n\r\n")),
          valido.substr(0, valido.size() - 1), valido.substr(0, valido.size() - 9), valido + "!", cambiado,
          largoMalo, std::string("Celdana: texto recuperado\r\nTipo=dos\r\n\r\nsin documento"),
          std::string("Celdana: texto recuperado\r\nDocumento=C:\\a.txt\r\nsin igual\r\n\r\nx"),
          std::string("[Celdana]\r\nDocumento=C:\\a.txt\r\n\r\nx")}) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(LeerRecuperacion(bytes).has_value());
    }
}

// Files written before the header held length and checksum.
TEST(RecoveryRecord, OlderFilesWithoutLengthAndChecksumAreTakenAsTheyAre) {
    // With no Largo line, what follows the blank line is taken as the text. Fecha and Hora are
    // absent too, and a missing Hora reads as an empty string.
    const auto leido = LeerRecuperacion(
        "Celdana: texto recuperado\r\nDocumento=C:\\a.txt\r\nSinNombre=0\r\nTipo=dos\r\nMarca=0\r\n"
        "Leido=\r\n\r\nhola");
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(leido->texto, "hola");
    EXPECT_EQ(leido->hora, "");
}

}  // namespace
}  // namespace celdana
