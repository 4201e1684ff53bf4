/*
 * Passes a text through NormalizarEspacios line by line and rebuilds it with the same CR LF
 * breaks, noting whether any line came out different.
 */
#include "core/editing/space_filter.h"

#include "core/text/blanks.h"

namespace celdana {

ResultadoFiltro FiltrarEspacios(const std::string& texto) {
    ResultadoFiltro r;
    r.texto.reserve(texto.size());
    std::size_t desde = 0;
    while (desde <= texto.size()) {
        std::size_t salto = texto.find("\r\n", desde);
        const bool ultima = salto == std::string::npos;
        // The last line runs to the end of the text and gets no break; after a closing CR LF it is
        // empty.
        if (ultima) salto = texto.size();
        const std::string linea = texto.substr(desde, salto - desde);
        // Only lines with a blank can change; the rest are copied as they are.
        if (linea.find(' ') == std::string::npos) {
            r.texto += linea;
        } else {
            const std::string limpia = NormalizarEspacios(2, 1, 0, linea);
            r.cambiado = r.cambiado || limpia != linea;
            r.texto += limpia;
        }
        if (ultima) break;
        r.texto += "\r\n";
        desde = salto + 2;
    }
    return r;
}

}  // namespace celdana
