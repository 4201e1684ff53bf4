// Cells into characters: the table, capital and number signs, and the rules
// by which a character changes with the one before it.
#include "keyboard_fixture.h"

namespace celdana {
namespace {

using CellTest = KeyboardTest;

// One typing run: the chords are pressed in order after the text in before, and after is the whole
// text expected, not just the added part.
struct Case {
    const char* note;
    std::string before;  // text, with the caret at its end
    std::vector<std::string_view> chords;
    std::string after;
};

// Each case gets a fresh harness, because a pending sign or capital count left by one case would
// change the first character of the next. The caret must end behind the last character, so these
// tables cover typing at the end of a text only.
void ExpectTyped(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        MainWindowHarness w;
        w.memo1.Load(c.before, static_cast<int>(c.before.size()));
        for (std::string_view chord : c.chords) w.keys.Chord(chord);
        EXPECT_EQ(w.memo1.Text(), c.after);
        EXPECT_EQ(w.memo1.SelStart(), static_cast<int>(c.after.size()));
    }
}

TEST_F(CellTest, TableCells) {
    // Order matters within a case, since a character can depend on the one before it. In the
    // accented row FDSKL and DSJKL are kept apart: side by side they would become [] (see
    // ContextRules).
    ExpectTyped({
        {"blank key", "", {" "}, " "},
        {"dots 1-4", "", {"FJ"}, "c"},
        {"letters", "", {"FDK", "F", "FSL", "FDSJKL", "FSKL"}, "hau\\z"},
        {"punctuation", "", {"S", "D", "SL", "DK", "DS", "FDL", "SJK", "J", "K", "L"}, ".,-:;()'@_"},
        {"signs", "", {"JKL", "FDSJL", "DSKL", "DKL"}, "%&=/"},
        {"accented",
         "",
         {"FDJKL", "FDKL", "FDSKL", "DSJL", "SJ", "SJL", "DSJKL"},
         "\xF1\xFC\xE1\xE9\xED\xF3\xFA"},
    });
}

TEST_F(CellTest, Capitals) {
    using namespace cell;
    // The third sign brings the count back to 0 but stays pending, so CASA is followed by one
    // capital C and then a small a. In the last case a count that was not reset would make the
    // second sign raise the whole word, giving CaCA. "\xFC" and "a" are separate literals because
    // a hex escape swallows every hex digit after it.
    ExpectTyped({
        {"one capital sign raises one letter", "", {Mayuscula, c, c}, "Cc"},
        {"two capital signs raise the word; the third ends it after one more capital",
         "",
         {Mayuscula, Mayuscula, c, a, s, a, Mayuscula, c, a},
         "CASACa"},
        {"\xF1 is raised", "", {Mayuscula, "FDJKL"}, "\xD1"},
        {"\xE1 is raised", "", {Mayuscula, "FDSKL"}, "\xC1"},
        {"\xFC stays small and uses the sign up",
         "",
         {Mayuscula, "FDKL", a},
         "\xFC"
         "a"},
        {"a non-letter uses the sign up", "", {Mayuscula, "S", a}, ".a"},
        {"a small letter after one capital resets the count", "", {Mayuscula, c, a, Mayuscula, c, a}, "CaCa"},
    });
}

TEST_F(CellTest, Numbers) {
    using namespace cell;
    // The same cell reads differently by position: D is 1 straight after the number sign at a line
    // start, but a comma after the digit 3. A lower digit followed by an upper one gets a slash
    // between them, 1 then 2 giving 1/2, while two lower digits simply join, as in 10.
    ExpectTyped({
        {"upper digits", "", {Numero, a, b, c, "DJK"}, "1230"},
        {"period keeps the number", "", {Numero, c, "S", a}, "3.1"},
        {"comma keeps the number", "", {Numero, c, "D", a}, "3,1"},
        {"blank ends the number", "", {Numero, c, Blanco, a}, "3 a"},
        {"period right after the sign keeps it", "x", {Numero, "S", a}, "x.1"},
        {"two number signs type #", "x", {Numero, Numero, a}, "x#a"},
        {"lower digit at a line start", "x\r\n", {Numero, "D"}, "x\r\n1"},
        {"lower then upper digit is a fraction", "x\r\n", {Numero, "D", b}, "x\r\n1/2"},
        {"lower digits go on", "", {Numero, "D", "SKL"}, "10"},
        {"after a digit a lower cell keeps its character", "", {Numero, c, "DSK"}, "3+"},
        {"letter other than a to j ends the number", "x", {Numero, "FS", a}, "xka"},
    });
}

TEST_F(CellTest, ContextRules) {
    using namespace cell;
    // DSK opens as \xA1 at the start of a word, closes as ! after a letter, and is + after a digit
    // or after a bracketed number such as (3); a lone ) does not count as one. Some cells also
    // rewrite what is already there: a number typed after \xA1 turns it into +, and á followed by
    // ú becomes [].
    ExpectTyped({
        {"! at the start", "", {"DSK"}, "\xA1"},
        {"! after a blank", "a ", {"DSK"}, "a \xA1"},
        {"! after a line break", "a\r\n", {"DSK"}, "a\r\n\xA1"},
        {"! after a letter", "a", {"DSK"}, "a!"},
        {"! after a digit", "3", {"DSK"}, "3+"},
        {"! after (3)", "(3)", {"DSK"}, "(3)+"},
        {"! after ) alone", ")", {"DSK"}, ")!"},
        {"? at the start of a word", "a ", {"DL"}, "a \xBF"},
        {"? after a letter", "a", {"DL"}, "a?"},
        {"\xE1 then \xFA", "x", {"FDSKL", "DSJKL"}, "x[]"},
        {"\" then >", "", {"DSL", "SKL"}, "<>"},
        {"} then }", "", {"SK", "SK"}, "{}"},
        {"\" after a digit", "3", {"DSL"}, "3*"},
        {"\xE9 after a digit", "3", {"DSJL"}, "3$"},
        {"number after \xA1", "", {"DSK", Numero, a}, "+1"},
    });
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
    // Replacing á with [ and adding ] must be a single edit. Otherwise one Undo would stop
    // halfway, at a text the user never typed.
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
        // Let_p comes with the chord even though nothing is typed; the Let_s of a typed character
        // must be missing, and the column must not move.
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
    // Unlike a character from the table, this # brings no Let_s and leaves the column at 0,
    // although text and caret change as usual.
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
    // The sign is still pending at count 0, which is what lets the letter after a third sign be a
    // capital.
    EXPECT_EQ(h.form.SignoPendiente(), Signo::Mayuscula);
}

}  // namespace
}  // namespace celdana
