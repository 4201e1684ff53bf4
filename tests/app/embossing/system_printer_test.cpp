// Embossing on a printer of the system: the choice of the printer and of its
// cell code, remembered in the settings, and the job's bytes through the
// spooler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_error.h"
#include "app/menu_table.h"
#include "core/braille/brf.h"
#include "core/ini.h"
#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

// The fake file system's key for the settings. A test puts text here before FormCreate, which
// reads it, or looks here after FormCloseQuery.
constexpr const char* kIni = "C:\\Celdana\\Celdana.ini";
constexpr const char* kPrinterCaption = "Impresora braille:";
// The literal is split because a hex escape takes in every hex digit that follows: joined, the d
// of "digo" would become part of \xF3.
const std::string kCodeCaption =
    "C\xF3"
    "digo de las celdas de la impresora:";

// A test scripts the answers to the choice dialogs, clicks, and then looks at what the fakes
// recorded: questions in choiceDialog.shown, jobs in printers.jobs, messages in prompts.boxes. An
// answer is a zero-based index written as text, the printer's first and the code's second. Tests
// that need other settings at start-up, or a fresh start for each case, build their own harness
// instead of using h.
class SystemPrinterTest : public ::testing::Test {
protected:
    // "Emb" stands at index 1, so that choosing it takes an answer other than the preselected 0.
    // The modified mark is cleared last, so that a job which touched the text would show in
    // Modified().
    SystemPrinterTest() {
        h.form.FormCreate();
        h.printers.printers = {"Microsoft Print to PDF", "Emb", "HP LaserJet"};
        h.memo1.SetText("Hola.");
        h.memo1.SetModified(false);
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& b : h.prompts.boxes) texts.push_back(b.text);
        return texts;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& s : h.choiceDialog.shown) captions.push_back(s.caption);
        return captions;
    }
    // The pages of the text as the BRF save lays them out, in a code.
    static std::string Pages(const std::string& text, braille::CodigoDeCeldas code,
                             braille::PaginaBraille page = {}) {
        // The expected bytes come from the same core functions, so a comparison with them checks
        // which text, code and page the window used, not the braille itself. The literal bytes in
        // the first test check that.
        return braille::EscribirPaginas(braille::PaginarEnBraille(text, page), code);
    }
    MainWindowHarness h;
};

TEST_F(SystemPrinterTest, FirstJobAsksForThePrinterAndTheCodeThenSendsTheDocumentsPages) {
    h.choiceDialog.answers = {"1", "0"};
    h.form.ImpresoraBrailleClick();

    // ASSERT rather than EXPECT: it ends the test here if a question is lacking, before shown[0]
    // and shown[1] are indexed.
    ASSERT_EQ(Captions(), (std::vector<std::string>{kPrinterCaption, kCodeCaption}));
    EXPECT_EQ(h.choiceDialog.shown[0].description.elementos, h.printers.printers);
    EXPECT_EQ(h.choiceDialog.shown[0].description.indice, 0);
    EXPECT_EQ(h.choiceDialog.shown[1].description.elementos.size(), 2u);
    EXPECT_EQ(h.choiceDialog.shown[1].description.indice, 0);  // braille ASCII, the default

    ASSERT_EQ(h.printers.jobs.size(), 1u);
    EXPECT_EQ(h.printers.jobs[0].printer, "Emb");
    EXPECT_EQ(h.printers.jobs[0].document, "Celdana - texto.txt");
    // "Hola." becomes two blank cells of indent, the capital sign (.), the letters, and the full
    // stop as an apostrophe. The form feed follows even a single page.
    EXPECT_EQ(h.printers.jobs[0].bytes, "  .HOLA'\r\n\f");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"1 p\xE1gina enviada a Emb."}));
    EXPECT_EQ(h.sounds.played.back().name, "Afirmativo");
    EXPECT_EQ(h.memo1.Text(), "Hola.");
    EXPECT_FALSE(h.memo1.Modified());

    // The next job goes to the same printer without a question.
    h.form.ImpresoraBrailleClick();
    // Still the two questions of the first job.
    EXPECT_EQ(h.choiceDialog.shown.size(), 2u);
    ASSERT_EQ(h.printers.jobs.size(), 2u);
    EXPECT_EQ(h.printers.jobs[1], h.printers.jobs[0]);
}

