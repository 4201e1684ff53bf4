// The braille keyboard's own keys and ways: dot keys of the user's choice
// (settings and set-up dialog), one-handed typing in two halves, the
// keyboard check and the character told to screen readers.
#include <string>
#include <vector>

#include "core/braille/keyboard_cells.h"
#include "keyboard_fixture.h"

namespace celdana {
namespace {

constexpr const char* kIni = "C:\\Celdana\\Celdana.ini";

// A settings text with the keyboard's section.
std::string Teclado(const std::string& lineas) { return "[Teclado]\r\n" + lineas; }

class BrailleKeysTest : public KeyboardTest {
protected:
    void Start(const std::string& ini = "") {
        if (!ini.empty()) h.files.files[kIni] = ini;
        h.form.FormCreate();
        h.sounds.Clear();
    }
    // A chord given in the chord letters " FDSJKL", pressed with the keys
    // that stand for them now.
    void Dots(std::string_view chord) {
        std::string keys;
        for (char letra : chord) keys += h.form.TeclasDePuntos().TeclaDeLetra(letra);
        h.keys.Chord(keys);
    }
};

// Every cell of the table typed with the keys of a settings file gives the
// text the default keys give.
TEST_F(BrailleKeysTest, RemappedKeysTypeTheSameCellsAsTheDefaults) {
    struct Case {
        const char* ini;
        const char* keys;  // blank, dots 1 to 6
    };
    const Case cases[] = {
        {"", " FDSJKL"},
        {"Punto1=J\r\nPunto2=K\r\nPunto3=L\r\nPunto4=F\r\nPunto5=D\r\nPunto6=S\r\n", " JKLFDS"},
        {"Punto1=1\r\nPunto2=q\r\nPunto3=a\r\nPunto4=0\r\nPunto5=P\r\n", " 1QA0PL"},
        {"Punto1=e\r\nPunto2=w\r\nPunto3=q\r\nPunto4=i\r\nPunto5=o\r\nPunto6=p\r\nBlanco= b \r\n", "BEWQIOP"},
    };
    std::string esperado;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        MainWindowHarness w;
        w.files.files[kIni] = Teclado(c.ini);
        w.form.FormCreate();
        EXPECT_EQ(std::string(w.form.TeclasDePuntos().teclas.begin(), w.form.TeclasDePuntos().teclas.end()),
                  c.keys);
        for (const braille::CeldaTeclado& celda : braille::kCeldasTeclado) {
            std::string keys;
            for (char letra : celda.acorde) keys += w.form.TeclasDePuntos().TeclaDeLetra(letra);
            w.keys.Chord(keys);
        }
        if (esperado.empty()) esperado = w.memo1.Text();
        EXPECT_EQ(w.memo1.Text(), esperado);
        EXPECT_EQ(w.prompts.boxes.size(), 0u);
    }
    EXPECT_EQ(esperado.size(), braille::kCeldasTeclado.size());
}

TEST_F(BrailleKeysTest, KeysThatAreNoLongerDotKeysTypeNothing) {
    Start(Teclado("Punto1=J\r\nPunto2=K\r\nPunto3=L\r\nPunto4=F\r\nPunto5=D\r\nPunto6=S\r\nBlanco=G\r\n"));
    h.keys.Chord("J");   // dot 1: a
    h.keys.Chord(" ");   // the space bar is no chord key now
    h.keys.Chord("G");   // the blank key: a space
    h.keys.Chord("JF");  // dots 1-4: c
    EXPECT_EQ(h.memo1.Text(), "a c");
}

TEST_F(BrailleKeysTest, AWrongValueKeepsEveryDefaultAndSaysSoOnce) {
    struct Case {
        const char* ini;
        const char* shown;  // part of the message
    };
    const Case cases[] = {
        {"Punto1=F1\r\nPunto2=Q\r\n", "Punto1=F1"},
        {"Punto1=\xD1\r\n", "Punto1=\xD1"},
        {"Punto4=F\r\n", "la tecla F est\xE1 dos veces"},
        {"Punto1=J\r\nPunto2=Espacio\r\n", "dos veces"},
        {"UnaMano=Arriba\r\n", "UnaMano=Arriba"},
        {"Punto1=X\r\nUnaMano=Izquierda\r\nPunto6=X\r\n", "la tecla X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        MainWindowHarness w;
        w.files.files[kIni] = Teclado(c.ini);
        w.form.FormCreate();
        EXPECT_EQ(w.form.TeclasDePuntos(), braille::TeclasDePuntos{});
        EXPECT_EQ(w.form.UnaMano(), braille::Mano::Ninguna);
        ASSERT_EQ(w.prompts.boxes.size(), 1u);
        EXPECT_NE(w.prompts.boxes[0].text.find(c.shown), std::string::npos) << w.prompts.boxes[0].text;
        EXPECT_NE(w.prompts.boxes[0].text.find("por defecto"), std::string::npos);
    }
}

TEST_F(BrailleKeysTest, SetUpAsksEachKeyInTurnAndRefusesTakenAndNeededKeys) {
    Start();
    h.SetSound(false);  // the dialog's answers sound even so
    h.keyPrompt.keys = {'J',          'K',        'L',
                        'J',  // taken by dot 1
                        vk::Up,       vk::Return, vk::Back,    vk::Tab,
                        vk::F1,       vk::Shift,  vk::Control, vk::Menu,
                        vk::OemComma,  // needed by the program, or no letter or digit
                        'F',          'D',        'S',         vk::Space};
    h.form.MenuCommand(ConfigurarTeclado1);

    EXPECT_EQ(h.form.TeclasDePuntos().teclas, (std::array<char, 7>{' ', 'J', 'K', 'L', 'F', 'D', 'S'}));
    const std::vector<std::string> prompts = {
        "Pulse la tecla del punto 1", "Pulse la tecla del punto 2", "Pulse la tecla del punto 3",
        "Pulse la tecla del punto 4", "Pulse la tecla del punto 4", "Pulse la tecla del punto 4",
        "Pulse la tecla del punto 4", "Pulse la tecla del punto 4", "Pulse la tecla del punto 4",
        "Pulse la tecla del punto 4", "Pulse la tecla del punto 4", "Pulse la tecla del punto 4",
        "Pulse la tecla del punto 4", "Pulse la tecla del punto 4", "Pulse la tecla del punto 5",
        "Pulse la tecla del punto 6", "Pulse la tecla blanca"};
    EXPECT_EQ(h.keyPrompt.prompts, prompts);
    EXPECT_EQ(h.keyPrompt.captions.front(), "Configurar teclado braille");
    const std::vector<std::string> sounds = {
        "Afirmativo", "Afirmativo", "Afirmativo", "Negativo",   "Negativo",  "Negativo",
        "Negativo",   "Negativo",   "Negativo",   "Negativo",   "Negativo",  "Negativo",
        "Negativo",   "Afirmativo", "Afirmativo", "Afirmativo", "Afirmativo"};
    EXPECT_EQ(h.sounds.Names(), sounds);
    ASSERT_EQ(h.prompts.boxes.size(), 1u);  // the new keys, read out
    EXPECT_NE(h.prompts.boxes[0].text.find("punto 1 J"), std::string::npos);

    // The new keys type; closing keeps them in the settings.
    h.SetSound(true);
    h.keys.Chord("JF");
    EXPECT_EQ(h.memo1.Text(), "c");
    h.memo1.SetText("");
    h.memo1.SetModified(false);
    ASSERT_TRUE(h.form.FormCloseQuery());
    const std::string ini = h.files.files.at(kIni);
    for (const char* linea : {"Punto1=J", "Punto2=K", "Punto3=L", "Punto4=F", "Punto5=D", "Punto6=S",
                              "Blanco=Espacio", "UnaMano=No"})
        EXPECT_NE(ini.find(linea), std::string::npos) << linea;
}

TEST_F(BrailleKeysTest, EscapeOrClosingTheSetUpKeepsTheOldKeys) {
    for (std::optional<std::uint16_t> fin :
         {std::optional<std::uint16_t>(vk::Escape), std::optional<std::uint16_t>()}) {
        MainWindowHarness w;
        w.files.files[kIni] = Teclado("Punto1=Q\r\n");
        w.form.FormCreate();
        const braille::TeclasDePuntos antes = w.form.TeclasDePuntos();
        w.keyPrompt.keys = {'A', 'B', fin};
        w.form.MenuCommand(ConfigurarTeclado1);
        EXPECT_EQ(w.form.TeclasDePuntos(), antes);
        EXPECT_TRUE(w.prompts.boxes.empty());
    }
}

TEST_F(BrailleKeysTest, TheDefaultsCommandRestoresTheKeys) {
    Start(Teclado("Punto1=J\r\nPunto4=F\r\n"));
    h.form.MenuCommand(TecladoPorDefecto1);
    EXPECT_EQ(h.form.TeclasDePuntos(), braille::TeclasDePuntos{});
    EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Afirmativo"});
    h.keys.Chord("F");
    EXPECT_EQ(h.memo1.Text(), "a");
}

// --- One-handed typing --------------------------------------------------

// Each case: the presses of one hand, each a chord of physical keys, and
// the text and caret they leave, from an empty document (or, for the
// commands, from "ab|\r\ncd").
TEST_F(BrailleKeysTest, OneHandTypesACellInTwoHalves) {
    struct Case {
        const char* mano;
        std::vector<const char*> presses;
        const char* text;
        int caret;
    };
    const Case cases[] = {
        {"Izquierda", {"F", " "}, "a", 1},               // dot 1, then an empty column
        {"Izquierda", {"F", "F"}, "c", 1},               // dots 1 and 4
        {"Izquierda", {"FDS", " "}, "l", 1},             // dots 1-2-3
        {"Izquierda", {" ", "F"}, "'", 1},               // dot 4 alone
        {"Izquierda", {"D", "FD"}, "j", 1},              // dots 2-4-5
        {"Izquierda", {" ", " "}, " ", 1},               // two empty columns: the blank cell
        {"Izquierda", {" ", "FS", "DS", "FD"}, "T", 1},  // capital sign, then t
        {"Derecha", {"J", "J"}, "c", 1},                 // the right hand's keys of dots 4-5-6
        {"Derecha", {"JKL", "K"}, "r", 1},               // dots 1-2-3-5
        {"Derecha", {"K", "JK"}, "j", 1},
        // Commands: the blank key held in both presses.
        {"Izquierda", {" ", " F"}, "ab\r\ncd", 4},  // blank + dot 4: next line
        {"Izquierda", {" FD", " "}, "a\r\ncd", 1},  // blank + dots 1-2: delete before the caret
        {"Derecha", {" ", " JS"}, "ab\r\ncd", 2},   // a key of the other hand: a whole chord, of no cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mano) + " " + c.presses.front() + "|" + c.presses.back());
        MainWindowHarness w;
        w.files.files[kIni] = Teclado(std::string("UnaMano=") + c.mano + "\r\n");
        w.form.FormCreate();
        const bool comando = std::string(c.text).find('\n') != std::string::npos;
        if (comando) w.memo1.Load("ab\r\ncd", 2);
        for (const char* press : c.presses) w.keys.Chord(press);
        EXPECT_EQ(w.memo1.Text(), c.text);
        EXPECT_EQ(w.memo1.SelStart(), c.caret);
        EXPECT_FALSE(w.form.MediaCeldaPendiente());
    }
}

TEST_F(BrailleKeysTest, OneHandFirstHalfSoundsAndWaits) {
    Start(Teclado("UnaMano=Izquierda\r\n"));
    Commit("F");
    EXPECT_EQ(Played(), Sounds{Async("Alto")});
    EXPECT_TRUE(h.form.MediaCeldaPendiente());
    EXPECT_EQ(h.memo1.Text(), "");
    Commit(" ");
    EXPECT_EQ(Played(), Sounds{Async("Let_s")});
    EXPECT_EQ(h.memo1.Text(), "a");
}

TEST_F(BrailleKeysTest, BackspaceDropsAFirstHalfAndDeletesNothing) {
    Start(Teclado("UnaMano=Izquierda\r\n"));
    h.memo1.Load("ab", 2);
    h.keys.Chord("F");
    h.sounds.Clear();
    h.keys.Type(vk::Back);
    EXPECT_EQ(Played(), Sounds{Async("Negativo")});
    EXPECT_EQ(h.memo1.Text(), "ab");
    EXPECT_FALSE(h.form.MediaCeldaPendiente());
    h.keys.Type(vk::Back);  // with no half pending, Backspace deletes as ever
    EXPECT_EQ(h.memo1.Text(), "a");
}

TEST_F(BrailleKeysTest, AFirstHalfLeftTooLongIsDropped) {
    Start(Teclado("UnaMano=Izquierda\r\n"));
    h.keys.Chord("F");
    h.sounds.Clear();
    h.Ticks(100);
    EXPECT_TRUE(h.form.MediaCeldaPendiente());
    h.Ticks(1);
    EXPECT_FALSE(h.form.MediaCeldaPendiente());
    EXPECT_EQ(Played(), Sounds{Async("Bajo")});
    h.keys.Chord("F");  // a first half again
    h.keys.Chord("F");
    EXPECT_EQ(h.memo1.Text(), "c");
}

TEST_F(BrailleKeysTest, OneHandMenuIsOneSwitchOfThreeItems) {
    Start();
    h.form.MenuCommand(UnaManoDerecha);
    EXPECT_EQ(h.form.UnaMano(), braille::Mano::Derecha);
    EXPECT_TRUE(h.menu.Item(UnaManoDerecha).checked);
    EXPECT_FALSE(h.menu.Item(UnaManoNo).checked);
    h.form.MenuCommand(UnaManoNo);
    EXPECT_TRUE(h.menu.Item(UnaManoNo).checked);
    EXPECT_FALSE(h.menu.Item(UnaManoDerecha).checked);
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Alto", "Bajo"}));
    h.keys.Chord("J");  // two hands again: dot 4 alone
    EXPECT_EQ(h.memo1.Text(), "'");
}

TEST_F(BrailleKeysTest, TypewriterModeIgnoresOneHand) {
    Start(Teclado("UnaMano=Izquierda\r\n"));
    h.SetBraille(false);
    h.keys.Type('F');
    EXPECT_EQ(h.memo1.Text(), "f");
}

// --- Keyboard check ------------------------------------------------------

TEST_F(BrailleKeysTest, CheckSaysWhichKeysArrived) {
    struct Case {
        const char* pressed;
        const char* sound;
        const char* shown;
    };
    const Case cases[] = {
        {"FDSJKL ", "Afirmativo", "Han llegado todas las teclas: F D S J K L Espacio."},
        {"FDSJ ", "Negativo", "Han llegado: F D S J Espacio. No han llegado: K L. Este teclado no puede"},
        {"FDSJKL", "Negativo", "No han llegado: Espacio."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        MainWindowHarness w;
        w.form.FormCreate();
        w.memo1.Load("xy", 1);
        w.prompts.answers = {Answer::Ok, Answer::No};
        w.form.MenuCommand(ProbarTeclado1);
        w.sounds.Clear();
        w.keys.Chord(c.pressed);
        ASSERT_EQ(w.prompts.boxes.size(), 2u);
        EXPECT_NE(w.prompts.boxes[0].text.find("F D S J K L Espacio"), std::string::npos);
        const std::string& report = w.prompts.boxes[1].text;
        EXPECT_NE(report.find(c.shown), std::string::npos) << report;
        EXPECT_EQ(report.find("Configurar teclado braille") != std::string::npos,
                  std::string(c.sound) == "Negativo");
        EXPECT_EQ(w.sounds.Names().back(), c.sound);
        EXPECT_EQ(w.memo1.Text(), "xy");  // the check types nothing
        w.keys.Chord("F");                // and then the keyboard types again
        EXPECT_EQ(w.memo1.Text(), "xay");
    }
}

TEST_F(BrailleKeysTest, CheckOfTheLettersNamesThoseThatDidNotArriveWhole) {
    Start();
    h.prompts.answers = {Answer::Ok, Answer::Yes};
    h.form.MenuCommand(ProbarTeclado1);
    h.keys.Chord("FDSJKL ");
    for (char letra = 'a'; letra <= 'z'; ++letra) {
        std::string_view acorde;
        for (const braille::CeldaTeclado& celda : braille::kCeldasTeclado)
            if (celda.caracter == static_cast<unsigned char>(letra)) acorde = celda.acorde;
        std::string llega(acorde);
        if (letra == 'q' || letra == 'y') llega.pop_back();  // the keyboard drops a key
        h.keys.Chord(llega);
    }
    EXPECT_EQ(h.memo1.Text(), "");
    ASSERT_EQ(h.prompts.boxes.size(), 3u);
    EXPECT_NE(h.prompts.boxes[2].text.find("letras: q, y."), std::string::npos) << h.prompts.boxes[2].text;
    h.keys.Chord("F");
    EXPECT_EQ(h.memo1.Text(), "a");
}

TEST_F(BrailleKeysTest, EscapeEndsTheCheckOfTheLetters) {
    Start();
    h.prompts.answers = {Answer::Ok, Answer::Yes};
    h.form.MenuCommand(ProbarTeclado1);
    h.keys.Chord("FDSJKL ");
    h.keys.Chord("F");
    h.keys.Chord("F");  // b's chord without its dot 2
    h.keys.Type(vk::Escape);
    ASSERT_EQ(h.prompts.boxes.size(), 3u);
    EXPECT_NE(
        h.prompts.boxes[2].text.find("en la letra c. No llegaron completos los acordes de las letras: b."),
        std::string::npos)
        << h.prompts.boxes[2].text;
}

// --- The character told to screen readers --------------------------------

TEST_F(BrailleKeysTest, TheCharacterTypedIsAnnouncedUnlessSwitchedOff) {
    Start();
    h.keys.Chord("JL");  // a sign: nothing to say
    h.keys.Chord("FJ");
    h.keys.Chord(" ");
    h.keys.Chord(" J");  // a command: nothing to say
    EXPECT_EQ(h.announcer.announced, (std::vector<std::string>{"C", "espacio"}));
    h.form.MenuCommand(AnunciarCaracter1);
    h.keys.Chord("F");
    EXPECT_EQ(h.announcer.announced.size(), 2u);
    h.prompts.answers = {Answer::No};  // not saved
    ASSERT_TRUE(h.form.FormCloseQuery());
    EXPECT_NE(h.files.files.at(kIni).find("AnunciarCaracter=0"), std::string::npos);
}

// --- The window's size ---------------------------------------------------

TEST_F(BrailleKeysTest, TheWindowOpensAtItsStoredSizeAndKeepsIt) {
    struct Case {
        const char* ini;
        WindowPlacement opened;
    };
    const Case cases[] = {
        {"", {1022, 736, false}},
        {"[Celdana]\r\nAncho=1200\r\nAlto=900\r\nMaximizada=1\r\n", {1200, 900, true}},
        {"[Celdana]\r\nAncho=20\r\nAlto=900\r\n", {1022, 736, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        MainWindowHarness w;
        w.files.files[kIni] = c.ini;
        w.form.FormCreate();
        EXPECT_EQ(w.window.placement, c.opened);
    }
    Start();
    h.window.placement = {800, 600, true};
    ASSERT_TRUE(h.form.FormCloseQuery());
    const std::string ini = h.files.files.at(kIni);
    for (const char* linea : {"Ancho=800", "Alto=600", "Maximizada=1"})
        EXPECT_NE(ini.find(linea), std::string::npos) << linea;
}

}  // namespace
}  // namespace celdana
