// Writing a whole new text into a text area as the smallest single edit.
#include <gtest/gtest.h>

#include "app/text_update.h"
#include "fakes/fake_text_area.h"

namespace celdana {
namespace {

// The edit should cover only what lies between the common beginning and the common end, leaving
// the caret after the new text. For "abcd" to "abXcd", "ab" and "cd" stay, "X" goes in at 2 and
// the caret ends at 3.
TEST(ReplaceTextMinimallyTest, ReplacesOnlyTheDifferingRange) {
    struct Case {
        const char* note;
        std::string before;
        std::string after;
        int caretAfter;  // the end of the replaced range
    };
    // In the last case a bare insertion of "X" would end at 4. The expected 5 shows that CR LF is
    // replaced as a whole, so no edit starts or ends inside a line break.
    for (const Case& c : {
             Case{"insert inside", "abcd", "abXcd", 3},
             Case{"insert at the start", "abc", "Xabc", 1},
             Case{"append", "abc", "abcX", 4},
             Case{"delete", "abcd", "ad", 1},
             Case{"replace a character before the insert", "ab\xE1", "ab[]", 4},
             Case{"from empty", "", "abc", 3},
             Case{"to empty", "abc", "", 0},
             Case{"repeated letters", "aa", "aaa", 3},
             Case{"line break inserted after a line break", "a\r\nb", "a\r\n\r\nb", 5},
             Case{"character typed between CR and LF is a whole-break edit", "ab\r\ncd", "ab\rX\ncd", 5},
         }) {
        SCOPED_TRACE(c.note);
        FakeTextArea area;
        area.Load(c.before, 0);
        ReplaceTextMinimally(area, c.after);
        EXPECT_EQ(area.Text(), c.after);
        EXPECT_EQ(area.SelStart(), c.caretAfter);
        EXPECT_TRUE(area.Modified());
        area.Undo();  // a single edit
        EXPECT_EQ(area.Text(), c.before);
    }
}

TEST(ReplaceTextMinimallyTest, EqualTextIsLeftUntouched) {
    FakeTextArea area;
    area.Load("abc", 2);
    ReplaceTextMinimally(area, "abc");
    // Even an empty edit could move the caret or set the modified mark.
    EXPECT_EQ(area.SelStart(), 2);
    EXPECT_FALSE(area.Modified());
}

TEST(ReplaceTextMinimallyTest, LargeTextChangesOnlyAroundTheDifference) {
    std::string before(1 << 20, 'a');
    for (std::size_t i = 0; i < before.size(); i += 97) before[i] = 'b';
    std::string after = before;
    // "X" and "Z" differ from the "a" and "b" around them, so the range is exact: 700001 plus 3
    // gives the caret.
    after.insert(700001, "XYZ");

    FakeTextArea area;
    area.Load(before, 0);
    ReplaceTextMinimally(area, after);
    EXPECT_EQ(area.Text(), after);
    EXPECT_EQ(area.SelStart(), 700004);
}

}  // namespace
}  // namespace celdana
