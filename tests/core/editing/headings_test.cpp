// Strings hold Windows-1252 bytes: \xED í, \xCD Í, \xF3 ó, \xE9 é, \xD3 Ó.
#include "core/editing/headings.h"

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

TEST(BuscarTitulo, FromTheCaretsLineToTheHeadingsOwnLine) {
    // Lines and their starts: 0 "Indice" 0, 1 "1" 8, 2 "texto" 11,
    // 3 "Capitulo 1" 18, 4 "texto" 30, 5 "1" 37, 6 "fin" 40.
    const std::string text = "Indice\r\n1\r\ntexto\r\nCapitulo 1\r\ntexto\r\n1\r\nfin";
    struct Case {
        const char* text;
        int caret;
        bool down;
        int expectedCaret, expectedLine;  // -1: none
        const char* note;
    };
    const std::vector<Case> cases = {
        {text.c_str(), 0, true, 8, 1, "from the start of the first line, the heading on the second"},
        {text.c_str(), 3, true, 8, 1, "from inside the first line, the heading on the second"},
        {text.c_str(), 8, true, 18, 3, "from a heading, the next one below"},
        {text.c_str(), 18, true, 37, 5, "a heading whose text occurs earlier goes to its own line"},
        {text.c_str(), 40, true, -1, -1, "nothing below"},
        {text.c_str(), 42, false, 37, 5, "going up from inside a line"},
        {text.c_str(), 37, false, 18, 3, "going up from a heading"},
        {text.c_str(), 9, false, -1, -1, "nothing above"},
        {"En 2008\r\n2\r\ntexto", 0, true, 9, 1, "the heading 2 is its line, not the 2 inside 2008"},
        {"", 0, true, -1, -1, "an empty text"},
        {"XIV", 0, true, -1, -1, "the caret's own line is not the next"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const auto r = BuscarTitulo(c.text, c.caret, c.down);
        EXPECT_EQ(r ? r->caret : -1, c.expectedCaret);
        EXPECT_EQ(r ? r->linea : -1, c.expectedLine);
    }
}

}  // namespace
}  // namespace celdana
