// Cells into characters through the whole window: insertion at the caret,
// sounds, undo, the column and the signs' state.
#include "keyboard_fixture.h"

namespace celdana {
namespace {

using CellTest = KeyboardTest;

// A few cases through the whole window: the keys, the working copy and the
// text area. The rules themselves are tested in the core.
TEST_F(CellTest, SignsAndContextRulesThroughTheWindow) {
    using namespace cell;
    struct Case {
        const char* note;
        std::string before;  // text, with the caret at its end
        std::vector<std::string_view> chords;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"capital word", "", {Mayuscula, Mayuscula, c, a, s, a, Mayuscula, c, a}, "CASACa"},
        {"lower then upper digit is a fraction", "x\r\n", {Numero, "D", b}, "x\r\n1/2"},
        {"\xE1 then \xFA", "x", {"FDSKL", "DSJKL"}, "x[]"},
        {"number after \xA1", "", {"DSK", Numero, a}, "+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        MainWindowHarness w;
        w.memo1.Load(c.before, static_cast<int>(c.before.size()));
        for (std::string_view chord : c.chords) w.keys.Chord(chord);
        EXPECT_EQ(w.memo1.Text(), c.after);
        EXPECT_EQ(w.memo1.SelStart(), static_cast<int>(c.after.size()));
    }
}

TEST_F(CellTest, CharacterIsInsertedAtTheCaretAndSoundsOnce) {
    Load("ab", 1);
    Commit(std::string(cell::c));
    EXPECT_EQ(h.memo1.Text(), "acb");
    EXPECT_EQ(h.memo1.SelStart(), 2);
    EXPECT_TRUE(h.memo1.Modified());
    EXPECT_EQ(Played(), Sounds{Async("Let_s")});
    EXPECT_EQ(h.form.ColumnaActual(), 1);
}

TEST_F(CellTest, InsertionIsOneUndoableEdit) {
    Load("abc", 3);
    Cells({"FDSKL", "DSJKL"});  // á, then ú turns the pair into []
    EXPECT_EQ(h.memo1.Text(), "abc[]");
    h.memo1.Undo();
    EXPECT_EQ(h.memo1.Text(), "abc\xE1");
}

TEST_F(CellTest, SignsTypeAndSoundNothing) {
    for (std::string_view sign : {cell::Numero, cell::Mayuscula}) {
        SCOPED_TRACE(sign);
        MainWindowHarness w;
        w.memo1.Load("ab", 2);
        w.keys.Chord(sign);
        EXPECT_EQ(w.memo1.Text(), "ab");
        EXPECT_EQ(w.sounds.played, Sounds{Async("Let_p")});
        EXPECT_EQ(w.form.ColumnaActual(), 0);
    }
}

TEST_F(CellTest, SecondNumberSignTypesHashSilently) {
    Load("ab", 1);
    Cells({cell::Numero});
    Commit(std::string(cell::Numero));
    EXPECT_EQ(h.memo1.Text(), "a#b");
    EXPECT_EQ(h.memo1.SelStart(), 2);
    EXPECT_TRUE(h.memo1.Modified());
    EXPECT_EQ(Played(), Sounds{});
    EXPECT_EQ(h.form.ColumnaActual(), 0);
    EXPECT_EQ(h.form.SignoPendiente(), Signo::Ninguno);
}

TEST_F(CellTest, CapitalCountRunsOneTwoZero) {
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        Cells({cell::Mayuscula});
        counts.push_back(h.form.CuentaMayusculas());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(h.form.SignoPendiente(), Signo::Mayuscula);
}

}  // namespace
}  // namespace celdana
