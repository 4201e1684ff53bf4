// The document's life through fake dialogs, prompts and files: new, open,
// save, save as, the save-changes question and closing.
#include <gtest/gtest.h>

#include "app/app_error.h"
#include "core/text/cp1252_literal.h"
#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

constexpr const char* kTexto = "C:\\Celdana\\texto.txt";
constexpr const char* kCarta = "C:\\docs\\carta.txt";

using Script = FakeFileDialogs::OpenScript;
using SaveScript = FakeFileDialogs::SaveScript;

// The program with its fakes and the user's usual steps.
struct Session {
    // Starts the program; `file` is the command-line argument, if any.
    void Start(const std::string& file = "") {
        if (!file.empty()) h.system.arguments = {file};
        h.form.FormCreate();
        h.sounds.Clear();
    }
    // The user edits the document.
    void Edit(const std::string& text) {
        h.memo1.SetText(text);
        h.memo1.SetModified(true);
    }
    void Open(const std::string& path) {
        h.dialogs.opens.push_back({{}, path});
        h.form.FileOpenClick();
    }
    std::string File(const std::string& path) { return h.files.files.at(path); }
    const FakePrompts::Box& LastBox() { return h.prompts.boxes.back(); }

    MainWindowHarness h;
};

class DocumentsTest : public ::testing::Test, public Session {};

TEST_F(DocumentsTest, StartsWithTheCommandLineFileAndSavesBackToIt) {
    h.files.files[kCarta] = "Hola\r\n";
    Start(kCarta);

    EXPECT_EQ(h.memo1.Text(), "Hola\r\n");
    EXPECT_FALSE(h.memo1.Modified());
    EXPECT_TRUE(h.dialogs.openShown.empty());
    EXPECT_EQ(h.window.caption, "carta.txt - Celdana");
    EXPECT_EQ(h.form.NombreArchivo(), "");

    Edit("Hola mundo\r\n");
    h.form.Save1Click();
    EXPECT_EQ(File(kCarta), "Hola mundo\r\n");
    EXPECT_FALSE(h.memo1.Modified());
    EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Afirmativo"});
}

TEST_F(DocumentsTest, StartsWithTheDefaultDocumentWhenItExists) {
    h.files.files[kTexto] = "uno\ndos\rtres";
    Start();
    EXPECT_EQ(h.memo1.Text(), "uno\r\ndos\r\ntres");
    EXPECT_EQ(h.window.caption, "texto.txt - Celdana");
    // Named now: Save writes it without asking for a name.
    Edit("cuatro");
    h.form.Save1Click();
    EXPECT_EQ(File(kTexto), "cuatro");
}

TEST_F(DocumentsTest, AnUnreadableDocumentAtStartUpIsReportedAndLeftAlone) {
    h.files.files[kTexto] = "secreto";
    h.files.lockedPaths.insert(kTexto);
    h.form.FormCreate();

    ASSERT_EQ(h.prompts.errors.size(), 1u);
    EXPECT_EQ(h.window.caption, "texto.txt - Celdana");
    EXPECT_EQ(h.memo1.Text(), "");
    // Still untitled: Save asks for a name instead of writing over the file.
    Edit("otro");
    h.dialogs.saves.push_back({std::nullopt});
    h.form.Save1Click();
    EXPECT_EQ(File(kTexto), "secreto");
    // And the next Open shows its dialog instead of failing again.
    h.memo1.SetModified(false);
    h.dialogs.opens.push_back({{}, std::nullopt});
    h.form.FileOpenClick();
    EXPECT_EQ(h.dialogs.openShown.size(), 1u);
}

