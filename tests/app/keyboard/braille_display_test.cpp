// Cells from a braille display: Unicode braille characters a screen reader
// sends with no key behind them (VK_PACKET), written as the braille keyboard
// writes the chord of each cell, in braille mode and in typewriter mode.
#include "keyboard_fixture.h"

namespace celdana {
namespace {

// Unicode braille characters by their dots (bit n-1 for dot n).
constexpr char32_t Braille(unsigned dots) { return 0x2800 + dots; }
constexpr char32_t kA = Braille(0x01);         // dot 1
constexpr char32_t kB = Braille(0x03);         // dots 1-2
constexpr char32_t kC = Braille(0x09);         // dots 1-4
constexpr char32_t kS = Braille(0x0E);         // dots 2-3-4
constexpr char32_t kCapital = Braille(0x28);   // dots 4-6
constexpr char32_t kNumber = Braille(0x3C);    // dots 3-4-5-6
constexpr char32_t kQuestion = Braille(0x22);  // dots 2-6
constexpr char32_t kAAcute = Braille(0x37);    // dots 1-2-3-5-6
constexpr char32_t kUAcute = Braille(0x3E);    // dots 2-3-4-5-6
constexpr char32_t kBlank = Braille(0x00);
constexpr char32_t kDot7 = Braille(0x40);
constexpr char32_t kADot78 = Braille(0xC1);   // dots 1-7-8
constexpr char32_t kAllDots = Braille(0xFF);  // all eight dots: dots 1 to 6 are "\\"

class BrailleDisplayTest : public KeyboardTest {
protected:
    void Send(std::initializer_list<char32_t> cells) {
        for (char32_t c : cells) h.keys.Sent(c);
    }
};

// The same cells give the same text whether the braille keyboard is on or
// off: signs, capitals, numbers, the context rules, the blank, and dots 7-8
// dropped.
TEST_F(BrailleDisplayTest, CellsWriteWhatTheirChordsWriteInBothModes) {
    struct Case {
        const char* note;
        std::string before;  // text, with the caret at its end
        std::vector<char32_t> cells;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"letters", "", {kC, kA, kS, kA}, "casa"},
        {"capital sign raises one letter", "", {kCapital, kC, kA}, "Ca"},
        {"two capital signs raise the word", "x ", {kCapital, kCapital, kC, kA, kS, kA}, "x CASA"},
        {"number sign makes digits", "", {kNumber, kA, kB, kBlank, kA}, "12 a"},
        {"second number sign types #", "", {kNumber, kNumber}, "#"},
        {"question mark at the start is opening",
         "",
         {kQuestion, kA, kQuestion},
         "\xBF"
         "a?"},
        {"\xE1 then \xFA is a pair of brackets", "x", {kAAcute, kUAcute}, "x[]"},
        {"accented letter", "", {kAAcute}, "\xE1"},
        {"the blank cell is a space", "a", {kBlank}, "a "},
        {"dot 7 alone reads as the blank", "a", {kDot7}, "a "},
        {"dots 7 and 8 are dropped", "", {kADot78}, "a"},
        {"eight dots are the full six-dot cell", "", {kAllDots}, "\\"},
        {"dots 1-2 are b, not a command", "xy", {kB}, "xyb"},
    };
    for (bool braille : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.note) + (braille ? " (braille keyboard)" : " (typewriter)"));
            MainWindowHarness w;
            w.SetBraille(braille);
            w.memo1.Load(c.before, static_cast<int>(c.before.size()));
            for (char32_t cell : c.cells) w.keys.Sent(cell);
            EXPECT_EQ(w.memo1.Text(), c.after);
            EXPECT_EQ(w.memo1.SelStart(), static_cast<int>(c.after.size()));
            EXPECT_EQ(w.memo1.Modified(), c.after != c.before);
        }
    }
}

TEST_F(BrailleDisplayTest, BrailleModeSoundsAnnouncesAndCountsAsAChord) {
    Load("ab", 2);
    Send({kCapital});
    EXPECT_EQ(Played(), Sounds{Async("Let_p")});  // a sign: the press alone
    h.sounds.Clear();
    Send({kC, kBlank});
    EXPECT_EQ(h.memo1.Text(), "abC ");
    EXPECT_EQ(Played(), (Sounds{Async("Let_p"), Async("Let_s"), Async("Let_p"), Async("Let_s")}));
    EXPECT_EQ(h.announcer.announced, (std::vector<std::string>{"C", "espacio"}));
    EXPECT_EQ(h.form.ColumnaActual(), 2);
}

