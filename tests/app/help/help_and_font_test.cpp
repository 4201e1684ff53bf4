// Help inside the window, the about box, and the braille font: its
// installation, switching and sizes.
#include <gtest/gtest.h>

#include "celdana_version.h"
#include "core/text/lines.h"
#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

using Strings = std::vector<std::string>;
// Runs the main form on the harness's fake ports: a test prepares files, fonts and answers, calls
// FormCreate or a menu handler, then reads back the text areas, menu, boxes, beeps and sounds. The
// help tests follow the change from memo1 to memo2 and back, where the caret, modified flag and
// caption must return as they were. The font tests follow one chain inside FormCreate: write the
// file, register it, load it, offer a restart, falling back from the machine to the user. Fakes
// that shape the start must be set before FormCreate.
constexpr unsigned kMessageBeep = 66;
constexpr const char* kSystemFont = "C:\\windows\\Fonts\\ZavarirOVA6.ttf";
constexpr const char* kUserFont =
    "C:\\users\\ana\\AppData\\Local\\Microsoft\\Windows\\Fonts\\ZavarirOVA6.ttf";
constexpr const char* kRestartQuestion =
    "\"Celdana\" necesita reiniciar su equipo para que la fuente Braille pueda ser utilizada. \xBFReiniciar "
    "ahora?";

// GoogleTest builds a new fixture for each test, so no font, sound or box is carried from one test
// to another.
class HelpTest : public ::testing::Test {
protected:
    MainWindowHarness h;
};

TEST_F(HelpTest, F1ShowsTheHelpAndEscapeGoesBackToTheDocument) {
    h.form.FormCreate();
    // Offset 7 lies inside the second line, and the flag is set by hand, so a caret put back to 0
    // or a cleared flag would be noticed after the help closes.
    h.memo1.Load("hola\r\nmundo", 7);
    h.memo1.SetModified(true);
    // Drops what the start may have played, so the list checked below holds only sounds made while
    // the help is in use.
    h.sounds.Clear();

    h.form.AyudaClick();
    EXPECT_TRUE(h.memo2.Visible());
    EXPECT_TRUE(h.memo2.Enabled());
    EXPECT_TRUE(h.memo2.Focused());
    EXPECT_FALSE(h.memo1.Visible());
    EXPECT_FALSE(h.memo1.Enabled());
    EXPECT_EQ(h.window.caption, "Ayuda - Celdana");
    EXPECT_EQ(h.memo2.SelStart(), 0);
    // Nineteen paragraphs, the eighth of two lines and the tenth of eight,
    // then the closing line.
    EXPECT_EQ(NumeroDeLineas(h.memo2.Text()), 19 + 1 + 7 + 1);
    for (const char* feature : {"DOCX", "ODT", "EPUB", "Configurar teclado braille", "Probar teclado braille",
                                "Escritura con una mano", "copia de recuperaci\xF3n", "Braille BRF (*.brf)",
                                "Configurar p\xE1gina braille", "Unicode braille", "Ctrl+3", "Alt+F7", "PDF"})
        EXPECT_NE(h.memo2.Text().find(feature), std::string::npos) << feature;
    const std::string& help = h.memo2.Text();
    EXPECT_TRUE(help.starts_with("  \"Celdana\" es un Celdana de 6 puntos"));
    EXPECT_TRUE(help.ends_with("\r\nPara salir de esta ayuda, pulse Escape."));

    char other = 'f';
    h.form.Memo1KeyPress(other);  // keys do nothing while the help is shown
    h.form.AyudaClick();          // already shown
    // The ignored key is silent; the one Negativo comes from the second AyudaClick, which refuses
    // to open what is already open.
    EXPECT_EQ(h.sounds.Names(), (Strings{"Negativo"}));

    char escape = '\x1B';
    h.form.Memo1KeyPress(escape);
    EXPECT_FALSE(h.memo2.Visible());
    EXPECT_FALSE(h.memo2.Enabled());
    EXPECT_TRUE(h.memo1.Visible());
    EXPECT_TRUE(h.memo1.Focused());
    EXPECT_EQ(h.memo1.SelStart(), 7);
    EXPECT_TRUE(h.memo1.Modified());
    EXPECT_EQ(h.memo1.Text(), "hola\r\nmundo");
    EXPECT_EQ(h.window.caption, "texto.txt - Celdana");
    // Two beeps cover the whole visit, from opening to Escape. The ignored key and the refused
    // second opening add none to the two.
    EXPECT_EQ(h.prompts.beeps, (std::vector<unsigned>{kMessageBeep, kMessageBeep}));

    h.form.Memo1KeyPress(escape);  // help hidden: nothing
    EXPECT_EQ(h.prompts.beeps.size(), 2u);
}

