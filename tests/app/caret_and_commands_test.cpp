// Caret keys and chord commands in braille mode: where the caret goes, what
// the text becomes, the carriage column and the braille-writer sounds.
#include <optional>

#include "app/keyboard/keyboard_fixture.h"

namespace celdana {
namespace {

using CaretTest = KeyboardTest;

// One key pressed and released in a fresh window. The sounds are those expected with sound on;
// with sound off the same case must be silent. An empty column skips the column check.
struct KeyCase {
    const char* note;
    std::string text;
    int caret;
    std::uint16_t key;
    ShiftState shift;
    Sounds sounds;
    std::string textAfter;
    int caretAfter;
    std::optional<int> column;  // ColumnaActual after the key, starting from 0
};

TEST_F(CaretTest, CaretKeys) {
    // Caret positions are character offsets in which a line break counts as two: here the first
    // line ends at 3 and the second starts at 5, so Right goes from 3 to 5 and must never stop at
    // 4.
    const std::string twoLines = "abc\r\ndef";
    const std::string emptyBetween = "abc\r\n\r\ndef";
    const Sounds right{Sync("Curder_p"), Async("Curder_s")};
    const Sounds left{Sync("Curizq_p"), Async("Curizq_s")};
    const Sounds none;
    // Most refused keys answer with Negativo and leave the caret where it is; a modifier with
    // Right instead does nothing and stays silent.
    const Sounds negativo{Async("Negativo")};
    // The column expected depends on the key. Right adds 1 inside a line and gives 1 after
    // crossing a break. Left across a break gives the length of the line above plus 1, so 4 after
    // "abc" and 3 after "de", but 0 after an empty line. End also gives length plus 1, even when
    // the caret is already there and Negativo sounds. Home gives 0. Down from the end of "ab" to
    // the empty last line is a mixed case: the caret moves from 2 to 4, yet Negativo sounds.
    const std::vector<KeyCase> cases{
        {"Left at the start of the text", "abc", 0, vk::Left, 0, negativo, "abc", 0, 0},
        {"Right at the end of the text", "abc", 3, vk::Right, 0, negativo, "abc", 3, 0},
        {"Up in an empty text", "", 0, vk::Up, 0, negativo, "", 0, 0},
        {"Down in an empty text", "", 0, vk::Down, 0, negativo, "", 0, 0},
        {"Right inside a line", "abc", 1, vk::Right, 0, right, "abc", 2, 1},
        {"Right at the end of a line", twoLines, 3, vk::Right, 0, {Async("Pb_Carr1")}, twoLines, 5, 1},
        {"Right at the end of an empty line",
         emptyBetween,
         5,
         vk::Right,
         0,
         {Async("Camblin")},
         emptyBetween,
         7,
         1},
        {"Left inside a line", "abc", 2, vk::Left, 0, left, "abc", 1, std::nullopt},
        {"Left at a line start after abc", twoLines, 5, vk::Left, 0, {Async("Pb_Carr2")}, twoLines, 3, 4},
        {"Left at a line start after de",
         "a\r\nde\r\nf",
         7,
         vk::Left,
         0,
         {Async("Pb_Carr2")},
         "a\r\nde\r\nf",
         5,
         3},
        {"Left at a line start after an empty line",
         emptyBetween,
         7,
         vk::Left,
         0,
         {Async("Camblin")},
         emptyBetween,
         5,
         0},
        {"Right with a modifier", "abc", 1, vk::Right, shift::Alt, none, "abc", 1, 0},
        {"Home inside a line", twoLines, 7, vk::Home, 0, {Async("Pb_Carr1")}, twoLines, 5, 0},
        {"Home at a line start", twoLines, 5, vk::Home, 0, negativo, twoLines, 5, 0},
        {"Home at the start of the text", "abc", 0, vk::Home, 0, negativo, "abc", 0, 0},
        {"Home in an empty text", "", 0, vk::Home, 0, negativo, "", 0, 0},
        {"Ctrl+Home", twoLines, 7, vk::Home, shift::Ctrl, none, twoLines, 0, 0},
        {"End inside a line", "abc\r\ndefg", 6, vk::End, 0, {Async("Pb_Carr2")}, "abc\r\ndefg", 9, 5},
        {"End at a line end", twoLines, 3, vk::End, 0, negativo, twoLines, 3, 4},
        {"End at the end of the text", twoLines, 8, vk::End, 0, negativo, twoLines, 8, 4},
        {"Ctrl+End", twoLines, 1, vk::End, shift::Ctrl, none, twoLines, 8, 0},
        {"Up from the second line", twoLines, 6, vk::Up, 0, {Async("Camblin")}, twoLines, 1, 0},
        {"Down from the first line", twoLines, 1, vk::Down, 0, {Async("Camblin")}, twoLines, 6, 0},
        {"Up on the first line", twoLines, 1, vk::Up, 0, negativo, twoLines, 1, 0},
        {"Down on the last line", twoLines, 6, vk::Down, 0, negativo, twoLines, 6, 0},
        {"Down from a line end to an empty line",
         "ab\r\n\r\nx",
         2,
         vk::Down,
         0,
         {Async("Camblin")},
         "ab\r\n\r\nx",
         4,
         1},
        {"Down from a line end to the empty last line", "ab\r\n", 2, vk::Down, 0, negativo, "ab\r\n", 4, 0},
        {"Delete inside a line", "abc", 1, vk::Delete, 0, right, "ac", 1, 0},
        {"Delete a line break", twoLines, 3, vk::Delete, 0, right, "abcdef", 3, 0},
        {"Delete at the end of the text", "abc", 3, vk::Delete, 0, negativo, "abc", 3, 0},
        {"Backspace", "abc", 3, vk::Back, 0, {Sync("Curder_p"), Async("Curder_s")}, "ab", 2, 0},
        {"Backspace over a line break",
         twoLines,
         5,
         vk::Back,
         0,
         {Sync("Curder_p"), Async("Curder_s")},
         "abcdef",
         3,
         0},
        {"Backspace at the start of the text", "abc", 0, vk::Back, 0, negativo, "abc", 0, 0},
    };
    // Turning sound off may silence the keys but must not change text, caret or column, so every
    // case runs twice with the same expectations for those.
    for (bool sound : {true, false}) {
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(std::string(c.note) + (sound ? "" : ", sound off"));
            MainWindowHarness w;
            w.SetSound(sound);
            w.memo1.Load(c.text, c.caret);
            w.keys.Type(c.key, c.shift);
            EXPECT_EQ(w.sounds.played, sound ? c.sounds : Sounds{});
            EXPECT_EQ(w.memo1.Text(), c.textAfter);
            EXPECT_EQ(w.memo1.SelStart(), c.caretAfter);
            if (c.column) {
                EXPECT_EQ(w.form.ColumnaActual(), *c.column);
            }
        }
    }
}

TEST_F(CaretTest, LineaActualIsTheLineOfTheCaretAtTheLastKeyDown) {
    struct Case {
        int caret;
        int line;
    };
    // Inside or at the end of a line: its index plus one; at its start: its index.
    for (const Case& c :
         {Case{0, 0}, Case{2, 1}, Case{3, 1}, Case{5, 1}, Case{7, 2}, Case{8, 3}, Case{9, 3}}) {
        SCOPED_TRACE(c.caret);
        MainWindowHarness w;
        w.memo1.Load("abc\r\n\r\nde", c.caret);
        // Press without a release: the value must already be set on key-down.
        w.keys.Press('A');
        EXPECT_EQ(w.form.LineaActual(), c.line);
    }
}

TEST_F(CaretTest, KeysThatEndANumberOrClearTheSign) {
    for (std::uint16_t key :
         {vk::Delete, vk::Back, vk::Home, vk::End, vk::Left, vk::Right, vk::Up, vk::Down}) {
        SCOPED_TRACE(key);
        MainWindowHarness w;
        // Caret 5 lies between c and d on the middle line, so each key has something to do: Left
        // goes to 4, Right to 6, Up to 1, Down to 9, and both deleting keys have a character to
        // take. No case depends on a refused key clearing the sign.
        w.memo1.Load("ab\r\ncd\r\nef", 5);
        w.keys.Chord(cell::Numero);
        w.keys.Type(key);
        EXPECT_EQ(w.form.SignoPendiente(), Signo::Ninguno);
    }
}

TEST_F(CaretTest, ColumnCountsKeysNotText) {
    Load("", 0);
    Cells({cell::a, cell::b, cell::c});
    EXPECT_EQ(h.form.ColumnaActual(), 3);
    h.keys.Type(vk::Return);  // a line break leaves the column alone
    EXPECT_EQ(h.form.ColumnaActual(), 3);
    // The first Backspace takes only the line break, so the text is "abc" again while the column
    // drops from 3 to 2: the column is a running count and cannot be worked out from the caret.
    // The floor of 1 does not lift a lower value either; in CaretKeys a Backspace at column 0
    // leaves 0.
    std::vector<int> columns;
    for (int i = 0; i < 3; ++i) {
        h.keys.Type(vk::Back);  // over the line break, then c, then b
        columns.push_back(h.form.ColumnaActual());
    }
    EXPECT_EQ(columns, (std::vector<int>{2, 1, 1}));  // never below 1
    EXPECT_EQ(h.memo1.Text(), "a");
    h.keys.Type(vk::Home);
    EXPECT_EQ(h.form.ColumnaActual(), 0);
    h.keys.Type(vk::Delete);
    EXPECT_EQ(h.form.ColumnaActual(), 0);
}

TEST_F(CaretTest, BellRingsAtColumn35AndWhileItStaysThere) {
    // 34 cells bring the column to 34, one short of the bell; the blank that follows is the 35th.
    for (int i = 0; i < 34; ++i) h.keys.Chord(cell::a);
    EXPECT_EQ(std::count(Played().begin(), Played().end(), Async("Pb_timbr")), 0);

    Commit(cell::Blanco);  // the space bar rings it too
    EXPECT_EQ(Played(), (Sounds{Async("Let_s"), Async("Pb_timbr")}));

    h.sounds.Clear();
    // Q types nothing and does not move the column, so the bell depends on the column found at
    // key-up and not on reaching 35 just then.
    h.keys.Type('Q');  // any further key-up of a letter rings again
    EXPECT_EQ(Played(), Sounds{Async("Pb_timbr")});

    h.sounds.Clear();
    h.keys.Type(vk::Home);  // Home sets the column to 0: no bell
    // This cell brings the column from 0 to 1, although the line already holds 35 characters.
    h.keys.Chord(cell::a);
    EXPECT_EQ(std::count(Played().begin(), Played().end(), Async("Pb_timbr")), 0);
}

TEST_F(CaretTest, EnterSoundsTheCarriageOnlyAfterALineWithText) {
    struct Case {
        const char* text;
        Sounds sounds;
    };
    // An empty text gets the carriage just like "abc"; only the empty line after a line break goes
    // without it. Ent_s is synchronous exactly where the carriage follows, so it has finished
    // before Pb_Carr1 starts.
    for (const Case& c : {Case{"abc", {Async("Ent_p"), Sync("Ent_s"), Async("Pb_Carr1")}},
                          Case{"abc\r\n", {Async("Ent_p"), Async("Ent_s")}},
                          Case{"", {Async("Ent_p"), Sync("Ent_s"), Async("Pb_Carr1")}}}) {
        SCOPED_TRACE(c.text);
        MainWindowHarness w;
        w.memo1.Load(c.text, static_cast<int>(std::string(c.text).size()));
        w.keys.Type(vk::Return);
        EXPECT_EQ(w.memo1.Text(), std::string(c.text) + "\r\n");
        EXPECT_EQ(w.sounds.played, c.sounds);
        // The line break goes into the text, yet the memo must be read-only when the key is done.
        EXPECT_TRUE(w.memo1.ReadOnly());
    }
}

TEST_F(CaretTest, EnterAfterATypedBlankClearsAPendingCapital) {
    struct Case {
        const char* note;
        std::vector<std::string_view> cells;
        Signo after;
    };
    // A pending capital is dropped only if the last character typed was a blank; after a letter it
    // survives the line break and applies to the next line. A number sign is dropped even after a
    // letter.
    for (const Case& c : {Case{"blank typed last", {cell::a, cell::Blanco, cell::Mayuscula}, Signo::Ninguno},
                          Case{"letter typed last", {cell::a, cell::Mayuscula}, Signo::Mayuscula},
                          Case{"number sign", {cell::a, cell::Numero}, Signo::Ninguno}}) {
        SCOPED_TRACE(c.note);
        MainWindowHarness w;
        for (std::string_view cell : c.cells) w.keys.Chord(cell);
        w.keys.Type(vk::Return);
        EXPECT_EQ(w.form.SignoPendiente(), c.after);
    }
}

// One command chord. The leading blank in chord is the space bar, held together with the letters;
// without it the same letters would type a cell.
struct CommandCase {
    const char* note;
    std::string text;
    int caret;
    std::string_view chord;
    std::string textAfter;
    int caretAfter;
    Sounds sounds;
};

// Unlike CaretKeys, this compares the listed sounds in both modes, so a table run with sound off
// must list just what still plays.
void ExpectCommands(const std::vector<CommandCase>& cases, bool sound) {
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(std::string(c.note) + (sound ? "" : ", sound off"));
        MainWindowHarness w;
        w.SetSound(sound);
        w.memo1.Load(c.text, c.caret);
        // All keys go down before the first one comes up, as a chord needs. Clearing the sounds in
        // between drops those of key-down, so the case sees only what the releases cause.
        for (char key : c.chord) w.keys.Press(static_cast<std::uint16_t>(key));
        w.sounds.Clear();
        for (char key : c.chord) w.keys.Release(static_cast<std::uint16_t>(key));
        EXPECT_EQ(w.memo1.Text(), c.textAfter);
        EXPECT_EQ(w.memo1.SelStart(), c.caretAfter);
        EXPECT_EQ(w.sounds.played, c.sounds);
        // The collected keys must be gone after the last release, or they would mix into the next
        // chord.
        EXPECT_EQ(w.form.Acorde(), "");
        EXPECT_EQ(w.form.ColumnaActual(), 0);  // movements leave the column alone
    }
}

