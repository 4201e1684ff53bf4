// BRF files through the real program's handlers and fakes: opening one as
// its Spanish text, saving as BRF by the type list or by a typed name, the
// braille page of the settings and of its dialog, and the characters with
// no braille sign.
#include <gtest/gtest.h>

#include "core/text/cp1252_literal.h"
#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

constexpr const char* kIni = "C:\\Celdana\\Celdana.ini";
constexpr const char* kLibro = "C:\\d\\libro.brf";

// The program with its fakes and the user's steps.
struct Session {
    void Start(const std::string& ini = "") {
        if (!ini.empty()) h.files.files[kIni] = ini;
        h.form.FormCreate();
        h.sounds.Clear();
    }
    void Edit(const std::string& text) {
        h.memo1.SetText(text);
        h.memo1.SetModified(true);
    }
    void SaveAs(const std::string& typed, int filter) {
        h.dialogs.saves.push_back({typed, filter});
        h.form.SaveAs1Click();
    }
    std::string File(const std::string& path) { return h.files.files.at(path); }

    MainWindowHarness h;
};

class BrfDocumentsTest : public ::testing::Test, public Session {};

TEST_F(BrfDocumentsTest, ABrfOpensAsItsSpanishTextAndIsSavedBesideItAsText) {
    Start();
    h.files.files[kLibro] = ".CANCI+N DE PRUEBA1 A]O #BJJH'\r\n..FIN\r\n";
    h.dialogs.opens.push_back({{kLibro}, kLibro});
    h.form.FileOpenClick();

    EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Afirmativo"});  // the preview: text
    EXPECT_EQ(h.memo1.Text(), "Canción de prueba, año 2008.\r\nFIN"_cp1252);
    EXPECT_EQ(h.form.OpenDialogFileName(), "C:\\d\\libro.txt");
    EXPECT_EQ(h.form.TipoArchivo(), TipoDocumento::Texto);
}

// The kind test reads the first 16 KB: a file that goes on with other bytes
// opens as the text it is.
TEST_F(BrfDocumentsTest, AFileNamedBrfWithOtherBytesFurtherOnOpensAsText) {
    Start();
    const std::string bytes = std::string(20000, 'A') + "\r\ncanci\xF3n";
    h.files.files[kLibro] = bytes;
    h.dialogs.opens.push_back({{}, kLibro});
    h.form.FileOpenClick();
    EXPECT_EQ(h.memo1.Text(), bytes);
}

// Saved by a typed ".brf" name whatever the list shows, or by the list's
// BRF row: pages of the settings' size, a message for the one character
// with no sign, and Save writes BRF again.
TEST_F(BrfDocumentsTest, SaveAsBrfLaysOutThePagesAndSaveKeepsTheKind) {
    for (const auto& [typed, filter] : {std::pair{"C:\\d\\libro.brf", 1}, std::pair{"C:\\d\\libro", 5}}) {
        SCOPED_TRACE(typed);
        Session t;
        t.Start("[Pagina braille]\r\nCeldas=10\r\nLineas=5\r\n");
        t.Edit("El niño come.\r\nAÑO 2008, ¿sí? #\r\nFin."_cp1252);
        t.SaveAs(typed, filter);

        EXPECT_EQ(t.File(kLibro), "  .EL NI]O\r\nCOME'\r\n  ..A]O\r\n#BJJH1\r\n5S/5 =\r\n\f  .FIN'\r\n\f");
        EXPECT_EQ(t.h.form.TipoArchivo(), TipoDocumento::Brf);
        EXPECT_EQ(t.h.form.SaveDialogFilterIndex(), 5);
        EXPECT_EQ(t.h.window.caption, "libro.brf - Celdana");
        ASSERT_EQ(t.h.prompts.boxes.size(), 1u);
        EXPECT_EQ(
            t.h.prompts.boxes[0].text,
            "1 carácter no tiene signo en braille y se ha escrito como la celda llena (puntos 1 2 3 4 5 "
            "6), que en el archivo BRF es \"=\" y Celdana lee como \"\\\"."_cp1252);

        t.Edit("Otro.");
        t.h.form.Save1Click();
        EXPECT_EQ(t.File(kLibro), "  .OTRO'\r\n\f");
        EXPECT_EQ(t.h.prompts.boxes.size(), 1u);  // nothing without a sign this time
    }
}

