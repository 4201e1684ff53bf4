/*
 * Tests the run-time conversions between Windows-1252 and UTF-8, and the path helpers for accented
 * file names. Text from Windows-1252 comes back unchanged, while UTF-8 that has no Windows-1252
 * byte, or is malformed, turns into question marks and cannot be restored.
 */
#include "core/text/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace celdana {
namespace {

TEST(Cp1252, CharactersInBothEncodings) {
    struct Case {
        std::string cp1252, utf8;
        const char* note;
    };
    // The five undefined bytes map to the code points of the same number, 0x81 to U+0081 (C2 81),
    // which keeps them reversible.
    const std::vector<Case> cases = {
        {"abc", "abc", "ASCII"},
        {"a\xF1o", "a\xC3\xB1o", "enye"},
        {"\xA0", "\xC2\xA0", "first Latin-1 byte"},
        {"\xFF", "\xC3\xBF", "y diaeresis"},
        {"\x80", "\xE2\x82\xAC", "euro sign"},
        {"\x93\x94", "\xE2\x80\x9C\xE2\x80\x9D", "typographic quotes"},
        {"\x9F", "\xC5\xB8", "capital Y diaeresis"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "undefined bytes"},
        {"", "", "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(Cp1252AUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8ACp1252(c.utf8), c.cp1252);
    }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string todos;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    EXPECT_EQ(Utf8ACp1252(Cp1252AUtf8(todos)), todos);
}

TEST(Cp1252, UnrepresentableOrMalformedUtf8BecomesQuestionMarks) {
    struct Case {
        std::string utf8, cp1252;
        const char* note;
    };
    // One bad character gives one mark, not one per byte: the three bytes of a surrogate become a
    // single "?". A sequence cut short does not swallow what follows, so the bracket after 0xC3
    // survives.
    const std::vector<Case> cases = {
        {"\xE4\xB8\xAD", "?", "a CJK character"},
        {"\xF0\x9F\x98\x80x", "?x", "a character beyond the BMP"},
        {"\xC2\x80", "?", "U+0080 has no byte: 0x80 is the euro sign"},
        {"\xC3", "?", "truncated at the end"},
        {"\xC3(", "?(", "truncated before ASCII"},
        {"\xC0\x80", "?", "overlong encoding"},
        {"\xED\xA0\x80", "?", "surrogate"},
        {"\x80z", "?z", "stray continuation byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(Utf8ACp1252(c.utf8), c.cp1252);
    }
}

TEST(Cp1252, PathsKeepAccentedNames) {
    const std::filesystem::path ruta = RutaDesdeTexto("carpeta/a\xF1o.txt");
    EXPECT_EQ(ruta, std::filesystem::path(u8"carpeta/a\u00F1o.txt"));
    EXPECT_EQ(TextoDesdeRuta(ruta), "carpeta/a\xF1o.txt");
}

}  // namespace
}  // namespace celdana
