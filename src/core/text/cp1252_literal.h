// Spanish text written as it reads: "Hora no válida para el día de hoy."_cp1252
// is the program's Windows-1252 text of the UTF-8 source, made by the
// compiler. A character Windows-1252 cannot hold, or bytes that are not
// UTF-8 (an escaped "\xE1"), stop the build at the literal.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/text/cp1252.h"

namespace celdana {

// The bytes of a string literal, carried as a template argument.
template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
    constexpr std::string_view View() const { return {bytes, N - 1}; }
};

namespace cp1252_literal {

// Not constexpr on purpose: reaching it during the conversion makes the
// literal ill-formed, and the compiler names this function in its message.
inline void CharacterOutsideWindows1252() {}

// The Windows-1252 byte of each character of the UTF-8 text, in order; f is
// called with each byte.
template <typename F>
constexpr void ForEachByte(std::string_view utf8, F&& f) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const int b = ByteCp1252DeCodigo(LeerUtf8(utf8, i));
        if (b < 0) CharacterOutsideWindows1252();
        f(static_cast<char>(b));
    }
}

constexpr std::size_t Length(std::string_view utf8) {
    std::size_t n = 0;
    ForEachByte(utf8, [&n](char) { ++n; });
    return n;
}

// The converted text with its terminating zero, in static storage.
template <Utf8Literal S>
inline constexpr auto kText = [] {
    std::array<char, Length(S.View()) + 1> text{};
    std::size_t n = 0;
    ForEachByte(S.View(), [&](char b) { text[n++] = b; });
    return text;
}();

}  // namespace cp1252_literal

template <Utf8Literal S>
consteval const char* operator""_cp1252() {
    return cp1252_literal::kText<S>.data();
}

}  // namespace celdana