TEST_F(BrfDocumentsTest, WhatIsSavedAsBrfOpensBackAsTheDocument) {
    Start();
    const std::string texto =
        "Capítulo 1º: ¡ÉL DIJO «no»!\r\n\r\nEl pingüino Óscar pesa 12,5 kg; cuesta $30 (un 5% más)."_cp1252;
    Edit(texto);
    SaveAs(kLibro, 1);
    h.dialogs.opens.push_back({{}, kLibro});
    h.form.FileOpenClick();
    // Quotation marks of any kind are one sign in braille.
    EXPECT_EQ(
        h.memo1.Text(),
        "Capítulo 1º: ¡ÉL DIJO \"no\"!\r\n\r\nEl pingüino Óscar pesa 12,5 kg; cuesta $30 (un 5% más)."_cp1252);
}

TEST_F(BrfDocumentsTest, ThePageDialogAsksCellsAndLinesUntilTheyAreInRange) {
    Start();
    EXPECT_EQ(h.form.FormatoBraille().celdas, 40);
    EXPECT_EQ(h.form.FormatoBraille().lineas, 25);
    h.choiceDialog.answers = {"abc", "5", " 32 ", "200", "28"};
    h.form.MenuCommand(PaginaBraille1);

    ASSERT_EQ(h.choiceDialog.shown.size(), 5u);
    EXPECT_EQ(h.choiceDialog.shown[0].caption, "Configurar página braille"_cp1252);
    EXPECT_EQ(h.choiceDialog.shown[0].prompt, "Celdas por línea (de 10 a 100):"_cp1252);
    EXPECT_EQ(h.choiceDialog.shown[0].description.texto, "40");
    EXPECT_EQ(h.choiceDialog.shown[1].description.texto, "abc");  // shown again to be put right
    EXPECT_EQ(h.choiceDialog.shown[3].prompt, "Líneas por página (de 5 a 100):"_cp1252);
    EXPECT_EQ(h.choiceDialog.shown[3].description.texto, "25");
    ASSERT_EQ(h.prompts.boxes.size(), 3u);
    EXPECT_EQ(h.prompts.boxes[0].text, "\"abc\" no vale: escriba un número entre 10 y 100."_cp1252);
    EXPECT_EQ(h.prompts.boxes[2].text, "\"200\" no vale: escriba un número entre 5 y 100."_cp1252);
    EXPECT_EQ(h.form.FormatoBraille().celdas, 32);
    EXPECT_EQ(h.form.FormatoBraille().lineas, 28);
    EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Afirmativo"});

    // Kept in the settings, and read at the next start.
    ASSERT_TRUE(h.form.FormCloseQuery());
    EXPECT_NE(File(kIni).find("[Pagina braille]\r\nCeldas=32\r\nLineas=28\r\n"), std::string::npos);
    Session t;
    t.Start(File(kIni));
    EXPECT_EQ(t.h.form.FormatoBraille().celdas, 32);
    EXPECT_EQ(t.h.form.FormatoBraille().lineas, 28);
}

TEST_F(BrfDocumentsTest, CancellingThePageDialogChangesNothing) {
    for (std::size_t cancelAt : {0u, 1u}) {
        Session t;
        t.Start();
        t.h.choiceDialog.answers = {"30", std::nullopt};
        t.h.choiceDialog.answers.resize(cancelAt + 1);
        t.h.choiceDialog.answers[cancelAt] = std::nullopt;
        t.h.form.MenuCommand(PaginaBraille1);
        EXPECT_EQ(t.h.form.FormatoBraille().celdas, 40);
        EXPECT_EQ(t.h.form.FormatoBraille().lineas, 25);
        EXPECT_EQ(t.h.sounds.Names(), std::vector<std::string>{"Negativo"});
    }
}

TEST_F(BrfDocumentsTest, SettingsOutOfRangeKeepTheDefaults) {
    Start("[Pagina braille]\r\nCeldas=9\r\nLineas=101\r\n");
    EXPECT_EQ(h.form.FormatoBraille().celdas, 40);
    EXPECT_EQ(h.form.FormatoBraille().lineas, 25);
}

}  // namespace
}  // namespace celdana
