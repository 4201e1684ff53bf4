#include "core/wave_clip.h"

#include <cstring>

namespace celdana {
namespace {

std::uint32_t Read32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Read16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint16_t kPcm = 1;

}  // namespace

std::optional<WaveClip> ParseWave(const unsigned char* file, std::size_t size) {
    if (!file || size < 12 || std::memcmp(file, "RIFF", 4) != 0 || std::memcmp(file + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WaveClip clip;
    bool haveFormat = false, haveData = false;
    std::size_t pos = 12;
    while (pos + 8 <= size) {
        const std::size_t chunk = Read32(file + pos + 4);
        const unsigned char* body = file + pos + 8;
        if (chunk > size - pos - 8) return std::nullopt;
        if (std::memcmp(file + pos, "fmt ", 4) == 0) {
            if (chunk < 16 || Read16(body) != kPcm) return std::nullopt;
            clip.channels = Read16(body + 2);
            clip.sampleRate = static_cast<int>(Read32(body + 4));
            clip.bitsPerSample = Read16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(file + pos, "data", 4) == 0) {
            clip.samples = body;
            clip.bytes = chunk;
            haveData = true;
        }
        pos += 8 + chunk + (chunk & 1);
    }
    if (!haveFormat || !haveData || clip.channels < 1 || clip.sampleRate < 1 ||
        (clip.bitsPerSample != 8 && clip.bitsPerSample != 16))
        return std::nullopt;
    // A last sample cut in half is not played.
    const std::size_t frame = static_cast<std::size_t>(clip.channels) * (clip.bitsPerSample / 8);
    clip.bytes -= clip.bytes % frame;
    return clip;
}

bool InPlayerFormat(const WaveClip& clip) {
    return clip.channels == 1 && clip.bitsPerSample == 16 && clip.sampleRate == kPlayerSampleRate;
}

std::vector<std::int16_t> ToPlayerFormat(const WaveClip& clip) {
    const int width = clip.bitsPerSample / 8;
    const std::size_t frames = clip.bytes / (static_cast<std::size_t>(clip.channels) * width);
    auto sample = [&](std::size_t frame) {
        const unsigned char* p = clip.samples + frame * clip.channels * width;
        int sum = 0;
        for (int c = 0; c < clip.channels; ++c, p += width)
            sum += width == 1 ? (p[0] - 128) * 256 : static_cast<std::int16_t>(Read16(p));
        return sum / clip.channels;
    };
    if (frames == 0) return {};
    const std::size_t count =
        static_cast<std::size_t>(static_cast<std::uint64_t>(frames) * kPlayerSampleRate / clip.sampleRate);
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Where the output sample falls between two input frames, in whole
        // frames and the fraction of the rate past the first.
        const std::uint64_t scaled = static_cast<std::uint64_t>(i) * clip.sampleRate;
        const std::size_t at = static_cast<std::size_t>(scaled / kPlayerSampleRate);
        const int fraction = static_cast<int>(scaled % kPlayerSampleRate);
        const int a = sample(at);
        const int b = at + 1 < frames ? sample(at + 1) : a;
        out[i] = static_cast<std::int16_t>(a + static_cast<long long>(b - a) * fraction / kPlayerSampleRate);
    }
    return out;
}

}  // namespace celdana
