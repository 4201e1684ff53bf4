#include "core/text/lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace celdana {
namespace {

TEST(Lines, ScansAroundAPosition) {
    struct Case {
        std::string text;
        int pos;
        int start, end, afterReturn;
    };
    const std::string t = "ab\r\n\r\ncd";  // lines "ab", "", "cd"
    const std::vector<Case> cases = {
        {t, 0, 0, 2, 0}, {t, 1, 0, 2, 0},  {t, 2, 0, 2, 0},      {t, 4, 4, 4, 4},       {t, 6, 6, 8, 6},
        {t, 8, 6, 8, 6}, {"", 0, 0, 0, 0}, {"x\ry", 3, 0, 3, 2}, {"x\r\n", 3, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.pos));
        EXPECT_EQ(InicioDeLinea(c.text, c.pos), c.start);
        EXPECT_EQ(FinDeLinea(c.text, c.pos), c.end);
        EXPECT_EQ(TrasRetornoAnterior(c.text, c.pos), c.afterReturn);
    }
}

TEST(Lines, CountAndCaretLine) {
    EXPECT_EQ(NumeroDeLineas(""), 1);
    EXPECT_EQ(NumeroDeLineas("a\r\n"), 2);
    EXPECT_EQ(NumeroDeLineas("a\rb\nc"), 1);  // a lone CR or LF breaks no line
    // At a line's start the caret counts as that line, inside or at its end as the next.
    const std::string t = "abc\r\n\r\nde";
    const std::vector<std::pair<int, int>> caretLine = {{0, 0}, {2, 1}, {3, 1}, {5, 1},
                                                        {7, 2}, {8, 3}, {9, 3}};
    for (const auto& [caret, line] : caretLine) {
        SCOPED_TRACE(caret);
        EXPECT_EQ(LineaDeCaret(t, caret), line);
    }
}

}  // namespace
}  // namespace celdana
