/*
 * Runs FiltrarEspacios over a table of texts: blanks at the end of a line go, a run between words
 * becomes one, and long indents shrink to two.
 */
#include "core/editing/space_filter.h"

#include <gtest/gtest.h>

#include <vector>

namespace celdana {
namespace {

TEST(FiltrarEspacios, Table) {
    struct Case {
        const char* text;
        const char* expected;
        bool changed;
    };
    // The flag must say whether the text differs, so clean texts come back equal with false.
    const std::vector<Case> cases = {
        {"     a   b   ", "  a b", true},
        {"    ", "", true},
        {"a\tb\t", "a\tb\t", false},  // tabs are not blanks
        {"  ya  limpio", "  ya limpio", true},
        {"limpio\r\n  tambi\xE9n", "limpio\r\n  tambi\xE9n", false},
        {"a  \r\n\r\n  b  c \r\n", "a\r\n\r\n  b c\r\n", true},
        {"", "", false},
        {"\r\n", "\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ResultadoFiltro r = FiltrarEspacios(c.text);
        EXPECT_EQ(r.texto, c.expected);
        EXPECT_EQ(r.cambiado, c.changed);
    }
}

}  // namespace
}  // namespace celdana
