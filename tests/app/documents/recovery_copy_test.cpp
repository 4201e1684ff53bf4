// The recovery copy kept while the user types: when it is written, when it
// goes, and which program offers it back after a kill.
#include <gtest/gtest.h>

#include "app/program_run.h"
#include "core/documents/recovery_record.h"
#include "core/documents/recovery_schedule.h"

namespace celdana {
namespace {

// The text the copy on disk holds; empty when there is none or it does not read.
std::string TextoDeLaCopia(const ProgramRun& run, const char* copia = kCopia1) {
    const auto bytes = run.files.ReadFile(copia);
    if (!bytes) return {};
    const auto documento = LeerRecuperacion(*bytes);
    return documento ? documento->texto : std::string("(no se lee)");
}

bool QuedaAlgunaCopia(const FakeFileSystem& disk) {
    for (const auto& [path, bytes] : disk.files)
        if (path.find("recuperado") != std::string::npos) return true;
    return !disk.locks.empty();
}

TEST(RecoveryCopy, WrittenAMomentAfterTypingPauses) {
    ProgramRun run;
    run.form.FormCreate();
    run.Type("Hola");
    run.Wait(kPausaAntesDeCopiaMs - 50);
    EXPECT_FALSE(run.files.FileExists(kCopia1)) << "written before the pause";
    run.Wait(50);
    EXPECT_EQ(TextoDeLaCopia(run), "Hola");
    EXPECT_TRUE(run.recovery.Holds(kCerrojo1));

    // Nothing new, nothing written again.
    const int escritas = run.recovery.writesDone;
    run.Wait(10000);
    EXPECT_EQ(run.recovery.writesDone, escritas);
}

// A change made at any moment of long typing reaches the copy within the
// longest wait, even though typing never pauses long enough.
TEST(RecoveryCopy, LongTypingIsCopiedAtLeastEveryFewSeconds) {
    ProgramRun run;
    run.form.FormCreate();
    std::string escrito;
    std::vector<std::pair<std::int64_t, std::size_t>> hechos;  // when each length was reached
    for (int i = 0; i < 120; ++i) {                            // a letter every 250 ms for 30 s
        const char letra = static_cast<char>('a' + i % 26);
        run.Type(std::string(1, letra));
        escrito += letra;
        hechos.emplace_back(run.clock.milliseconds, escrito.size());
        run.Wait(250);
        const std::string copia = TextoDeLaCopia(run);
        ASSERT_EQ(copia, escrito.substr(0, copia.size())) << "the copy is not a state of the text";
        for (const auto& [cuando, largo] : hechos) {
            if (run.clock.milliseconds - cuando > kEsperaMaximaDeCopiaMs + 50) {
                ASSERT_GE(copia.size(), largo) << "a change older than the longest wait is missing at "
                                               << run.clock.milliseconds << " ms";
            }
        }
    }
    EXPECT_LE(run.recovery.writesDone, 30 * 1000 / kEsperaMaximaDeCopiaMs + 1) << "written on every key";
}

TEST(RecoveryCopy, SavingOrClosingWithoutSavingRemovesItAndACleanExitLeavesNone) {
    ProgramRun run;
    run.files.files["C:\\Docs\\carta.txt"] = "Querida Ana";
    run.system.arguments = {"C:\\Docs\\carta.txt"};
    run.form.FormCreate();
    run.Type(", hola");
    run.Wait(kPausaAntesDeCopiaMs);
    ASSERT_TRUE(run.files.FileExists(kCopia1));
    run.form.MenuCommand(Save1);
    EXPECT_FALSE(run.files.FileExists(kCopia1)) << "kept after the save";

    run.Type(" y adi\xF3s");
    run.Wait(kPausaAntesDeCopiaMs);
    ASSERT_TRUE(run.files.FileExists(kCopia1));
    run.prompts.answers = {Answer::No};  // the save-changes question
    ASSERT_TRUE(run.form.FormCloseQuery());
    EXPECT_FALSE(QuedaAlgunaCopia(run.files));
    EXPECT_EQ(run.files.files.at("C:\\Docs\\carta.txt"), "Querida Ana, hola");
}

// The worker may be behind when the text is saved: the copy it still has to
// write never lands after the save.
TEST(RecoveryCopy, ACopyStillWaitingIsDroppedBySaving) {
    ProgramRun run;
    run.files.files["C:\\Docs\\carta.txt"] = "Querida Ana";
    run.system.arguments = {"C:\\Docs\\carta.txt"};
    run.form.FormCreate();
    run.recovery.workerBusy = true;
    run.Type(", hola");
    run.Wait(kPausaAntesDeCopiaMs);
    run.form.MenuCommand(Save1);
    run.recovery.Flush();
    EXPECT_FALSE(run.files.FileExists(kCopia1));
}

// The text goes to the worker as a snapshot shared with the text area, not
// copied: typing on while the worker is behind must leave the snapshot as it
// was, and the text area with every key typed.
TEST(RecoveryCopy, ACopyStillWaitingKeepsTheTextOfItsMomentWhileTypingGoesOn) {
    ProgramRun run;
    run.form.FormCreate();
    run.recovery.workerBusy = true;
    run.Type("Hola");
    run.Wait(kPausaAntesDeCopiaMs);
    ASSERT_EQ(run.recovery.writesAsked, 1);
    run.Type(" mundo");
    run.Type("!");
    run.memo1.Undo();
    run.recovery.Flush();
    EXPECT_EQ(TextoDeLaCopia(run), "Hola");
    EXPECT_EQ(run.memo1.Text(), "Hola mundo");
}

TEST(RecoveryCopy, AfterAKillTheNextStartOffersItWithTheDocumentAndTheTime) {
    ProgramRun killed;
    killed.files.files["C:\\Docs\\carta.txt"] = "Querida Ana";
    killed.system.arguments = {"C:\\Docs\\carta.txt"};
    killed.form.FormCreate();
    killed.clock.now = {17, 5};
    killed.Type(", hola");
    killed.Wait(kPausaAntesDeCopiaMs);
    killed.recovery.Die();

    ProgramRun no(&killed.files);
    no.prompts.answers = {Answer::No};
    no.form.FormCreate();
    ASSERT_EQ(no.prompts.boxes.size(), 1u);
    EXPECT_EQ(
        no.prompts.boxes[0].text,
        "Quedaron cambios sin guardar en C:\\Docs\\carta.txt; la copia de recuperaci\xF3n es de las 17:05 "
        "del 17/12/2026. \xBFRecuperar ese texto? Si responde No, se descartar\xE1.");
    EXPECT_EQ(no.memo1.Text(), "");  // no document named on its command line
    EXPECT_FALSE(QuedaAlgunaCopia(no.files));

    ProgramRun yes(&killed.files);
    yes.prompts.answers = {Answer::Yes};
    yes.form.FormCreate();
    EXPECT_EQ(yes.memo1.Text(), "Querida Ana, hola");
    EXPECT_TRUE(yes.memo1.Modified());
    EXPECT_EQ(yes.window.caption, "carta.txt - Celdana");
    // Killed again at once: the text is still safe.
    yes.recovery.Die();
    ProgramRun again(&yes.files);
    again.prompts.answers = {Answer::Yes};
    again.form.FormCreate();
    EXPECT_EQ(again.memo1.Text(), "Querida Ana, hola");
}

TEST(RecoveryCopy, TwoProgramsKeepTheirOwnAndNeverOfferOneStillRunning) {
    FakeFileSystem disk;
    disk.files["C:\\Docs\\a.txt"] = "A";
    disk.files["C:\\Docs\\b.txt"] = "B";
    ProgramRun a(disk);
    a.system.arguments = {"C:\\Docs\\a.txt"};
    a.form.FormCreate();
    a.Type(" de A");
    a.Wait(kPausaAntesDeCopiaMs);

    ProgramRun b(disk);
    b.system.arguments = {"C:\\Docs\\b.txt"};
    b.form.FormCreate();
    EXPECT_TRUE(b.prompts.boxes.empty()) << "B offered the copy of A, which is running";
    b.Type(" de B");
    b.Wait(kPausaAntesDeCopiaMs);
    EXPECT_EQ(TextoDeLaCopia(a, kCopia1), "A de A");
    EXPECT_EQ(TextoDeLaCopia(b, kCopia2), "B de B");

    a.recovery.Die();  // A is killed; B runs on
    ProgramRun c(disk);
    c.prompts.answers = {Answer::Yes};
    c.form.FormCreate();
    ASSERT_EQ(c.prompts.boxes.size(), 1u);
    EXPECT_NE(c.prompts.boxes[0].text.find("a.txt"), std::string::npos) << c.prompts.boxes[0].text;
    EXPECT_EQ(c.memo1.Text(), "A de A");
    EXPECT_TRUE(c.recovery.Holds(kCerrojo1));
    EXPECT_TRUE(b.recovery.Holds(kCerrojo2));

    // B closing without saving removes its own copy only.
    b.prompts.answers = {Answer::No};
    ASSERT_TRUE(b.form.FormCloseQuery());
    EXPECT_FALSE(disk.FileExists(kCopia2));
    EXPECT_TRUE(disk.FileExists(kCopia1));
}

// Files at a copy's name that do not read whole: cut short, damaged, or
// something else entirely.
TEST(RecoveryCopy, ACopyThatDoesNotReadWholeIsReportedAndSetAside) {
    const std::string entera = TextoDeRecuperacion(
        {"C:\\Docs\\carta.txt", false, "", false, "", "17/12/2026", "17:05", "Querida Ana, hola"});
    std::string alterada = entera;
    alterada.back() = 'X';
    for (const std::string& bytes :
         {entera.substr(0, entera.size() - 3), alterada, std::string("otra cosa")}) {
        SCOPED_TRACE(bytes);
        ProgramRun run;
        run.files.files[kCopia1] = bytes;
        run.form.FormCreate();
        ASSERT_EQ(run.prompts.boxes.size(), 1u);
        EXPECT_EQ(run.prompts.boxes[0].flags, box::Ok | box::IconWarning);
        EXPECT_EQ(run.prompts.boxes[0].text,
                  "La copia de recuperaci\xF3n C:\\Celdana\\Celdana-recuperado-1.txt est\xE1 incompleta o "
                  "da\xF1"
                  "ada y no se puede recuperar. Se ha apartado como "
                  "C:\\Celdana\\Celdana-recuperado-1-incompleto.txt.");
        EXPECT_EQ(run.memo1.Text(), "");
        EXPECT_FALSE(run.files.FileExists(kCopia1));
        EXPECT_EQ(run.files.files.at("C:\\Celdana\\Celdana-recuperado-1-incompleto.txt"), bytes);
        EXPECT_FALSE(run.recovery.Holds(kCerrojo1));
    }
}

TEST(RecoveryCopy, ACopyNotYetOfferedIsNeverWrittenOver) {
    ProgramRun killed;
    killed.form.FormCreate();
    killed.Type("primera");
    killed.Wait(kPausaAntesDeCopiaMs);
    killed.recovery.Die();

    ProgramRun run(&killed.files);
    run.files.lockedPaths.insert(kCopia1);  // cannot be read now: left for a later start
    run.form.FormCreate();
    EXPECT_TRUE(run.prompts.boxes.empty());
    run.Type("segunda");
    run.Wait(kPausaAntesDeCopiaMs);
    run.files.lockedPaths.clear();
    EXPECT_EQ(TextoDeLaCopia(run, kCopia1), "primera");
    EXPECT_EQ(TextoDeLaCopia(run, kCopia2), "segunda");
}

}  // namespace
}  // namespace celdana
