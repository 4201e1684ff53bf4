// The documents the keyboard benchmarks type into: Spanish-like prose in
// lines of about 60 characters ending in CR LF, Windows-1252 bytes.
#pragma once

#include <cstddef>
#include <string>

namespace celdana::bench {

constexpr std::size_t kMegabyte = 1024 * 1024;

// Whole lines of 55 to 65 characters until `size` bytes are reached; the
// last line is cut to fit exactly (it keeps no trailing CR LF when cut).
inline std::string LinesDocument(std::size_t size) {
    static const char* const kWords[] = {"el",
                                         "ni\xF1o",
                                         "comi\xF3",
                                         "pan",
                                         "en",
                                         "la",
                                         "casa",
                                         "de",
                                         "su",
                                         "abuela",
                                         "y",
                                         "luego",
                                         "sali\xF3",
                                         "a",
                                         "jugar",
                                         "con",
                                         "los",
                                         "perros",
                                         "del",
                                         "barrio",
                                         "porque",
                                         "hac\xED"
                                         "a",
                                         "sol"};
    constexpr std::size_t kWordCount = sizeof kWords / sizeof kWords[0];
    std::string text;
    text.reserve(size + 128);
    std::size_t w = 0, line = 0;
    while (text.size() < size) {
        const std::size_t width = 55 + (line * 7) % 11;  // 55..65
        const std::size_t start = text.size();
        while (text.size() - start < width) {
            if (text.size() > start) text += ' ';
            text += kWords[w++ % kWordCount];
        }
        text += "\r\n";
        ++line;
    }
    text.resize(size);
    // Never end inside a CR LF.
    if (!text.empty() && text.back() == '\r') text.back() = '.';
    return text;
}

}  // namespace celdana::bench
