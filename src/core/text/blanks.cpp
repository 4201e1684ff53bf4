#include "core/text/blanks.h"

#include <algorithm>

namespace celdana {

std::string NormalizarEspacios(int inicio, int interior, int final, const std::string& texto) {
    const std::size_t primero = texto.find_first_not_of(' ');
    if (primero == std::string::npos) return {};  // blanks only (or empty)
    if (texto.find(' ') == std::string::npos) return texto;
    const std::size_t ultimo = texto.find_last_not_of(' ');
    const auto limite = [](int n) { return static_cast<std::size_t>(std::max(n, 0)); };

    // The result is never longer than the text: write into a buffer of that
    // size and cut it to length at the end.
    std::string salida(texto.size(), ' ');
    char* out = salida.data() + std::min(primero, limite(inicio));
    const std::size_t interiorMax = limite(interior);
    std::size_t racha = 0;  // blanks of the current inner run seen so far
    for (std::size_t i = primero; i <= ultimo; ++i) {
        const char c = texto[i];
        if (c != ' ') {
            racha = 0;
            *out++ = c;
        } else if (racha++ < interiorMax) {
            *out++ = ' ';
        }
    }
    out += std::min(texto.size() - 1 - ultimo, limite(final));  // already blanks
    salida.resize(static_cast<std::size_t>(out - salida.data()));
    return salida;
}

}  // namespace celdana
