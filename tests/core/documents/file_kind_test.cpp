/*
 * Checks how a file's kind is decided from its bytes and its name, and the short codes that stand
 * for the kinds. Most tests are tables of a note, the bytes, a name and the expected kind, run
 * through one function. Marks in the content are set against the extension and against signs of
 * binary data, braille, UTF-8, UTF-16 or MS-DOS text, with Windows text as the result when none
 * applies. Many rows exist to fix which rule wins when two match, so reordering the rules shows up
 * here.
 */
#include "core/documents/file_kind.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace celdana {
namespace {

// One row for the tables of several tests. The bytes are a std::string and not a char pointer
// because some rows contain zero bytes.
struct Caso {
    const char* nota;
    std::string bytes;
    std::string nombre;
    TipoDetectado tipo;
};

// Gives exactly n bytes of ordinary text by repeating a 26-byte line and cutting the last one
// wherever n falls. Used to push a telling byte to a chosen offset.
std::string Relleno(std::size_t n) {
    std::string s;
    while (s.size() < n) s += "una linea de texto comun\r\n";
    s.resize(n);
    return s;
}

TEST(TipoDeArchivo, Rules) {
    // The explicit length 8 takes the signature alone, and the 600 zero bytes show that it wins
    // over the rule that a zero byte means binary.
    const std::string doc = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0');
    // The RTF and compound marks beat the extension, while .ini beats ordinary text unless the
    // file holds nothing but empty lines. The MS-DOS rows use bytes that are letters there but
    // rare signs in Windows-1252: 0xA4 is an enye in one and a currency sign in the other. 0xA1
    // alone does not decide, since Spanish text opens exclamations with it. In x#00650x the first
    // four digits give 65, where five would give 650. The braille sign must open the first line
    // with letters, and it wins over an MS-DOS byte.
    const std::vector<Caso> casos = {
        {"empty", "", "a.txt", TipoDetectado::Texto},
        {"line breaks only", "\r\n\r\n\n\r", "a.txt", TipoDetectado::Texto},
        {"plain text", "Hola, mundo.\r\nAdios.\r\n", "a.txt", TipoDetectado::Texto},
        {"rtf mark anywhere in the first line", "  {\\rtf1\\ansi hola}", "a.dat", TipoDetectado::Rtf},
        {"rtf mark after blank lines", "\r\n\r\n{\\rtf1}", "a.txt", TipoDetectado::Rtf},
        {"rtf mark on the second line only", "hola\r\n{\\rtf1}", "a.txt", TipoDetectado::Texto},
        {"compound document, any extension", doc, "hoja.xls", TipoDetectado::Doc},
        {"ini with text", "clave=valor\r\n", "notas.ini", TipoDetectado::Binario},
        {"htm with text", "hola\r\n", "pagina.htm", TipoDetectado::Binario},
        {"wav extension", "hola\r\n", "a.WAV", TipoDetectado::Binario},
        {"ini with only empty lines", "\r\n\r\n", "notas.ini", TipoDetectado::Texto},
        {"bell", "hola\x07\r\n", "a.txt", TipoDetectado::Binario},
        {"escape", "hola\x1B[0m\r\n", "a.txt", TipoDetectado::Binario},
        {"0xFF", "hola\xFF\r\n", "a.txt", TipoDetectado::Binario},
        {"byte 0", std::string("ho\0la\r\n", 7), "a.txt", TipoDetectado::Binario},
        {"tab and form feed", "uno\tdos\x0C\r\n", "a.txt", TipoDetectado::Texto},
        {"x#65x", "x#65x\r\n", "a.txt", TipoDetectado::Binario},
        {"x#65y", "x#65y\r\n", "a.txt", TipoDetectado::Texto},
        {"#65 between blanks", "a #65 b\r\n", "a.txt", TipoDetectado::Texto},
        {"x#300x", "x#300x\r\n", "a.txt", TipoDetectado::Texto},
        {"#65 at the start of the line", "#65#\r\n", "a.txt", TipoDetectado::Texto},
        {"only four digits are read", "x#00650x\r\n", "a.txt", TipoDetectado::Binario},
        {"pound sign", "cuesta 5 \xA3\r\n", "a.txt", TipoDetectado::Dos},
        {"no-break space",
         "a\xA0"
         "b\r\n",
         "a.txt", TipoDetectado::Dos},
        {"MS-DOS enye",
         "espa\xA4"
         "a\r\n",
         "a.txt", TipoDetectado::Dos},
        {"inverted exclamation only", "\xA1hola!\r\n", "a.txt", TipoDetectado::Texto},
        {"unusual byte beyond the limit", Relleno(16400) + "\xA3\r\n", "a.txt", TipoDetectado::Texto},
        {"0x1A ends the file", "hola\x1A\x07\x07", "a.txt", TipoDetectado::Texto},
        {"braille file", "{la casa es grande\r\n", "a.txt", TipoDetectado::Braille},
        {"braille after a decoration line", "::::::\r\n  {el ni7o\r\n", "a.txt", TipoDetectado::Braille},
        {"a page number counts as the first line with letters", "#ab\r\n  {el ni7o\r\n", "a.txt",
         TipoDetectado::Texto},
        {"braille sign on the second line with letters", "hola\r\n{la casa\r\n", "a.txt",
         TipoDetectado::Texto},
        {"braille line holding an MS-DOS byte", "{la casa \xA4\r\n", "a.txt", TipoDetectado::Braille},
        {"256-character lines", std::string(256, 'x') + "\x07", "a.txt", TipoDetectado::Binario},
    };
    // The note names the failing row, since the bytes themselves are often unprintable.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(TipoDeArchivo(c.bytes, c.nombre), c.tipo);
    }
}

