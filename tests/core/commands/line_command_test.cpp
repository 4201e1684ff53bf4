/*
 * Checks the steps that turn the line under the caret into something to run. A line is first found
 * in the document by caret offset, then cleaned of extra blanks and split into command and
 * parameters. The command is next classed as a reminder time, a date, a calculation or a program,
 * using the time and date separators passed in. Times and dates have their own readers, which
 * return an empty optional when the text cannot be read.
 */
#include "core/commands/line_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace celdana {
namespace {

TEST(LineCommand, FindsTheLineUnderTheCaret) {
    struct Case {
        const char* text;
        std::size_t caret;
        const char* line;
        std::size_t start;
        const char* note;
    };
    // Offsets count the CR and LF, so in "2+3\r\n4*5" the second line starts at 5. At the start of
    // an empty line the line above is taken instead, which lets a user run a line just after
    // pressing Enter; if that one is empty too, the result is empty text at its own start.
    const std::vector<Case> cases = {
        {"", 0, "", 0, "empty document"},
        {"2+3", 0, "2+3", 0, "caret at the start of the only line"},
        {"2+3", 3, "2+3", 0, "caret at the end of the text"},
        {"2+3\r\n4*5", 5, "4*5", 5, "caret at the start of the second line"},
        {"2+3\r\n4*5", 7, "4*5", 5, "caret inside the second line"},
        {"2+3\r\n4*5", 3, "2+3", 0, "caret at the end of the first line"},
        {"3*3\r\n", 5, "3*3", 0, "start of an empty last line takes the line above"},
        {"3*3\r\n\r\nx", 5, "3*3", 0, "start of an empty inner line takes the line above"},
        {"a\r\nb", 0, "a", 0, "a one-character line ends at its CR"},
        {"a\r\nb", 1, "a", 0, "caret after the one character"},
        {"\r\n\r\n", 2, "", 0, "empty line after an empty line"},
        {"x\r\n\tq", 3, "x", 0, "a control character just after the caret at a line start: the line above"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        const LineaLeida l = LineaDelCursor(c.text, c.caret);
        EXPECT_EQ(l.texto, c.line);
        EXPECT_EQ(l.inicio, c.start);
        // The length covers the text without its line break, so inicio plus largo is the offset
        // where the text ends.
        EXPECT_EQ(l.largo, l.texto.size());
    }
}

TEST(LineCommand, CleansAndSplits) {
    struct Case {
        const char* line;
        const char* command;
        const char* parameters;
    };
    // Cleaning drops leading blanks and shortens inner runs to one, also between parameters. A
    // command opening with a double quote runs to the closing quote, which keeps a path with
    // blanks in one piece; with no closing quote the whole line is the command.
    const std::vector<Case> cases = {
        {"notepad c:\\texto.txt", "notepad", "c:\\texto.txt"},
        {"   notepad   c:\\a   b", "notepad", "c:\\a b"},
        {"2 + 3", "2", "+ 3"},
        {"\"c:\\mis programas\\p.exe\" uno dos", "\"c:\\mis programas\\p.exe\"", "uno dos"},
        {"\"c:\\mis programas\\p.exe\"", "\"c:\\mis programas\\p.exe\"", ""},  // quoted, nothing after: whole
        {"\"sin fin de comillas", "\"sin fin de comillas", ""},
        {"", "", ""},
        {"    ", "", ""},
        {"solo", "solo", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Cleaning has to come first: the split is made at a blank, and the leading blanks of "
        // notepad" would otherwise stand before the command.
        const auto partes = DividirComando(LimpiarLinea(c.line));
        EXPECT_EQ(partes.comando, c.command);
        EXPECT_EQ(partes.parametros, c.parameters);
    }
}

TEST(LineCommand, KindsInOrder) {
    struct Case {
        const char* command;
        TipoDeComando kind;
    };
    // Length separates dates from calculations: 25/12/2008 has ten characters and is a date, while
    // 1/1/2008 with eight and 25/12/20081 with eleven are divisions. A comma needs a digit on both
    // sides and may appear once in a number, so 1,2,3+1 falls through to a program.
    const std::vector<Case> cases = {
        {"1430", TipoDeComando::Aviso},
        {"14:30", TipoDeComando::Aviso},
        {"7", TipoDeComando::Aviso},
        {"", TipoDeComando::Aviso},
        {"25/12/2008", TipoDeComando::Fecha},
        {"1/1/2008", TipoDeComando::Calculo},
        {"2+3*4", TipoDeComando::Calculo},
        {"(2)", TipoDeComando::Calculo},
        // The decimal comma of the results, between two digits, once a number.
        {"2,5+1", TipoDeComando::Calculo},
        {"10/4=2,5", TipoDeComando::Calculo},
        {"(1,25)*3,0", TipoDeComando::Calculo},
        {"1,2,3+1", TipoDeComando::Programa},
        {"2,+1", TipoDeComando::Programa},
        {",5*2", TipoDeComando::Programa},
        {"2*,5", TipoDeComando::Programa},
        {"2,", TipoDeComando::Programa},
        {"notepad", TipoDeComando::Programa},
        {"25/12/20081", TipoDeComando::Calculo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(TipoDe(c.command, ":", "/"), c.kind);
    }
    // The separators are arguments, so the same digits are classed by whatever marks the caller
    // passes.
    EXPECT_EQ(TipoDe("14.30", ".", "/"), TipoDeComando::Aviso);
    EXPECT_EQ(TipoDe("25-12-2008", ":", "-"), TipoDeComando::Fecha);
}

TEST(LineCommand, ReminderTimes) {
    EXPECT_EQ(LeerHoraAviso("14:30", ":"), 1430);
    EXPECT_EQ(LeerHoraAviso("0007", ":"), 7);
    // Reading packs the digits into one number and does not check the clock: 99:99 gives 9999,
    // which HoraAvisoPosible then refuses.
    EXPECT_EQ(LeerHoraAviso("99:99", ":"), 9999);
    EXPECT_EQ(LeerHoraAviso("", ":"), std::nullopt);
    EXPECT_EQ(LeerHoraAviso("::", ":"), std::nullopt);
    // Eleven digits do not fit an int, so there is no value instead of a wrapped one.
    EXPECT_EQ(LeerHoraAviso("99999999999", ":"), std::nullopt);
    EXPECT_TRUE(HoraAvisoPosible(1299));
    EXPECT_TRUE(HoraAvisoPosible(2359));
    EXPECT_FALSE(HoraAvisoPosible(2400));
    EXPECT_FALSE(HoraAvisoPosible(9999));
    EXPECT_FALSE(HoraAvisoPosible(0));
}

TEST(LineCommand, DatesAndWeekdays) {
    struct Case {
        const char* text;
        const char* format;
        const char* day;  // nullptr: no date
    };
    // The texts have ten characters, so rows without a day are refused for their content: a
    // missing day or month, the wrong number of parts, or a 29 February outside a leap year. 1900
    // is not a leap year but 2000 is, since a century must divide by 400. The format sets the
    // order of the parts, and a two-digit year 08 is read as 2008. The literal for Saturday is
    // split because the b and a after \xE1 would be taken as hex digits.
    const std::vector<Case> cases = {
        {"25/12/2008", "dd/MM/yyyy", "Jueves"},
        {"01/01/2000", "dd/MM/yyyy",
         "S\xE1"
         "bado"},
        {"29/02/2008", "dd/MM/yyyy", "Viernes"},
        {"29/02/2009", "dd/MM/yyyy", nullptr},
        {"29/02/1900", "dd/MM/yyyy", nullptr},
        {"29/02/2000", "dd/MM/yyyy", "Martes"},
        {"12/25/2008", "M/d/yyyy", "Jueves"},
        {"2008/12/25", "yyyy/MM/dd", "Jueves"},
        {"31/04/2008", "dd/MM/yyyy", nullptr},
        {"00/12/2008", "dd/MM/yyyy", nullptr},
        {"25/13/2008", "dd/MM/yyyy", nullptr},
        {"99/99/9999", "dd/MM/yyyy", nullptr},
        {"2512200800", "dd/MM/yyyy", nullptr},
        {"//////////", "dd/MM/yyyy", nullptr},
        {"1/2/3/2008", "dd/MM/yyyy", nullptr},
        {"0001/01/08", "dd/MM/yyyy", "Martes"},  // 1 January 2008
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto f = LeerFecha(c.text, "/", c.format);
        if (!c.day) {
            EXPECT_FALSE(f.has_value());
            continue;
        }
        // Fatal because the next line dereferences the optional.
        ASSERT_TRUE(f.has_value());
        // DiaDeLaSemana gives an index into DiasDeLaSemana, so its numbering and the order of that
        // table must change together.
        EXPECT_STREQ(DiasDeLaSemana[static_cast<std::size_t>(DiaDeLaSemana(*f))], c.day);
    }
}

}  // namespace
}  // namespace celdana
