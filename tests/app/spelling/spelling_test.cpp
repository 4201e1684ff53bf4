// Spelling through the main window: the sound after a misspelt word on
// either keyboard, the review (F7) and its dialog, the next error (Alt+F7),
// the user's own words and the dictionary's state.
#include <gtest/gtest.h>

#include "app/keyboard/keyboard_fixture.h"
#include "app/program_run.h"
#include "core/ini.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

constexpr const char* kLista = "C:\\Celdana\\Celdana-diccionario.txt";
constexpr const char* kIni = "C:\\Celdana\\Celdana.ini";
using Accion = RespuestaOrtografica::Accion;

// Runs the window with a fake checker whose errors are a fixed list, so a test knows the verdict
// on a word beforehand: "cas" is wrong, "casa" and "hola" are right. "cas" and "mudo" are wrong
// but have no suggestions.
class SpellingTest : public KeyboardTest {
protected:
    void SetUp() override {
        h.spelling.misspelt = {"cas", "qeu", "Qeu", "ola", "mudo"};
        h.spelling.suggestions = {{"qeu", {"que", "quien"}}, {"Qeu", {"Que"}}, {"ola", {"hola", "olla"}}};
        h.form.FormCreate();
        // Start-up may play sounds of its own; they are dropped so that the tests see only what
        // they cause.
        h.sounds.Clear();
    }
    std::string Seleccion() const {
        return h.memo1.Text().substr(static_cast<std::size_t>(h.memo1.SelStart()),
                                     static_cast<std::size_t>(h.memo1.SelLength()));
    }
    // With no box shown this gives an empty text, so a comparison fails cleanly instead of calling
    // back() on an empty vector.
    std::string UltimoAviso() const { return h.prompts.boxes.empty() ? "" : h.prompts.boxes.back().text; }
};

// Not at start-up: a session spent reading never holds the dictionary.
TEST_F(SpellingTest, TheDictionaryBesideTheProgramLoadsWithTheFirstKeyTypedOrTheFirstCommand) {
    // A load is recorded as "folder|language". Comparing the whole vector, not just its last
    // entry, also proves that the second keystroke did not load again.
    const std::vector<std::string> unaCarga{"C:\\Celdana\\diccionarios|es_ES"};
    EXPECT_TRUE(h.spelling.loads.empty());
    h.keys.Press('F');
    EXPECT_EQ(h.spelling.loads, unaCarga);
    h.keys.Release('F');
    Commit(" ");
    EXPECT_EQ(h.spelling.loads, unaCarga);

    // With the check as you write off, typing needs no dictionary; Alt+F7 does.
    MainWindowHarness w;
    // The settings must be on the fake disk before FormCreate for the window to start with the
    // check off.
    w.files.files[kIni] = "[Ortografia]\r\nAvisarAlEscribir=0\r\n";
    w.form.FormCreate();
    w.memo1.Load("cas", 3);
    char letra = 'a';
    w.form.Memo1KeyPress(letra);
    EXPECT_TRUE(w.spelling.loads.empty());
    w.form.SiguienteErrorOrtograficoClick();
    EXPECT_EQ(w.spelling.loads, unaCarga);
}

TEST_F(SpellingTest, ABlankAfterAMisspeltWordOnTheBrailleKeysSoundsAndIsAnnounced) {
    struct Caso {
        std::vector<std::string_view> acordes;
        bool error;
    };
    using namespace cell;
    // Only a finished word is checked: "cas" with no blank stays silent, and the number sign turns
    // the "a" into a digit, which is no word to check.
    const std::vector<Caso> casos = {
        {{c, a, s, Blanco}, true},
        {{c, a, s, a, Blanco}, false},
        {{c, a, s}, false},  // not finished yet
        {{Numero, a, Blanco}, false},
    };
    for (const Caso& caso : casos) {
        Load("", 0);
        // All chords but the last are typed here. The last goes through Commit once the
        // announcements are cleared, so only what that chord announces is compared.
        for (std::size_t i = 0; i + 1 < caso.acordes.size(); ++i) h.keys.Chord(caso.acordes[i]);
        h.announcer.announced.clear();
        Commit(caso.acordes.back());
        // Correct cases end in different chords with different sounds, so the error sound is
        // searched for anywhere. The exact list and its order are checked only when there is an
        // error.
        const bool sono = std::find(Played().begin(), Played().end(),
                                    PlayedSound{"Ortografia", SoundMode::Queued}) != Played().end();
        EXPECT_EQ(sono, caso.error) << h.memo1.Text();
        if (caso.error) {
            EXPECT_EQ(Played(), (Sounds{Async("Let_s"), {"Ortografia", SoundMode::Queued}}));
            EXPECT_EQ(h.announcer.announced, (std::vector<std::string>{"espacio, error ortográfico"_cp1252}));
        }
    }
}