TEST_F(DocumentsTest, SaveChangesQuestionOfNew) {
    struct Case {
        Answer answer;
        std::string text;  // text after New
        bool written;
    };
    for (const Case& c : {Case{Answer::Yes, "", true}, Case{Answer::No, "", false},
                          Case{Answer::Cancel, "cambiado", false}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Session t;
        t.h.files.files[kCarta] = "original";
        t.Start(kCarta);
        t.Edit("cambiado");
        t.h.prompts.answers = {c.answer};
        t.h.form.NewClick();

        ASSERT_EQ(t.h.prompts.boxes.size(), 1u);
        EXPECT_EQ(t.LastBox().text, "\xBFGuardar cambios en C:\\docs\\carta.txt?");
        EXPECT_EQ(t.LastBox().caption, "Celdana");
        EXPECT_EQ(t.LastBox().flags, box::YesNoCancel | box::IconInformation);
        EXPECT_EQ(t.h.memo1.Text(), c.text);
        EXPECT_EQ(t.File(kCarta), c.written ? "cambiado" : "original");
        EXPECT_EQ(t.h.form.OpenDialogFileName(), c.answer == Answer::Cancel ? kCarta : kTexto);
    }
}

TEST_F(DocumentsTest, NewMakesTheUntitledDefaultWithPaperSounds) {
    h.files.files[kCarta] = "x";
    Start(kCarta);
    h.form.NewClick();  // unmodified: no question

    EXPECT_TRUE(h.prompts.boxes.empty());
    EXPECT_EQ(h.memo1.Text(), "");
    EXPECT_EQ(h.form.NombreArchivo(), kTexto);
    EXPECT_EQ(h.form.SaveDialogFileName(), kTexto);
    EXPECT_EQ(h.window.caption, "texto.txt - Celdana");
    EXPECT_EQ(h.sounds.played,
              (std::vector<PlayedSound>{{"Qpapel", SoundMode::Sync}, {"Ponpapel", SoundMode::Async}}));

    h.sounds.Clear();
    h.form.NewClick();  // empty text
    EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Negativo"});
}

// A Yes whose save does not happen must not cost the text: New, Open and the
// closing stop as if Cancel had been answered.
TEST_F(DocumentsTest, AYesWhoseSaveFailsActsAsCancel) {
    struct Case {
        const char* note;
        bool untitled;    // Save As dialog, cancelled
        bool writeFails;  // the write throws
    };
    for (const Case& c : {Case{"save as cancelled", true, false}, Case{"write fails", false, true}}) {
        SCOPED_TRACE(c.note);
        Session t;
        if (!c.untitled) t.h.files.files[kCarta] = "original";
        if (c.writeFails) t.h.files.failingPaths.insert(kCarta);
        t.Start(c.untitled ? "" : kCarta);
        t.Edit("valioso");
        const std::string path = t.h.form.OpenDialogFileName();

        for (int step = 0; step < 3; ++step) {
            t.h.prompts.answers = {Answer::Yes};
            if (c.untitled) t.h.dialogs.saves.push_back({std::nullopt});
            bool closed = false;
            if (step == 0) t.h.form.NewClick();
            if (step == 1) t.h.form.FileOpenClick();  // no dialog scripted: it must not be shown
            if (step == 2) closed = t.h.form.FormCloseQuery();
            EXPECT_FALSE(closed);
            EXPECT_EQ(t.h.memo1.Text(), "valioso");
            EXPECT_TRUE(t.h.memo1.Modified());
            EXPECT_EQ(t.h.form.OpenDialogFileName(), path);
            EXPECT_EQ(t.h.form.RespuestaGuardar(), Answer::Cancel);
        }
        EXPECT_EQ(t.h.prompts.errors.size(), c.writeFails ? 3u : 0u);
        EXPECT_EQ(t.h.sounds.played.size(), 0u);  // no "Afirmativo", no paper sounds
        if (c.writeFails) {
            EXPECT_EQ(t.File(kCarta), "original");
        }
    }
}

TEST_F(DocumentsTest, ClosingSavesOnYesAndTheQuestionIsAskedOnce) {
    h.files.files[kCarta] = "a";
    Start(kCarta);
    Edit("b");
    h.prompts.answers = {Answer::Yes};
    EXPECT_TRUE(h.form.FormCloseQuery());
    EXPECT_EQ(File(kCarta), "b");
    EXPECT_EQ(h.prompts.boxes.size(), 1u);
}

TEST_F(DocumentsTest, SaveRefusesAnUnmodifiedTextAndAsksANameForAnUntitledOne) {
    Start();
    h.form.Save1Click();
    EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Negativo"});

    h.sounds.Clear();
    Edit("nuevo");
    h.dialogs.saves.push_back({"C:\\docs\\nota"});
    h.form.Save1Click();
    EXPECT_EQ(File("C:\\docs\\nota.txt"), "nuevo");
    EXPECT_EQ(h.form.OpenDialogFileName(), "C:\\docs\\nota.txt");
    EXPECT_EQ(h.window.caption, "nota.txt - Celdana");
    EXPECT_TRUE(h.sounds.played.empty());  // Save As plays nothing
    ASSERT_EQ(h.dialogs.saveShown.size(), 1u);
    EXPECT_EQ(h.dialogs.saveShown[0].initial, kTexto);
    EXPECT_EQ(h.dialogs.saveShown[0].filter,
              "Archivos de texto (*.TXT)|*.txt|Texto MS-DOS (*.txt)|*.txt|Archivo binario (*.*)|*.*|"
              "Texto UTF-8 (*.txt)|*.txt|Braille BRF (*.brf)|*.brf|Documento de Word (*.docx)|*.docx");
}

TEST_F(DocumentsTest, AFailedSaveKeepsTheTextModifiedAndTheOldFile) {
    h.files.files[kCarta] = "viejo";
    Start(kCarta);
    Edit("nuevo");
    h.files.failingPaths.insert(kCarta);
    EXPECT_THROW(h.form.Save1Click(), AppError);
    EXPECT_TRUE(h.memo1.Modified());
    EXPECT_EQ(File(kCarta), "viejo");
    EXPECT_TRUE(h.sounds.played.empty());
}

TEST_F(DocumentsTest, SaveAsReplaceQuestionAndTheRenaming) {
    h.files.files["C:\\docs\\datos.txt"] = "viejo";
    Start();
    Edit("65 66");
    // No: the dialog comes back; cancelled then: nothing written, path kept.
    h.prompts.answers = {Answer::No};
    h.dialogs.saves = {{"C:\\docs\\datos.bin", 3}, {std::nullopt}};
    h.form.SaveAs1Click();
    EXPECT_EQ(LastBox().text,
              "Archivo C:\\docs\\datos.txt ya existe. \xBF"
              "Desea reemplazarlo?");
    EXPECT_EQ(LastBox().flags, box::YesNo | box::IconInformation | box::DefaultButton2);
    EXPECT_EQ(h.dialogs.saveShown.size(), 2u);
    EXPECT_EQ(h.dialogs.saveShown[1].initial, "C:\\docs\\datos.txt");
    EXPECT_EQ(File("C:\\docs\\datos.txt"), "viejo");
    EXPECT_EQ(h.form.OpenDialogFileName(), kTexto);

    // Yes writes; the filter chosen is remembered for the next Save As.
    h.prompts.answers = {Answer::Yes};
    h.dialogs.saves = {{"C:\\docs\\datos.txt", 1}};
    h.form.SaveAs1Click();
    EXPECT_EQ(File("C:\\docs\\datos.txt"), "65 66");
    EXPECT_EQ(h.form.SaveDialogFilterIndex(), 1);
    h.dialogs.saves = {{"C:\\docs\\dos", 2}};
    h.form.SaveAs1Click();
    h.dialogs.saves = {{std::nullopt}};
    h.form.SaveAs1Click();
    EXPECT_EQ(h.dialogs.saveShown.back().filterIndex, 2);
}

// The document's kind follows the format chosen last: the next Save writes
// the same way, whatever the document was opened as.
TEST_F(DocumentsTest, SaveAsWritesByTheFilterChosenAndSaveThenKeepsIt) {
    struct Case {
        const char* opened;  // the file opened first, its bytes
        int filter;
        std::string written, savedAgain;
        TipoDocumento kind;
    };
    const Case cases[] = {
        {"a\xF1o", 1, "a\xF1o", "a\xF1os", TipoDocumento::Texto},
        {"a\xF1o", 2, "a\xA4o", "a\xA4os", TipoDocumento::Dos},
        {"a\xF1o", 4, "a\xC3\xB1o", "a\xC3\xB1os", TipoDocumento::Utf8},
        {"a\xA4o", 1, "a\xF1o", "a\xF1os", TipoDocumento::Texto},      // MS-DOS saved as Windows text
        {"a\xC3\xB1o", 1, "a\xF1o", "a\xF1os", TipoDocumento::Texto},  // UTF-8 saved as Windows text
        {"\x01\x02", 1, "1 2", "1 2s", TipoDocumento::Texto},          // a listing saved as text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        Session t;
        t.h.files.files["C:\\docs\\origen.txt"] = c.opened;
        t.h.prompts.answers = {Answer::No};  // a listing shows the codes
        t.Start("C:\\docs\\origen.txt");
        t.h.dialogs.saves.push_back({"C:\\docs\\a.txt", c.filter});
        t.h.form.SaveAs1Click();
        EXPECT_EQ(t.File("C:\\docs\\a.txt"), c.written);
        EXPECT_EQ(t.h.form.TipoArchivo(), c.kind);
        t.Edit(t.h.memo1.Text() + "s");
        t.h.form.Save1Click();
        EXPECT_EQ(t.File("C:\\docs\\a.txt"), c.savedAgain);
    }
}

// A name typed with a format's extension chooses that format, whatever the
// type list shows; the name always ends in the format's own extension.
TEST_F(DocumentsTest, SaveAsTypedExtensionChoosesTheFormat) {
    struct Case {
        const char* typed;
        int filter;
        const char* path;
        int filterAfter;
        TipoDocumento kind;
    };
    const Case cases[] = {
        {"C:\\d\\a", 2, "C:\\d\\a.txt", 2, TipoDocumento::Dos},                // no extension: the list holds
        {"C:\\d\\a.TXT", 4, "C:\\d\\a.txt", 4, TipoDocumento::Utf8},           // the list's own extension
        {"C:\\d\\a.txt", 3, "C:\\d\\a.txt", 3, TipoDocumento::Listado},        // a listing is a .txt file
        {"C:\\d\\a.bin", 3, "C:\\d\\a.txt", 3, TipoDocumento::Listado},        // no format's extension
        {"C:\\d\\v1.0\\a", 1, "C:\\d\\v1.0\\a.txt", 1, TipoDocumento::Texto},  // a dot in a folder
        {"C:\\d\\a.txt", 9, "C:\\d\\a.txt", 1, TipoDocumento::Texto},          // an index out of range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Session t;
        t.Start();
        t.Edit("a\xF1o");
        t.h.dialogs.saves.push_back({c.typed, c.filter});
        t.h.form.SaveAs1Click();
        EXPECT_EQ(t.h.form.OpenDialogFileName(), c.path);
        EXPECT_EQ(t.h.form.SaveDialogFilterIndex(), c.filterAfter);
        EXPECT_EQ(t.h.form.TipoArchivo(), c.kind);
        EXPECT_TRUE(t.h.files.files.count(c.path));
    }
}

TEST_F(DocumentsTest, SaveAsOfAnEmptyTextIsRefused) {
    Start();
    h.form.SaveAs1Click();
    EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Negativo"});
    EXPECT_TRUE(h.dialogs.saveShown.empty());
}

TEST_F(DocumentsTest, OpenNamesTheDocumentWithTxtAndShowsTheDialogFromThePath) {
    h.files.files["C:\\docs\\INFORME.TXT"] = "informe";
    h.files.files["C:\\docs\\notas"] = "notas";
    Start();
    Open("C:\\docs\\INFORME.TXT");
    EXPECT_EQ(h.dialogs.openShown[0].initial, kTexto);
    EXPECT_EQ(h.dialogs.openShown[0].filter,
              "Archivos de texto (*.TXT)|*.txt|Documentos PDF (*.pdf)|*.pdf|Cualquier archivo (*.*)|*.*");
    EXPECT_EQ(h.form.OpenDialogFileName(), "C:\\docs\\INFORME.txt");
    EXPECT_EQ(h.window.caption, "INFORME.txt - Celdana");
    EXPECT_TRUE(h.sounds.played.empty());

    // The same file under another case: saved without a replace question.
    Edit("otro");
    h.form.Save1Click();
    EXPECT_TRUE(h.prompts.boxes.empty());
    EXPECT_EQ(File("C:\\docs\\INFORME.TXT"), "otro");

    Open("C:\\docs\\notas");
    EXPECT_EQ(h.form.OpenDialogFileName(), "C:\\docs\\notas.txt");
    EXPECT_EQ(h.dialogs.openShown[1].initial, "C:\\docs\\INFORME.txt");
}

TEST_F(DocumentsTest, CancellingTheOpenDialogSaysNo) {
    Start();
    Edit("algo");
    h.prompts.answers = {Answer::No};
    h.dialogs.opens.push_back({{}, std::nullopt});
    h.form.FileOpenClick();
    EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Negativo"});
    EXPECT_EQ(h.memo1.Text(), "");  // cleared by the No
}

// carta.doc opens as carta.txt; an unrelated carta.txt is replaced only when
// the user says so, and No leads to Save As.
TEST_F(DocumentsTest, TheFirstSaveAsksBeforeReplacingAnotherFileOfTheNewName) {
    h.files.files["C:\\docs\\carta"] = "de la carta";
    h.files.files["C:\\docs\\carta.txt"] = "otra carta";
    Start();
    Open("C:\\docs\\carta");
    EXPECT_EQ(h.form.OpenDialogFileName(), "C:\\docs\\carta.txt");
    Edit("editada");
    h.prompts.answers = {Answer::No};
    h.dialogs.saves.push_back({"C:\\docs\\copia", 1});
    h.form.Save1Click();
    EXPECT_EQ(LastBox().text,
              "Archivo C:\\docs\\carta.txt ya existe. \xBF"
              "Desea reemplazarlo?");
    EXPECT_EQ(File("C:\\docs\\carta.txt"), "otra carta");
    EXPECT_EQ(File("C:\\docs\\copia.txt"), "editada");

    // Yes replaces it, and only the first save asks.
    Open("C:\\docs\\carta");
    Edit("segunda");
    h.prompts.answers = {Answer::Yes};
    h.form.Save1Click();
    EXPECT_EQ(File("C:\\docs\\carta.txt"), "segunda");
    const auto boxes = h.prompts.boxes.size();
    Edit("tercera");
    h.form.Save1Click();
    EXPECT_EQ(h.prompts.boxes.size(), boxes);
    EXPECT_EQ(File("C:\\docs\\carta.txt"), "tercera");
    EXPECT_EQ(File("C:\\docs\\carta"), "de la carta");
}

TEST_F(DocumentsTest, AFileThatFailsToLoadLeavesTheDocumentAsItWas) {
    h.files.files[kCarta] = "mi carta";
    h.files.files["C:\\docs\\bloqueado.txt"] = "ajeno";
    h.files.lockedPaths.insert("C:\\docs\\bloqueado.txt");
    Start(kCarta);
    EXPECT_THROW(Open("C:\\docs\\bloqueado.txt"), AppError);
    EXPECT_EQ(h.memo1.Text(), "mi carta");
    EXPECT_EQ(h.form.OpenDialogFileName(), kCarta);
    EXPECT_EQ(h.window.caption, "carta.txt - Celdana");

    Edit("mi carta firmada");
    h.form.Save1Click();
    EXPECT_EQ(File(kCarta), "mi carta firmada");
    EXPECT_EQ(h.files.written, std::vector<std::string>{kCarta});
}

TEST_F(DocumentsTest, AnEmptyFileShowsTheDemonstrationTextAndDoesNotReArmTheDirectOpen) {
    h.files.files[kTexto] = "";
    Start();
    EXPECT_EQ(h.memo1.Text().substr(0, 22), "  Texto demostraci\xF3n\r\n");
    EXPECT_FALSE(h.memo1.Modified());
    EXPECT_EQ(h.form.NombreArchivo(), kTexto);
    EXPECT_EQ(h.window.caption, "texto.txt - Celdana");

    // Ctrl+A still reaches the open dialog.
    h.dialogs.opens.push_back({{}, std::nullopt});
    h.form.FileOpenClick();
    EXPECT_EQ(h.dialogs.openShown.size(), 1u);

    // An edit is untitled: Save asks for a name.
    Edit("escrito");
    h.dialogs.saves.push_back({std::nullopt});
    h.form.Save1Click();
    EXPECT_EQ(h.dialogs.saveShown.size(), 1u);
}

TEST_F(DocumentsTest, NewReArmsTheDirectOpenOfTheDefaultDocumentOnce) {
    h.files.files[kCarta] = "carta";
    Start(kCarta);
    h.files.files[kTexto] = "por defecto";
    h.form.NewClick();
    h.form.FileOpenClick();  // no dialog
    EXPECT_EQ(h.memo1.Text(), "por defecto");
    EXPECT_TRUE(h.dialogs.openShown.empty());
    Open(kCarta);  // now with the dialog
    EXPECT_EQ(h.dialogs.openShown.size(), 1u);
}

TEST_F(DocumentsTest, OpenLeavesTheHelpForTheDocument) {
    h.files.files[kCarta] = "carta";
    Start();
    h.memo2.SetVisible(true);
    h.memo2.SetEnabled(true);
    h.memo1.SetVisible(false);
    Open(kCarta);
    EXPECT_FALSE(h.memo2.Visible());
    EXPECT_FALSE(h.memo2.Enabled());
    EXPECT_TRUE(h.memo1.Visible());
    EXPECT_TRUE(h.memo1.Focused());
}

TEST_F(DocumentsTest, PreviewSoundsAndPreviewErrorsStayInTheDialog) {
    h.files.files[kCarta] = "texto";
    h.files.files["C:\\docs\\bloqueado.txt"] = "x";
    h.files.lockedPaths.insert("C:\\docs\\bloqueado.txt");
    Start();
    h.menu.Item(Sound1).checked = false;  // the preview speaks whatever the switch says
    h.dialogs.opens.push_back(
        {{kCarta, "C:\\docs", "C:\\docs\\no-existe.txt", "C:\\docs\\bloqueado.txt", ""}, std::nullopt});
    h.form.FileOpenClick();
    EXPECT_EQ(h.sounds.played, (std::vector<PlayedSound>{{"Afirmativo", SoundMode::Async},
                                                         {"Negativo", SoundMode::Async},
                                                         {"Negativo", SoundMode::Async}}));
}

TEST_F(DocumentsTest, ATooLargeFileIsRefusedWithNothingChanged) {
    h.files.files[kCarta] = "mi carta";
    h.files.files["C:\\docs\\enorme.txt"] = "enorme";
    h.files.sizes["C:\\docs\\enorme.txt"] = 100ull << 20;
    Start(kCarta);
    try {
        Open("C:\\docs\\enorme.txt");
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "El archivo C:\\docs\\enorme.txt es demasiado grande para abrirlo: tiene 100 MB y Celdana abre "
            "hasta 32 MB.");
    }
    EXPECT_EQ(h.memo1.Text(), "mi carta");
    EXPECT_EQ(h.form.OpenDialogFileName(), kCarta);
}

