/*
 * Rewrites the line breaks of a text in a single pass, either making them all CR LF or putting
 * breaks in place of blanks.
 */
#include "core/text/line_breaks.h"

namespace celdana {

std::string SaltosCRLF(std::string_view texto) {
    std::string resultado;
    resultado.reserve(texto.size() + texto.size() / 32);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r') {
            resultado += "\r\n";
            // Skips the LF of a pair, which would otherwise give a second break.
            if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            resultado += "\r\n";
        } else {
            resultado += c;
        }
    }
    return resultado;
}

std::string ListadoEnLineas(std::string_view listado, int porLinea) {
    std::string resultado;
    resultado.reserve(listado.size() + listado.size() / 16);
    int items = 1;
    for (char c : listado) {
        // The counter moves only at blanks: with porLinea 2, "a b c d" breaks after "b". Zero or
        // less leaves the listing unchanged and avoids a division by zero.
        if (c == ' ' && porLinea > 0 && items++ % porLinea == 0) {
            resultado += "\r\n";
        } else {
            resultado += c;
        }
    }
    return resultado;
}

}  // namespace celdana
