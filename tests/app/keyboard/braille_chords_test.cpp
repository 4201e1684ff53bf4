// Chord capture: keys collected while held, the chord taken at the last
// release, press and release sounds, and the braille keyboard switch.
#include "keyboard_fixture.h"

namespace celdana {
namespace {

using ChordTest = KeyboardTest;

// Follows keys through the whole window until they become one character or command. A dot key
// going down joins TeclasPulsadas and Acorde; its release takes it out of the first only, and when
// none is left the chord is carried out and both are emptied. Time counted in ticks decides which
// presses and releases are heard. Since pressed keys, signs and the column last from one chord to
// the next, tests with several cases build a new harness for each.
TEST_F(ChordTest, OverlappingKeysReleasedInAnyOrderTypeOneCharacterAtTheCaret) {
    struct Case {
        const char* pressed;
        const char* released;
    };
    for (const Case& c : {Case{"FJ", "FJ"}, Case{"FJ", "JF"}, Case{"JF", "FJ"}, Case{"JF", "JF"}}) {
        SCOPED_TRACE(std::string(c.pressed) + " released " + c.released);
        MainWindowHarness w;
        w.memo1.Load("xy", 1);
        w.keys.Chord(c.pressed, c.released);

        EXPECT_EQ(w.memo1.Text(), "xcy");
        EXPECT_EQ(w.memo1.SelStart(), 2);
        EXPECT_TRUE(w.memo1.Modified());
        // The area stays read-only while the chord is written; this keeps the letters f and j
        // themselves out of the text.
        EXPECT_TRUE(w.memo1.ReadOnly());
        EXPECT_EQ(w.sounds.played, (Sounds{Async("Let_p"), Async("Let_s")}));
        EXPECT_EQ(w.form.TeclasPulsadas(), "");
        EXPECT_EQ(w.form.Acorde(), "");
        EXPECT_EQ(w.form.ColumnaActual(), 1);
    }
}

TEST_F(ChordTest, KeysCollectWhileHeldAndCompleteAtTheLastRelease) {
    Load("", 0);
    h.keys.Press('J');
    h.keys.Press('F');
    EXPECT_EQ(h.form.TeclasPulsadas(), "JF");
    h.keys.Release('J');
    // This list holds what is down now, while Acorde keeps what the chord has gathered, in the
    // order pressed. Releasing J shortens only the first.
    EXPECT_EQ(h.form.TeclasPulsadas(), "F");
    EXPECT_EQ(h.form.Acorde(), "JF");
    EXPECT_EQ(h.memo1.Text(), "");  // nothing until the chord is complete
    h.keys.Release('F');
    EXPECT_EQ(h.memo1.Text(), "c");
}

TEST_F(ChordTest, CharacterGoesWhereTheCaretWasWhenTheFirstKeyWentDown) {
    Load("ab", 0);
    h.keys.Press('F');
    // The caret goes from 0 to 1 here, but the place was noted when F went down, so the result is
    // "cab" and not "acb".
    h.keys.Type(vk::Right);  // the caret moves while the chord is held
    h.keys.Press('J');
    h.keys.Release('F');
    h.keys.Release('J');
    EXPECT_EQ(h.memo1.Text(), "cab");
    EXPECT_EQ(h.memo1.SelStart(), 1);
}

TEST_F(ChordTest, PressSoundIsSharedByKeysWithinTwoTicks) {
    struct Case {
        int ticksBetween;
        int pressSounds;
    };
    // Two ticks are already too many: keys 0 or 1 tick apart share one sound, and from 2 on each
    // has its own.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{5, 2}}) {
        SCOPED_TRACE(c.ticksBetween);
        MainWindowHarness w;
        w.keys.Press('F');
        w.Ticks(c.ticksBetween);
        w.keys.Press('J');
        const auto names = w.sounds.Names();
        EXPECT_EQ(std::count(names.begin(), names.end(), "Let_p"), c.pressSounds);
    }
}

TEST_F(ChordTest, ReleasingADotKeyWhileOthersAreHeldSoundsAfterMoreThanTwoTicks) {
    h.keys.Press('F');
    h.keys.Press('D');
    h.keys.Press('S');
    // The limit for releases differs from that for presses: at two ticks a release is still
    // silent, and it is heard only beyond that.
    h.Ticks(2);
    h.sounds.Clear();
    h.keys.Release('F');  // two ticks: too soon
    EXPECT_EQ(Played(), Sounds{});

    h.Ticks(3);
    h.keys.Release('D');
    EXPECT_EQ(Played(), Sounds{Async("Puntos_s")});

    h.Ticks(3);
    h.sounds.Clear();
    h.keys.Release('S');  // the last key commits instead
    EXPECT_EQ(Played(), Sounds{Async("Let_s")});
    EXPECT_EQ(h.memo1.Text(), "l");
}

TEST_F(ChordTest, HeldLetterRepeatsAreIgnored) {
    h.keys.Press('F');
    h.keys.Press('F');  // auto-repeat: key-down and character again, no key-up
    h.keys.Press('F');
    h.keys.Press('D');
    // Three key-downs leave a single F. A second one in the list would have no key-up of its own
    // to take it out.
    EXPECT_EQ(h.form.TeclasPulsadas(), "FD");
    h.keys.Release('D');
    h.keys.Release('F');
    EXPECT_EQ(h.memo1.Text(), "b");
}

TEST_F(ChordTest, HeldSpaceBarTypesExactlyOneSpace) {
    Load("ab", 2);
    for (int i = 0; i < 10; ++i) h.keys.Press(vk::Space);
    EXPECT_EQ(h.form.TeclasPulsadas(), std::string(7, ' '));  // short strings keep 7
    // Unlike letters, the blank is collected again at each repeat, so this one key-up has to clear
    // all seven and still type a single space.
    h.keys.Release(vk::Space);
    EXPECT_EQ(h.memo1.Text(), "ab ");
    EXPECT_EQ(h.form.Acorde(), "");
}

TEST_F(ChordTest, RepeatingSpaceBarCompletesTheChordAtTheNextKeyUp) {
    // The caret stands before d, in column 1 of the second line. The command takes it to the start
    // of the line above, offset 0, not to the same column.
    Load("ab\r\ncd", 5);
    h.keys.Press(vk::Space);
    h.keys.Press(vk::Space);  // repeating
    h.keys.Press('F');
    h.keys.Release('F');               // the space bar is still down
    EXPECT_EQ(h.memo1.SelStart(), 0);  // blank + dot 1: previous line
    EXPECT_EQ(h.form.Acorde(), "");
    // The chord was finished by F's release, so this late key-up must not type a space.
    h.keys.Release(vk::Space);
    EXPECT_EQ(h.memo1.Text(), "ab\r\ncd");
}

TEST_F(ChordTest, MenuShortcutOnADotKeyLeavesTheChordAlone) {
    h.keys.Press('J');
    // With Ctrl held F is not a dot: it neither joins the chord nor, on its release, ends it.
    h.keys.Press('F', shift::Ctrl);  // Ctrl+F, the font shortcut
    h.keys.Release('F', shift::Ctrl);
    EXPECT_EQ(h.form.TeclasPulsadas(), "J");

    h.keys.Press('F');
    // A key-up with Ctrl held is ignored even for a key of the chord, so F stays listed and the
    // release of J completes nothing. The plain key-up that follows writes the c.
    h.keys.Release('F', shift::Ctrl);  // Ctrl went down before F came up
    h.keys.Release('J');
    EXPECT_EQ(h.form.TeclasPulsadas(), "F");
    EXPECT_EQ(h.memo1.Text(), "");
    h.keys.Release('F');
    EXPECT_EQ(h.memo1.Text(), "c");
}

TEST_F(ChordTest, OtherKeysTypeNothing) {
    Load("ab", 1);
    for (std::uint16_t key :
         {std::uint16_t{'A'}, std::uint16_t{'Z'}, std::uint16_t{'1'}, vk::OemComma, vk::Oem3})
        h.keys.Type(key);
    EXPECT_EQ(h.memo1.Text(), "ab");
    EXPECT_EQ(Played(), Sounds{});
}

TEST_F(ChordTest, ChordInNoRowIsDroppedSilently) {
    Load("ab", 1);
    Commit(" FJ");
    EXPECT_EQ(h.memo1.Text(), "ab");
    // An unknown chord makes no sound, whereas a known command that cannot be carried out plays
    // Negativo, as the next test shows. Both leave Acorde empty.
    EXPECT_EQ(Played(), Sounds{});
    EXPECT_EQ(h.form.Acorde(), "");
}

TEST_F(ChordTest, RefusedCommandStillEndsTheChord) {
    Commit(" J");  // next line in an empty text
    EXPECT_EQ(Played(), Sounds{Async("Negativo")});
    EXPECT_EQ(h.form.Acorde(), "");
    // Had the refused chord been left behind, F would have been added to its keys instead of
    // typing an a.
    h.keys.Chord("F");
    EXPECT_EQ(h.memo1.Text(), "a");
}

TEST_F(ChordTest, TextChangedWhileAChordIsHeldIsKept) {
    Load("ab", 2);
    h.keys.Press('F');
    // The line break arrives between F's press and its release. The character must go into the
    // text as it is at the release; writing back a copy from the press would lose the break.
    h.keys.Type(vk::Return);  // Enter acts natively while F is held
    h.keys.Release('F');
    EXPECT_EQ(h.memo1.Text(), "ab\r\na");
}

TEST_F(ChordTest, EmptiedTextIsNotCountedAsModified) {
    Load("a", 1);
    // The flag is set first so that the test shows it being cleared when the text becomes empty,
    // not merely left unset.
    h.memo1.SetModified(true);
    h.keys.Type(vk::Back);
    EXPECT_EQ(h.memo1.Text(), "");
    EXPECT_FALSE(h.memo1.Modified());
}

TEST_F(ChordTest, SwitchingTheBrailleKeyboard) {
    h.SetSound(false);  // both sounds play anyway
    // The window starts with the braille keyboard on, so the first command turns it off, with
    // Bajo, and the second turns it on again, with Alto. The read-only state follows the switch.
    h.form.MenuCommand(Celdana1);
    EXPECT_FALSE(h.memo1.ReadOnly());
    h.form.MenuCommand(Celdana1);
    EXPECT_TRUE(h.memo1.ReadOnly());
    EXPECT_EQ(Played(), (Sounds{Async("Bajo"), Async("Alto")}));
}

TEST_F(ChordTest, SwitchingOnClearsAPendingCapitalAndChord) {
    Cells({cell::Mayuscula});
    h.keys.Press('F');
    // F is still held and its key-up never comes, so the switch has to drop it; otherwise it would
    // join the next chord. A capital sign left pending would turn the c below into C.
    h.form.MenuCommand(Celdana1);
    h.form.MenuCommand(Celdana1);
    EXPECT_EQ(h.form.SignoPendiente(), Signo::Ninguno);
    EXPECT_EQ(h.form.CuentaMayusculas(), 0);
    EXPECT_EQ(h.form.TeclasPulsadas(), "");
    Cells({cell::c});
    EXPECT_EQ(h.memo1.Text(), "c");
}

TEST_F(ChordTest, WhileTheHelpIsShownKeysDoNothing) {
    for (bool braille : {true, false}) {
        SCOPED_TRACE(braille ? "braille" : "typewriter");
        MainWindowHarness w;
        w.SetBraille(braille);
        w.memo2.SetText("Ayuda");
        // Making memo2 visible is enough for the form to treat the help as shown; AyudaClick is
        // not needed.
        w.memo2.SetVisible(true);
        // The help area shares only the character event.
        KeyDriver help(w.memo2, KeyHandlers{nullptr, [&w](char& k) { w.form.Memo1KeyPress(k); }, nullptr});
        help.Chord("FJ");
        help.Type(vk::Escape);
        EXPECT_EQ(w.memo2.Text(), "Ayuda");
        EXPECT_EQ(w.form.TeclasPulsadas(), "");
        EXPECT_EQ(w.sounds.played, Sounds{});
    }
}

}  // namespace
}  // namespace celdana