// A word that ends while the dictionary still loads waits for it.
TEST_F(SpellingTest, NoSoundWhenTurnedOffOrTheDictionaryFailedAndAWordWaitsForALoadRunning) {
    // Three stages on one window: check off, dictionary loading, dictionary unavailable. The same
    // word and blank are typed in each, so only the switch or the state can change the sounds.
    h.menu.Item(AvisarErroresAlEscribir1).checked = false;
    Load("cas", 3);
    Commit(" ");
    EXPECT_EQ(Played(), Sounds{Async("Let_s")});
    h.menu.Item(AvisarErroresAlEscribir1).checked = true;
    h.spelling.state = SpellChecker::State::Loading;
    Load("cas", 3);
    Commit(" ");
    // The count runs from the start of the test, so 1 also shows that the stage with the check off
    // did not wait.
    EXPECT_EQ(h.spelling.waits, 1);
    EXPECT_EQ(Played(), (Sounds{Async("Let_s"), {"Ortografia", SoundMode::Queued}}));
    h.spelling.state = SpellChecker::State::Unavailable;
    Load("cas", 3);
    Commit(" ");
    EXPECT_EQ(Played(), Sounds{Async("Let_s")});
}

TEST_F(SpellingTest, EnterAndTheNewLineChordEndAWordToo) {
    Load("cas", 3);
    // Only the last sound is compared, because the error sound has to come after whatever the key
    // itself plays.
    h.keys.Type(vk::Return);
    EXPECT_EQ(Played().back(), (PlayedSound{"Ortografia", SoundMode::Queued}));
}

TEST_F(SpellingTest, TypewriterSoundsAfterTheKeysReleaseSound) {
    // Braille entry is turned off and the text area made writable, so Space acts as an ordinary
    // key.
    h.SetBraille(false);
    h.memo1.SetReadOnly(false);
    for (const char* texto : {"hola cas", "hola casa"}) {
        Load(texto, static_cast<int>(std::string(texto).size()));
        h.sounds.Clear();
        h.keys.Type(vk::Space);
        const bool error = std::string(texto) == "hola cas";
        // Pressing and releasing the key each give a sound, and the error sound is queued behind
        // both. "hola cas" therefore expects three sounds and "hola casa" two.
        Sounds esperados{Async("ME_E_P"), Async("ME_E_s")};
        if (error) esperados.push_back({"Ortografia", SoundMode::Queued});
        EXPECT_EQ(Played(), esperados) << texto;
    }
    // Punctuation ends a word just as a blank does.
    Load("cas", 3);
    h.sounds.Clear();
    h.keys.Type(vk::OemComma);
    EXPECT_EQ(Played().back(), (PlayedSound{"Ortografia", SoundMode::Queued}));
}

TEST_F(SpellingTest, ReviewWalksFromTheCaretWrapsAndAnswersEachChoice) {
    // Offset 9 is the "D" of "Dijo", so "Qeu" at 0 and "ola" at 4 lie behind the caret and are
    // reached only after wrapping. By then the change-all answered at "Fin ola" has also mended
    // the first "ola", which leaves "Qeu" as the fifth and last question.
    Load("Qeu ola. Dijo qeu mudo y qeu.\r\nFin ola", 9);
    h.spellingDialog.answers = {
        {Accion::Cambiar, "que"},        // qeu (after the caret) -> que
        {Accion::Omitir, ""},            // mudo
        {Accion::Cambiar, "que"},        // qeu
        {Accion::CambiarTodas, "hola"},  // ola at the end, and the one at the start
        {Accion::Cambiar, "Que"},        // Qeu, after wrapping round
    };
    h.form.RevisarOrtografiaClick();
    std::vector<std::string> palabras;
    for (const PreguntaOrtografica& p : h.spellingDialog.asked) palabras.push_back(p.palabra);
    EXPECT_EQ(palabras, (std::vector<std::string>{"qeu", "mudo", "qeu", "ola", "Qeu"}));
    // The dialog gets just the sentence around the word, with its full stop, not the whole line.
    EXPECT_EQ(h.spellingDialog.asked[0].frase, "Dijo qeu mudo y qeu.");
    EXPECT_EQ(h.spellingDialog.asked[0].sugerencias, (std::vector<std::string>{"que", "quien"}));
    EXPECT_EQ(h.memo1.Text(), "Que hola. Dijo que mudo y que.\r\nFin hola");
    EXPECT_EQ(UltimoAviso(), "La revisión ortográfica ha terminado."_cp1252);
    EXPECT_EQ(Played().back(), Async("Afirmativo"));
    EXPECT_TRUE(h.memo1.Modified());
}

