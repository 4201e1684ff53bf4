// Any bytes as a document: tidying and the paragraph list never read outside
// the text, the paragraph starts are inside it and ascending, and the word
// steps end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/moving_text/moving_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string linea = celdana::OrdenarTexto(std::string(reinterpret_cast<const char*>(data), size));
    if (linea.size() > size) std::abort();
    const auto parrafos = celdana::MarcarParrafos(linea);
    int anterior = 0;
    for (const int p : parrafos) {
        if (p <= anterior || p > static_cast<int>(linea.size())) std::abort();
        anterior = p;
    }
    celdana::RecorridoDePalabras recorrido;
    for (int pasos = 0; pasos <= static_cast<int>(linea.size()) + 1; ++pasos) {
        const int p = recorrido.Posicion(pasos, linea);
        if (celdana::PasoDePalabra(pasos, p, linea).empty()) return 0;
    }
    std::abort();  // more steps than characters: the text would never end
}