TEST_F(SystemPrinterTest, TheSerialEmbossersCodeAndThePageSettingsMakeTheJob) {
    const std::string text = "Un texto de prueba bastante largo para ocupar varias l\xEDneas braille.";
    h.memo1.SetText(text);
    // The second "1" picks the serial embosser's code.
    h.choiceDialog.answers = {"1", "1"};
    h.form.ImpresoraBrailleClick();
    ASSERT_EQ(h.printers.jobs.size(), 1u);
    EXPECT_EQ(h.printers.jobs[0].bytes, Pages(text, braille::CodigoDeCeldas::Embosser));
    // Guards the check above: if both codes gave the same bytes for this text, that check could
    // not tell them apart.
    EXPECT_NE(h.printers.jobs[0].bytes, Pages(text, braille::CodigoDeCeldas::Brf));
}

// The page is the one of BRF saves: the settings' cells and lines.
TEST_F(SystemPrinterTest, TheBraillePageSettingsLayTheJobOut) {
    // The fixture's window has already run FormCreate, so its settings are read. This one gets its
    // file first.
    MainWindowHarness w;
    w.files.files[kIni] = "[Pagina braille]\r\nCeldas=12\r\nLineas=5\r\n";
    w.form.FormCreate();
    const std::string text =
        "Un texto de prueba para ver las l\xEDneas y las p\xE1ginas de la impresora braille.";
    w.memo1.SetText(text);
    w.printers.printers = {"Emb"};
    w.choiceDialog.answers = {"0", "0"};
    w.form.ImpresoraBrailleClick();
    ASSERT_EQ(w.printers.jobs.size(), 1u);
    const braille::PaginaBraille page{12, 5};
    EXPECT_EQ(w.printers.jobs[0].bytes, Pages(text, braille::CodigoDeCeldas::Brf, page));
    EXPECT_NE(w.printers.jobs[0].bytes, Pages(text, braille::CodigoDeCeldas::Brf));
    // Twelve cells by five lines hold 60 cells, too few for the 77 characters of the text, so the
    // plural message is due.
    ASSERT_EQ(braille::PaginarEnBraille(text, page).paginas.size(), 2u);
    EXPECT_EQ(w.prompts.boxes.back().text, "2 p\xE1ginas enviadas a Emb.");
}

TEST_F(SystemPrinterTest, PagesAreCountedInTheMessage) {
    std::string text;
    // Thirty short lines run past one page of the default size, and the message must count pages,
    // not lines.
    for (int i = 0; i < 30; ++i) text += "Linea.\r\n";
    h.memo1.SetText(text);
    h.choiceDialog.answers = {"1", "0"};
    h.form.ImpresoraBrailleClick();
    ASSERT_EQ(h.printers.jobs.size(), 1u);
    EXPECT_EQ(h.printers.jobs[0].bytes, Pages(text, braille::CodigoDeCeldas::Brf));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"2 p\xE1ginas enviadas a Emb."}));
}

TEST_F(SystemPrinterTest, CancellingEitherQuestionSendsAndRemembersNothing) {
    for (std::size_t answered : {0u, 1u}) {
        SCOPED_TRACE(answered);
        MainWindowHarness w;
        w.printers.printers = {"Emb"};
        w.memo1.SetText("Hola.");
        // The dialog counts as cancelled once its answers run out: with none, the printer question
        // is cancelled; with one, the code question.
        if (answered == 1) w.choiceDialog.answers = {"0"};  // then the code question is cancelled
        w.form.ImpresoraBrailleClick();
        EXPECT_TRUE(w.printers.jobs.empty());
        // Asked again next time: nothing was remembered.
        w.choiceDialog.shown.clear();
        w.form.ImpresoraBrailleClick();
        EXPECT_FALSE(w.choiceDialog.shown.empty());
    }
}

TEST_F(SystemPrinterTest, APrinterThatIsGoneIsToldAndChosenAgain) {
    h.choiceDialog.answers = {"1", "1"};
    h.form.ImpresoraBrailleClick();
    // "Emb 2" begins with the remembered name but must not pass for it: the whole name has to
    // match.
    h.printers.printers = {"HP LaserJet", "Emb 2"};
    // Drops the first job's message, so that only those of the second click are compared.
    h.prompts.boxes.clear();
    h.choiceDialog.answers = {"1", "1"};
    h.form.ImpresoraBrailleClick();

    // Two questions from the first job and two from the new choice. The code is asked again too,
    // starting on the earlier answer.
    ASSERT_EQ(h.choiceDialog.shown.size(), 4u);
    EXPECT_EQ(h.choiceDialog.shown[3].description.indice, 1);  // the code chosen before
    ASSERT_EQ(h.printers.jobs.size(), 2u);
    EXPECT_EQ(h.printers.jobs[1].printer, "Emb 2");
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{
                  "La impresora braille \"Emb\" ya no est\xE1 en el sistema. Elija la impresora braille.",
                  "1 p\xE1gina enviada a Emb 2."}));
}

