// Word, OpenDocument and EPUB files through Open and Save, with the
// packages written here and their XML played as event lists.
#include <gtest/gtest.h>

#include "app/app_error.h"
#include "core/documents/package_text.h"
#include "core/documents/paths.h"
#include "core/text/cp1252_literal.h"
#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

using namespace test;

// Follows the nesting Word uses, p around r around t. The ends come in the reverse order of the
// starts, so the list stays balanced.
EventList Parrafo(const std::string& texto) {
    return Junto({{Ini("p"), Ini("r")}, Con("t", texto), {Fin("r"), Fin("p")}});
}

// Ties two sets of data together. The parts of each package hold short keys such as "doc" or "cap"
// instead of XML, and the same keys in h.xml.source.documents give the events to play for them. A
// key changed in one place must be changed in the other.
class PackagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.form.FormCreate();
        // Several tests compare the whole list of sounds, so whatever the start played must go
        // first.
        h.sounds.Clear();
        auto& d = h.xml.source.documents;
        d["doc"] = Junto({{Ini("body")}, Parrafo("Canción"), Parrafo("de cuna"), {Fin("body")}});
        // Two starts without their ends: the list stops inside the note.
        d["nota"] = {Ini("footnotes"), Ini("footnote", {{"id", "1"}})};
        d["odt"] = Junto({{Ini("text")}, Con("p", "Uno"), Con("h", "Dos"), {Fin("text")}});
        // The EPUB is followed by name: the container gives libro.opf, its itemref "a" finds the
        // item with id "a", and that item's href gives a.xhtml. Each name must match a part in
        // epub_.
        d["contenedor"] = Vacio("rootfile", {{"full-path", "libro.opf"}});
        d["opf"] = Junto({Vacio("item", {{"id", "a"}, {"href", "a.xhtml"}}), Vacio("itemref", {{"idref", "a"}})});
        d["cap"] = Junto({{Ini("body")}, Con("p", "Érase"), {Fin("body")}});
    }
    // An AppError thrown while opening passes through to the caller.
    void Open(const std::string& path, const std::string& bytes) {
        h.files.files[path] = bytes;
        // The first field lists the files highlighted for the preview, here none; the second is
        // the file finally chosen.
        h.dialogs.opens.push_back({{}, path});
        h.form.FileOpenClick();
    }
    // at() throws when the file was never written, so a missing save cannot pass for an empty one.
    std::string File(const std::string& path) { return h.files.files.at(path); }

    const std::string docx_ = EscribirZip({{"[Content_Types].xml", "/word/document.xml"}, {"word/document.xml", "doc"}});
    const std::string odt_ = EscribirZip({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "odt"}});
    const std::string epub_ = EscribirZip({{"mimetype", "application/epub+zip"},
                                           {"META-INF/container.xml", "contenedor"},
                                           {"libro.opf", "opf"},
                                           {"a.xhtml", "cap"}});
    MainWindowHarness h;
};

TEST_F(PackagesTest, EachKindOpensAsItsTextAndSavesAsWindowsTextBesideIt) {
    struct Caso {
        const char* ruta;
        // Refers to the fixture's strings, which outlive the loop.
        const std::string& bytes;
        std::string texto;
    } casos[] = {
        {"C:\\d\\carta.docx", docx_, "Canción\r\nde cuna\r\n"_cp1252},
        {"C:\\d\\nota.odt", odt_, "Uno\r\nDos\r\n"},
        {"C:\\d\\libro.epub", epub_, "Érase\r\n"_cp1252},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        Open(c.ruta, c.bytes);
        EXPECT_EQ(h.memo1.Text(), c.texto);
        // The kind is plain text, not the package's own, and the save below has to agree with it.
        EXPECT_EQ(h.form.TipoArchivo(), TipoDocumento::Texto);
        h.memo1.SetText(c.texto + "fin");
        h.memo1.SetModified(true);
        // No answer is queued for a save dialog: the name has to come from the opened one,
        // carta.docx giving carta.txt.
        h.form.Save1Click();
        EXPECT_EQ(File(ChangeFileExt(c.ruta, ".txt")), c.texto + "fin");
        // The package itself must stay byte for byte as it was.
        EXPECT_EQ(File(c.ruta), c.bytes);
    }
}

TEST_F(PackagesTest, ThePreviewSaysWhichPackagesOpenAsText) {
    const std::string otro = EscribirZip({{"fotos/uno.jpg", "jpg"}});
    // Only the first element names std::pair; the others are converted to the type deduced from
    // it.
    for (auto [ruta, bytes] : {std::pair{"C:\\d\\a.docx", docx_}, {"C:\\d\\b.odt", odt_}, {"C:\\d\\c.epub", epub_},
                               {"C:\\d\\fotos.zip", otro}})
        h.files.files[ruta] = bytes;
    // With nullopt the dialog closes without a choice after the four files have been highlighted.
    h.dialogs.opens.push_back({{"C:\\d\\a.docx", "C:\\d\\b.odt", "C:\\d\\c.epub", "C:\\d\\fotos.zip"}, std::nullopt});
    h.form.FileOpenClick();
    // Five sounds for four files: three packages affirmed, the photos refused, and a last Negativo
    // for the dialog closed without a choice.
    EXPECT_EQ(h.sounds.Names(),
              (std::vector<std::string>{"Afirmativo", "Afirmativo", "Afirmativo", "Negativo", "Negativo"}));
}

