#include "core/braille/file_code.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "core/braille/file_code_passes.h"
#include "core/braille/file_code_tables.h"
#include "core/text/lines.h"

namespace celdana::braille {

using namespace codigo;

namespace {

// ---------------------------------------------------------------------------
// The steps of one line around the two passes: page furniture first, the
// leading blanks and lone words after.
// ---------------------------------------------------------------------------

bool EsLineaDeNumeracion(std::string_view s) {
    for (char c : s) {
        if (!Contiene(kCaracteresDeNumeracion, static_cast<U>(c))) return false;
    }
    return true;
}

bool EsMarcoDePagina(std::string_view s) {
    if (s.size() == kLargoDeLineaDeMarco) {
        for (U b : kBytesDeMarco) {
            if (s.find(static_cast<char>(b)) != std::string_view::npos) return true;
        }
    }
    for (std::string_view d : kDecoraciones) {
        if (s.find(d) != std::string_view::npos) return true;
    }
    return false;
}

// An indentation longer than the paragraph's becomes the paragraph's, and
// the capital sign before the sign of an accented vowel is read at once, so
// that the character pass finds the capital vowel.
std::string SangriaYMayusculasAcentuadas(std::string_view linea) {
    std::size_t inicio = 0;
    while (linea.substr(inicio).starts_with(kSangriaDeMas)) ++inicio;
    std::string s;
    s.reserve(linea.size() - inicio);
    for (std::size_t k = inicio; k < linea.size(); ++k) {
        const U c = static_cast<U>(linea[k]);
        const U n = k + 1 < linea.size() ? static_cast<U>(linea[k + 1]) : 0;
        if (c == kSignoMayuscula && EsSignoDeAcentuada(n)) {
            s += static_cast<char>(MayusculaDeLetra(n));
            ++k;
        } else {
            s += static_cast<char>(c);
        }
    }
    return s;
}

// Leading blanks before a lower-case word go; before anything else they stay.
void QuitarBlancosAntesDeMinuscula(std::string& r) {
    if (r.empty() || r[0] != ' ') return;
    const std::size_t primero = r.find_first_not_of(' ');
    if (primero != std::string::npos &&
        (EsMinuscula(static_cast<U>(r[primero])) || EsAcentuadaMinuscula(static_cast<U>(r[primero])))) {
        r.erase(0, primero);
    }
}

// A line indented as a paragraph that holds only one word, or only signs.
bool EsPalabraSuelta(std::string_view s) {
    if (s.size() <= kSangria.size() || !s.starts_with(kSangria)) return false;
    const std::string_view resto = s.substr(kSangria.size());
    const U tercero = static_cast<U>(resto.front());
    if (tercero > 0x7F) {
        bool texto = false;
        for (std::size_t k = 0; k < resto.size() && !texto; ++k) {
            const U c = static_cast<U>(resto[k]);
            texto = EsMinuscula(c) || EsAcentuadaMinuscula(c) || EsDigitoAscii(c);
        }
        if (!texto) return true;
    }
    if (EsMayusculaAscii(tercero)) {
        std::size_t k = 0;
        while (k < resto.size()) {
            const U c = static_cast<U>(resto[k]);
            if (!(EsMayusculaDePalabra(c) || c == '-' || EsDigitoAscii(c) || EsMinuscula(c) ||
                  EsAcentuadaMinuscula(c)))
                break;
            ++k;
        }
        while (k < resto.size() && resto[k] == ' ') ++k;
        if (k == resto.size()) return true;
    }
    return false;
}

}  // namespace

std::string LineaBrailleAANSI(std::string_view linea, OrigenBraille origen) {
    if (linea.empty()) return {};
    const bool propio = origen == OrigenBraille::ArchivoPropio;
    if (propio && (EsMarcoDePagina(linea) || EsLineaDeNumeracion(linea))) return {};
    std::optional<std::string> caracteres = PasadaDeCaracteres(SangriaYMayusculasAcentuadas(linea), origen);
    if (!caracteres) return {};
    std::string r = PasadaDeNumeros(std::move(*caracteres));
    QuitarBlancosAntesDeMinuscula(r);
    if (propio && EsPalabraSuelta(r)) return {};
    return r;
}

namespace {

// The text's lines as the document has them (CR LF between lines; a break
// at the very end opens no further line).
template <typename Accion>
void PorLineas(const std::string& texto, Accion accion) {
    int k = 0;
    const int largo = static_cast<int>(texto.size());
    while (k < largo) {
        const int fin = FinDeLinea(texto, k);
        accion(
            std::string_view(texto).substr(static_cast<std::size_t>(k), static_cast<std::size_t>(fin - k)));
        k = fin + 2;
    }
}

// A translated line of the end matter: from the third character (where an
// indented line's text starts), "Fin " and then "del volumen" or "de la
// obra" (later on the line too), or "Índice" and nothing but blanks.
bool EsFinDeObra(std::string_view t) {
    if (t.size() < kSangria.size()) return false;
    const std::string_view texto = t.substr(kSangria.size());
    if (texto.starts_with(kFin)) {
        const std::string_view tras = texto.substr(kFin.size());
        return tras.starts_with(kDelVolumen) || tras.find(kDeLaObra) != std::string_view::npos;
    }
    if (texto.starts_with(kIndice)) {
        return texto.find_first_not_of(' ', kIndice.size()) == std::string_view::npos;
    }
    return false;
}

// Three blanks become a line break and a two-blank indentation; blanks before
// a line break go. Both repeat until nothing is left to change, which here is
// one pass over the runs of blanks: a run of n >= 3 gives n - 2 line breaks
// and two blanks, and whatever blanks stand right before a CR LF go.
void Acabar(std::string& texto) {
    std::string a;
    a.reserve(texto.size() + texto.size() / 32);
    for (std::size_t k = 0; k < texto.size();) {
        if (texto[k] != ' ') {
            a += texto[k++];
            continue;
        }
        std::size_t fin = k;
        while (fin < texto.size() && texto[fin] == ' ') ++fin;
        const std::size_t n = fin - k;
        const bool antesDeSalto = fin + 1 < texto.size() && texto[fin] == '\r' && texto[fin + 1] == '\n';
        if (n >= 3) {
            for (std::size_t i = 0; i < n - 2; ++i) a += "\r\n";
            if (!antesDeSalto) a += "  ";
        } else if (!antesDeSalto) {
            a.append(n, ' ');
        }
        k = fin;
    }
    texto.swap(a);
}

}  // namespace

std::string BrailleAANSI(const std::string& texto) {
    std::string resultado;
    resultado.reserve(texto.size() + texto.size() / 16);
    int vacias = 0;
    bool union_ = false;
    bool bibliografia = false;
    int fin = 0;
    std::string linea;
    PorLineas(texto, [&](std::string_view original) {
        if (fin >= 2) return;
        linea.assign(original);
        if (linea.empty()) {
            ++vacias;
        } else {
            linea += " \r\n";
        }
        if (union_) {
            linea.erase(0, std::min(linea.find_first_not_of(' '), linea.size()));
            union_ = false;
        }
        for (std::string_view marca : kMarcasDeBibliografia) {
            if (linea.find(marca) != std::string::npos) bibliografia = true;
        }
        // The line's end: a hyphen joins the word with the next line, a point
        // (or a hyphen after a point) ends it, anything else runs on with one
        // blank.
        std::size_t e = linea.size();
        while (e > 0 && (linea[e - 1] == ' ' || static_cast<U>(linea[e - 1]) <= 13)) --e;
        if (e > 0) {
            --e;
            const char antes = e > 0 ? linea[e - 1] : 0;
            if (linea[e] == '-' && antes != '.') {
                linea.resize(e);
                union_ = true;
            } else if (linea[e] == '-') {
                const std::size_t salto =
                    linea.size() >= 2 && linea.ends_with("\r\n") ? linea.size() - 2 : linea.size();
                if (salto > e + 1) linea.erase(e + 1, salto - (e + 1));
            } else if (linea[e] == '.') {
                if (e + 1 < linea.size()) linea.erase(e + 1, 1);
            } else {
                linea.resize(std::min(linea.size(), e + 2));
            }
        }
        if (bibliografia) {
            for (char& c : linea) {
                if (c == '[')
                    c = '(';
                else if (c == ']')
                    c = ')';
            }
        }
        const std::string traducida = LineaBrailleAANSI(linea);
        if (EsFinDeObra(traducida)) ++fin;
        if (fin < 2) {
            if (traducida.starts_with(kSangria) && vacias >= 1) {
                resultado += "\r\n";
                vacias = 0;
            }
            resultado += traducida;
        }
    });
    Acabar(resultado);
    return resultado;
}

}  // namespace celdana::braille
