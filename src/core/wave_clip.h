// The program's sounds as WAVE files: where a file's samples are and in
// which format, and the same samples in the one format the sound device is
// opened in, so that every sound can follow the one before on one queue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace celdana {

// The PCM samples of a WAVE file, still inside the file's bytes.
struct WaveClip {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    const unsigned char* samples = nullptr;
    std::size_t bytes = 0;
};

// The format every sound is played in: mono, 16 bits, the rate most of the
// program's sounds already have, so that those play from the file itself.
inline constexpr int kPlayerSampleRate = 22050;

// The clip of a RIFF WAVE file of uncompressed PCM (8 or 16 bits, any
// channels); nothing for any other file, or one whose chunks run past its end.
std::optional<WaveClip> ParseWave(const unsigned char* file, std::size_t size);

// Whether the clip is in the player's format already.
bool InPlayerFormat(const WaveClip& clip);

// The clip's samples in the player's format: channels mixed into one, 8-bit
// samples widened, the rate changed by linear interpolation.
std::vector<std::int16_t> ToPlayerFormat(const WaveClip& clip);

}  // namespace celdana