TEST_F(BrailleDisplayTest, TypewriterModeSoundsTheKeyAndKeepsTheColumn) {
    h.form.MenuCommand(Celdana1);
    h.sounds.Clear();
    Load("ab", 2);
    Send({kCapital, kC, kBlank});
    EXPECT_EQ(h.memo1.Text(), "abC ");
    EXPECT_EQ(Played(), (Sounds{Async("ME_T_P"), Async("ME_T_P"), Async("ME_E_P")}));
    EXPECT_EQ(h.announcer.announced, (std::vector<std::string>{"C", "espacio"}));
    EXPECT_EQ(h.form.ColumnaActual(), 0);
}

TEST_F(BrailleDisplayTest, EachCellIsOneUndoStep) {
    for (bool braille : {true, false}) {
        SCOPED_TRACE(braille ? "braille keyboard" : "typewriter");
        MainWindowHarness w;
        w.SetBraille(braille);
        w.memo1.Load("abc", 3);
        w.keys.Sent(kAAcute);
        w.keys.Sent(kUAcute);  // turns the \xE1 before it into "[" and adds "]"
        EXPECT_EQ(w.memo1.Text(), "abc[]");
        w.memo1.Undo();
        EXPECT_EQ(w.memo1.Text(), "abc\xE1");
    }
}

TEST_F(BrailleDisplayTest, TheBellRingsAtItsColumn) {
    Load("", 0);
    for (int i = 0; i < 34; ++i) Send({kA});
    h.sounds.Clear();
    Send({kA});
    EXPECT_EQ(h.form.ColumnaActual(), 35);
    EXPECT_EQ(Played(), (Sounds{Async("Let_p"), Async("Let_s"), Async("Pb_timbr")}));
}

// A display and the PC keyboard side by side: a cell arriving while a chord
// is held neither adds to the chord nor ends it; the chord, released later,
// writes after the cell.
TEST_F(BrailleDisplayTest, ACellLeavesTheChordBeingTypedAlone) {
    Load("x", 1);
    h.keys.Press('F');
    h.keys.Press('J');
    Send({kB});
    EXPECT_EQ(h.memo1.Text(), "xb");
    EXPECT_EQ(h.form.TeclasPulsadas(), "FJ");
    EXPECT_EQ(h.form.Acorde(), "FJ");
    h.keys.Release('F');
    h.keys.Release('J');
    EXPECT_EQ(h.memo1.Text(), "xbc");
    EXPECT_EQ(h.memo1.SelStart(), 3);
}

// Characters other than braille sent with no key (an on-screen keyboard,
// xdotool type) type in typewriter mode; in braille mode even F D S J K L
// never join a chord, which their key-up could not end.
TEST_F(BrailleDisplayTest, OtherSentCharactersNeverJoinAChord) {
    Load("", 0);
    for (char32_t c : {U'f', U'j', U'x', U'\u00F1'}) h.keys.Sent(c);
    EXPECT_EQ(h.memo1.Text(), "");
    EXPECT_EQ(h.form.TeclasPulsadas(), "");
    EXPECT_EQ(h.form.Acorde(), "");
    EXPECT_EQ(Played(), Sounds{});
    h.keys.Chord(cell::a);
    EXPECT_EQ(h.memo1.Text(), "a");

    MainWindowHarness w;
    w.SetBraille(false);
    for (char32_t c : {U'f', U'\u00F1', U'\u20AC', U'\u4E2D'}) w.keys.Sent(c);
    EXPECT_EQ(w.memo1.Text(), "f\xF1\x80?");
}

TEST_F(BrailleDisplayTest, NothingReachesTheTextWhileTheHelpIsShown) {
    h.form.AyudaClick();
    ASSERT_TRUE(h.memo2.Visible());
    const std::string text = h.memo1.Text();
    h.sounds.Clear();
    Send({kA, kCapital});
    EXPECT_EQ(h.memo1.Text(), text);
    EXPECT_EQ(Played(), Sounds{});
    EXPECT_EQ(h.form.SignoPendiente(), Signo::Ninguno);
}

}  // namespace
}  // namespace celdana
