// Reads the braille font file back, table by table, and checks that it is
// the font the program expects: its face name, its 64 cells plus .notdef, a
// character map covering Windows-1252, and that every character is drawn as
// the cell the braille keyboard types it with (dots read from the outlines).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/braille/font_cells.h"
#include "core/text/cp1252.h"

namespace celdana {
namespace {

std::string FontPath() {
#ifdef _WIN32
    return std::string("Z:") + CELDANA_BRAILLE_FONT;  // the Unix path through Wine's Z: drive
#else
    return CELDANA_BRAILLE_FONT;
#endif
}

// Big-endian reads over the file's bytes; reads past the end give 0 and
// mark the font bad, so that a damaged file fails the checks, not the test.
class Ttf {
public:
    explicit Ttf(std::string bytes) : b_(std::move(bytes)) {
        const int tables = U16(4);
        for (int i = 0; i < tables; ++i) {
            const std::size_t r = 12 + 16 * static_cast<std::size_t>(i);
            tables_[b_.substr(r, 4)] = U32(r + 8);
        }
    }
    bool bad = false;

    std::uint32_t Table(const std::string& tag) {
        const auto it = tables_.find(tag);
        if (it == tables_.end()) {
            bad = true;
            return 0;
        }
        return it->second;
    }
    std::uint16_t U16(std::size_t at) {
        if (at + 2 > b_.size()) return bad = true, 0;
        return static_cast<std::uint16_t>(Byte(at) << 8 | Byte(at + 1));
    }
    std::int16_t S16(std::size_t at) { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) { return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2); }
    std::uint8_t Byte(std::size_t at) {
        if (at >= b_.size()) return bad = true, 0;
        return static_cast<std::uint8_t>(b_[at]);
    }

    // An English name of the Windows platform (UTF-16BE, ASCII expected).
    std::string Name(int id) {
        const std::uint32_t t = Table("name");
        const int count = U16(t + 2);
        const std::uint32_t strings = t + U16(t + 4);
        for (int i = 0; i < count; ++i) {
            const std::uint32_t r = t + 6 + 12 * static_cast<std::uint32_t>(i);
            if (U16(r) != 3 || U16(r + 2) != 1 || U16(r + 6) != id) continue;
            std::string s;
            for (int k = 0; k < U16(r + 8); k += 2) s += static_cast<char>(U16(strings + U16(r + 10) + k));
            return s;
        }
        return {};
    }

    // The glyph of a Unicode character in the Windows Unicode map (format 4).
    std::optional<int> Glyph(char32_t ch) {
        const std::uint32_t cmap = Table("cmap");
        for (int i = 0; i < U16(cmap + 2); ++i) {
            const std::uint32_t r = cmap + 4 + 8 * static_cast<std::uint32_t>(i);
            if (U16(r) != 3 || U16(r + 2) != 1) continue;
            const std::uint32_t sub = cmap + U32(r + 4);
            if (U16(sub) != 4) continue;
            const int segs = U16(sub + 6) / 2;
            const std::uint32_t ends = sub + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs,
                                ranges = deltas + 2 * segs;
            for (int s = 0; s < segs; ++s) {
                if (ch > U16(ends + 2 * s)) continue;
                if (ch < U16(starts + 2 * s)) return std::nullopt;
                const std::uint16_t range = U16(ranges + 2 * s);
                int g = range == 0 ? static_cast<int>(ch)
                                   : U16(ranges + 2 * s + range + 2 * (ch - U16(starts + 2 * s)));
                if (g == 0) return std::nullopt;
                return (g + S16(deltas + 2 * s)) & 0xFFFF;
            }
        }
        return std::nullopt;
    }

