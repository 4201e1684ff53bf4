// The main window wired to fakes, with its menu as the menu table starts it
// and a key driver on Memo1.
#pragma once

#include "app/main_window.h"
#include "app/menu_table.h"
#include "fakes/fake_documents.h"
#include "fakes/fake_find_dialogs.h"
#include "fakes/fake_keyboard_ports.h"
#include "fakes/fake_line_ports.h"
#include "fakes/fake_moving_ports.h"
#include "fakes/fake_moving_text_launcher.h"
#include "fakes/fake_pdf_reader.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_printers.h"
#include "fakes/fake_recovery_store.h"
#include "fakes/fake_spelling.h"
#include "fakes/fake_system_fonts.h"
#include "fakes/fake_text_area.h"

namespace celdana {

// The ports the form is given are members here, so a test acts through `keys`, `Ticks` or `form`
// itself and then reads the outcome from the same fakes. Members are built in declaration order:
// the fakes first, then `form`, which is handed them, then `keys`, whose handlers call `form`. The
// constructor body runs last, so the menu table and Memo2's starting state are applied once `form`
// already exists.
struct MainWindowHarness {
    // With `disk`, the program works on that disk, which another harness
    // may share (two programs running at once); otherwise on its own.
    explicit MainWindowHarness(FakeFileSystem* disk = nullptr) : files(disk ? *disk : ownDisk) {
        menu.Load(MainMenuTable());
        // Memo2, the help, starts hidden, disabled and read-only.
        memo2.SetVisible(false);
        memo2.SetEnabled(false);
        memo2.SetReadOnly(true);
    }
    // The lambdas in `keys` capture `this`, and `files` may refer to `ownDisk`, so a copy would go
    // on working on the harness it was copied from.
    MainWindowHarness(const MainWindowHarness&) = delete;
    MainWindowHarness& operator=(const MainWindowHarness&) = delete;

    // Sets the check mark on the menu item directly; no handler of the form is called.
    void SetSound(bool on) { menu.Item(Sound1).checked = on; }
    void SetBraille(bool on) { menu.Item(Celdana1).checked = on; }
    // Calls the form's handler directly instead of going through `timer`; zero or a negative count
    // does nothing.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) form.Repetir1();
    }

    FakeWindow window;
    FakeTextArea memo1;
    FakeTextArea memo2;
    FakeMenu menu;
    FakeTimer timer;
    FakeSoundPlayer sounds;
    FakePrompts prompts;
    FakeSystemInfo system;
    FakeFileSystem ownDisk;
    // Must stay declared before `recovery` and `form`, which are initialised from it, and after
    // `ownDisk`.
    FakeFileSystem& files;
    FakeFileDialogs dialogs;
    FakeRichTextReader richText;
    FakeXmlReader xml;
    FakeMovingTextLauncher movingText;
    FakeFindDialogs findDialogs;
    FakeSystemFonts fonts;
    FakeClock clock;
    FakeShell shell;
    FakeDevicePorts devices;
    FakeKeyPrompt keyPrompt;
    FakeAnnouncer announcer;
    FakeRecoveryStore recovery{files};
    FakeChoiceDialog choiceDialog;
    FakePrinters printers;
    FakeSpellChecker spelling;
    FakeSpellingDialog spellingDialog;
    FakePdfReader pdf;
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new port has to go in the matching place.
    TForm1 form{MainWindowPorts{.window = window,
                                .memo1 = memo1,
                                .memo2 = memo2,
                                .menu = menu,
                                .temporizador = timer,
                                .sounds = sounds,
                                .prompts = prompts,
                                .system = system,
                                .files = files,
                                .dialogs = dialogs,
                                .richText = richText,
                                .xml = xml,
                                .movingText = movingText,
                                .findDialogs = findDialogs,
                                .fonts = fonts,
                                .clock = clock,
                                .shell = shell,
                                .devices = devices,
                                .keyPrompt = keyPrompt,
                                .announcer = announcer,
                                .recovery = recovery,
                                .choiceDialog = choiceDialog,
                                .printers = printers,
                                .spelling = spelling,
                                .spellingDialog = spellingDialog,
                                .pdf = pdf}};
    // Keys and characters are passed on by reference so that a handler's change, such as setting a
    // key to 0, reaches the driver.
    KeyDriver keys{memo1, KeyHandlers{[this](std::uint16_t& k, ShiftState s) { form.Memo1KeyDown(k, s); },
                                      [this](char& k) { form.Memo1KeyPress(k); },
                                      [this](std::uint16_t& k, ShiftState s) { form.Memo1KeyUp(k, s); },
                                      [this](unsigned char puntos) { form.Memo1Celda(puntos); },
                                      [this](char& k) { form.Memo1CaracterEnviado(k); }}};
};

}  // namespace celdana