TEST_F(HelpTest, CaptionAfterTheHelpShowsAnAccentedNameAsBefore) {
    h.system.arguments = {"C:\\d\\canci\xC3\xB3n.txt"};  // paths are UTF-8
    h.files.files["C:\\d\\canci\xC3\xB3n.txt"] = "hola";
    h.form.FormCreate();
    EXPECT_EQ(h.window.caption, "canci\xF3n.txt - Celdana");
    h.form.AyudaClick();
    char escape = '\x1B';
    h.form.Memo1KeyPress(escape);
    // The caption is made again when the help closes, so the path needs the same conversion as at
    // the start: the two UTF-8 bytes C3 B3 become the single byte F3. Without it the name would
    // change after a visit to the help.
    EXPECT_EQ(h.window.caption, "canci\xF3n.txt - Celdana");
}

TEST_F(HelpTest, AboutBoxShowsTheTextInReadingOrderTheVersionAndTheLicence) {
    h.form.AcercaDeClick();
    ASSERT_EQ(h.prompts.boxes.size(), 1u);
    // The literals are cut after FA and ED because a hex escape takes in every hex digit that
    // follows it; the b of "blica" and the a of "a alguna" would otherwise become part of the
    // number.
    EXPECT_EQ(h.prompts.boxes[0].text, "\r\nEditor Braille 6 ptos.\r\nVersi\xF3n " CELDANA_VERSION
                                       "\r\nCeldana es software libre bajo la Licencia P\xFA"
                                       "blica General de GNU, versi\xF3n 3 o "
                                       "posterior, sin garant\xED"
                                       "a alguna.\r\nLos avisos de los componentes de terceros est\xE1n en "
                                       "\"Avisos de terceros.txt\", junto al programa.");
    EXPECT_EQ(h.prompts.boxes[0].caption, "Celdana");
    EXPECT_EQ(h.prompts.boxes[0].flags, box::Ok | box::IconInformation);
}

// ---- Installation ----

TEST_F(HelpTest, FirstStartInstallsForTheMachineLoadsTheFontAndAsksOnce) {
    h.fonts.MachineWithFontsFolder();
    // The answer is queued beforehand because the question comes up inside FormCreate.
    h.prompts.answers = {Answer::Yes};
    h.form.FormCreate();
    EXPECT_EQ(h.fonts.files.at(kSystemFont), "font bytes");
    EXPECT_EQ(h.fonts.machineFonts.at("ZavarirOVA6"), kSystemFont);
    EXPECT_EQ(h.fonts.loaded, (Strings{kSystemFont}));
    ASSERT_EQ(h.prompts.boxes.size(), 1u);
    EXPECT_EQ(h.prompts.boxes[0].text, kRestartQuestion);
    EXPECT_EQ(h.prompts.boxes[0].flags, box::YesNoCancel | box::IconInformation);
    // Yes leads to a single restart request; the next test answers No and expects none. The menu
    // item is enabled in both, so the font can be chosen without waiting for the restart.
    EXPECT_EQ(h.fonts.restartRequests, 1);
    EXPECT_TRUE(h.menu.Item(QueFuente1).enabled);

    MainWindowHarness next;  // the next start finds the file and asks nothing
    // The copied fake carries the files and font lists into the second start, as a disk would. The
    // prompts belong to the new harness, so an empty box list shows that this start asked nothing.
    next.fonts = h.fonts;
    next.form.FormCreate();
    EXPECT_TRUE(next.prompts.boxes.empty());
    EXPECT_TRUE(next.menu.Item(QueFuente1).enabled);
}

TEST_F(HelpTest, WithoutWriteRightsTheFontIsInstalledForTheUser) {
    h.fonts.MachineWithFontsFolder();
    // Both halves of the machine-wide installation are refused, the folder and the list. The file
    // and its entry must then both move to the user's side, and the font is loaded from there.
    h.fonts.readOnlyFolders = {"C:\\windows\\Fonts"};
    h.fonts.machineListWritable = false;
    h.prompts.answers = {Answer::No};
    h.form.FormCreate();
    EXPECT_FALSE(h.fonts.files.count(kSystemFont));
    EXPECT_EQ(h.fonts.files.at(kUserFont), "font bytes");
    EXPECT_EQ(h.fonts.userFonts.at("ZavarirOVA6"), kUserFont);
    EXPECT_EQ(h.fonts.loaded, (Strings{kUserFont}));
    EXPECT_EQ(h.fonts.restartRequests, 0);
    EXPECT_TRUE(h.menu.Item(QueFuente1).enabled);

    MainWindowHarness next;
    next.fonts = h.fonts;
    next.form.FormCreate();
    EXPECT_TRUE(next.prompts.boxes.empty());
    EXPECT_TRUE(next.menu.Item(QueFuente1).enabled);
}

