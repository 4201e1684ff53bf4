#include "core/line_breaks.h"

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
        {"\n\r", "\r\n\r\n"},        // LF then CR: two lone breaks
        {"\r\r\n\n", "\r\n\r\n\r\n"},  // CR, CR LF, LF
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.entrada));
        EXPECT_EQ(SaltosCRLF(c.entrada), c.esperado);
    }
}

}  // namespace
}  // namespace celdana
