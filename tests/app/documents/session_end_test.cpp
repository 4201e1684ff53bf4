// The end of the Windows session with unsaved text: the recovery copy is
// brought up to date at once and offered back at the next start.
#include <gtest/gtest.h>

#include "app/program_run.h"
#include "core/ini.h"

namespace celdana {
namespace {

constexpr const char* kIni = "C:\\Celdana\\Celdana.ini";

TEST(SessionEnd, UnsavedTextComesBackUnderItsNameAndKindAndSavesWhereItWas) {
    ProgramRun first;
    first.files.files["C:\\Docs\\canci\xC3\xB3n.txt"] =
        "\xEF\xBB\xBF"
        "a\xC3\xB1o";  // UTF-8 with its mark
    first.system.arguments = {"C:\\Docs\\canci\xC3\xB3n.txt"};
    first.form.FormCreate();
    first.memo1.SetFontSize(18);
    first.Type(" nuevo");

    ASSERT_TRUE(first.form.FormQueryEndSession());
    ASSERT_TRUE(first.files.FileExists(kCopia1));
    first.form.FormEndSession(true);
    // The settings are written at the end of the session too.
    EXPECT_EQ(IniDocument(first.files.files.at(kIni)).ReadInteger("Celdana", "TFuente", 0), 18);
    EXPECT_TRUE(first.prompts.boxes.empty());  // nothing asked while the session ends

    ProgramRun next(&first.files);
    next.prompts.answers = {Answer::Yes};
    next.form.FormCreate();
    ASSERT_EQ(next.prompts.boxes.size(), 1u);
    EXPECT_NE(next.prompts.boxes[0].text.find("canci\xF3n.txt"), std::string::npos)
        << next.prompts.boxes[0].text;
    EXPECT_EQ(next.prompts.boxes[0].flags, box::YesNo | box::IconInformation);
    EXPECT_EQ(next.memo1.Text(), "a\xF1o nuevo");
    EXPECT_TRUE(next.memo1.Modified());
    EXPECT_EQ(next.window.caption, "canci\xF3n.txt - Celdana");
    // Until the text is saved, the copy stays, as this window's own.
    EXPECT_TRUE(next.recovery.Holds(kCerrojo1));

    next.form.MenuCommand(Save1);  // no dialog: written where it was, as UTF-8 with its mark
    EXPECT_FALSE(next.files.FileExists(kCopia1));
    EXPECT_EQ(next.files.files.at("C:\\Docs\\canci\xC3\xB3n.txt"),
              "\xEF\xBB\xBF"
              "a\xC3\xB1o nuevo");
    EXPECT_FALSE(next.memo1.Modified());
}

// A document saved as BRF comes back as BRF: Save writes braille pages.
TEST(SessionEnd, ABrfDocumentComesBackAsBrf) {
    ProgramRun first;
    first.form.FormCreate();
    first.Type("Hola.");
    first.dialogs.saves.push_back({"C:\\Docs\\nota.brf", 1});
    first.form.SaveAs1Click();
    first.Type(" Fin.");
    ASSERT_TRUE(first.form.FormQueryEndSession());
    first.form.FormEndSession(true);

    ProgramRun next(&first.files);
    next.prompts.answers = {Answer::Yes};
    next.form.FormCreate();
    EXPECT_EQ(next.form.TipoArchivo(), TipoDocumento::Brf);
    next.form.Save1Click();
    EXPECT_EQ(next.files.files.at("C:\\Docs\\nota.brf"), "  .HOLA' .FIN'\r\n\f");
}

TEST(SessionEnd, AnUntitledTextComesBackUntitledAndSaveAsksForAName) {
    ProgramRun first;
    first.form.FormCreate();
    first.Type(
        "Sin nombre todav\xED"
        "a");
    ASSERT_TRUE(first.form.FormQueryEndSession());

    ProgramRun next(&first.files);
    next.prompts.answers = {Answer::Yes};
    next.form.FormCreate();
    EXPECT_EQ(next.memo1.Text(),
              "Sin nombre todav\xED"
              "a");
    EXPECT_EQ(next.window.caption, "texto.txt - Celdana");
    next.dialogs.saves.push_back({"C:\\Docs\\nueva.txt"});
    next.form.Save1Click();
    ASSERT_EQ(next.dialogs.saveShown.size(), 1u);
    EXPECT_EQ(next.files.files.at("C:\\Docs\\nueva.txt"),
              "Sin nombre todav\xED"
              "a");
}

TEST(SessionEnd, NoDiscardsTheTextAndTheStartGoesOnAsUsual) {
    ProgramRun first;
    first.files.files["C:\\Celdana\\texto.txt"] = "guardado";
    first.form.FormCreate();
    first.Type(" y perdido");
    ASSERT_TRUE(first.form.FormQueryEndSession());

    ProgramRun next(&first.files);
    next.prompts.answers = {Answer::No};
    next.form.FormCreate();
    EXPECT_EQ(next.memo1.Text(), "guardado");
    EXPECT_FALSE(next.memo1.Modified());
    EXPECT_FALSE(next.files.FileExists(kCopia1));

    ProgramRun third(&next.files);  // asked once only
    third.form.FormCreate();
    EXPECT_TRUE(third.prompts.boxes.empty());
}

TEST(SessionEnd, NothingIsKeptWithoutUnsavedTextAndAnEndCalledOffKeepsTheRunningCopy) {
    ProgramRun saved;
    saved.form.FormCreate();
    EXPECT_TRUE(saved.form.FormQueryEndSession());
    EXPECT_FALSE(saved.files.FileExists(kCopia1));

    ProgramRun calledOff;
    calledOff.form.FormCreate();
    calledOff.Type("sigue aqu\xED");
    ASSERT_TRUE(calledOff.form.FormQueryEndSession());
    ASSERT_TRUE(calledOff.files.FileExists(kCopia1));
    calledOff.form.FormEndSession(false);  // another program said no
    EXPECT_EQ(calledOff.memo1.Text(), "sigue aqu\xED");
    EXPECT_TRUE(calledOff.memo1.Modified());
    // The copy is the running program's own: nobody else offers it, and
    // closing without saving takes it away.
    EXPECT_TRUE(calledOff.recovery.Holds(kCerrojo1));
    calledOff.prompts.answers = {Answer::No};
    ASSERT_TRUE(calledOff.form.FormCloseQuery());
    EXPECT_FALSE(calledOff.files.FileExists(kCopia1));
    EXPECT_FALSE(calledOff.recovery.Holds(kCerrojo1));
}

TEST(SessionEnd, EachWindowKeepsItsOwnTextAndEachIsOfferedInTurn) {
    ProgramRun one, two;  // two windows of the program, on the same disk
    one.form.FormCreate();
    two.form.FormCreate();
    one.Type("primera ventana");
    two.Type("segunda ventana");
    ASSERT_TRUE(one.form.FormQueryEndSession());
    two.files.files = one.files.files;
    ASSERT_TRUE(two.form.FormQueryEndSession());
    EXPECT_TRUE(two.files.FileExists(kCopia1));
    EXPECT_TRUE(two.files.FileExists(kCopia2));

    ProgramRun next(&two.files);
    next.prompts.answers = {Answer::No, Answer::Yes};
    next.form.FormCreate();
    EXPECT_EQ(next.prompts.boxes.size(), 2u);
    EXPECT_EQ(next.memo1.Text(), "segunda ventana");
    EXPECT_FALSE(next.files.FileExists(kCopia1));  // refused
    EXPECT_TRUE(next.files.FileExists(kCopia2));   // taken: the window's copy now
}

TEST(SessionEnd, TextThatCannotBeKeptHoldsTheEndBack) {
    ProgramRun run;
    run.form.FormCreate();
    run.Type("importante");
    run.files.failingPaths.insert(kCopia1);
    EXPECT_FALSE(run.form.FormQueryEndSession());
}

}  // namespace
}  // namespace celdana