TEST_F(HelpTest, FontThatCannotBeWrittenAnywhereShowsTheErrorAndNoQuestion) {
    h.fonts.MachineWithFontsFolder();
    h.fonts.readOnlyFolders = {"C:\\windows\\Fonts",
                               "C:\\users\\ana\\AppData\\Local\\Microsoft\\Windows\\Fonts"};
    h.form.FormCreate();
    // Two folders refuse the file, but the user sees one error box, not one for each attempt, and
    // no restart question after it.
    ASSERT_EQ(h.prompts.boxes.size(), 1u);
    EXPECT_EQ(h.prompts.boxes[0].text, "Acceso denegado.");
    EXPECT_TRUE(h.fonts.files.empty());
    EXPECT_TRUE(h.fonts.loaded.empty());
    EXPECT_FALSE(h.menu.Item(QueFuente1).enabled);
}

TEST_F(HelpTest, NoFontsFolderMeansNoInstallationAndNoMessage) {
    // A path that leads nowhere counts as no folder at all and stays silent, unlike the folder in
    // the previous test, which exists but refuses the file.
    h.fonts.systemFolder = "C:\\no\\existe";  // set, but not there
    h.form.FormCreate();
    EXPECT_TRUE(h.prompts.boxes.empty());
    EXPECT_TRUE(h.fonts.files.empty());
    EXPECT_FALSE(h.menu.Item(QueFuente1).enabled);
}

TEST_F(HelpTest, RestartIsOfferedOnlyForAWrittenAndRegisteredFont) {
    // The machine list refuses: the user list takes the system folder's file.
    h.fonts.MachineWithFontsFolder();
    h.fonts.machineListWritable = false;
    // Cancel leaves the registration in place: the entry is still in the user list afterwards.
    h.prompts.answers = {Answer::Cancel};
    h.form.FormCreate();
    EXPECT_EQ(h.fonts.userFonts.at("ZavarirOVA6"), kSystemFont);
    EXPECT_EQ(h.prompts.boxes.size(), 1u);

    // Neither list takes it: written, not registered, no question.
    MainWindowHarness other;
    other.fonts.MachineWithFontsFolder();
    other.fonts.machineListWritable = other.fonts.userListWritable = false;
    other.form.FormCreate();
    EXPECT_TRUE(other.fonts.files.count(kSystemFont));
    EXPECT_TRUE(other.prompts.boxes.empty());
    // The written file alone is not enough; a font that is in no list is not loaded either.
    EXPECT_TRUE(other.fonts.loaded.empty());
}

// ---- Switching and sizes ----

TEST_F(HelpTest, CtrlFSwitchesOnlyWhenTheSystemListsTheFont) {
    h.form.FormCreate();
    h.sounds.Clear();
    h.form.CambiarFuenteClick();  // not installed: nothing at all
    EXPECT_EQ(h.memo1.FontName(), "Courier New");
    EXPECT_EQ(h.menu.Item(QueFuente1).caption, "&Fuente Braille");  // its access key kept
    EXPECT_TRUE(h.sounds.played.empty());

    h.SetSound(false);  // both sounds play in any case
    // The font is added after FormCreate and still found, so the list is read when the command
    // runs. The name is matched whatever its case: it is installed as ZavarirOVA6 and listed here
    // in lower case.
    h.fonts.screenFonts.push_back("zavarirova6");
    h.form.CambiarFuenteClick();
    EXPECT_EQ(h.memo1.FontName(), "zavarirova6");  // the name as listed
    // The caption names the font that the next click will bring, not the one in use.
    EXPECT_EQ(h.menu.Item(QueFuente1).caption, "&Fuente por defecto");
    h.form.CambiarFuenteClick();
    EXPECT_EQ(h.memo1.FontName(), "Courier New");
    EXPECT_EQ(h.menu.Item(QueFuente1).caption, "&Fuente Braille");  // its access key kept
    EXPECT_EQ(h.sounds.Names(), (Strings{"Alto", "Bajo"}));
}

TEST_F(HelpTest, SizesWrapAroundWithABeep) {
    struct Case {
        int from;
        bool up;
        int to;
        bool beep;
    };
    // Sizes run from 8 to 22. Reaching a limit, as 21 to 22 or 9 to 8, is silent; the beep marks
    // only the jump past it, 22 up to 8 or 8 down to 22.
    for (const Case& c : {Case{21, true, 22, false}, Case{22, true, 8, true}, Case{9, false, 8, false},
                          Case{8, false, 22, true}}) {
        SCOPED_TRACE(c.from);
        MainWindowHarness fresh;
        fresh.memo1.SetFontSize(c.from);
        c.up ? fresh.form.AumentarTamanoFuenteClick() : fresh.form.DisminuirTamanoFuenteClick();
        EXPECT_EQ(fresh.memo1.FontSize(), c.to);
        EXPECT_EQ(fresh.prompts.beeps,
                  c.beep ? std::vector<unsigned>{box::IconInformation} : std::vector<unsigned>{});
    }
}

}  // namespace
}  // namespace celdana
