// Tidying the blanks of every line of a document.
#pragma once

#include <string>

namespace celdana {

struct ResultadoFiltro {
    std::string texto;
    bool cambiado = false;  // some line changed
};

// Each of the text's own CR LF lines keeps at most two leading blanks, has
// every inner run of blanks cut to one and loses its trailing blanks
// (NormalizarEspacios with 2, 1 and 0). One pass over the text.
ResultadoFiltro FiltrarEspacios(const std::string& texto);

}  // namespace celdana
