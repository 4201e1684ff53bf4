// Start-up, settings, timer, closing and menu dispatch of the main window.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/documents/paths.h"
#include "core/ini.h"
#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

// Drives the main window through a harness whose files, sounds, prompts, timer and menu are fakes
// that the tests can set and read. Settings files, paths and command-line arguments must be in
// place before FormCreate, which reads them to choose the settings file, the working folder and
// the first document. Menu commands and timer ticks then act on the open window, and
// FormCloseQuery saves the settings and plays the closing sound. Tables of cases build a new
// harness for each row, so nothing passes from one row to the next. The last test needs no window
// and checks the menu table itself.
constexpr const char* kIni = "C:\\Celdana\\Celdana.ini";

class MainWindowTest : public ::testing::Test {
protected:
    // Parses the settings file as it stands at the moment of the call, so call it after closing.
    // If the file was never written, at() throws and the test fails.
    IniDocument Settings() { return IniDocument(h.files.files.at(kIni)); }
    MainWindowHarness h;
};

TEST_F(MainWindowTest, FirstStartUsesDefaults) {
    h.form.FormCreate();

    EXPECT_TRUE(h.menu.Item(Celdana1).checked);
    EXPECT_TRUE(h.menu.Item(Sound1).checked);
    EXPECT_EQ(h.memo1.FontName(), "Courier New");
    EXPECT_EQ(h.memo1.FontSize(), 13);
    EXPECT_EQ(h.sounds.played, (std::vector<PlayedSound>{{"Ponpapel", SoundMode::Async}}));
    EXPECT_EQ(h.window.caption, "texto.txt - Celdana");
    EXPECT_EQ(h.form.CarpetaDeTrabajo(), "C:\\Celdana\\");
    EXPECT_EQ(h.form.NombreArchivo(), "C:\\Celdana\\texto.txt");
    EXPECT_TRUE(h.timer.running);
    EXPECT_EQ(h.timer.interval, 50);
    EXPECT_FALSE(h.menu.Item(QueFuente1).enabled);  // no braille font file
}

TEST_F(MainWindowTest, FontSizeOutsideItsBoundsFallsBackTo13) {
    struct Case {
        const char* stored;
        int expected;
    };
    // The bounds 8 and 22 are themselves allowed. A size just outside, 7 or 23, is not moved to
    // the nearest bound but replaced by 13, as is text that is no number.
    for (const Case& c : {Case{"7", 13}, Case{"8", 8}, Case{"22", 22}, Case{"23", 13}, Case{"abc", 13}}) {
        SCOPED_TRACE(c.stored);
        MainWindowHarness fresh;
        fresh.files.files[kIni] = std::string("[Celdana]\r\nTFuente=") + c.stored + "\r\n";
        fresh.form.FormCreate();
        EXPECT_EQ(fresh.memo1.FontSize(), c.expected);
    }
}

TEST_F(MainWindowTest, StoredSwitchesAreRestoredWithoutRunningTheirHandlers) {
    h.files.files[kIni] = "[Celdana]\r\nCeldana=0\r\nSonido=1\r\n";
    h.form.FormCreate();

    EXPECT_FALSE(h.menu.Item(Celdana1).checked);
    // Start-up has to leave the memo writable by itself, because the handler of the switch does
    // not run here.
    EXPECT_FALSE(h.memo1.ReadOnly());
    // Typewriter paper, and no "Bajo": Celdana1Click did not run.
    EXPECT_EQ(h.sounds.played, (std::vector<PlayedSound>{{"me_Ponp", SoundMode::Async}}));
}

TEST_F(MainWindowTest, StartsSilentlyWithSoundOff) {
    h.files.files[kIni] = "[Celdana]\r\nSonido=0\r\n";
    h.form.FormCreate();
    EXPECT_FALSE(h.menu.Item(Sound1).checked);
    EXPECT_TRUE(h.sounds.played.empty());
}

