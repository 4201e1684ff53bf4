#include "core/wave_clip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace celdana {
namespace {

void Put16(std::string& s, int v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, std::uint32_t v) {
    Put16(s, static_cast<int>(v & 0xFFFF));
    Put16(s, static_cast<int>(v >> 16));
}

// A WAVE file of the given format around the sample bytes; `extra` is a
// chunk put between the format and the data, as some tools write.
std::string Wave(int channels, int rate, int bits, const std::string& samples, int tag = 1,
                 const std::string& extra = "") {
    std::string fmt;
    Put16(fmt, tag);
    Put16(fmt, channels);
    Put32(fmt, static_cast<std::uint32_t>(rate));
    Put32(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(fmt, channels * bits / 8);
    Put16(fmt, bits);
    std::string body = "WAVEfmt ";
    Put32(body, static_cast<std::uint32_t>(fmt.size()));
    body += fmt + extra + "data";
    Put32(body, static_cast<std::uint32_t>(samples.size()));
    body += samples;
    std::string file = "RIFF";
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

std::string Samples16(const std::vector<int>& values) {
    std::string s;
    for (int v : values) Put16(s, v);
    return s;
}

std::optional<WaveClip> Parse(const std::string& file) {
    return ParseWave(reinterpret_cast<const unsigned char*>(file.data()), file.size());
}

TEST(WaveClip, FindsTheSamplesPastOtherChunks) {
    std::string list = "LIST";
    Put32(list, 3);
    list += "abc";
    list += '\0';  // an odd chunk is padded to an even length
    const std::string file = Wave(1, 22050, 16, Samples16({1, -2, 300}), 1, list);
    const auto clip = Parse(file);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_EQ(clip->bitsPerSample, 16);
    EXPECT_EQ(clip->bytes, 6u);
    EXPECT_EQ(clip->samples, reinterpret_cast<const unsigned char*>(file.data()) + file.size() - 6);
    EXPECT_TRUE(InPlayerFormat(*clip));
}

TEST(WaveClip, RefusesWhatThePlayerCannotRead) {
    const std::string good = Wave(1, 22050, 16, Samples16({1, 2}));
    std::string cut = good.substr(0, good.size() - 1);  // data chunk past the end
    std::string notRiff = good;
    notRiff[0] = 'X';
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"not RIFF", notRiff},
        {"data past the end", cut},
        {"compressed (ADPCM)", Wave(1, 22050, 4, "ab", 2)},
        {"24 bits", Wave(1, 22050, 24, "abc")},
        {"no data", good.substr(0, 36)},
    };
    for (const auto& c : cases) EXPECT_FALSE(Parse(c.file).has_value()) << c.what;
}

TEST(WaveClip, ConvertsToTheOneFormatThePlayerOpens) {
    // 8 bits at half the rate: widened, twice as many samples, the new ones
    // halfway between their neighbours.
    const auto low = Parse(Wave(1, 11025, 8, std::string{char(128), char(192), char(64)}));
    ASSERT_TRUE(low.has_value());
    EXPECT_FALSE(InPlayerFormat(*low));
    EXPECT_EQ(ToPlayerFormat(*low), (std::vector<std::int16_t>{0, 8192, 16384, 0, -16384, -16384}));

    // Twice the rate: every other sample.
    const auto high = Parse(Wave(1, 44100, 16, Samples16({100, 200, 300, 400})));
    ASSERT_TRUE(high.has_value());
    EXPECT_EQ(ToPlayerFormat(*high), (std::vector<std::int16_t>{100, 300}));

    // Stereo at the player's rate: the channels mixed.
    const auto stereo = Parse(Wave(2, 22050, 16, Samples16({1000, 3000, -500, -1500})));
    ASSERT_TRUE(stereo.has_value());
    EXPECT_EQ(ToPlayerFormat(*stereo), (std::vector<std::int16_t>{2000, -1000}));
}

}  // namespace
}  // namespace celdana
