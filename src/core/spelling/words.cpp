#include "core/spelling/words.h"

#include <algorithm>
#include <functional>

#include "core/text/character_classes.h"

namespace celdana::ortografia {
namespace {

constexpr char kApostrofo = '\'';
constexpr char kApostrofoTipografico = '\x92';  // ’
constexpr char kOrdinalMasculino = '\xBA';      // º
constexpr char kOrdinalFemenino = '\xAA';       // ª

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0'; }
bool UneANumero(char c) { return EsDigito(c) || c == kOrdinalMasculino || c == kOrdinalFemenino; }
bool EsApostrofo(char c) { return c == kApostrofo || c == kApostrofoTipografico; }

// A blank-separated token that is a web or e-mail address.
bool EsDireccion(std::string_view token) {
    return token.find('@') != std::string_view::npos || token.find("://") != std::string_view::npos ||
           (token.size() > 4 && (token.substr(0, 4) == "www." || token.substr(0, 4) == "WWW."));
}

// Calls f for each word of one token text[a, b) (no blanks inside) that
// starts at or after `desde`; false when f asked to stop.
template <typename F>
bool PalabrasDelToken(std::string_view texto, int a, int b, int desde, F&& f) {
    if (EsDireccion(texto.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a)))) return true;
    int i = a;
    while (i < b) {
        if (!EsLetra(texto[static_cast<std::size_t>(i)])) {
            ++i;
            continue;
        }
        int j = i;
        // Letters, and an apostrophe with a letter on each side.
        while (j < b && (EsLetra(texto[static_cast<std::size_t>(j)]) ||
                         (EsApostrofo(texto[static_cast<std::size_t>(j)]) && j + 1 < b &&
                          EsLetra(texto[static_cast<std::size_t>(j + 1)]))))
            ++j;
        const bool numero = (i > a && UneANumero(texto[static_cast<std::size_t>(i - 1)])) ||
                            (j < b && UneANumero(texto[static_cast<std::size_t>(j)]));
        if (!numero && i >= desde && !f(Palabra{i, j - i})) return false;
        i = j;
    }
    return true;
}

}  // namespace

bool EsLetra(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
    if (u >= 0xC0) return u != 0xD7 && u != 0xF7;
    // Š Œ Ž š œ ž Ÿ
    return u == 0x8A || u == 0x8C || u == 0x8E || u == 0x9A || u == 0x9C || u == 0x9E || u == 0x9F;
}

bool TerminaPalabra(char c) { return !EsLetra(c) && !UneANumero(c) && !EsApostrofo(c); }

bool RecorrerPalabras(std::string_view texto, int desde, int hasta,
                      const std::function<bool(const Palabra&)>& f) {
    const int n = static_cast<int>(texto.size());
    if (hasta < 0 || hasta > n) hasta = n;
    desde = std::clamp(desde, 0, n);
    auto antesDelLimite = [&](const Palabra& p) { return p.inicio < hasta ? f(p) : true; };
    // Tokens are read whole, from the start of the one `desde` falls in, so
    // that an address or a number is told by all of it.
    int i = desde;
    while (i > 0 && !EsBlanco(texto[static_cast<std::size_t>(i - 1)])) --i;
    while (i < hasta) {
        if (EsBlanco(texto[static_cast<std::size_t>(i)])) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && !EsBlanco(texto[static_cast<std::size_t>(j)])) ++j;
        if (!PalabrasDelToken(texto, i, j, desde, antesDelLimite)) return false;
        i = j;
    }
    return true;
}

std::vector<Palabra> PalabrasARevisar(std::string_view texto, int desde, int hasta) {
    std::vector<Palabra> salida;
    RecorrerPalabras(texto, desde, hasta, [&](const Palabra& p) {
        salida.push_back(p);
        return true;
    });
    return salida;
}

std::optional<Palabra> PalabraTerminadaEn(std::string_view texto, int fin) {
    const int n = static_cast<int>(texto.size());
    if (fin <= 0 || fin > n || !EsLetra(texto[static_cast<std::size_t>(fin - 1)])) return std::nullopt;
    // The token the word belongs to, as far as `fin`.
    int inicio = fin;
    while (inicio > 0 && !EsBlanco(texto[static_cast<std::size_t>(inicio - 1)])) --inicio;
    std::optional<Palabra> ultima;
    PalabrasDelToken(texto, inicio, fin, inicio, [&](const Palabra& p) {
        ultima = p;
        return true;
    });
    if (!ultima || ultima->Fin() != fin) return std::nullopt;
    return ultima;
}

std::string FraseDe(std::string_view texto, const Palabra& palabra) {
    auto finDeFrase = [](char c) { return c == '.' || c == '!' || c == '?' || c == '\r' || c == '\n'; };
    const int n = static_cast<int>(texto.size());
    int a = std::clamp(palabra.inicio, 0, n);
    while (a > 0 && !finDeFrase(texto[static_cast<std::size_t>(a - 1)])) --a;
    int b = std::clamp(palabra.Fin(), 0, n);
    while (b < n && !finDeFrase(texto[static_cast<std::size_t>(b)])) ++b;
    while (b < n && finDeFrase(texto[static_cast<std::size_t>(b)]) &&
           texto[static_cast<std::size_t>(b)] != '\r' && texto[static_cast<std::size_t>(b)] != '\n')
        ++b;
    while (a < b && EsBlanco(texto[static_cast<std::size_t>(a)])) ++a;
    while (b > a && EsBlanco(texto[static_cast<std::size_t>(b - 1)])) --b;
    return std::string(texto.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a)));
}

}  // namespace celdana::ortografia
