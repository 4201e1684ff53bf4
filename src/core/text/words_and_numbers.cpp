#include "core/text/words_and_numbers.h"

#include <algorithm>

#include "core/text/character_classes.h"

namespace celdana {
namespace {

// Positions are widened internally so that stepping one past a position
// given as INT_MAX or INT_MIN cannot overflow.
using Pos = long long;

// The byte at a 1-based position, or 0 outside the text; 0 is neither a word
// letter, a digit nor a comma, so outside positions count as separators.
unsigned char CaracterEn(const std::string& texto, Pos p) {
    return (p >= 1 && p <= static_cast<Pos>(texto.size())) ? static_cast<unsigned char>(texto[p - 1]) : 0;
}

bool Letra(unsigned char c) { return kLetrasDePalabra[c]; }
bool Digito(unsigned char c) { return EsDigito(static_cast<char>(c)); }

bool InicioDePalabra(const std::string& t, Pos p) {
    return Letra(CaracterEn(t, p)) && !Letra(CaracterEn(t, p - 1));
}

bool FinDePalabra(const std::string& t, Pos p) {
    return Letra(CaracterEn(t, p)) && !Letra(CaracterEn(t, p + 1));
}

bool InicioDeNumero(const std::string& t, Pos p) {
    const unsigned char anterior = CaracterEn(t, p - 1);
    return Digito(CaracterEn(t, p)) && !Digito(anterior) && anterior != ',';
}

bool FinDeNumero(const std::string& t, Pos p) {
    if (!Digito(CaracterEn(t, p)) || Digito(CaracterEn(t, p + 1))) return false;
    if (CaracterEn(t, p + 1) != ',') return true;
    return !Digito(CaracterEn(t, p + 2));
}

// The stepping shared by words and numbers. `esInicio` tells a start;
// `buscarInicio` tells whether a forward step must first move on to the next
// start because the position stands outside a run.
template <typename EsInicio>
int Saltar(int n, int posicion, const std::string& texto, EsInicio esInicio, bool buscarInicio) {
    const Pos pos = posicion;
    const Pos L = static_cast<Pos>(texto.size());
    Pos w = 0;
    if (n >= 0) {
        w = pos + 1;
        if (buscarInicio) {
            // Positions before the text are never starts: skip them in one go.
            w = std::max(w, std::min<Pos>(1, L));
            while (!esInicio(texto, w) && w < L) ++w;
        }
    } else {
        w = pos - 1;
        if (!esInicio(texto, pos)) {
            // Positions after the text are never starts: skip them in one go.
            if (w > std::max<Pos>(L, 1)) w = std::max<Pos>(L, 1);
            while (!esInicio(texto, w) && w > 1) --w;
        }
    }
    int k = 0;
    while (w >= 1 && w <= L && k != n) {
        if (n > 0) {
            ++w;
            if (esInicio(texto, w)) ++k;
        } else {
            --w;
            if (esInicio(texto, w)) --k;
        }
    }
    if (w == pos + 1) w = pos;
    return k == n ? static_cast<int>(w) : 0;
}

}  // namespace

bool EsInicioDePalabra(int posicion, const std::string& texto) { return InicioDePalabra(texto, posicion); }

bool EsFinDePalabra(int posicion, const std::string& texto) { return FinDePalabra(texto, posicion); }

std::string PalabraEn(int posicion, const std::string& texto) {
    if (!InicioDePalabra(texto, posicion)) return {};
    Pos fin = posicion;
    while (!FinDePalabra(texto, fin)) ++fin;  // a word start always has an end
    return texto.substr(static_cast<std::size_t>(posicion - 1), static_cast<std::size_t>(fin - posicion + 1));
}

int SaltarPalabras(int n, int posicion, const std::string& texto) {
    // The forward pre-step compares with "A" (65), not with the letter set, so
    // "[" or "_" after the position counts like a letter here.
    const bool buscarInicio = CaracterEn(texto, Pos{posicion} + 1) < 'A' && !FinDePalabra(texto, posicion);
    return Saltar(n, posicion, texto, InicioDePalabra, buscarInicio);
}

bool EsInicioDeNumero(int posicion, const std::string& texto) { return InicioDeNumero(texto, posicion); }

bool EsFinDeNumero(int posicion, const std::string& texto) { return FinDeNumero(texto, posicion); }

std::string NumeroEn(int posicion, const std::string& texto) {
    if (!InicioDeNumero(texto, posicion)) return {};
    Pos fin = posicion;
    while (!FinDeNumero(texto, fin)) ++fin;  // a number start always has an end
    return texto.substr(static_cast<std::size_t>(posicion - 1), static_cast<std::size_t>(fin - posicion + 1));
}

int SaltarNumeros(int n, int posicion, const std::string& texto) {
    if (Pos{posicion} + 1 > static_cast<Pos>(texto.size())) return 0;
    const bool buscarInicio = !Digito(CaracterEn(texto, Pos{posicion} + 1)) && !FinDeNumero(texto, posicion);
    return Saltar(n, posicion, texto, InicioDeNumero, buscarInicio);
}

}  // namespace celdana
