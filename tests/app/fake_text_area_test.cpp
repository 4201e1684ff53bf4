// The fake text area must act like the EDIT control where the handlers rely
// on it; these are the same sequences the Windows tests run on the real one.
#include <gtest/gtest.h>

#include "fakes/fake_text_area.h"

namespace celdana {
namespace {

// Pins down how the fake edits its text, moves its caret and keeps its modified flag, undo step
// and read-only state, mostly by loading a text and a caret, sending one key or character and
// comparing what is left. A line break is two bytes, CR LF, yet caret steps and deletions cross it
// as one unit. The last two tests drive KeyDriver, which gives the key-down, character and key-up
// events to the handlers and passes on to the area what they leave non-zero.
TEST(FakeTextAreaTest, DefaultKeyActions) {
    struct Case {
        const char* note;
        std::string text;
        int caret;
        std::uint16_t key;
        std::string textAfter;
        int caretAfter;
    };
    // The three lines start at offsets 0, 6 and 10. Up from 13 is column 3 of the last line, but
    // the middle line has two letters, so the caret stops at its end, 6 + 2 = 8. Down from 7 keeps
    // column 1 and lands on 11.
    const std::string three = "abcd\r\nxy\r\nabcd";
    for (const Case& c : {
             Case{"Left over a line break", "ab\r\ncd", 4, vk::Left, "ab\r\ncd", 2},
             Case{"Right over a line break", "ab\r\ncd", 2, vk::Right, "ab\r\ncd", 4},
             Case{"Left at the start", "ab", 0, vk::Left, "ab", 0},
             Case{"Right at the end", "ab", 2, vk::Right, "ab", 2},
             Case{"Up to a shorter line", three, 13, vk::Up, three, 8},
             Case{"Down keeps the column", three, 7, vk::Down, three, 11},
             Case{"Up on the first line", three, 2, vk::Up, three, 2},
             Case{"Down on the last line", three, 12, vk::Down, three, 12},
             Case{"Home", three, 8, vk::Home, three, 6},
             Case{"End", three, 7, vk::End, three, 8},
             Case{"Delete a line break whole", "ab\r\ncd", 2, vk::Delete, "abcd", 2},
             Case{"Delete at the end", "ab", 2, vk::Delete, "ab", 2},
         }) {
        SCOPED_TRACE(c.note);
        FakeTextArea area;
        area.Load(c.text, c.caret);
        area.DefaultKeyDown(c.key, shift::None);
        EXPECT_EQ(area.Text(), c.textAfter);
        EXPECT_EQ(area.SelStart(), c.caretAfter);
    }
}

TEST(FakeTextAreaTest, DefaultCharacters) {
    struct Case {
        const char* note;
        std::string text;
        int caret;
        char ch;
        std::string textAfter;
        int caretAfter;
    };
    // A return goes in as two bytes, so the caret moves from 1 to 3. The byte F1 is negative where
    // char is signed; a plain comparison with the space character would drop it together with the
    // control characters.
    for (const Case& c : {
             Case{"letter", "ab", 1, 'x', "axb", 2},
             Case{"Enter", "ab", 1, '\r', "a\r\nb", 3},
             Case{"Backspace over a line break", "ab\r\ncd", 4, '\b', "abcd", 2},
             Case{"Backspace at the start", "ab", 0, '\b', "ab", 0},
             Case{"control character", "ab", 1, '\x06', "ab", 1},
             Case{"Windows-1252 letter", "", 0, '\xF1', "\xF1", 1},
         }) {
        SCOPED_TRACE(c.note);
        FakeTextArea area;
        area.Load(c.text, c.caret);
        area.DefaultChar(c.ch);
        EXPECT_EQ(area.Text(), c.textAfter);
        EXPECT_EQ(area.SelStart(), c.caretAfter);
        EXPECT_EQ(area.Modified(), c.text != c.textAfter);
    }
}

TEST(FakeTextAreaTest, ReadOnlyBlocksTypingButNotProgrammaticEdits) {
    FakeTextArea area;
    // The caret stands between the letters so that Backspace and Delete would each have something
    // to remove if the read-only state let them through.
    area.Load("ab", 1);
    area.SetReadOnly(true);
    area.DefaultChar('x');
    area.DefaultChar('\b');
    area.DefaultChar('\r');
    area.DefaultKeyDown(vk::Delete, shift::None);
    EXPECT_EQ(area.Text(), "ab");
    area.ReplaceSelection("x");
    EXPECT_EQ(area.Text(), "axb");
}

TEST(FakeTextAreaTest, SetTextResetsCaretModifiedAndUndo) {
    FakeTextArea area;
    area.SetText("abc");
    area.SetSelStart(2);
    area.ReplaceSelection("x");
    area.SetText("new");
    EXPECT_EQ(area.SelStart(), 0);
    EXPECT_FALSE(area.Modified());
    // The earlier edit made "abxc". SetText has to forget that step, or this call would bring the
    // old document back.
    area.Undo();
    EXPECT_EQ(area.Text(), "new");
}

TEST(FakeTextAreaTest, UndoSwapsWithTheTextBeforeTheLastEdit) {
    FakeTextArea area;
    area.SetText("abc");
    area.SetSelStart(1);
    area.SetSelLength(1);
    area.ReplaceSelection("XY");
    EXPECT_EQ(area.Text(), "aXYc");
    EXPECT_EQ(area.SelStart(), 3);
    area.Undo();
    EXPECT_EQ(area.Text(), "abc");
    // There is one step, and undoing is itself an edit that can be undone, so a second call brings
    // the replacement back.
    area.Undo();
    EXPECT_EQ(area.Text(), "aXYc");
}

TEST(KeyDriverTest, DeliversKeysInThePlatformOrder) {
    FakeTextArea area;
    std::vector<std::string> events;
    KeyDriver keys(area,
                   KeyHandlers{
                       [&](std::uint16_t& k, ShiftState) { events.push_back("down " + std::to_string(k)); },
                       [&](char& k) { events.push_back(std::string("char ") + k); },
                       [&](std::uint16_t& k, ShiftState) { events.push_back("up " + std::to_string(k)); },
                   });
    keys.Chord("FJ", "JF");
    // Codes 70 and 74 are the F and J keys; the characters come in lower case because no Shift is
    // held.
    EXPECT_EQ(events, (std::vector<std::string>{"down 70", "char f", "down 74", "char j", "up 74", "up 70"}));
    EXPECT_EQ(area.Text(), "fj");
}

TEST(KeyDriverTest, SwallowedKeysDoNotReachTheArea) {
    FakeTextArea area;
    area.Load("ab", 1);
    KeyDriver keys(area,
                   KeyHandlers{[](std::uint16_t& k, ShiftState) { k = 0; }, [](char& k) { k = 0; }, nullptr});
    keys.Type(vk::Delete);
    keys.Type('X');
    EXPECT_EQ(area.Text(), "ab");
}

}  // namespace
}  // namespace celdana
