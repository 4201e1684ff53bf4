// Open and Save by the file's kind, through the real kind test and
// conversions: MS-DOS text, braille files, word-processor files, RTF, byte
// listings and Unicode texts.
#include <gtest/gtest.h>

#include "app/app_error.h"
#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

constexpr const char* kTexto = "C:\\Celdana\\texto.txt";
constexpr const char* kBinaryQuestion =
    "El archivo es binario: un espacio separar\xE1 los s\xEDmbolos o su n\xFAmero de c\xF3"
    "digo. "
    "\xBFVer como letras los caracteres comunes?";

class DocumentKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.form.FormCreate();
        h.sounds.Clear();
    }
    void Open(const std::string& path, const std::string& bytes) {
        h.files.files[path] = bytes;
        h.dialogs.opens.push_back({{}, path});
        h.form.FileOpenClick();
    }
    void Edit(const std::string& text) {
        h.memo1.SetText(text);
        h.memo1.SetModified(true);
    }
    std::string File(const std::string& path) { return h.files.files.at(path); }

    MainWindowHarness h;
};

TEST_F(DocumentKindsTest, MsDosTextOpensAsWindowsTextAndSavesBackAsMsDos) {
    Open("C:\\d\\viejo.txt", "a\xA4o\r\nca\x87\x65");  // año, caçe in code page 850
    EXPECT_EQ(h.memo1.Text(), "a\xF1o\r\nca\xE7\x65");
    EXPECT_EQ(h.form.TipoArchivo(), TipoDocumento::Dos);
    Edit(h.memo1.Text() + " \xE9");
    h.form.Save1Click();
    EXPECT_EQ(File("C:\\d\\viejo.txt"), "a\xA4o\r\nca\x87\x65 \x82");

    // The kind follows the last opened file.
    Open("C:\\d\\nuevo.txt", "a\xF1o");
    EXPECT_EQ(h.form.TipoArchivo(), TipoDocumento::Texto);
    Edit("a\xF1os");
    h.form.Save1Click();
    EXPECT_EQ(File("C:\\d\\nuevo.txt"), "a\xF1os");
}

TEST_F(DocumentKindsTest, ABinaryFileOpensAsAListingAndSavesItsBytesBack) {
    const std::string bytes = std::string("Hola\x07\xF1", 6);
    struct Case {
        Answer letters;
        std::string listing;
    };
    for (const Case& c : {Case{Answer::Yes, "H o l a 7 241"}, Case{Answer::No, "72 111 108 97 7 241"}}) {
        SCOPED_TRACE(static_cast<int>(c.letters));
        h.prompts.answers = {c.letters};
        Open("C:\\d\\datos.bin", bytes);
        EXPECT_EQ(h.prompts.boxes.back().text, kBinaryQuestion);
        EXPECT_EQ(h.prompts.boxes.back().caption, "texto.txt - Celdana");  // the caption before loading
        EXPECT_EQ(h.memo1.Text(), c.listing);
        EXPECT_EQ(h.form.TipoArchivo(), TipoDocumento::Listado);
        EXPECT_EQ(h.form.OpenDialogFileName(), "C:\\d\\datos.txt");
        h.window.caption = "texto.txt - Celdana";
    }
    // Editing 241 into 242 changes exactly that byte, in datos.txt only.
    Edit("72 111 108 97 7 242");
    h.form.Save1Click();
    EXPECT_EQ(File("C:\\d\\datos.txt"), std::string("Hola\x07\xF2", 6));
    EXPECT_EQ(File("C:\\d\\datos.bin"), bytes);

    // New after a listing, then typing: Save As writes the typed text.
    h.form.NewClick();
    Edit("hola");
    h.dialogs.saves.push_back({"C:\\d\\nota", 1});
    h.form.SaveAs1Click();
    EXPECT_EQ(File("C:\\d\\nota.txt"), "hola");
}

// A listing comes in lines of sixteen items, so that the text area never
// lays out one enormous line; the bytes written back are the same.
TEST_F(DocumentKindsTest, AListingComesInLinesOfSixteenItems) {
    const std::string bytes(40, '\x01');
    h.prompts.answers = {Answer::No};
    Open("C:\\d\\unos.bin", bytes);
    std::string line;
    for (int i = 0; i < 16; ++i) line += i ? " 1" : "1";
    EXPECT_EQ(h.memo1.Text(), line + "\r\n" + line + "\r\n1 1 1 1 1 1 1 1");
    Edit(h.memo1.Text());
    h.form.Save1Click();
    EXPECT_EQ(File("C:\\d\\unos.txt"), bytes);
}

