#include "core/editing/caret_moves.h"

#include <algorithm>

#include "core/text/lines.h"

namespace celdana {
namespace {

// LF, VT, FF or CR: what the line scans step over.
bool EsSalto(unsigned char c) { return c >= 10 && c <= 13; }

// Where the word moves stop: a line feed before a printable character, a
// carriage return, or a blank before a printable character.
bool EsParadaDePalabra(const std::string& texto, long long i) {
    const unsigned char c = CodigoEn(texto, i);
    const unsigned char siguiente = CodigoEn(texto, i + 1);
    return (c == '\n' && siguiente > 13) || c == '\r' || (c == ' ' && siguiente > 32);
}

}  // namespace

unsigned char CodigoEn(const std::string& texto, long long i) {
    return i >= 0 && i < static_cast<long long>(texto.size())
               ? static_cast<unsigned char>(texto[static_cast<std::size_t>(i)])
               : 0;
}

int InicioLineaSiguiente(const std::string& texto, int caret) {
    if (caret >= static_cast<int>(texto.size())) return static_cast<int>(texto.size());
    std::size_t i = texto.find('\r', static_cast<std::size_t>(std::max(caret, 0)));
    if (i == std::string::npos) i = texto.size() - 1;
    while (i + 1 < texto.size() && EsSalto(CodigoEn(texto, static_cast<long long>(i + 1)))) ++i;
    return static_cast<int>(i) + 1;
}

int InicioLineaAnterior(const std::string& texto, int caret) {
    int q = TrasRetornoAnterior(texto, caret);             // start of the caret's line
    while (q > 0 && EsSalto(CodigoEn(texto, q - 1))) --q;  // back over the breaks before it
    return TrasRetornoAnterior(texto, q);
}

int TrasPalabraSiguiente(const std::string& texto, int caret) {
    const auto largo = static_cast<long long>(texto.size());
    long long i = caret;
    while (i < largo && !EsParadaDePalabra(texto, i)) ++i;
    return static_cast<int>(i < largo ? i + 1 : largo);
}

int TrasPalabraAnterior(const std::string& texto, int caret) {
    long long i = static_cast<long long>(caret) - 2;
    while (i >= 0 && !EsParadaDePalabra(texto, i)) --i;
    return static_cast<int>(i + 1);
}

int CaracterALaDerecha(const std::string& texto, int caret) {
    const int paso = CodigoEn(texto, caret) == '\r' ? 2 : 1;
    return std::min(caret + paso, static_cast<int>(texto.size()));
}

int CaracterALaIzquierda(const std::string& texto, int caret) {
    if (CodigoEn(texto, caret - 1) == '\n') return std::max(caret - 2, 0);
    return caret > 0 ? caret - 1 : caret;
}

}  // namespace celdana