TEST_F(PackagesTest, BadPackagesAreToldAndTheDocumentStays) {
    // The Word part first, stored: its bytes can be changed here.
    const std::string docx = EscribirZip({{"word/document.xml", "doc"}, {"[Content_Types].xml", "/word/document.xml"}});
    std::string suma = docx;
    // The name is 17 characters long and is first found in the part's local header, with the data
    // right behind it. So "doc" becomes "Doc": same length, but no longer matching the stored
    // checksum.
    suma[suma.find("word/document.xml") + 17] = 'D';
    // A ZIP file ends with the record that locates its directory, and the cut falls inside that
    // record.
    std::string roto = docx_.substr(0, docx_.size() - 10);
    std::string cifrado = docx;
    // PK\1\2 starts an entry of the central directory, and bit 0 of the flags at offset 8 marks
    // the part as encrypted. The data stay unencrypted; the mark alone must bring the password
    // message.
    cifrado[cifrado.find(std::string("PK\1\2", 4)) + 8] |= 1;
    // 100 MB of zeros in a file of about 100 KB.
    const std::string bomba = EscribirZip({{"[Content_Types].xml", "/word/document.xml"},
                                           {"word/document.xml", std::string(100 << 20, '\0')}});
    // The mimetype is enough to know the kind, so the message can name the part that is absent.
    const std::string sinDocumento = EscribirZip({{"mimetype", "application/vnd.oasis.opendocument.text"}});
    struct Caso {
        const char* ruta;
        const std::string& bytes;
        std::string mensaje;
    } casos[] = {
        {"C:\\d\\suma.docx", suma, "El archivo C:\\d\\suma.docx está dañado: una de sus partes no coincide con su suma de comprobación (word/document.xml)."_cp1252},
        {"C:\\d\\roto.docx", roto, "El archivo C:\\d\\roto.docx está dañado y no se puede abrir."_cp1252},
        {"C:\\d\\clave.docx", cifrado, "El archivo C:\\d\\clave.docx está protegido con contraseña y Celdana no puede abrirlo."_cp1252},
        {"C:\\d\\bomba.docx", bomba, "El archivo C:\\d\\bomba.docx no se abre: una de sus partes dice ocupar 100 MB al descomprimirla, demasiado para su tamaño. Puede ser un archivo hecho para bloquear el equipo."_cp1252},
        {"C:\\d\\vacio.odt", sinDocumento, "Al archivo C:\\d\\vacio.odt le falta una parte necesaria (content.xml): no es un documento completo."_cp1252},
    };
    h.memo1.SetText("mi texto");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        h.sounds.Clear();
        try {
            Open(c.ruta, c.bytes);
            // Reached only if Open returned. It records the failure without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "opened";
        } catch (const AppError& e) {
            EXPECT_EQ(e.what(), c.mensaje);
        }
        // Exactly one refusal for each file, which is why the list is cleared on every pass.
        EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Negativo"});
        EXPECT_EQ(h.memo1.Text(), "mi texto");
    }
}

TEST_F(PackagesTest, AnUnreadablePartIsNamedAndTheRestOpens) {
    const std::string docx = EscribirZip(
        {{"[Content_Types].xml", "/word/document.xml"}, {"word/document.xml", "doc"}, {"word/footnotes.xml", "nota!"}});
    // Nothing catches an error here: damage in the footnotes must end in a warning, while damage
    // in the main part refuses the file.
    Open("C:\\d\\notas.docx", docx);
    EXPECT_EQ(h.memo1.Text(), "Canción\r\nde cuna\r\n"_cp1252);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(h.prompts.boxes.empty());
    EXPECT_EQ(h.prompts.boxes.back().text,
              "Parte del archivo C:\\d\\notas.docx está dañada y no se muestra: word/footnotes.xml. Se muestra el resto."_cp1252);
}

TEST_F(PackagesTest, SaveAsWordThenSaveWritesWordAgain) {
    h.memo1.SetText("Tarea de lengua\r\nAño 2026\r\n"_cp1252);
    h.memo1.SetModified(true);
    // The typed extension has to win over the chosen row.
    h.dialogs.saves.push_back({"C:\\d\\tarea.docx", 1});  // the list shows plain text
    h.form.SaveAs1Click();
    // Compared byte for byte, so the same text must give the same package each time it is written.
    EXPECT_EQ(File("C:\\d\\tarea.docx"), DocumentoWord("Tarea de lengua\r\nAño 2026\r\n"_cp1252));
    EXPECT_EQ(h.form.TipoArchivo(), TipoDocumento::Word);
    EXPECT_NE(h.dialogs.saveShown.back().filter.find("Documento de Word (*.docx)|*.docx"), std::string::npos);
    h.memo1.SetText("Tarea corregida");
    h.memo1.SetModified(true);
    // No second dialog is queued: Save has to reuse both the name and the Word kind left by Save
    // As.
    h.form.Save1Click();
    EXPECT_EQ(File("C:\\d\\tarea.docx"), DocumentoWord("Tarea corregida"));
    // The Word row chosen in the list gives a name its extension.
    h.dialogs.saves.push_back({"C:\\d\\otra", 6});
    h.form.SaveAs1Click();
    EXPECT_EQ(File("C:\\d\\otra.docx"), DocumentoWord("Tarea corregida"));
}

}  // namespace
}  // namespace celdana
