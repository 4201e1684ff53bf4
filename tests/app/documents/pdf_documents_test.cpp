// PDF documents through Open and Save, with the engine's readings prepared
// in its fake.
#include <gtest/gtest.h>

#include "app/app_error.h"
#include "core/text/cp1252_literal.h"
#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

// Only the header matters for recognising the file. The pages come from the readings queued in
// h.pdf.answers, so these bytes hold none.
const std::string kPdf = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\n";

// A page with one line of one piece, starting at 72 and 5 units wide for each byte: "Uno." ends at
// 72 + 20 = 92. Accented letters take two bytes in UTF-8 and so count twice. Empty text gives a
// page with no lines, which stands for a scanned image.
PaginaPdf Pagina(const std::string& texto) {
    PaginaPdf p;
    p.ancho = 600;
    p.alto = 800;
    if (!texto.empty())
        p.lineas.push_back(
            {{{texto, 72, 90, 72 + 5.0 * static_cast<double>(texto.size()), 102, 10, true}}, 0});
    return p;
}

LecturaPdf Leido(std::vector<PaginaPdf> paginas) { return {EstadoPdf::Leido, std::move(paginas)}; }
// For the outcomes that bring no pages.
LecturaPdf Estado(EstadoPdf e) { return {e, {}}; }

class PdfDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.form.FormCreate();
        h.sounds.Clear();
        h.memo1.SetText("mi texto");
        // The starting text counts as saved, so opening another document puts no unsaved change at
        // stake.
        h.memo1.SetModified(false);
    }
    // Opens the PDF; the message it ended with, if any.
    std::string Open(const std::string& ruta = "C:\\d\\informe.pdf") {
        // Every path gets the same bytes; what tells one document from another is the reading
        // queued before the call.
        h.files.files[ruta] = kPdf;
        h.dialogs.opens.push_back({{}, ruta});
        try {
            h.form.FileOpenClick();
        } catch (const AppError& e) {
            return e.what();
        }
        // A cancelled password also ends here, so an empty result does not by itself mean that the
        // document opened.
        return {};
    }
    MainWindowHarness h;
};

TEST_F(PdfDocumentsTest, OpensAsItsParagraphsAndSavesAsWindowsTextBesideIt) {
    // The engine's text is UTF-8, while the text area and the saved file are expected in
    // Windows-1252.
    h.pdf.answers = {Leido({Pagina("Canci\xC3\xB3n de oto\xC3\xB1o."), Pagina("Segunda p\xC3\xA1gina.")})};
    EXPECT_EQ(Open(), "");
    EXPECT_EQ(h.memo1.Text(), "Canción de otoño.\r\nSegunda página.\r\n"_cp1252);
    EXPECT_EQ(h.pdf.read, std::vector<std::string>{kPdf});
    // The first try goes with an empty password, before anything is asked.
    EXPECT_EQ(h.pdf.passwords, std::vector<std::string>{""});
    h.memo1.SetText(h.memo1.Text() + "fin");
    h.memo1.SetModified(true);
    h.form.Save1Click();
    EXPECT_EQ(h.files.files.at("C:\\d\\informe.txt"), "Canción de otoño.\r\nSegunda página.\r\nfin"_cp1252);
    EXPECT_EQ(h.files.files.at("C:\\d\\informe.pdf"), kPdf);
}

TEST_F(PdfDocumentsTest, ThePreviewAffirmsAPdfByItsContent) {
    // The .dat extension says nothing of the kind, so only the content can earn the affirmative
    // sound. The Negativo after it belongs to the dialog closed without a choice.
    h.files.files["C:\\d\\informe.dat"] = kPdf;
    h.dialogs.opens.push_back({{"C:\\d\\informe.dat"}, std::nullopt});
    h.form.FileOpenClick();
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Afirmativo", "Negativo"}));
}