// A byte 0 cannot live in the text area: a text whose load meets one later
// than the examined head opens as a listing, so that Save writes every byte.
TEST_F(DocumentKindsTest, AByteZeroBeyondTheHeadMakesAListingInsteadOfCuttingTheText) {
    std::string bytes(20000, 'a');
    bytes += std::string("\0z", 2);
    h.prompts.answers = {Answer::No};
    Open("C:\\d\\largo.txt", bytes);
    EXPECT_EQ(h.form.TipoArchivo(), TipoDocumento::Listado);
    EXPECT_EQ(h.prompts.boxes.back().text, kBinaryQuestion);
    Edit(h.memo1.Text());
    h.form.Save1Click();
    EXPECT_EQ(File("C:\\d\\largo.txt"), bytes);
}

TEST_F(DocumentKindsTest, BrailleWordProcessorAndRtfFilesOpenAsTheirText) {
    // Braille: the capital sign before a letter in the first line with letters.
    Open("C:\\d\\braille.brl", "{la casa\r\n");
    EXPECT_EQ(h.form.TipoArchivo(), TipoDocumento::Texto);
    EXPECT_EQ(h.memo1.Text().substr(0, 2), "La");
    EXPECT_EQ(h.form.OpenDialogFileName(), "C:\\d\\braille.txt");

    // A compound document: its text block after the header.
    std::string doc = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    doc += std::string(1100, 'x');
    doc += std::string(1, '\0') + "Caf\xE9 con leche\ry pan" + std::string(1, '\0');
    doc += std::string(100, '\0');
    Open("C:\\d\\carta.doc", doc);
    EXPECT_EQ(h.memo1.Text(), "Caf\xE9 con leche\r\ny pan");
    EXPECT_EQ(h.form.OpenDialogFileName(), "C:\\d\\carta.txt");

    // RTF through the rich-text reader; Save writes the plain text beside it.
    h.richText.texts["{\\rtf1 Hola}"] = "Hola";
    Open("C:\\d\\nota.rtf", "{\\rtf1 Hola}");
    EXPECT_EQ(h.memo1.Text(), "Hola");
    Edit("Hola y adi\xF3s");
    h.form.Save1Click();
    EXPECT_EQ(File("C:\\d\\nota.txt"), "Hola y adi\xF3s");
    EXPECT_EQ(File("C:\\d\\nota.rtf"), "{\\rtf1 Hola}");
}

TEST_F(DocumentKindsTest, ADocWithoutTextShowsTheDemonstrationText) {
    std::string doc = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(2000, 'x');
    Open("C:\\d\\hoja.xls", doc);
    EXPECT_EQ(h.memo1.Text().substr(0, 20), "  Texto demostraci\xF3n");
    EXPECT_EQ(h.form.OpenDialogFileName(), kTexto);
    EXPECT_EQ(h.form.NombreArchivo(), kTexto);
}

TEST_F(DocumentKindsTest, MalformedRtfIsReportedAndNothingChanges) {
    Open("C:\\d\\bien.txt", "mi texto");
    EXPECT_THROW(Open("C:\\d\\mal.rtf", "{\\rtf1 \x01\x02"), AppError);
    EXPECT_EQ(h.memo1.Text(), "mi texto");
    EXPECT_EQ(h.form.OpenDialogFileName(), "C:\\d\\bien.txt");
}

TEST_F(DocumentKindsTest, PreviewSoundsByKind) {
    h.files.files["C:\\d\\texto.txt"] = "hola";
    h.files.files["C:\\d\\viejo.txt"] = "a\xA4o";
    h.files.files["C:\\d\\braille.brl"] = "{la casa";
    h.files.files["C:\\d\\nota.rtf"] = "{\\rtf1 x}";
    h.files.files["C:\\d\\datos.bin"] = std::string("a\x01\x02", 3);
    h.files.files["C:\\d\\notas.ini"] = "clave=valor";
    h.files.files["C:\\d\\utf8.txt"] = "a\xC3\xB1o";
    h.dialogs.opens.push_back({{"C:\\d\\texto.txt", "C:\\d\\viejo.txt", "C:\\d\\braille.brl",
                                "C:\\d\\nota.rtf", "C:\\d\\datos.bin", "C:\\d\\notas.ini", "C:\\d\\utf8.txt"},
                               std::nullopt});
    h.form.FileOpenClick();
    EXPECT_EQ(h.sounds.Names(),
              (std::vector<std::string>{"Afirmativo", "Afirmativo", "Afirmativo", "Afirmativo", "Negativo",
                                        "Negativo", "Afirmativo", "Negativo"}));
}

