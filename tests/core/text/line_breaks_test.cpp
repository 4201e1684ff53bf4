/*
 * Tests two helpers for Windows line breaks: SaltosCRLF turns lone CR and LF into CR LF pairs, and
 * ListadoEnLineas breaks a blank-separated list after a given number of items.
 */
#include "core/text/line_breaks.h"

#include <gtest/gtest.h>

namespace celdana {
namespace {

TEST(SaltosCRLF, EveryLoneBreakBecomesAPair) {
    struct Case {
        std::string entrada, esperado;
    };
    const Case cases[] = {
        {"", ""},
        {"a\r\nb", "a\r\nb"},
        {"a\nb\rc", "a\r\nb\r\nc"},
        {"\n\r", "\r\n\r\n"},          // LF then CR: two lone breaks
        {"\r\r\n\n", "\r\n\r\n\r\n"},  // CR, CR LF, LF
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.entrada));
        EXPECT_EQ(SaltosCRLF(c.entrada), c.esperado);
    }
}

TEST(ListadoEnLineas, BreaksAfterEveryNthItem) {
    EXPECT_EQ(ListadoEnLineas("", 3), "");
    EXPECT_EQ(ListadoEnLineas("1 2", 3), "1 2");
    // The blank after the third and the sixth item is replaced, not kept beside the break.
    EXPECT_EQ(ListadoEnLineas("1 2 3 4 5 6 7", 3), "1 2 3\r\n4 5 6\r\n7");
    // Items are counted, not characters: "13" weighs as much as "H".
    EXPECT_EQ(ListadoEnLineas("H o l a 13 10", 2), "H o\r\nl a\r\n13 10");
}

}  // namespace
}  // namespace celdana
