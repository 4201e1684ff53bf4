/*
 * Tests the reading of UTF-8 and UTF-16 into Windows-1252 text, the writing back, and a validity
 * check for UTF-8. The readers return the text along with what was noticed on the way: how many
 * characters became question marks, whether a byte order mark was present, and for UTF-16 the byte
 * order. Round trips over the 256 byte values link writers and readers, and a few exact byte
 * strings fix the format itself.
 */
#include "core/text/unicode_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace celdana {
namespace {

using namespace std::string_literals;

TEST(Utf8AWindows, DecodesAndCountsWhatHasNoForm) {
    struct Caso {
        const char* nota;
        std::string bytes;
        std::string texto;
        // Cannot be found by counting "?" in texto, because a question mark already in the input
        // is not a loss and is not counted.
        std::size_t sinForma;
        bool marca;
    };
    const std::vector<Caso> casos = {
        {"Spanish",
         "canci\xC3\xB3n \xC3\xB1"
         "and\xC3\xBA \xC2\xBF?",
         "canci\xF3n \xF1"
         "and\xFA \xBF?",
         0, false},
        {"mark dropped", "\xEF\xBB\xBFhola", "hola", 0, true},
        {"euro and quotes",
         "\xE2\x82\xAC \xE2\x80\x9C"
         "a\xE2\x80\x9D",
         "\x80 \x93"
         "a\x94",
         0, false},
        {"arrow and emoji", "\xE2\x86\x92 \xF0\x9F\x98\x80!", "? ?!", 2, false},
        {"literal question mark is not counted", "\xC2\xBFqu\xC3\xA9?", "\xBFqu\xE9?", 0, false},
        {"stray continuation",
         "a\x80"
         "b",
         "a?b", 1, false},
        {"truncated sequence", "a\xE2\x82", "a?", 1, false},
        {"overlong form", "\xC0\xAF", "?", 1, false},
        {"surrogate", "\xED\xA0\x80", "?", 1, false},
        {"byte 0 kept", "a\0b"s, "a\0b"s, 0, false},
        {"empty", "", "", 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        const TextoUnicode r = Utf8AWindows(c.bytes);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.sinForma, c.sinForma);
        EXPECT_EQ(r.marca, c.marca);
    }
}

TEST(Utf16AWindows, BothByteOrders) {
    // The s suffix keeps the zero bytes, where a plain literal would end at the first. After the
    // mark the units are U+0068, U+00F1, U+20AC (byte 0x80) and U+2192, an arrow without a byte.
    const TextoUnicode le = Utf16AWindows("\xFF\xFEh\0\xF1\0\xAC\x20\x92\x21"s);
    EXPECT_EQ(le.texto, "h\xF1\x80?");
    EXPECT_EQ(le.sinForma, 1u);
    EXPECT_TRUE(le.marca);
    EXPECT_FALSE(le.bigEndian);
    // D83D DE00 is one surrogate pair, U+1F600, and so one question mark. The 11 bytes leave a
    // single one over at the end.
    const TextoUnicode be = Utf16AWindows("\xFE\xFF\0h\xD8\x3D\xDE\x00\0!\0"s);
    EXPECT_EQ(be.texto, "h?!?");
    EXPECT_EQ(be.sinForma, 2u);  // the pair, then the odd final byte
    EXPECT_TRUE(be.bigEndian);
    // U+DC00 without its first half becomes "?" and the next unit is read normally. The literal is
    // split because 'a' would otherwise count as a hexadecimal digit of \xDC.
    const TextoUnicode suelto = Utf16AWindows(
        "\xFF\xFE\x00\xDC"
        "a\0"s);
    EXPECT_EQ(suelto.texto, "?a");
}

TEST(WindowsAUnicode, RoundTripOfEveryByte) {
    std::string todos;
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    for (bool marca : {false, true}) {
        const std::string utf8 = WindowsAUtf8(todos, marca);
        EXPECT_EQ(utf8.starts_with(kMarcaUtf8), marca);
        const TextoUnicode r = Utf8AWindows(utf8);
        EXPECT_EQ(r.texto, todos);
        EXPECT_EQ(r.sinForma, 0u);
        EXPECT_EQ(r.marca, marca);
    }
    for (bool be : {false, true}) {
        const TextoUnicode r = Utf16AWindows(WindowsAUtf16(todos, be));
        EXPECT_EQ(r.texto, todos);
        EXPECT_EQ(r.sinForma, 0u);
        EXPECT_EQ(r.bigEndian, be);
    }
    // Exact bytes are needed besides the round trip, which would still pass if writer and reader
    // shared the same mistake.
    EXPECT_EQ(WindowsAUtf16("a\xF1", false),
              "\xFF\xFE"
              "a\0\xF1\0"s);
    EXPECT_EQ(WindowsAUtf16("a", true), "\xFE\xFF\0a"s);
}

TEST(ComprobarUtf8, CutAllowedOnlyAtTheEndWhenAsked) {
    EXPECT_TRUE(ComprobarUtf8("a\xC3\xB3", false).multibyte);
    EXPECT_FALSE(ComprobarUtf8("abc", false).multibyte);
    EXPECT_TRUE(ComprobarUtf8("abc", false).valido);
    // E2 82 are two bytes of a three-byte sequence. The flag accepts them at the very end of the
    // input, but not before an "a", as the last check shows.
    EXPECT_FALSE(ComprobarUtf8("\xC3\xB3\xE2\x82", false).valido);
    EXPECT_TRUE(ComprobarUtf8("\xC3\xB3\xE2\x82", true).valido);
    EXPECT_FALSE(ComprobarUtf8("\xE2\x82"
                               "a",
                               true)
                     .valido);
}

}  // namespace
}  // namespace celdana