TEST_F(SpellingTest, ChangeAllIsOneUndoStep) {
    Load("qeu y qeu y qeu", 0);
    h.spellingDialog.answers = {{Accion::CambiarTodas, "que"}};
    h.form.RevisarOrtografiaClick();
    EXPECT_EQ(h.memo1.Text(), "que y que y que");
    // Were the three replacements separate edits, one Undo would bring back only one "qeu".
    h.memo1.Undo();
    EXPECT_EQ(h.memo1.Text(), "qeu y qeu y qeu");
}

TEST_F(SpellingTest, CloseLeavesTheWordSelectedAndNoErrorsIsSaid) {
    Load("hola qeu", 0);
    // With no answer queued the review stops at the first error. The word stays selected, and no
    // closing message appears because the review did not finish.
    h.form.RevisarOrtografiaClick();  // the fake dialog closes
    EXPECT_EQ(Seleccion(), "qeu");
    EXPECT_TRUE(h.prompts.boxes.empty());
    Load("todo bien", 0);
    h.form.RevisarOrtografiaClick();
    EXPECT_EQ(UltimoAviso(), "No hay errores ortográficos."_cp1252);
}

TEST_F(SpellingTest, OmitAllLastsUntilTheProgramCloses) {
    Load("qeu qeu", 0);
    h.spellingDialog.answers = {{Accion::OmitirTodas, ""}};
    h.form.RevisarOrtografiaClick();
    EXPECT_EQ(h.spellingDialog.asked.size(), 1u);
    // The ignored word is shared by both commands: after the review skips the second "qeu", the
    // next-error search finds nothing either. No list file is written, so the omission lives only
    // in memory.
    h.form.SiguienteErrorOrtograficoClick();
    EXPECT_EQ(UltimoAviso(), "No hay errores ortográficos."_cp1252);
    EXPECT_FALSE(h.files.FileExists(kLista));
}

TEST_F(SpellingTest, NextErrorSelectsItPlaysTheSoundAndMovesOn) {
    // The caret starts inside the first "bien", so "mudo" at 9 comes before "ola" at 0. Each later
    // call goes on from the word just selected; otherwise it would find the same one again.
    Load("ola bien mudo bien", 5);
    h.form.SiguienteErrorOrtograficoClick();
    EXPECT_EQ(Seleccion(), "mudo");
    EXPECT_EQ(Played().back(), Async("Ortografia"));
    h.form.SiguienteErrorOrtograficoClick();
    EXPECT_EQ(Seleccion(), "ola");  // round to the start
    h.form.SiguienteErrorOrtograficoClick();
    EXPECT_EQ(Seleccion(), "mudo");
    EXPECT_TRUE(h.spellingDialog.asked.empty());
}