TEST_F(MainWindowTest, WorkingFolderDependsOnTheDriveType) {
    struct Case {
        DriveType type;
        const char* folder;
    };
    for (const Case& c : {Case{DriveType::Fixed, "D:\\Prog\\"}, Case{DriveType::Removable, "D:\\Prog\\"},
                          Case{DriveType::Unknown, "D:\\Prog\\"}, Case{DriveType::NoRootDir, "D:\\Prog\\"},
                          Case{DriveType::CdRom, "c:\\temp\\"}, Case{DriveType::Remote, "c:\\temp\\"},
                          Case{DriveType::RamDisk, "c:\\temp\\"}}) {
        SCOPED_TRACE(c.folder);
        MainWindowHarness fresh;
        fresh.system.exePath = "D:\\Prog\\celdana.exe";
        // The type is looked up by the root of the program's path, with its backslash:
        // D:\Prog\celdana.exe asks for D:\.
        fresh.system.driveTypes["D:\\"] = c.type;
        fresh.form.FormCreate();
        EXPECT_EQ(fresh.form.CarpetaDeTrabajo(), c.folder);
        EXPECT_EQ(fresh.form.NombreArchivo(), std::string(c.folder) + "texto.txt");
    }
}

// A normal user cannot write in Program Files: an installed program keeps
// texto.txt in the user's Documents, so the first Ctrl+G can write it.
TEST_F(MainWindowTest, AnInstalledProgramKeepsTheDefaultDocumentInTheUsersDocuments) {
    struct Case {
        const char* exe;
        const char* documents;
        const char* userData;
        const char* folder;
    };
    // The order of choice is Documents, then Celdana's folder in the user's data, then the
    // program's folder. Program Files is recognised in either case of letters and only as a whole
    // folder name, so "Program Files Portable" counts as a portable copy. Documents gives the same
    // folder with or without its final backslash.
    const Case cases[] = {
        {"C:\\Program Files\\Celdana\\celdana.exe", "C:\\Users\\Ana\\Documents",
         "C:\\Users\\Ana\\AppData\\Roaming", "C:\\Users\\Ana\\Documents\\"},
        {"c:\\PROGRAM FILES (X86)\\Celdana\\celdana.exe", "C:\\Users\\Ana\\Documents\\",
         "C:\\Users\\Ana\\AppData\\Roaming", "C:\\Users\\Ana\\Documents\\"},
        // No Documents folder known: Celdana's folder in the user's data.
        {"C:\\Program Files\\Celdana\\celdana.exe", "", "C:\\Users\\Ana\\AppData\\Roaming",
         "C:\\Users\\Ana\\AppData\\Roaming\\Celdana\\"},
        {"C:\\Program Files\\Celdana\\celdana.exe", "", "", "C:\\Program Files\\Celdana\\"},
        // Portable copies keep texto.txt beside the program.
        {"C:\\Program Files Portable\\celdana.exe", "C:\\Users\\Ana\\Documents",
         "C:\\Users\\Ana\\AppData\\Roaming", "C:\\Program Files Portable\\"},
        {"E:\\Celdana\\celdana.exe", "C:\\Users\\Ana\\Documents", "C:\\Users\\Ana\\AppData\\Roaming",
         "E:\\Celdana\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exe) + " documents=" + c.documents);
        MainWindowHarness fresh;
        fresh.system.exePath = c.exe;
        fresh.system.documentsFolder = c.documents;
        fresh.system.userDataFolder = c.userData;
        const std::string texto = std::string(c.folder) + "texto.txt";
        // The text exists only in the expected folder, so finding it in the memo shows that the
        // document was read from there.
        fresh.files.files[texto] = "Mi carta\r\n";
        fresh.form.FormCreate();

        EXPECT_EQ(fresh.form.CarpetaDeTrabajo(), c.folder);
        EXPECT_EQ(fresh.memo1.Text(), "Mi carta\r\n");
        EXPECT_EQ(fresh.window.caption, "texto.txt - Celdana");
        fresh.memo1.SetText("Mi carta nueva\r\n");
        fresh.memo1.SetModified(true);
        fresh.form.MenuCommand(Save1);
        EXPECT_EQ(fresh.files.files.at(texto), "Mi carta nueva\r\n");
        EXPECT_TRUE(fresh.prompts.errors.empty());
    }
}

TEST_F(MainWindowTest, CommandLineDocumentIsOpenedWhenItExists) {
    h.files.files["C:\\Docs\\carta.txt"] = "Hola\r\n";
    h.system.arguments = {"C:\\Docs\\carta.txt"};
    h.form.FormCreate();
    EXPECT_EQ(h.memo1.Text(), "Hola\r\n");
    // Opening must not count as a change, or closing would ask to save a text nobody touched.
    EXPECT_FALSE(h.memo1.Modified());
    EXPECT_EQ(h.window.caption, "carta.txt - Celdana");
}

TEST_F(MainWindowTest, MissingCommandLineDocumentFallsBackToTheDefault) {
    h.system.arguments = {"C:\\Docs\\no-existe.txt"};
    h.form.FormCreate();
    // The missing name is dropped, not kept for a new document, so the window goes on with
    // texto.txt.
    EXPECT_EQ(h.form.NombreArchivo(), "C:\\Celdana\\texto.txt");
    EXPECT_EQ(h.window.caption, "texto.txt - Celdana");
}

TEST_F(MainWindowTest, ClosingWritesTheSettingsAndKeepsOtherSections) {
    // A section that the main window's own settings do not use: it must still be there after
    // closing rewrites the file.
    h.files.files[kIni] = "[Texto en movimiento.Lento]\r\nVelocidad=300\r\n";
    h.form.FormCreate();
    h.form.MenuCommand(Sound1);  // sound off
    h.memo1.SetFontSize(16);
    h.sounds.Clear();

    ASSERT_TRUE(h.form.FormCloseQuery());

    IniDocument ini = Settings();
    // Each default passed here differs from the value expected, so a key missing from the file
    // fails the check instead of passing by its default.
    EXPECT_TRUE(ini.ReadBool("Celdana", "Celdana", false));
    EXPECT_FALSE(ini.ReadBool("Celdana", "Sonido", true));
    EXPECT_EQ(ini.ReadInteger("Celdana", "FuenteBraille", -1), 0);
    EXPECT_EQ(ini.ReadInteger("Celdana", "TFuente", 0), 16);
    EXPECT_EQ(ini.ReadString("Texto en movimiento.Lento", "Velocidad", ""), "300");
    // The paper comes out even with sound off, and the window waits for it.
    EXPECT_EQ(h.sounds.played, (std::vector<PlayedSound>{{"Qpapel", SoundMode::Sync}}));
}

TEST_F(MainWindowTest, SettingsLiveBesideTheProgramInPortableUseAndOtherwiseInTheUsersFolder) {
    constexpr const char* kDelUsuario = "C:\\Users\\Ana\\AppData\\Roaming\\Celdana\\";
    struct Case {
        const char* exe;
        bool folderWritable;
        bool fileBeside;
        const char* userData;
        std::string expected;
    };
    // Under Program Files the user's folder wins, whether or not the program's folder is writable
    // or already holds a settings file. Elsewhere the file stays beside the program if the folder
    // is writable or the file is already there, and goes to the user's folder otherwise. The file
    // takes the program's name, letter case included: celdana.exe gives celdana.ini.
    const Case cases[] = {
        {"D:\\Celdana\\Celdana.exe", true, false, nullptr, "D:\\Celdana\\Celdana.ini"},
        {"D:\\Celdana\\Celdana.exe", false, false, nullptr, std::string(kDelUsuario) + "Celdana.ini"},
        {"D:\\Celdana\\Celdana.exe", false, true, nullptr, "D:\\Celdana\\Celdana.ini"},
        {"D:\\Celdana\\Celdana.exe", false, false, "", "D:\\Celdana\\Celdana.ini"},  // no user folder known
        // Installed for every user: the user's own folder, even with rights to write there.
        {"C:\\Program Files\\Celdana\\celdana.exe", true, false, nullptr,
         std::string(kDelUsuario) + "celdana.ini"},
        {"c:\\PROGRAM FILES (X86)\\Celdana\\celdana.exe", true, true, nullptr,
         std::string(kDelUsuario) + "celdana.ini"},
        {"C:\\Program Files Portable\\celdana.exe", true, false, nullptr,
         "C:\\Program Files Portable\\celdana.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exe) + (c.folderWritable ? " writable" : " read-only"));
        MainWindowHarness fresh;
        fresh.system.exePath = c.exe;
        // A null userData keeps the harness's own folder, while an empty text stands for no folder
        // known.
        if (c.userData) fresh.system.userDataFolder = c.userData;
        if (!c.folderWritable) fresh.files.readOnlyFolders.insert(ExtractFilePath(c.exe));
        if (c.fileBeside) fresh.files.files[ChangeFileExt(c.exe, ".ini")] = "[Celdana]\r\nTFuente=20\r\n";
        fresh.form.FormCreate();
        EXPECT_EQ(fresh.form.RutaConfiguracion(), c.expected);
        fresh.form.MenuCommand(TextoEnMovimiento1);  // its saved presentations share the file
        EXPECT_EQ(fresh.movingText.opened.at(0).rutaConfiguracion, c.expected);
        ASSERT_TRUE(fresh.form.FormCloseQuery());
        EXPECT_TRUE(fresh.files.FileExists(c.expected));
        // The choice of folder is made without telling the user: no message at start-up or at
        // closing.
        EXPECT_TRUE(fresh.prompts.boxes.empty());
    }
}

TEST_F(MainWindowTest, UnreadableSettingsGiveTheDefaultsAndAreNotWrittenOver) {
    h.files.files[kIni] = "[Celdana]\r\nTFuente=20\r\n[Texto en movimiento.Lento]\r\nTFuente=30\r\n";
    // The file exists but cannot be read, which must not be treated like a first start with no
    // file.
    h.files.lockedPaths.insert(kIni);
    h.form.FormCreate();

    // The file holds 20, so 13 shows that the default was used.
    EXPECT_EQ(h.memo1.FontSize(), 13);
    EXPECT_EQ(h.window.caption, "texto.txt - Celdana");
    EXPECT_EQ(h.sounds.played, (std::vector<PlayedSound>{{"Ponpapel", SoundMode::Async}}));
    ASSERT_EQ(h.prompts.boxes.size(), 1u);
    EXPECT_NE(h.prompts.boxes[0].text.find("configuraci\xF3n por defecto"), std::string::npos);

    // Still locked at closing: the window closes, the saved presentations stay.
    EXPECT_TRUE(h.form.FormCloseQuery());
    EXPECT_EQ(h.prompts.boxes.size(), 2u);
    // No file at all was written. Saving the defaults here would replace the user's stored size
    // and lose the presentation's section.
    EXPECT_TRUE(h.files.written.empty());
}

TEST_F(MainWindowTest, SettingsThatCannotBeWrittenAreReportedAndTheWindowStillCloses) {
    h.files.files["C:\\Celdana\\texto.txt"] = "Hola";
    // Only the settings file refuses writing; the document beside it can still be saved.
    h.files.failingPaths.insert(kIni);
    h.form.FormCreate();
    h.memo1.SetText("Hola y adi\xF3s");
    h.memo1.SetModified(true);
    // The single answer is for the question about the changed text, which comes before the
    // settings are written.
    h.prompts.answers = {Answer::Yes};  // save the changes
    h.sounds.Clear();

    EXPECT_TRUE(h.form.FormCloseQuery());
    EXPECT_EQ(h.files.files.at("C:\\Celdana\\texto.txt"), "Hola y adi\xF3s");
    // The first box is the question about saving, the second the report of the failure.
    ASSERT_EQ(h.prompts.boxes.size(), 2u);
    EXPECT_NE(h.prompts.boxes[1].text.find("No se pudo guardar la configuraci\xF3n"), std::string::npos);
    EXPECT_EQ(h.sounds.played.back(), (PlayedSound{"Qpapel", SoundMode::Sync}));
}

TEST_F(MainWindowTest, ARelativeCommandLineNameIsTakenFromTheFolderTheProgramStartedIn) {
    h.files.files["C:\\Users\\Ana\\Documents\\carta.txt"] = "Hola";
    h.system.arguments = {"carta.txt"};
    h.form.FormCreate();
    EXPECT_EQ(h.memo1.Text(), "Hola");
    h.memo1.SetText("Hola, Ana");
    h.memo1.SetModified(true);
    h.form.Save1Click();
    // The whole list is compared: one write, to the full path, although the argument was only
    // carta.txt.
    EXPECT_EQ(h.files.written, std::vector<std::string>{"C:\\Users\\Ana\\Documents\\carta.txt"});
    EXPECT_EQ(h.files.files.at("C:\\Users\\Ana\\Documents\\carta.txt"), "Hola, Ana");
}

TEST_F(MainWindowTest, ClosingInTypewriterModeTakesTheTypewriterPaperOut) {
    h.form.FormCreate();
    h.form.MenuCommand(Celdana1);
    h.sounds.Clear();
    ASSERT_TRUE(h.form.FormCloseQuery());
    // The mode at closing chooses the sound: me_Qpap here, where the braille keyboard gives
    // Qpapel.
    EXPECT_EQ(h.sounds.played, (std::vector<PlayedSound>{{"me_Qpap", SoundMode::Sync}}));
}

TEST_F(MainWindowTest, PulsosRunsThrough0To32765) {
    h.form.FormCreate();
    // The count starts at 0, so 32765 ticks bring it to its highest value. The next tick gives 0,
    // not 32766, and a full round is 32766 ticks.
    for (int i = 0; i < 32765; ++i) h.timer.Tick();
    EXPECT_EQ(h.form.Pulsos(), 32765);
    h.timer.Tick();
    EXPECT_EQ(h.form.Pulsos(), 0);
}

TEST_F(MainWindowTest, SelfCheckingItemsToggleAndDisabledItemsDoNothing) {
    h.form.FormCreate();
    h.form.MenuCommand(Sound1);
    EXPECT_FALSE(h.menu.Item(Sound1).checked);
    // Sound has to be on again before the next step, which listens for "Bajo".
    h.form.MenuCommand(Sound1);
    EXPECT_TRUE(h.menu.Item(Sound1).checked);

    h.sounds.Clear();
    h.form.MenuCommand(Celdana1);  // runs Celdana1Click after the toggle
    EXPECT_FALSE(h.menu.Item(Celdana1).checked);
    EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Bajo"});

    h.menu.Item(Celdana1).enabled = false;
    h.form.MenuCommand(Celdana1);
    // The item was unchecked before the command, so a toggle would have checked it: being disabled
    // stops the toggle as well as the handler.
    EXPECT_FALSE(h.menu.Item(Celdana1).checked);
}

TEST(MenuTableTest, EveryItemHasACaptionAndUniqueIdAndShortcut) {
    std::set<int> ids;
    // The modifiers are part of the entry, so Ctrl+G and Ctrl+Shift+G are two shortcuts and do not
    // clash.
    std::set<std::tuple<int, bool, bool, bool>> shortcuts;
    for (const MenuRow<TForm1>& e : MainMenuTable()) {
        SCOPED_TRACE(e.caption);
        // insert() returns false in second when the id is already in the set, so a repeated id
        // fails at its second row, named by the trace.
        EXPECT_TRUE(ids.insert(e.id).second);
        EXPECT_NE(std::string(e.caption), "");
        // The set holds the ids of the rows read so far, so a parent listed further down the table
        // is not found and fails.
        if (e.parent != NoMenu) {
            EXPECT_TRUE(ids.count(e.parent)) << "parent listed first";
        }
        // A key of 0 means no shortcut. Such rows are skipped, since they would otherwise count as
        // repeats of one another.
        if (e.shortcut.key) {
            EXPECT_TRUE(
                shortcuts.insert({e.shortcut.key, e.shortcut.ctrl, e.shortcut.shift, e.shortcut.alt}).second);
        }
    }
    // The values after the key are Ctrl and Shift, in that order. The text names Shift in Spanish,
    // with its accented letter as the single byte FA.
    EXPECT_EQ(ShortcutText({'G', true, true}), "Ctrl+May\xFAs+G");
    EXPECT_EQ(ShortcutText({vk::F3, true, false}), "Ctrl+F3");
    EXPECT_EQ(ShortcutText(shortcut_keys::Alt(vk::F7)), "Alt+F7");
}

}  // namespace
}  // namespace celdana