    // The centres and sizes of a simple glyph's contours.
    struct Contour {
        int cx, cy, width, height;
    };
    std::vector<Contour> Contours(int glyph) {
        const bool longLoca = S16(Table("head") + 50) != 0;
        const std::uint32_t loca = Table("loca");
        const std::uint32_t start =
            longLoca ? U32(loca + 4 * glyph) : 2u * U16(loca + 2 * static_cast<std::uint32_t>(glyph));
        const std::uint32_t end = longLoca ? U32(loca + 4 * (glyph + 1)) : 2u * U16(loca + 2 * (glyph + 1));
        if (start == end) return {};
        const std::uint32_t g = Table("glyf") + start;
        const int contours = S16(g);
        if (contours < 0) return bad = true, std::vector<Contour>{};
        std::vector<int> lastPoint;
        for (int c = 0; c < contours; ++c) lastPoint.push_back(U16(g + 10 + 2 * c));
        const int points = contours ? lastPoint.back() + 1 : 0;
        std::uint32_t at = g + 10 + 2 * contours;
        at += 2 + U16(at);  // instructions
        std::vector<std::uint8_t> flags;
        while (static_cast<int>(flags.size()) < points) {
            const std::uint8_t f = Byte(at++);
            flags.push_back(f);
            if (f & 8)
                for (int n = Byte(at++); n > 0; --n) flags.push_back(f);
        }
        auto coords = [&](std::uint8_t shortBit, std::uint8_t sameBit) {
            std::vector<int> v;
            int value = 0;
            for (int p = 0; p < points; ++p) {
                const std::uint8_t f = flags[static_cast<std::size_t>(p)];
                if (f & shortBit)
                    value += (f & sameBit) ? Byte(at++) : -Byte(at++);
                else if (!(f & sameBit))
                    value += S16(at), at += 2;
                v.push_back(value);
            }
            return v;
        };
        const std::vector<int> xs = coords(2, 16);
        const std::vector<int> ys = coords(4, 32);
        std::vector<Contour> out;
        int first = 0;
        for (int last : lastPoint) {
            int x0 = 1 << 20, x1 = -(1 << 20), y0 = x0, y1 = x1;
            for (int p = first; p <= last && p < points; ++p) {
                x0 = std::min(x0, xs[static_cast<std::size_t>(p)]),
                x1 = std::max(x1, xs[static_cast<std::size_t>(p)]);
                y0 = std::min(y0, ys[static_cast<std::size_t>(p)]),
                y1 = std::max(y1, ys[static_cast<std::size_t>(p)]);
            }
            out.push_back({(x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0});
            first = last + 1;
        }
        return out;
    }

private:
    std::string b_;
    std::map<std::string, std::uint32_t> tables_;
};

// The Unicode character of a Windows-1252 byte.
char32_t Unicode(unsigned char byte) {
    const std::string u = Cp1252AUtf8(std::string(1, static_cast<char>(byte)));
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(u[i]); };
    if (u.size() == 1) return b(0);
    if (u.size() == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
}

// The dots of a glyph, read from where its round contours lie in the cell
// (columns left and right of the middle; rows top, middle, bottom).
int DotsOf(Ttf& font, int glyph) {
    int mask = 0;
    for (const Ttf::Contour& c : font.Contours(glyph)) {
        EXPECT_NEAR(c.width, c.height, 4) << "dots are round";
        EXPECT_GE(c.width, 120) << "dots are large enough to read";
        const int column = c.cx < 310 ? 0 : 1;
        const int row = c.cy > 425 ? 0 : c.cy > 175 ? 1 : 2;
        mask |= 1 << (3 * column + row);
    }
    return mask;
}

TEST(BrailleFont, FaceGlyphsAndCharacterMap) {
    std::ifstream file(FontPath(), std::ios::binary);
    ASSERT_TRUE(file) << FontPath();
    Ttf font(std::string(std::istreambuf_iterator<char>(file), {}));

    EXPECT_EQ(font.Name(1), "ZavarirOVA6");
    EXPECT_EQ(font.Name(2), "Normal");
    EXPECT_EQ(font.U16(font.Table("head") + 18), 1000) << "units per em";
    EXPECT_EQ(font.U16(font.Table("maxp") + 4), 65) << "64 cells and .notdef";

    // Each cell glyph k + 1 draws exactly the dots of mask k, each dot once.
    for (int mask = 0; mask < 64; ++mask) {
        SCOPED_TRACE(mask);
        EXPECT_EQ(DotsOf(font, mask + 1), mask);
        EXPECT_EQ(static_cast<int>(font.Contours(mask + 1).size()),
                  std::popcount(static_cast<unsigned>(mask)));
    }

    // Every byte of the code page is mapped, to the cell the program gives it.
    const std::array<std::uint8_t, 256> cells = CeldasDeFuente();
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const std::optional<int> glyph = font.Glyph(Unicode(static_cast<unsigned char>(byte)));
        ASSERT_TRUE(glyph.has_value()) << "character map covers code page 1252";
        EXPECT_EQ(DotsOf(font, *glyph), cells[static_cast<std::size_t>(byte)]);
    }
    EXPECT_FALSE(font.bad) << "the file's tables are complete";
}

// The cells the font draws come from the braille keyboard's own table:
// spot checks that name the chords, so that the mapping cannot drift into
// something else while staying consistent with itself.
TEST(BrailleFont, KeyboardCellsOfSomeCharacters) {
    const std::array<std::uint8_t, 256> cells = CeldasDeFuente();
    struct Case {
        unsigned char c;
        const char* chord;  // keys F D S J K L are dots 1 to 6
    };
    const std::vector<Case> cases = {
        {'a', "F"},     {'A', "F"},                                        // capitals as their small letters
        {'1', "F"},     {'0', "DJK"},                                      // digits as a to j
        {'c', "FJ"},    {' ', ""},      {0xF1, "FDJKL"}, {0xD1, "FDJKL"},  // ñ Ñ
        {'#', "SJKL"},                                                     // the number sign
        {'+', "DSK"},                                                      // typed as "!" after a digit
        {0xBF, "DL"},                                                      // ¿ typed as "?" at a word start
        {'[', "FDSKL"}, {']', "DSJKL"},                                    // á and ú together
        {'\r', ""},     {'\n', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(cells[c.c], PuntosDeAcorde(c.chord));
    }
}

}  // namespace
}  // namespace celdana