TEST_F(CaretTest, MovementCommands) {
    const Sounds negativo{Async("Negativo")};
    const Sounds bajo{Async("Bajo")};
    const std::string lines = "ab\r\ncd\r\nef";
    // Line commands skip empty lines and land on a line start: in "ab\r\n\r\ncd" next line goes
    // from 1 to 6 and previous line from 7 to 0. With no line left they go to the end or start of
    // the text. Word commands stop once at a line break, between its two characters (offset 4 in
    // "uno\r\ndos"), with Bajo; the next step reaches 5 silently. Character commands cross the
    // whole break at once, from 2 to 4. These steps sound Negativo only in an empty text, while
    // the jumps to the start and end also do so when the caret is already there.
    ExpectCommands(
        {
            {"next line", "ab\r\n\r\ncd", 1, " J", "ab\r\n\r\ncd", 6, {}},
            {"next line from the last line", lines, 9, " J", lines, 10, {}},
            {"next line at the end", "ab", 2, " J", "ab", 2, {}},
            {"next line in an empty text", "", 0, " J", "", 0, negativo},
            {"previous line", lines, 9, " F", lines, 4, {}},
            {"previous line over empty lines", "ab\r\n\r\ncd", 7, " F", "ab\r\n\r\ncd", 0, {}},
            {"previous line from the first line", "ab", 1, " F", "ab", 0, {}},
            {"previous line in an empty text", "", 0, " F", "", 0, negativo},
            {"next word", "uno dos", 1, " K", "uno dos", 4, {}},
            {"next word over two blanks", "uno  dos", 1, " K", "uno  dos", 5, {}},
            {"next word in the last word", "uno dos", 5, " K", "uno dos", 7, {}},
            {"next word stops at the line end", "uno\r\ndos", 1, " K", "uno\r\ndos", 4, bajo},
            {"next word after a line end", "uno\r\ndos", 4, " K", "uno\r\ndos", 5, {}},
            {"next word in an empty text", "", 0, " K", "", 0, negativo},
            {"previous word", "uno dos", 6, " D", "uno dos", 4, {}},
            {"previous word from a word start", "uno dos", 4, " D", "uno dos", 0, {}},
            {"previous word to a line end", "uno\r\ndos", 5, " D", "uno\r\ndos", 4, bajo},
            {"previous word in an empty text", "", 0, " D", "", 0, negativo},
            {"character right", "ab", 1, " L", "ab", 2, {}},
            {"character right over a line break", "ab\r\ncd", 2, " L", "ab\r\ncd", 4, bajo},
            {"character right at the end", "ab", 2, " L", "ab", 2, {}},
            {"character right in an empty text", "", 0, " L", "", 0, negativo},
            {"character left", "ab", 1, " S", "ab", 0, {}},
            {"character left over a line break", "ab\r\ncd", 4, " S", "ab\r\ncd", 2, bajo},
            {"character left at the start", "ab", 0, " S", "ab", 0, {}},
            {"character left after a lone line feed", "\nab", 1, " S", "\nab", 0, bajo},
            {"character left in an empty text", "", 0, " S", "", 0, negativo},
            {"start of the text", "ab", 1, " FDS", "ab", 0, {Async("Pb_Carr1")}},
            {"start of the text at the start", "ab", 0, " FDS", "ab", 0, negativo},
            {"end of the text", "ab", 1, " JKL", "ab", 2, {Async("Pb_Carr2")}},
            {"end of the text at the end", "ab", 2, " JKL", "ab", 2, negativo},
        },
        true);
}

