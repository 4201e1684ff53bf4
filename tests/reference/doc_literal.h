// The word-processor text steps written as their literal loops on a string
// edited in place; tests and fuzz targets compare the one-pass DocATxt with
// it on small inputs.
#pragma once

#include <string>

#include "core/text/cp1252.h"

namespace celdana::literal {

// Finds a common Spanish or English word in the raw bytes, backs up to the nearest zero byte
// before it and takes the text from there to the next zero. Positions count from 1, with 0 for not
// found, so one comparison with H rejects both a missing word and one too near the start.
inline std::string DocATxtBytes(std::string d, std::size_t H) {
    auto pos = [](const std::string& s, const std::string& m, bool sinCaso) -> std::size_t {
        std::string t = s;
        if (sinCaso) {
            for (char& c : t) c = (c >= 'A' && c <= 'Z') ? c + 32 : c;
        }
        const std::size_t k = t.find(m);
        return k == std::string::npos ? 0 : k + 1;
    };
    auto at = [&](std::size_t q) -> char { return q >= 1 && q <= d.size() ? d[q - 1] : 0; };
    std::size_t p = pos(d, " con ", true);
    if (p < H) p = pos(d, " que ", true);
    if (p < H) p = pos(d, " the ", true);
    if (p < H) {
        d.clear();
    } else {
        while (p >= 8 && at(p) != 0) --p;
        if (p > 1 && at(p) == 0) {
            d.erase(0, p);
            const std::size_t z = pos(d, std::string(1, '\0'), false);
            if (z > H) d.erase(z - 1);
        }
    }
    std::size_t f = pos(d, "PAGE ", false);
    if (f > H) {
        while (f < d.size() && at(f) != 0x14) ++f;
        if (at(f) == 0x14) {
            while (f > 2 && at(f) != 0x13) --f;
            // Two characters before the 0x13 mark go too: with f = 10 the cut starts at index 7,
            // while the mark is at index 9.
            if (at(f) == 0x13) d.erase(f >= 3 ? f - 3 : 0);
        }
    }
    // Going backwards keeps one return of a trailing run: "a\r\r" ends as "a\r", then gains its
    // line feed below.
    for (std::size_t k = d.size(); k >= 1 && static_cast<unsigned char>(at(k)) < 0x20; --k) {
        if (!(at(k) == '\r' && at(k + 1) != '\r')) d.erase(k - 1, 1);
    }
    for (std::size_t k = 0; k < d.size(); ++k) {
        if (d[k] == '\r' && (k + 1 >= d.size() || d[k + 1] != '\n')) d.insert(k + 1, 1, '\n');
    }
    return d.substr(0, d.find('\0'));
}

inline std::string DocATxt(const std::string& d) {
    // An empty result means no word was found in single bytes, so the input is reread as
    // little-endian byte pairs. The threshold halves because two bytes become one character.
    std::string r = DocATxtBytes(d, 1024);
    if (!r.empty()) return r;
    std::string v;
    for (std::size_t k = 0; k + 1 < d.size(); k += 2) {
        const char32_t u = static_cast<unsigned char>(d[k]) + 256 * static_cast<unsigned char>(d[k + 1]);
        const int b = ByteCp1252DeCodigo(u);
        v += b < 0 ? '?' : static_cast<char>(b);
    }
    return DocATxtBytes(v, 512);
}

}  // namespace celdana::literal
