/*
 * Keeps a fixed table of 29 sounds, built at compile time, and gives it out whole as a read-only
 * span or one row at a time by name. Both ways lead into the same constant array, so nothing is
 * copied or freed and a result stays valid while the program runs. The size is written out: a
 * thirtieth row does not compile until it is raised, while a row removed without lowering it
 * leaves an entry with an empty name at the end.
 */
#include "app/sound_catalogue.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace celdana {
namespace {

// clang-format off
// The generator in resources/ parses these rows: keep one entry per line.
constexpr std::array<SoundResource, 29> kSounds{{
    {"AFIRMATIVO", 22050, 16,   50, 1000},
    {"ALTO",       22050, 16,   50,  800},
    {"BAJO",       22050, 16,   50,  700},
    {"CAMBLIN",    44100, 16,  110,    0},
    {"CURDER_P",   22050, 16,   30,    0},
    {"CURDER_S",   22050, 16,  100,    0},
    {"CURIZQ_P",   22050, 16,   70,    0},
    {"CURIZQ_S",   22050, 16,   90,    0},
    {"ENT_P",      22050, 16,   90,    0},
    {"ENT_S",      22050, 16,  100,    0},
    {"ESP_P",      22050, 16,   40,    0},
    {"ESP_S",      22050, 16,   70,    0},
    {"LET_P",      22050, 16,  120,    0},
    {"LET_S",      22050, 16,  150,    0},
    {"ME_CARRO",   11025, 16, 1320,    0},
    {"ME_E_P",     11025, 16,  120,    0},
    {"ME_E_S",     11025, 16,  120,    0},
    {"ME_LINEA",   11025, 16,  100,    0},
    {"ME_PONP",    22050,  8, 3770,    0},
    {"ME_QPAP",    22050, 16, 3320,    0},
    {"ME_T_P",     11025, 16,  150,    0},
    {"ME_T_S",     11025, 16,   70,    0},
    {"NEGATIVO",   22050, 16,   50,  500},
    {"PB_CARR1",   22050, 16,  640,    0},
    {"PB_CARR2",   22050, 16, 1220,    0},
    {"PB_TIMBR",   22050, 16,  860,    0},
    {"PONPAPEL",   22050, 16, 4610,    0},
    {"PUNTOS_S",   22050, 16,  160,    0},
    {"QPAPEL",     22050, 16, 2370,    0},
}};
// clang-format on

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::span<const SoundResource> SoundCatalogue() { return kSounds; }

const SoundResource* FindSound(std::string_view name) {
    // The scan stops at the first match: "curder_s" fails on five rows and gives the sixth.
    auto it = std::find_if(kSounds.begin(), kSounds.end(),
                           [&](const SoundResource& s) { return SameIgnoringCase(s.name, name); });
    return it == kSounds.end() ? nullptr : &*it;
}

}  // namespace celdana