TEST_F(CaretTest, WithSoundOffOnlyTheCarriagesAndBajoOfCommandsPlay) {
    // The carriage survives only for the two jumps: the new line command, which plays Ent_s and
    // Pb_Carr1 with sound on, is silent here. Negativo is dropped as well. This differs from the
    // caret keys, whose carriage sounds all stop with sound off.
    ExpectCommands(
        {
            {"start of the text", "ab", 1, " FDS", "ab", 0, {Async("Pb_Carr1")}},
            {"start of the text at the start", "ab", 0, " FDS", "ab", 0, {}},
            {"end of the text", "ab", 1, " JKL", "ab", 2, {Async("Pb_Carr2")}},
            {"character right over a line break", "ab\r\ncd", 2, " L", "ab\r\ncd", 4, {Async("Bajo")}},
            {"character left over a line break", "ab\r\ncd", 4, " S", "ab\r\ncd", 2, {Async("Bajo")}},
            {"next word stops at the line end", "uno\r\ndos", 1, " K", "uno\r\ndos", 4, {Async("Bajo")}},
            {"previous word to a line end", "uno\r\ndos", 5, " D", "uno\r\ndos", 4, {Async("Bajo")}},
            {"next line in an empty text", "", 0, " J", "", 0, {}},
            {"new line", "abc", 3, " JL", "abc\r\n", 5, {}},
        },
        false);
}

