// Upper and lower case of Windows-1252 characters, as the system's ANSI
// case functions give them for that code page (accented letters, Š, Œ, Ž
// and ÿ/Ÿ included; µ, ß and the signs keep their form).
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace celdana {

inline constexpr std::array<unsigned char, 256> kMayusculasAnsi = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(c);
    for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 32);
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) t[c] = static_cast<unsigned char>(c - 32);  // ÷ has no capital
    t[0x9A] = 0x8A;                                                // š Š
    t[0x9C] = 0x8C;                                                // œ Œ
    t[0x9E] = 0x8E;                                                // ž Ž
    t[0xFF] = 0x9F;                                                // ÿ Ÿ
    return t;
}();

inline constexpr std::array<unsigned char, 256> kMinusculasAnsi = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(c);
    for (int c = 0; c < 256; ++c)
        if (kMayusculasAnsi[c] != c) t[kMayusculasAnsi[c]] = static_cast<unsigned char>(c);
    return t;
}();

inline char MayusculaAnsi(char c) {
    return static_cast<char>(kMayusculasAnsi[static_cast<unsigned char>(c)]);
}
inline char MinusculaAnsi(char c) {
    return static_cast<char>(kMinusculasAnsi[static_cast<unsigned char>(c)]);
}

// Whether two texts are equal but for letter case, as the Windows profile
// routines compare section and key names.
inline bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return MinusculaAnsi(x) == MinusculaAnsi(y); });
}

}  // namespace celdana
