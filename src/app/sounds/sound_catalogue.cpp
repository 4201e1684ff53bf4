/*
 * Serves a constant sound table, whole or by name without regard to case; the array takes its
 * length from the included rows, so no count needs changing here.
 */
#include "app/sounds/sound_catalogue.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace celdana {
namespace {

// The rows of sound_catalogue.tsv, turned into initialisers by CMake.
constexpr SoundResource kSounds[] = {
#include "sound_catalogue_rows.inc"
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The casts matter: toupper is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::span<const SoundResource> SoundCatalogue() { return kSounds; }

const SoundResource* FindSound(std::string_view name) {
    auto it = std::find_if(std::begin(kSounds), std::end(kSounds),
                           [&](const SoundResource& s) { return SameIgnoringCase(s.name, name); });
    // The pointer leads into the table itself and must not be deleted.
    return it == std::end(kSounds) ? nullptr : &*it;
}

}  // namespace celdana
