// Typewriter mode: keys type natively and sound like a typewriter.
#include "keyboard_fixture.h"

namespace celdana {
namespace {

// Runs the main window with the braille keyboard switched off, so that each key types its own
// character and the form adds the sounds of a typewriter. The constructor switches the mode
// through the menu, as a user would, and then clears the sound of the switch, so Played() starts
// empty in every test.
class TypewriterTest : public KeyboardTest {
protected:
    TypewriterTest() {
        h.form.MenuCommand(Celdana1);
        h.sounds.Clear();
    }
};

TEST_F(TypewriterTest, LettersAndBlanksTypeWithTheirKeySounds) {
    h.keys.Type('A');
    h.keys.Type(vk::Space);
    h.keys.Type('B', shift::Shift);
    EXPECT_EQ(h.memo1.Text(), "a B");
    EXPECT_EQ(Played(), (Sounds{Async("ME_T_P"), Async("ME_T_s"), Async("ME_E_P"), Async("ME_E_s"),
                                Async("ME_T_P"), Async("ME_T_s")}));
}

TEST_F(TypewriterTest, KeyUpSounds) {
    struct Case {
        const char* note;
        std::uint16_t key;
        ShiftState shift;
        Sounds sounds;
    };
    const Sounds keySounds{Async("ME_T_P"), Async("ME_T_s")};
    // Most rows are keys that type nothing and must stay silent. Ctrl+Shift+G expects ME_T_s
    // alone: the press is silent but the release still sounds, unlike Ctrl+C.
    for (const Case& c : {
             Case{"digit", '7', 0, keySounds},
             Case{"\xF1 key", vk::Oem3, 0, keySounds},
             Case{"minus key", vk::OemMinus, 0, keySounds},
             Case{"Ctrl+C", 'C', shift::Ctrl, {}},
             Case{"Ctrl+Shift+G", 'G', shift::Ctrl | shift::Shift, {Async("ME_T_s")}},
             Case{"Left", vk::Left, 0, {}},
             Case{"Right", vk::Right, 0, {}},
             Case{"Up", vk::Up, 0, {}},
             Case{"Down", vk::Down, 0, {}},
             Case{"Home", vk::Home, 0, {}},
             Case{"End", vk::End, 0, {}},
             Case{"Page Up", vk::Prior, 0, {}},
             Case{"Page Down", vk::Next, 0, {}},
             Case{"Delete", vk::Delete, 0, {}},
             Case{"Backspace", vk::Back, 0, {}},
             Case{"Tab", vk::Tab, 0, {}},
             Case{"F3", vk::F3, 0, {}},
         }) {
        SCOPED_TRACE(c.note);
        MainWindowHarness w;
        w.SetBraille(false);
        w.memo1.Load("ab\r\ncd", 3);
        w.keys.Type(c.key, c.shift);
        EXPECT_EQ(w.sounds.played, c.sounds);
    }
}

TEST_F(TypewriterTest, EnterReturnsTheCarriageOrFeedsALine) {
    Load("abc", 3);
    h.keys.Type(vk::Return);
    h.keys.Type(vk::Return);
    EXPECT_EQ(h.memo1.Text(), "abc\r\n\r\n");
    EXPECT_EQ(Played(), (Sounds{Async("ME_carro"), Async("ME_linea")}));
}

// The line being empty does not choose the sound by itself: here Enter on an empty line returns
// the carriage, while after another Enter it feeds a line.
TEST_F(TypewriterTest, EnterAsTheFirstKeyReturnsTheCarriage) {
    h.keys.Type(vk::Return);
    EXPECT_EQ(Played(), Sounds{Async("ME_carro")});
}

TEST_F(TypewriterTest, SoundOffSilencesEverything) {
    h.SetSound(false);
    for (std::uint16_t key : {std::uint16_t{'A'}, vk::Space, vk::Return}) h.keys.Type(key);
    EXPECT_EQ(h.memo1.Text(), "a \r\n");
    EXPECT_EQ(Played(), Sounds{});
}

TEST_F(TypewriterTest, NoChordsNoCaretSoundsAndCountersKept) {
    Load("abc", 3);
    h.keys.Type(vk::Home);
    h.keys.Type(vk::Left);  // at the start: no refusal either
    // Pressed together, F and J make no cell: each types its own letter at the caret, which Home
    // left at 0.
    h.keys.Chord("FJ");
    EXPECT_EQ(h.memo1.Text(), "fjabc");
    EXPECT_EQ(h.form.Acorde(), "");
    // The counters stay at 0 although two characters were typed.
    EXPECT_EQ(h.form.ColumnaActual(), 0);
    EXPECT_EQ(h.form.LineaActual(), 0);
    EXPECT_EQ(std::count(Played().begin(), Played().end(), Async("Negativo")), 0);
}

}  // namespace
}  // namespace celdana
