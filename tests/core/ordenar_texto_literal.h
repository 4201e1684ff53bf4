// The tidying of the moving text written the slow, obvious way, for the
// tests and the benchmark to compare the real one with.
#pragma once

#include <string>

namespace celdana {

// Each "while it occurs, replace the first" step searches again from the start.
inline void ReemplazarMientras(std::string& t, const std::string& busca, const std::string& pone) {
    for (std::size_t p; (p = t.find(busca)) != std::string::npos;) t.replace(p, busca.size(), pone);
}

inline std::string OrdenarTextoLiteral(std::string t) {
    ReemplazarMientras(t, " \r\n", "\r\n");
    ReemplazarMientras(t, "\r\n\r\n", "|");
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if ((c == '.' || c == '!' || c == '?') && t.compare(i + 1, 2, "\r\n") == 0) {
            t[i + 1] = '\xFF';
            t.erase(i + 2, 1);
        }
    }
    ReemplazarMientras(t, "\r\n", " ");
    ReemplazarMientras(t, "  ", " ");
    ReemplazarMientras(t, "\xFF ", "\xFF");
    while (!t.empty() && static_cast<unsigned char>(t.back()) >= 1 &&
           static_cast<unsigned char>(t.back()) <= 31)
        t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    return t;
}

}  // namespace celdana