// A document that takes seconds to lay out says so in the caption at once,
// on a window shown already; the usual caption returns with the text, or
// stays as it was when the file fails to load.
TEST_F(DocumentsTest, ALongDocumentSaysItIsOpeningInTheCaption) {
    const std::string abriendo = "Abriendo libro.txt…"_cp1252;
    h.files.files["C:\\docs\\libro.txt"] = "Un libro.\r\n";
    h.files.sizes["C:\\docs\\libro.txt"] = 1u << 20;
    Start("C:\\docs\\libro.txt");
    EXPECT_EQ(h.window.shownCaptions, std::vector<std::string>{abriendo});
    EXPECT_EQ(h.window.caption, "libro.txt - Celdana");
    EXPECT_EQ(h.memo1.Text(), "Un libro.\r\n");

    h.window.shownCaptions.clear();
    h.files.files[kCarta] = "Una carta.\r\n";
    h.files.sizes[kCarta] = (512u << 10) - 1;
    Open(kCarta);
    EXPECT_TRUE(h.window.shownCaptions.empty());
    EXPECT_EQ(h.window.caption, "carta.txt - Celdana");

    h.files.files["C:\\docs\\roto.rtf"] = "{\\rtf1 {";
    h.files.sizes["C:\\docs\\roto.rtf"] = 2u << 20;
    EXPECT_THROW(Open("C:\\docs\\roto.rtf"), AppError);
    EXPECT_EQ(h.window.shownCaptions, std::vector<std::string>{"Abriendo roto.rtf…"_cp1252});
    EXPECT_EQ(h.window.caption, "carta.txt - Celdana");
    EXPECT_EQ(h.memo1.Text(), "Una carta.\r\n");
}

TEST_F(DocumentsTest, PathsOutsideWindows1252WorkAndShowAsQuestionMarks) {
    const std::string folder = "C:\\users\\\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\\";  // Иван, UTF-8
    h.system.exePath = folder + "celdana.exe";
    h.files.files[folder + "texto.txt"] = "privet";
    h.form.FormCreate();
    EXPECT_EQ(h.memo1.Text(), "privet");
    Edit("hola");
    h.prompts.answers = {Answer::Yes};
    EXPECT_TRUE(h.form.FormCloseQuery());
    EXPECT_EQ(File(folder + "texto.txt"), "hola");
    EXPECT_EQ(h.prompts.boxes[0].text, "\xBFGuardar cambios en C:\\users\\????\\texto.txt?");
}

}  // namespace
}  // namespace celdana