// The password is asked in a hidden field, up to three times; each answer
// goes to the engine once and nowhere else.
TEST_F(PdfDocumentsTest, APasswordIsAskedForUpToThreeTimes) {
    // One answer for each try: the empty password and "mala" are refused, "celdana" opens. That
    // makes three readings but only two questions.
    h.pdf.answers = {Estado(EstadoPdf::Clave), Estado(EstadoPdf::Clave), Leido({Pagina("Secreto.")})};
    h.choiceDialog.answers = {"mala", "celdana"};
    EXPECT_EQ(Open(), "");
    EXPECT_EQ(h.memo1.Text(), "Secreto.\r\n");
    EXPECT_EQ(h.pdf.passwords, (std::vector<std::string>{"", "mala", "celdana"}));
    ASSERT_EQ(h.choiceDialog.shown.size(), 2u);
    EXPECT_EQ(h.choiceDialog.shown[0].prompt, "Contraseña del documento:"_cp1252);
    EXPECT_TRUE(h.choiceDialog.shown[0].description.oculto);
    EXPECT_EQ(h.choiceDialog.shown[0].description.texto, "");

    // This single answer has to serve all four tries.
    h.pdf.answers = {Estado(EstadoPdf::Clave)};
    h.pdf.passwords.clear();
    // The fourth answer must stay unused: after the empty try, only a, b and c reach the engine.
    h.choiceDialog.answers = {"a", "b", "c", "d"};
    h.sounds.Clear();
    EXPECT_EQ(Open("C:\\d\\clave.pdf"),
              "La contraseña no es correcta: el documento C:\\d\\clave.pdf no se abre."_cp1252);
    EXPECT_EQ(h.pdf.passwords, (std::vector<std::string>{"", "a", "b", "c"}));
    EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Negativo"});
    // The document opened in the first half of the test is still there.
    EXPECT_EQ(h.memo1.Text(), "Secreto.\r\n");
}

TEST_F(PdfDocumentsTest, CancellingThePasswordLeavesTheDocument) {
    // No password answer is prepared, which stands for cancelling the question. That gives the
    // refusal sound but no error message.
    h.pdf.answers = {Estado(EstadoPdf::Clave)};
    const std::string titulo = h.window.caption;
    EXPECT_EQ(Open(), "");
    EXPECT_EQ(h.memo1.Text(), "mi texto");
    EXPECT_EQ(h.window.caption, titulo);
    EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Negativo"});
}

// What cannot be shown says why with the refusal sound; the open document
// stays as it was.
TEST_F(PdfDocumentsTest, RefusalsLeaveTheDocument) {
    struct Caso {
        LecturaPdf lectura;
        std::string mensaje;
    } casos[] = {
        {Leido({Pagina(""), Pagina("")}),
         "El documento PDF no contiene texto: sus páginas son imágenes."_cp1252},
        {Estado(EstadoPdf::Danado),
         "El archivo C:\\d\\informe.pdf está dañado y no se puede abrir como documento PDF."_cp1252},
        {Estado(EstadoPdf::Excesivo),
         "El documento PDF C:\\d\\informe.pdf no se abre: pasa de lo que Celdana lee (5000 páginas, 32 MB de texto o dos minutos de lectura). Puede ser un archivo hecho para bloquear el equipo."_cp1252},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        h.sounds.Clear();
        h.pdf.answers = {c.lectura};
        EXPECT_EQ(Open(), c.mensaje);
        EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Negativo"});
        EXPECT_EQ(h.memo1.Text(), "mi texto");
    }
}

TEST_F(PdfDocumentsTest, PagesWithoutTextAreNamed) {
    // Pages are counted from 1, so the blanks at indexes 1, 3 and 4 are told as 2, 4 and 5. They
    // leave no empty lines in the text.
    h.pdf.answers = {Leido({Pagina("Uno."), Pagina(""), Pagina("Tres."), Pagina(""), Pagina("")})};
    EXPECT_EQ(Open(), "");
    EXPECT_EQ(h.memo1.Text(), "Uno.\r\nTres.\r\n");
    ASSERT_FALSE(h.prompts.boxes.empty());
    EXPECT_EQ(
        h.prompts.boxes.back().text,
        "Las páginas 2, 4 y 5 de informe.pdf no tienen texto: son imágenes. Se muestra el resto."_cp1252);
    // A single blank page needs the singular wording, and the first page must be told as 1, not 0.
    h.pdf.answers = {Leido({Pagina(""), Pagina("Dos.")})};
    EXPECT_EQ(Open(), "");
    EXPECT_EQ(h.prompts.boxes.back().text,
              "La página 1 de informe.pdf no tiene texto: es una imagen. Se muestra el resto."_cp1252);
}

}  // namespace
}  // namespace celdana