TEST(TipoDeArchivo, UnicodeTexts) {
    // One malformed sequence rules out UTF-8 for the whole text: the lone 0xA4 turns the fifth
    // kind of evidence back to MS-DOS. In the row cut by the limit, 2 + (kLimiteTipo - 3) bytes
    // come first, so 0xC3 is the last byte examined and its 0xB3 falls outside; a sequence left
    // open there must not count as malformed. UTF-16 needs more than its mark: control characters
    // or the lone surrogate DC00 make it binary, while the pair D83D DE00 is valid.
    const std::vector<Caso> casos = {
        {"UTF-8 with mark", "\xEF\xBB\xBFhola\r\n", "a.txt", TipoDetectado::Utf8},
        {"UTF-8 accented letters", "canci\xC3\xB3n y \xC3\x81rbol\r\n", "a.txt", TipoDetectado::Utf8},
        {"UTF-8 beyond Windows-1252", "\xE2\x86\x92 flecha\r\n", "a.txt", TipoDetectado::Utf8},
        {"ASCII only stays Windows text", "hola\r\n", "a.txt", TipoDetectado::Texto},
        {"Windows-1252 accented letter is not UTF-8", "canci\xF3n\r\n", "a.txt", TipoDetectado::Texto},
        {"malformed UTF-8 stays MS-DOS", "\xC3\xB3 y \xA4\r\n", "a.txt", TipoDetectado::Dos},
        {"UTF-8 with an extension of binaries", "canci\xC3\xB3n\r\n", "a.ini", TipoDetectado::Binario},
        {"sequence cut by the limit", "\xC3\xB3" + Relleno(kLimiteTipo - 3) + "\xC3\xB3" + "mas", "a.txt",
         TipoDetectado::Utf8},
        {"UTF-16 little-endian", std::string("\xFF\xFEh\0o\0\r\0\n\0", 10), "a.txt", TipoDetectado::Utf16},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0h\0o", 6), "a.txt", TipoDetectado::Utf16Be},
        {"UTF-16 mark before binary data", std::string("\xFF\xFE\x01\0\x02\0", 6), "a.txt",
         TipoDetectado::Binario},
        {"UTF-16 lone surrogate", std::string("\xFF\xFE\x00\xDC", 4), "a.txt", TipoDetectado::Binario},
        {"UTF-16 pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "a.txt", TipoDetectado::Utf16},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(TipoDeArchivo(c.bytes, c.nombre), c.tipo);
    }
}

// A .brf file of braille ASCII is a BRF; a .brl one only when the program's
// own braille code is not seen in it.
TEST(TipoDeArchivo, BrfFiles) {
    // Braille ASCII uses capitals and punctuation as cells, and the form feeds end its pages.
    const std::string brf = "  .CANCI+N DE PRUEBA1 A]O #BJJH'\r\n\f  .OTRA\r\n\f";
    // The extension is needed, as the same bytes named .txt stay text, but it is not enough: a tab
    // or an accented letter sends a .brf back to the ordinary rules. For .brl the program's own
    // code is looked for first. A 0x1A ends the content here too, so the bell after it is not
    // seen.
    const std::vector<Caso> casos = {
        {"BRF", brf, "libro.brf", TipoDetectado::Brf},
        {"BRF, extension in capitals", brf, "LIBRO.BRF", TipoDetectado::Brf},
        {"BRF in lower case, ended by 0x1A", "hola1 mundo\r\n\x1A\x07", "a.brf", TipoDetectado::Brf},
        {"empty BRF", "", "a.brf", TipoDetectado::Brf},
        {"a .brf with accented letters is text", "canci\xF3n\r\n", "a.brf", TipoDetectado::Texto},
        {"a .brf with a tab is text", "uno\tdos\r\n", "a.brf", TipoDetectado::Texto},
        {"a .brf in UTF-8", "canci\xC3\xB3n\r\n", "a.brf", TipoDetectado::Utf8},
        {"braille ASCII named .txt stays text", brf, "libro.txt", TipoDetectado::Texto},
        {"a .brl in the program's code", "{la casa es grande\r\n", "a.brl", TipoDetectado::Braille},
        {"a .brl of BRF", brf, "a.brl", TipoDetectado::Brf},
        {"a .brl with MS-DOS bytes",
         "espa\xA4"
         "a\r\n",
         "a.brl", TipoDetectado::Dos},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(TipoDeArchivo(c.bytes, c.nombre), c.tipo);
    }
}

// A PDF by its mark in the first kilobyte, whatever its name.
TEST(TipoDeArchivo, PdfByItsMark) {
    // The second line holds four bytes above 127, as PDF writers usually put there, so the sample
    // is not pure ASCII.
    const std::string cuerpo = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\n";
    // The hyphen belongs to the mark, so %PDF alone is not enough. After 1020 filler bytes the
    // mark takes offsets 1020 to 1024 and its hyphen falls just outside the first 1024 bytes;
    // after 1000 it fits whole.
    const std::vector<Caso> casos = {
        {"a PDF", cuerpo, "informe.pdf", TipoDetectado::Pdf},
        {"a PDF named as text", cuerpo, "informe.txt", TipoDetectado::Pdf},
        {"a PDF with a binary extension", cuerpo, "informe.dat", TipoDetectado::Pdf},
        {"bytes before the mark", std::string(1000, ' ') + cuerpo, "a", TipoDetectado::Pdf},
        {"the mark past the first kilobyte", std::string(1020, 'x') + cuerpo, "a.txt", TipoDetectado::Texto},
        {"a .pdf without the mark", "hola\r\n", "a.pdf", TipoDetectado::Texto},
        {"the mark cut short", "%PDF", "a.pdf", TipoDetectado::Texto},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(TipoDeArchivo(c.bytes, c.nombre), c.tipo);
    }
}

TEST(TipoDeArchivo, ExtensionIsTakenFromTheLastPointOfTheName) {
    // The point belongs to a folder, so the name has no extension. Searching the full path for the
    // last point would find .ini and call this text binary.
    EXPECT_EQ(TipoDeArchivo("hola", "C:\\carpeta.ini\\notas"), TipoDetectado::Texto);
    EXPECT_EQ(TipoDeArchivo("hola", "/home/ana/notas.txt"), TipoDetectado::Texto);
    // Capitals in the extension do not matter, and the text content does not save a name with an
    // image extension.
    EXPECT_EQ(TipoDeArchivo("hola", "/home/ana/foto.JPG"), TipoDetectado::Binario);
    EXPECT_EQ(TipoDeArchivo("hola", "archivo"), TipoDetectado::Texto);
}

// Recovery files name kinds by these codes: a change would misread files
// written by an earlier version.
TEST(TipoDeArchivo, CodesAreStableAndReadBack) {
    // Each kind is checked in both directions, so a new kind needs its code in CodigoDeTipo and in
    // TipoDeCodigo, and a row here.
    const std::vector<std::pair<TipoDetectado, std::string_view>> codigos = {
        {TipoDetectado::Texto, ""},      {TipoDetectado::Rtf, "rtf"},     {TipoDetectado::Doc, "doc"},
        {TipoDetectado::Binario, "bin"}, {TipoDetectado::Braille, "bra"}, {TipoDetectado::Dos, "asc"},
        {TipoDetectado::Utf8, "utf8"},   {TipoDetectado::Utf16, "utf16"}, {TipoDetectado::Utf16Be, "utf16be"},
        {TipoDetectado::Brf, "brf"},     {TipoDetectado::Pdf, "pdf"},
    };
    for (const auto& [tipo, codigo] : codigos) {
        EXPECT_EQ(CodigoDeTipo(tipo), codigo);
        EXPECT_EQ(TipoDeCodigo(codigo), tipo);
    }
    // An unknown code gives no value instead of falling back to a kind. MS-DOS text is written as
    // asc, so dos is unknown, and codes are compared with their case.
    EXPECT_EQ(TipoDeCodigo("dos"), std::nullopt);
    EXPECT_EQ(TipoDeCodigo("UTF8"), std::nullopt);
}

}  // namespace
}  // namespace celdana
