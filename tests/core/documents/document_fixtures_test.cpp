// The committed documents (real word-processor files, a braille page, texts
// in every encoding) through the document functions, as Open reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/braille/file_code.h"
#include "core/documents/byte_listing.h"
#include "core/documents/doc_text.h"
#include "core/documents/file_kind.h"
#include "core/text/unicode_text.h"

namespace celdana {
namespace {

// Reads a whole fixture as bytes. A missing file is reported by name and gives an empty string, so
// the test goes on to its own checks.
std::string Leer(const std::string& nombre) {
    // Binary mode matters on Windows, where text mode would turn CR LF into LF and stop at a 0x1A
    // byte. The folder comes from a macro that the build must define.
    std::ifstream f(std::string(CELDANA_FIXTURES_DIR) + "/documents/" + nombre, std::ios::binary);
    EXPECT_TRUE(f.good()) << nombre;
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TipoDetectado Tipo(const std::string& nombre) {
    const std::string bytes = Leer(nombre);
    // Passes just the first kBytesParaTipo bytes, as a caller that has not loaded the whole file
    // would. substr shortens the count for smaller files, and the view stays valid because bytes
    // lives until the return.
    return TipoDeArchivo(std::string_view(bytes).substr(0, kBytesParaTipo), nombre);
}

TEST(DocumentFixtures, Kinds) {
    struct Caso {
        const char* nombre;
        TipoDetectado tipo;
    };
    const std::vector<Caso> casos = {
        {"carta.doc", TipoDetectado::Doc},          {"carta_cortada.doc", TipoDetectado::Doc},  {"carta.rtf", TipoDetectado::Rtf},
        {"rtf_roto.rtf", TipoDetectado::Rtf},       {"cuento_braille.txt", TipoDetectado::Braille},
        {"texto_windows.txt", TipoDetectado::Texto}, {"texto_dos.txt", TipoDetectado::Dos},     {"texto_utf8.txt", TipoDetectado::Utf8},
        {"texto_utf8_bom.txt", TipoDetectado::Utf8}, {"texto_utf16le.txt", TipoDetectado::Utf16}, {"texto_utf16be.txt", TipoDetectado::Utf16Be},
        {"texto_utf8_sin_forma.txt", TipoDetectado::Utf8}, {"datos.bin", TipoDetectado::Binario}, {"notas.ini", TipoDetectado::Binario},
        {"cero_tardio.txt", TipoDetectado::Texto},  {"ctrl_z.txt", TipoDetectado::Texto},      {"vacio.txt", TipoDetectado::Texto},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Tipo(c.nombre), c.tipo);
    }
}

TEST(DocumentFixtures, WordProcessorText) {
    const std::string texto = DocATxt(Leer("carta.doc"));
    // The literal is split so that the final a is not taken as a hex digit of \xED.
    EXPECT_TRUE(texto.starts_with("Querida Ana:\r\n\r\nTe escribo con mucha alegr\xED" "a"));
    EXPECT_NE(texto.find("\xA1Qu\xE9 maravilla!"), std::string::npos);
    EXPECT_NE(texto.find("Pedro"), std::string::npos);
    // A zero byte in the result would mean that binary data next to the text had been taken along.
    EXPECT_EQ(texto.find('\0'), std::string::npos);
    // A truncated copy gives what it still holds, and never more than the whole.
    EXPECT_LE(DocATxt(Leer("carta_cortada.doc")).size(), texto.size());
}

TEST(DocumentFixtures, BraillePage) {
    EXPECT_EQ(BrailleAANSI(Leer("cuento_braille.txt")), Leer("cuento_braille.esperado.txt"));
}

TEST(DocumentFixtures, UnicodeTexts) {
    // One Windows-1252 text is the expected result for the UTF-8 and UTF-16 copies, so the
    // fixtures must be changed together.
    const std::string esperado = Leer("texto_windows.txt");
    EXPECT_EQ(Utf8AWindows(Leer("texto_utf8.txt")).texto, esperado);
    const TextoUnicode bom = Utf8AWindows(Leer("texto_utf8_bom.txt"));
    EXPECT_EQ(bom.texto, esperado);
    EXPECT_TRUE(bom.marca);
    // The mark found on reading is handed back on writing; without it the rewritten file would
    // lack its first three bytes.
    EXPECT_EQ(WindowsAUtf8(bom.texto, bom.marca), Leer("texto_utf8_bom.txt"));
    for (const char* nombre : {"texto_utf16le.txt", "texto_utf16be.txt"}) {
        const TextoUnicode t = Utf16AWindows(Leer(nombre));
        EXPECT_EQ(t.texto, esperado);
        // The byte order found on reading is passed on, so each file has to come back byte for
        // byte.
        EXPECT_EQ(WindowsAUtf16(t.texto, t.bigEndian), Leer(nombre));
    }
    const TextoUnicode sinForma = Utf8AWindows(Leer("texto_utf8_sin_forma.txt"));
    // Three characters have no place in Windows-1252: each becomes a question mark and is counted,
    // which lets a caller tell that text was lost.
    EXPECT_EQ(sinForma.sinForma, 3u);
    EXPECT_EQ(sinForma.texto, "Flecha ? y alfa ? y cara ?.\r\n");
}

TEST(DocumentFixtures, BinaryListing) {
    const std::string bytes = Leer("datos.bin");
    const std::string listado = ArchivoACodigoAnsi(bytes, true);
    // Eleven bytes give eleven items. The digit 5 appears as 53, so the listing can be read back
    // without loss.
    EXPECT_EQ(listado, "H o l a 0 1 255 241 53 13 10");
    EXPECT_EQ(CodigoAnsiAArchivo(listado).bytes, bytes);
}

}  // namespace
}  // namespace celdana
