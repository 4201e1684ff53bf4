/*
 * Checks the function that looks at the brackets of a calculation from a 1-based start position
 * and answers with one code. Negative codes report unbalanced text, -2 for an opening bracket too
 * many and -1 for a closing one; otherwise the code compares the bracket at or after the start
 * with the next one, and 0 means there is no such pair.
 */
#include "core/commands/brackets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace celdana {
namespace {

TEST(ComprobarParentesis, Codes) {
    struct Case {
        int start;
        std::string text;
        int expected;
        const char* note;
    };
    // In "(1+(2*3))" the brackets stand at 1, 4, 8 and 9. From 1 the next is another opening one,
    // code 1; from 4 it is the closing one at 8, code 4; from 8 the same closing one follows at 9,
    // code 2.
    const std::vector<Case> cases = {
        {1, "(1+2", -2, "an opening bracket too many"},
        {1, "1+2)", -1, "a closing bracket too many"},
        {1, "(1+2))", -1, "closing too many after a pair"},
        {1, "[(1+2]", -2, "the parentheses are looked at first"},
        {1, "(1+2)]", -1, "square brackets after balanced parentheses"},
        {1, "{1+2", -2, "braces"},
        {1, "(1+(2*3))", 1, "the same opening bracket follows"},
        {4, "(1+(2*3))", 4, "an innermost group"},
        {8, "(1+(2*3))", 2, "the same closing bracket follows"},
        {1, "(1+2)", 4, "a closing parenthesis has the higher code"},
        {5, "(1+2)", 0, "no bracket follows the last one"},
        {1, "1+2", 0, "no brackets"},
        {1, "", 0, "empty text"},
        {1, "[1+(2)]", 3, "a parenthesis after a square bracket has a lower code"},
        {1, "{1+[2]}", 3, "a square bracket after a brace"},
        {1, "(1+[2])", 4, "a square bracket after a parenthesis"},
        {0, "(1+2)", 4, "start before the text counts as 1"},
        {9, "(1+2)", 0, "start past the end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(ComprobarParentesis(c.start, c.text), c.expected);
    }
}

}  // namespace
}  // namespace celdana
