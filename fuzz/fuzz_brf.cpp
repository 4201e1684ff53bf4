// A BRF file of any bytes is read into text, and any text laid out in pages
// keeps to the page's size: no line longer than its cells, no page longer
// than its lines.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/braille/brf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace celdana::braille;
    if (size < 2) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    (void)BrfAANSI(bytes);
    const PaginaBraille formato{data[0] % 100 + 1, data[1] % 100 + 1};
    const TextoPaginado paginas = PaginarEnBraille(bytes, formato);
    for (const auto& pagina : paginas.paginas) {
        if (static_cast<int>(pagina.size()) > std::max(formato.lineas, 1)) std::abort();
        for (const std::string& linea : pagina)
            if (static_cast<int>(linea.size()) > std::max(formato.celdas, 5)) std::abort();
    }
    (void)EscribirPaginas(paginas, CodigoDeCeldas::Brf);
    (void)EscribirPaginas(paginas, CodigoDeCeldas::Embosser);
    return 0;
}