TEST_F(CaretTest, EditingCommands) {
    // Delete takes exactly one character, so at 4 in "ab\r\ncd" it removes the line feed and
    // leaves the carriage return, with the caret at 3. The Backspace key differs: it removes both
    // characters of a break. The new line command follows the rule of Enter, with no carriage on
    // an empty line.
    ExpectCommands(
        {
            {"delete before the caret", "abc", 2, " FD", "ac", 1, {}},
            {"delete at the start", "abc", 0, " FD", "abc", 0, {Async("Negativo")}},
            {"delete at a line start takes the line feed only", "ab\r\ncd", 4, " FD", "ab\rcd", 3, {}},
            {"new line after text", "abc", 3, " JL", "abc\r\n", 5, {Sync("Ent_s"), Async("Pb_Carr1")}},
            {"new line inside a line", "abcd", 2, " JL", "ab\r\ncd", 4, {Sync("Ent_s"), Async("Pb_Carr1")}},
            {"new line on an empty line", "abc\r\n", 5, " JL", "abc\r\n\r\n", 7, {Async("Ent_s")}},
        },
        true);
}

TEST_F(CaretTest, EditingCommandsMarkModifiedAndKeepTheMode) {
    for (std::string_view chord : {std::string_view(" FD"), std::string_view(" JL")}) {
        SCOPED_TRACE(chord);
        MainWindowHarness w;
        // Caret 2 gives both commands work to do: one removes the b, the other splits the line
        // before the c.
        w.memo1.Load("abc", 2);
        w.keys.Chord(chord);
        EXPECT_TRUE(w.memo1.Modified());
        EXPECT_TRUE(w.memo1.ReadOnly());
        w.memo1.Undo();  // one edit
        EXPECT_EQ(w.memo1.Text(), "abc");
    }
}

TEST_F(CaretTest, DeleteBeforeTheCaretStepsTheColumnBackDownTo1) {
    Load("", 0);
    Cells({cell::a, cell::b});
    Cells({" FD"});
    EXPECT_EQ(h.form.ColumnaActual(), 1);
    // The column goes from 2 to 1 and then stays at 1, even though the second deletion empties the
    // text.
    Cells({" FD"});
    EXPECT_EQ(h.form.ColumnaActual(), 1);
    EXPECT_EQ(h.memo1.Text(), "");
}

TEST_F(CaretTest, NewLineEndsANumber) {
    // The number sign is still pending when the command comes, with no digit typed, so this checks
    // the sign itself being cleared.
    Cells({cell::Numero, " JL"});
    EXPECT_EQ(h.form.SignoPendiente(), Signo::Ninguno);
}

}  // namespace
}  // namespace celdana
