#pragma once
#include <span>
#include <string_view>

namespace celdana {

// One WAVE resource of the executable: mono PCM of this rate, depth and length.
struct SoundResource {
    std::string_view name;
    int sampleRate;
    int bitsPerSample;
    int milliseconds;
    int toneHz;  // pure tone of this pitch; 0 for a mechanical sound
};

// Every sound the program carries, as listed in sound_catalogue.tsv (which
// the resource generator reads too).
std::span<const SoundResource> SoundCatalogue();

// The catalogue entry whose name matches, ignoring case; nullptr if none.
const SoundResource* FindSound(std::string_view name);

}  // namespace celdana
