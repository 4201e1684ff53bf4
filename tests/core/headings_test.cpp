// Strings hold Windows-1252 bytes: \xED í, \xCD Í, \xF3 ó, \xE9 é, \xD3 Ó.
#include "core/headings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace celdana {
namespace {

TEST(EsTitulo, Table) {
    struct Case {
        const char* line;
        bool heading;
    };
    const std::vector<Case> cases = {
        {"Cap\xEDtulo 3", true},
        {"CAP\xCDTULO IV.", true},  // the full stop is trimmed
        {"Lecci\xF3n  12", true},   // two blanks
        {"3.", true},
        {"- 25 -", true},
        {"XIV", true},
        {"xiv", false},             // small letters
        {"Secci\xF3n 2.1", false},  // the full stop is inside
        {"Cap\xEDtulo primero", false},
        {"Cap\xEDtulo3", false},  // no blank after the keyword
        {"Ap\xE9ndice A", false},
        {"INTRODUCCI\xD3N", false},
        {"C", false},  // only I, V, X, L are Roman numerals
        {"", false},
        {"   ...  ", false},  // nothing left after trimming
        {"\t12\t", true},     // control characters are trimmed
        {"parte ", false},    // the keyword alone
        {"PARTE   II", true},
        {"Libro 2a", false},
        {"\xBF"
         "3?",
         false},  // ¿ stops the trimming
        {"Estancia 1", true},
        {"Apendice 10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(EsTitulo(c.line), c.heading);
    }
}

TEST(BuscarTitulo, NextAndPrevious) {
    // Lines: 0 "Indice", 1 "1", 2 "texto", 3 "Capitulo 1", 4 "texto", 5 "1", 6 "fin"
    const std::string text = "Indice\r\n1\r\ntexto\r\nCapitulo 1\r\ntexto\r\n1\r\nfin";
    struct Case {
        int line, caret;
        bool down;
        int expectedCaret, expectedLine;  // -1: none
        const char* note;
    };
    const std::vector<Case> cases = {
        {0, 0, true, 9, 1, "line 1 is found at its own place, one character in"},
        {1, 9, true, 19, 3, "the next heading below"},
        // Line 5 "1" first occurs at line 1 (offset 8), before the caret: passed over.
        {3, 19, true, -1, -1, "a heading whose text occurs earlier is passed over going down"},
        {6, 40, false, 9, 5, "going up, a heading goes to the first occurrence of its text"},
        {5, 40, false, 19, 3, "going up, the nearest heading line above"},
        {3, 19, false, 9, 1, "going up from a heading"},
        {1, 9, false, -1, -1, "nothing above"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const auto r = BuscarTitulo(text, c.line, c.caret, c.down);
        EXPECT_EQ(r ? r->caret : -1, c.expectedCaret);
        EXPECT_EQ(r ? r->linea : -1, c.expectedLine);
    }
    EXPECT_FALSE(BuscarTitulo("", 0, 0, true));
    EXPECT_FALSE(BuscarTitulo("XIV", 5, 0, true));  // a line index past the end
    EXPECT_TRUE(BuscarTitulo("XIV", -1, 0, true));  // before the first line
}

}  // namespace
}  // namespace celdana