TEST_F(SpellingTest, AddedWordsAreKeptInAUtf8ListAndAcceptedAfterARestart) {
    h.spelling.misspelt.insert("ñandús"_cp1252);
    Load("ñandús y cas"_cp1252, 0);
    h.spellingDialog.answers = {{Accion::Anadir, ""}, {Accion::Anadir, ""}};
    h.form.RevisarOrtografiaClick();
    // The literal is split because a hex escape takes in every hex digit that follows: the "a" of
    // "and" would become part of \xB1.
    EXPECT_EQ(h.files.files.at(kLista),
              "\xC3\xB1"
              "and\xC3\xBA"
              "s\r\ncas\r\n");

    // Only the files pass to the next run. The checker is given the same errors again, so the
    // words can be accepted only through the saved list.
    ProgramRun siguiente(&h.files);
    siguiente.spelling.misspelt = h.spelling.misspelt;
    siguiente.form.FormCreate();
    siguiente.memo1.Load("Cas y ñandús"_cp1252, 0);
    siguiente.form.RevisarOrtografiaClick();
    EXPECT_TRUE(siguiente.spellingDialog.asked.empty());  // "Cas" too: a capital at the start

    // "Diccionario personal..." lists them and removes the one chosen.
    siguiente.choiceDialog.answers = {std::string("1")};
    // Choices count from 0, so "1" is "cas", the second word added, and "ñandús" is what remains
    // in the file.
    siguiente.prompts.answers = {Answer::Yes};
    siguiente.form.DiccionarioPersonalClick();
    EXPECT_EQ(siguiente.choiceDialog.shown.at(0).description.elementos,
              (std::vector<std::string>{"ñandús"_cp1252, "cas"}));
    EXPECT_EQ(siguiente.files.files.at(kLista),
              "\xC3\xB1"
              "and\xC3\xBA"
              "s\r\n");
}

TEST_F(SpellingTest, AFailedLoadIsToldOnceAndTheCommandsSaySo) {
    MainWindowHarness w;
    w.spelling.stateAfterLoad = SpellChecker::State::Unavailable;
    w.spelling.failure = "No se encuentran los archivos del diccionario \"Español\"."_cp1252;
    w.form.FormCreate();
    // Start-up may show boxes too, so later counts are relative to this one.
    const std::size_t antes = w.prompts.boxes.size();
    w.Ticks(3);
    EXPECT_EQ(w.prompts.boxes.size(), antes);  // nothing loaded yet
    char letra = 'a';
    w.form.Memo1KeyPress(letra);
    // The failure is told once although the timer ticks three times. The two commands below then
    // add one box each, which makes antes + 3.
    w.Ticks(3);
    ASSERT_EQ(w.prompts.boxes.size(), antes + 1);
    EXPECT_NE(w.prompts.boxes.back().text.find(w.spelling.failure), std::string::npos);
    w.memo1.Load("qeu", 0);
    w.form.RevisarOrtografiaClick();
    w.form.SiguienteErrorOrtograficoClick();
    ASSERT_EQ(w.prompts.boxes.size(), antes + 3);
    // rfind with position 0 tests only the beginning, leaving the rest of the message free.
    EXPECT_EQ(w.prompts.boxes[antes + 1].text.rfind("El diccionario no está disponible."_cp1252, 0), 0u);
    EXPECT_TRUE(w.spellingDialog.asked.empty());
}

TEST_F(SpellingTest, LanguageAndTheWarningSwitchAreRemembered) {
    // Counting from 0, "1" is English, which loads en_US at once.
    h.choiceDialog.answers = {std::string("1")};
    h.form.IdiomaOrtografiaClick();
    EXPECT_EQ(h.choiceDialog.shown.at(0).description.elementos,
              (std::vector<std::string>{"Español"_cp1252, "English"}));
    EXPECT_EQ(h.spelling.loads.back(), "C:\\Celdana\\diccionarios|en_US");
    h.form.MenuCommand(AvisarErroresAlEscribir1);
    EXPECT_FALSE(h.menu.Item(AvisarErroresAlEscribir1).checked);
    h.memo1.Load("", 0);
    ASSERT_TRUE(h.form.FormCloseQuery());

    // This run starts from the files alone, so the unchecked item and the language must both come
    // from what the first run saved.
    ProgramRun siguiente(&h.files);
    siguiente.form.FormCreate();
    EXPECT_FALSE(siguiente.menu.Item(AvisarErroresAlEscribir1).checked);
    siguiente.form.SiguienteErrorOrtograficoClick();  // the first that needs the dictionary
    // A single entry shows that Spanish was not loaded first and then replaced.
    EXPECT_EQ(siguiente.spelling.loads, (std::vector<std::string>{"C:\\Celdana\\diccionarios|en_US"}));
    EXPECT_NE(siguiente.files.files.at(kIni).find("Idioma=en_US"), std::string::npos);
}

}  // namespace
}  // namespace celdana
