/*
 * Finds lines by searching the text for CR LF at each call, with no index kept between calls.
 * Counting lines and placing a caret share one scan; the other functions search directly from a
 * position or walk the text from its start.
 */
#include "core/text/lines.h"

#include <algorithm>

namespace celdana {
namespace {

// CR LF pairs in [0, fin), and where the line after the last of them starts.
struct Saltos {
    int cuenta = 0;
    std::size_t inicioUltimaLinea = 0;
};

Saltos ContarSaltos(const std::string& texto, std::size_t fin) {
    Saltos s;
    // A pair counts only when both its characters lie before fin, so a caret between CR and LF is
    // still on the line that the pair ends.
    for (std::size_t i = texto.find("\r\n"); i != std::string::npos && i + 2 <= fin;
         i = texto.find("\r\n", i + 2)) {
        ++s.cuenta;
        s.inicioUltimaLinea = i + 2;
    }
    return s;
}

}  // namespace

int InicioDeLinea(const std::string& texto, int pos) {
    if (pos < 2) return 0;
    // A pair starting at pos - 2 ends exactly at pos, so the search begins there: in "ab\r\ncd",
    // position 4 gives 4, while position 3 gives 0.
    const std::size_t salto = texto.rfind("\r\n", static_cast<std::size_t>(pos - 2));
    return salto == std::string::npos ? 0 : static_cast<int>(salto) + 2;
}

int FinDeLinea(const std::string& texto, int pos) {
    const std::size_t salto = texto.find("\r\n", static_cast<std::size_t>(std::max(pos, 0)));
    return salto == std::string::npos ? static_cast<int>(texto.size()) : static_cast<int>(salto);
}

int TrasRetornoAnterior(const std::string& texto, int pos) {
    if (pos <= 0) return 0;
    const std::size_t cr = texto.rfind('\r', static_cast<std::size_t>(pos - 1));
    if (cr == std::string::npos) return 0;
    const std::size_t tras = cr + 1;
    return static_cast<int>(tras < texto.size() && texto[tras] == '\n' ? tras + 1 : tras);
}

int NumeroDeLineas(const std::string& texto) { return ContarSaltos(texto, texto.size()).cuenta + 1; }

int LineaDeCaret(const std::string& texto, int caret) {
    if (caret <= 0) return 0;
    const std::size_t fin = std::min(static_cast<std::size_t>(caret), texto.size());
    const Saltos s = ContarSaltos(texto, fin);
    // In "ab\r\ncd", caret 4 equals the last line start and gives 1; caret 5 gives 2.
    return static_cast<std::size_t>(caret) == s.inicioUltimaLinea ? s.cuenta : s.cuenta + 1;
}

std::vector<std::string> LineasDelTexto(const std::string& texto) {
    std::vector<std::string> lineas;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        std::size_t fin = texto.find("\r\n", inicio);
        if (fin == std::string::npos) fin = texto.size();
        lineas.push_back(texto.substr(inicio, fin - inicio));
        // Without a further break this lands past the end of the text and stops the loop.
        inicio = fin + 2;
    }
    return lineas;
}

}  // namespace celdana
