/*
 * Scans the text once from front to back; a lone CR or LF stays inside its line.
 */
#include "core/text_lines.h"

namespace celdana {

std::vector<std::string> LineasDelTexto(const std::string& texto) {
    std::vector<std::string> lineas;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        std::size_t fin = texto.find("\r\n", inicio);
        // The last line may lack a break; fin + 2 then passes the size and ends the loop.
        if (fin == std::string::npos) fin = texto.size();
        lineas.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 2;
    }
    return lineas;
}

}  // namespace celdana
