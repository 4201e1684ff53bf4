/*
 * Answers with one code: the counts of each bracket kind over the whole text are compared first,
 * and once they balance, the first two brackets from the given position on decide.
 */
#include "core/commands/brackets.h"

#include <algorithm>
#include <string_view>

namespace celdana {
namespace {

// Entry k (0 to 2) opens the group that entry k + 3 closes.
constexpr std::string_view kParentesis = "([{)]}";

}  // namespace

int ComprobarParentesis(int inicio, const std::string& texto) {
    if (texto.empty()) return 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto abiertos = std::count(texto.begin(), texto.end(), kParentesis[k]);
        const auto cerrados = std::count(texto.begin(), texto.end(), kParentesis[k + 3]);
        if (abiertos != cerrados) return cerrados > abiertos ? -1 : -2;
    }
    // Positions of 1 or less start at the first character.
    const std::size_t desde = inicio > 1 ? static_cast<std::size_t>(inicio - 1) : 0;
    if (desde >= texto.size()) return 0;
    const std::size_t i = texto.find_first_of(kParentesis, desde);
    if (i == std::string::npos) return 0;
    const std::size_t j = texto.find_first_of(kParentesis, i + 1);
    if (j == std::string::npos) return 0;
    const auto a = static_cast<unsigned char>(texto[i]);
    const auto b = static_cast<unsigned char>(texto[j]);
    if (a == b) return kParentesis.find(texto[i]) < 3 ? 1 : 2;
    // With character codes 40 and 41, "(2)" gives 4, while ")(" has equal counts and gives 3.
    return b < a ? 3 : 4;
}

}  // namespace celdana