// The menu's second item changes the printer without printing, starting on
// the present choice.
TEST_F(SystemPrinterTest, ChoosingAgainStartsOnThePresentChoice) {
    h.choiceDialog.answers = {"1", "1"};
    h.form.ImpresoraBrailleClick();
    h.choiceDialog.answers = {"2", "0"};
    h.form.ElegirImpresoraBrailleClick();
    ASSERT_EQ(h.choiceDialog.shown.size(), 4u);
    // Entries 2 and 3 are the questions of the second choice; both start on index 1, as answered
    // the first time.
    EXPECT_EQ(h.choiceDialog.shown[2].description.indice, 1);
    EXPECT_EQ(h.choiceDialog.shown[3].description.indice, 1);
    // Still only the job sent before the new choice.
    EXPECT_EQ(h.printers.jobs.size(), 1u);
    h.form.ImpresoraBrailleClick();
    ASSERT_EQ(h.printers.jobs.size(), 2u);
    EXPECT_EQ(h.printers.jobs[1].printer, "HP LaserJet");
    EXPECT_EQ(h.printers.jobs[1].bytes, Pages("Hola.", braille::CodigoDeCeldas::Brf));
}

TEST_F(SystemPrinterTest, ARefusalNamesThePrinterAndTheSystemsReasonAndLeavesTheText) {
    h.printers.refusals["Emb"] = "Acceso denegado.";
    h.choiceDialog.answers = {"1", "0"};
    try {
        h.form.ImpresoraBrailleClick();
        // Reached only if the click returns normally; FAIL then leaves the test.
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "La impresora \"Emb\" no ha aceptado el trabajo: Acceso denegado.");
    }
    EXPECT_EQ(h.memo1.Text(), "Hola.");
    EXPECT_FALSE(h.memo1.Modified());
    // The reason travels in the exception alone, and no message claims that pages were sent.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SystemPrinterTest, NothingToEmbossOrNoPrinter) {
    h.memo1.SetText("");
    h.form.ImpresoraBrailleClick();
    // An empty text is refused before the system is even asked for its printers.
    EXPECT_EQ(h.printers.listed, 0);
    EXPECT_EQ(h.sounds.played.back().name, "Negativo");

    h.memo1.SetText("Hola.");
    h.printers.printers.clear();
    // With a text but no printer the click throws instead of opening an empty list.
    EXPECT_THROW(h.form.ImpresoraBrailleClick(), AppError);
    EXPECT_TRUE(h.choiceDialog.shown.empty());
    EXPECT_TRUE(h.printers.jobs.empty());
}

TEST_F(SystemPrinterTest, TheChoiceLivesInTheSettings) {
    h.choiceDialog.answers = {"1", "1"};
    h.form.ImpresoraBrailleClick();
    // Closing is what writes the settings file, so it has to come before the file is read.
    ASSERT_TRUE(h.form.FormCloseQuery());
    const IniDocument ini(h.files.files.at(kIni));
    EXPECT_EQ(ini.ReadString("Impresora braille", "Nombre", ""), "Emb");
    EXPECT_EQ(ini.ReadString("Impresora braille", "Codigo", ""), "ThielPorta");
}

TEST_F(SystemPrinterTest, SettingsAreReadAtStartUp) {
    struct Case {
        const char* note;
        std::string section;
        braille::CodigoDeCeldas code;
        bool told;
    };
    for (const Case& c : {
             // The code's name is in lower case here, while the window saves it as "ThielPorta":
             // reading ignores case.
             Case{"serial embosser's code", "Nombre=Emb\r\nCodigo=thielporta\r\n",
                  braille::CodigoDeCeldas::Embosser, false},
             Case{"no code: braille ASCII", "Nombre=Emb\r\n", braille::CodigoDeCeldas::Brf, false},
             Case{"unknown code: braille ASCII, told", "Nombre=Emb\r\nCodigo=Perkins\r\n",
                  braille::CodigoDeCeldas::Brf, true},
         }) {
        SCOPED_TRACE(c.note);
        MainWindowHarness w;
        w.printers.printers = {"Emb"};
        w.files.files[kIni] = "[Impresora braille]\r\n" + c.section;
        w.form.FormCreate();
        // Taken before the click, because a job that succeeds adds a box of its own.
        const bool told = !w.prompts.boxes.empty();
        EXPECT_EQ(told, c.told);
        w.memo1.SetText("Hola.");
        w.form.ImpresoraBrailleClick();
        // A printer name in the settings is enough to print without questions, even when the code
        // is absent or unknown.
        EXPECT_TRUE(w.choiceDialog.shown.empty());
        ASSERT_EQ(w.printers.jobs.size(), 1u);
        EXPECT_EQ(w.printers.jobs[0].bytes, Pages("Hola.", c.code));
    }
}

}  // namespace
}  // namespace celdana