TEST_F(DocumentKindsTest, Utf8AndUtf16TextsSaveBackInTheirEncoding) {
    struct Case {
        const char* path;
        std::string bytes, text, saved;
        TipoDocumento kind;
    };
    const Case cases[] = {
        {"C:\\d\\u8.txt", "a\xC3\xB1o\n", "a\xF1o\r\n", "a\xC3\xB1o\r\ns", TipoDocumento::Utf8},
        {"C:\\d\\bom.txt", "\xEF\xBB\xBF\xC3\xB1", "\xF1", "\xEF\xBB\xBF\xC3\xB1s", TipoDocumento::Utf8},
        {"C:\\d\\u16.txt", std::string("\xFF\xFE\xF1\0\n\0", 6), "\xF1\r\n",
         std::string("\xFF\xFE\xF1\0\r\0\n\0s\0", 10), TipoDocumento::Utf16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Open(c.path, c.bytes);
        EXPECT_EQ(h.memo1.Text(), c.text);
        EXPECT_EQ(h.form.TipoArchivo(), c.kind);
        Edit(c.text + "s");
        h.form.Save1Click();
        EXPECT_EQ(File(c.path), c.saved);
    }
}

// A Unicode text written in braille cells reads as braille, not as a page of
// "?"; its layout is undone as a BRF file's is.
TEST_F(DocumentKindsTest, UnicodeBrailleCellsOpenAsTheirText) {
    // "  Hola." / "  Adi\xF3s." as indented paragraphs: capital sign, letters,
    // full stop; \xF3 is dots 3-4-6.
    const std::string utf8 =
        "\xE2\xA0\x80\xE2\xA0\x80\xE2\xA0\xA8\xE2\xA0\x93\xE2\xA0\x95\xE2\xA0\x87\xE2\xA0\x81\xE2\xA0\x84\n"
        "\xE2\xA0\x80\xE2\xA0\x80\xE2\xA0\xA8\xE2\xA0\x81\xE2\xA0\x99\xE2\xA0\x8A\xE2\xA0\xAC\xE2\xA0\x8E"
        "\xE2\xA0\x84\n";
    Open("C:\\d\\notas.txt", utf8);
    EXPECT_EQ(h.memo1.Text(), "Hola.\r\nAdi\xF3s.");
    EXPECT_EQ(h.form.TipoArchivo(), TipoDocumento::Texto);
    EXPECT_TRUE(h.prompts.boxes.empty());  // no "?" to tell of

    // A text with other characters too stays a Unicode text.
    Open("C:\\d\\mezcla.txt", "x \xE2\xA0\x81");
    EXPECT_EQ(h.memo1.Text(), "x ?");
    EXPECT_EQ(h.form.TipoArchivo(), TipoDocumento::Utf8);
}

TEST_F(DocumentKindsTest, UnicodeCharactersWithoutAFormAreToldAndTheOriginalIsNeverOverwritten) {
    const std::string bytes = "\xCE\xBA\xCE\xB1\xCE\xBB\xCE\xB7 \xC3\xB1";  // καλη ñ
    Open("C:\\d\\griego.txt", bytes);
    EXPECT_EQ(h.memo1.Text(), "???? \xF1");
    ASSERT_FALSE(h.prompts.boxes.empty());
    EXPECT_EQ(h.prompts.boxes.back().text,
              "4 caracteres de C:\\d\\griego.txt no se pueden mostrar y aparecen como \"?\". El texto se "
              "guardar\xE1 con otro nombre para no cambiar el archivo original.");
    EXPECT_EQ(h.form.OpenDialogFileName(), kTexto);
    Edit("???? \xF1!");
    h.dialogs.saves.push_back({std::nullopt});
    h.form.Save1Click();  // asks for a name
    EXPECT_EQ(h.dialogs.saveShown.size(), 1u);
    EXPECT_EQ(File("C:\\d\\griego.txt"), bytes);
}

TEST_F(DocumentKindsTest, SaveAsWithTheUtf8AndBinaryFilters) {
    Edit("a\xF1o 65");
    h.dialogs.saves.push_back({"C:\\d\\u8", 4});
    h.form.SaveAs1Click();
    EXPECT_EQ(File("C:\\d\\u8.txt"), "a\xC3\xB1o 65");
    h.dialogs.saves.push_back({"C:\\d\\datos.bin", 3});
    h.form.SaveAs1Click();
    EXPECT_EQ(File("C:\\d\\datos.txt"), "a\x41");  // a (first letter of a word), 65
}

}  // namespace
}  // namespace celdana
