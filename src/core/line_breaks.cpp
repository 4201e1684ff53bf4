/*
 * Copies text into a new string in one scan, writing CR LF for whichever form of break it meets.
 */
#include "core/line_breaks.h"

namespace celdana {

std::string SaltosCRLF(std::string_view texto) {
    std::string resultado;
    resultado.reserve(texto.size() + texto.size() / 32);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r') {
            resultado += "\r\n";
            // Skips the pair's LF, which would otherwise add a second break.
            if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            resultado += "\r\n";
        } else {
            resultado += c;
        }
    }
    return resultado;
}

}  // namespace celdana
