// A main window with the braille keyboard and sound on, and helpers to type
// chords and read the sounds they played.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "cell_chords.h"
#include "fakes/main_window_harness.h"

namespace celdana {

using Sounds = std::vector<PlayedSound>;
inline PlayedSound Async(const char* name) { return {name, SoundMode::Async}; }
inline PlayedSound Sync(const char* name) { return {name, SoundMode::Sync}; }

class KeyboardTest : public ::testing::Test {
protected:
    // Text and caret as a document would have them, unmodified.
    void Load(const std::string& text, int caret) { h.memo1.Load(text, caret); }

    void Cells(std::initializer_list<std::string_view> chords) {
        for (std::string_view chord : chords) h.keys.Chord(chord);
    }

    // Presses a chord's keys, forgets what they played, then releases them:
    // the sounds left are those of the chord's completion.
    void Commit(std::string_view chord) {
        for (char key : chord) h.keys.Press(static_cast<std::uint16_t>(key));
        h.sounds.Clear();
        for (char key : chord) h.keys.Release(static_cast<std::uint16_t>(key));
    }

    const Sounds& Played() const { return h.sounds.played; }

    MainWindowHarness h;
};

}  // namespace celdana
