#pragma once
#include <string>

namespace celdana {

enum class SoundMode { Sync, Async, Queued };

// Plays one of the program's own WAVE resources by name (case-insensitive).
// Async playback cuts the sound still playing; Sync returns when it ends;
// Queued starts when the sound playing has ended, and returns at once.
// A sound that cannot be played is silently skipped.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const std::string& name, SoundMode mode) = 0;
};

}  // namespace celdana
