/*
 * Pins down how IniDocument parses, looks up, edits and writes back INI text held in memory.
 * Several tests share one constant sample, but each parses it into a document of its own, so no
 * edit reaches another test. Reads hand back the caller's default when there is no usable value.
 * Edits are compared through ToText on the whole text, which also shows that the lines left alone
 * keep their exact form.
 */
#include "core/ini.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace celdana {
namespace {

// The odd lines are deliberate: a comment before the first header, blanks around a key and its
// value, a quoted value, a line without an equals sign, and TFuente in both sections with
// different values.
const std::string kArchivo =
    "; ajustes\r\n"
    "[Celdana]\r\n"
    "Celdana=1\r\n"
    "Sonido = 0 \r\n"
    "TFuente=14\r\n"
    "\r\n"
    "[Texto en movimiento.Lectura]\r\n"
    "Fuente=\"Courier New\"\r\n"
    "basura sin igual\r\n"
    "TFuente=20\r\n";

TEST(IniDocument, TextComesBackUnchanged) { EXPECT_EQ(IniDocument(kArchivo).ToText(), kArchivo); }

TEST(IniDocument, LfLinesAreWrittenWithCrLf) {
    // The last line had no break and gains one, while the empty line between the sections is kept.
    EXPECT_EQ(IniDocument("[a]\nk=v\n\n[b]\nx=1").ToText(), "[a]\r\nk=v\r\n\r\n[b]\r\nx=1\r\n");
}

TEST(IniDocument, ReadString) {
    const IniDocument ini(kArchivo);
    struct Case {
        std::string section, key, expected;
        const char* note;
    };
    const std::vector<Case> cases = {
        {"Celdana", "Celdana", "1", "plain value"},
        {"CELDANA", "sonido", "0", "case-insensitive, blanks around key and value trimmed"},
        {"  Celdana", "TFuente", "(none)", "the section name is not trimmed on lookup"},
        {"texto en MOVIMIENTO.lectura", "Fuente", "Courier New", "quotes removed"},
        {"Texto en movimiento.Lectura", "TFuente", "20", "key after an unknown line"},
        {"Celdana", "FuenteBraille", "(none)", "missing key"},
        {"Otra", "Celdana", "(none)", "missing section"},
        {"Celdana", "Fuente", "(none)", "keys do not leak from other sections"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        // No value in the sample is "(none)", so getting it back proves that nothing was found.
        EXPECT_EQ(ini.ReadString(c.section, c.key, "(none)"), c.expected);
    }
}

TEST(IniDocument, AccentedNamesMatchWithoutRegardToCase) {
    const IniDocument ini("[Configuraci\xF3n]\r\nA\xD1O=1\r\n");
    // Both names differ from the text in an accented letter (\xD3 for \xF3, \xF1 for \xD1), so
    // folding only A to Z would miss them and give 0.
    EXPECT_EQ(ini.ReadInteger("CONFIGURACI\xD3N", "a\xF1o", 0), 1);
}

TEST(IniDocument, ReadIntegerAndBool) {
    struct Case {
        std::string value;
        int integer;     // read with the default 99
        bool boolTrue;   // read with the default true
        bool boolFalse;  // read with the default false
        const char* note;
    };
    // ReadBool is asked with both defaults because one alone cannot tell a parsed value from a
    // fallback: "12" is true both times, while "12abc" follows the default. 2147483648 is one more
    // than INT_MAX and is refused, yet 0xFFFFFFFF is taken as 32 bits and gives -1.
    const std::vector<Case> cases = {
        {"12", 12, true, true, "decimal"},
        {"0", 0, false, false, "zero is false"},
        {"-5", -5, true, true, "negative is true"},
        {"+7", 7, true, true, "plus sign"},
        {"0x1F", 31, true, true, "hexadecimal with 0x"},
        {"$10", 16, true, true, "hexadecimal with $"},
        {"0xFFFFFFFF", -1, true, true, "hexadecimal wraps into 32 bits"},
        {"2147483647", INT_MAX, true, true, "largest"},
        {"-2147483648", INT_MIN, true, true, "smallest"},
        {"2147483648", 99, true, false, "out of range gives the default"},
        {"12abc", 99, true, false, "trailing garbage gives the default"},
        {"abc", 99, true, false, "not a number"},
        {"", 99, true, false, "empty value"},
        {"1,5", 99, true, false, "no decimals"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        const IniDocument ini("[s]\r\nk=" + c.value + "\r\n");
        EXPECT_EQ(ini.ReadInteger("s", "k", 99), c.integer);
        EXPECT_EQ(ini.ReadBool("s", "k", true), c.boolTrue);
        EXPECT_EQ(ini.ReadBool("s", "k", false), c.boolFalse);
    }
}

TEST(IniDocument, WritingOneSectionKeepsTheOthers) {
    IniDocument ini(kArchivo);
    // The whole line is rewritten, so "Sonido = 0 " becomes "Sonido=1" without its blanks, though
    // the key keeps its place.
    ini.WriteBool("celdana", "Sonido", true);  // replaces, whatever the case
    ini.WriteBool("Celdana", "Celdana", false);
    // The end of a section is after its last key, not after the empty line that closes it: the new
    // line goes between TFuente=14 and that empty line.
    ini.WriteInteger("Celdana", "FuenteBraille", 1);  // new key: end of its section
    ini.WriteString("Nueva", "Nombre", "a\xF1o");     // new section: end of the text
    EXPECT_EQ(ini.ToText(),
              "; ajustes\r\n"
              "[Celdana]\r\n"
              "Celdana=0\r\n"
              "Sonido=1\r\n"
              "TFuente=14\r\n"
              "FuenteBraille=1\r\n"
              "\r\n"
              "[Texto en movimiento.Lectura]\r\n"
              "Fuente=\"Courier New\"\r\n"
              "basura sin igual\r\n"
              "TFuente=20\r\n"
              "\r\n"
              "[Nueva]\r\n"
              "Nombre=a\xF1o\r\n");
    // Names come in file order and as the headers spell them; writing to "celdana" added no second
    // section.
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Celdana", "Texto en movimiento.Lectura", "Nueva"}));
}

TEST(IniDocument, WritingIntoAnEmptyDocument) {
    IniDocument ini;
    ini.WriteInteger("Celdana", "TFuente", 13);
    ini.WriteBool("Celdana", "Sonido", false);
    // An empty line is put before a new section only when there is text above it, so none comes
    // first here.
    EXPECT_EQ(ini.ToText(), "[Celdana]\r\nTFuente=13\r\nSonido=0\r\n");
    EXPECT_EQ(IniDocument(ini.ToText()).ReadInteger("Celdana", "TFuente", 0), 13);
}

TEST(IniDocument, EraseSection) {
    struct Case {
        std::string section, expected;
        const char* note;
    };
    // An empty line belongs to the section above it. Erasing the first section takes that line
    // along, and erasing the last leaves it in place. The comment above the first header belongs
    // to no section and stays.
    const std::vector<Case> cases = {
        {"CELDANA",
         "; ajustes\r\n[Texto en movimiento.Lectura]\r\nFuente=\"Courier New\"\r\n"
         "basura sin igual\r\nTFuente=20\r\n",
         "first section, with its keys and blank line"},
        {"Texto en movimiento.Lectura",
         "; ajustes\r\n[Celdana]\r\nCeldana=1\r\nSonido = 0 \r\nTFuente=14\r\n\r\n", "last section"},
        {"Falta", kArchivo, "a missing section changes nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        IniDocument ini(kArchivo);
        ini.EraseSection(c.section);
        EXPECT_EQ(ini.ToText(), c.expected);
        EXPECT_FALSE(ini.SectionExists(c.section));
    }
}

}  // namespace
}  // namespace celdana
