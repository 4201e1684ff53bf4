#include "core/moving_text/moving_text.h"

#include <algorithm>
#include <string_view>

#include "core/text/cp1252_literal.h"
#include "core/text/words_and_numbers.h"

namespace celdana {

const std::string TextoDemostracion =
    "  Texto demostración\r\n"
    "\r\n"
    "  Esta es la primera frase. La segunda, completa el primer párrafo.\r\n"
    "\r\n"
    "  Esta es la tercera frase. La cuarta, completa el segundo párrafo.\r\n"
    "\r\n"
    "  Esta es la quinta frase. La sexta, completa el tercer párrafo."_cp1252;

namespace {

bool EsFinDeFrase(char c) { return c == '.' || c == '!' || c == '?'; }

bool EsMayuscula(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 193 && u <= 218);
}

bool SaltoDeLineaEn(const std::string& t, std::size_t i) {
    return i + 1 < t.size() && t[i] == '\r' && t[i + 1] == '\n';
}

// Blanks right before a line break go, however many there are.
std::string SinBlancosAntesDeSalto(const std::string& t) {
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (SaltoDeLineaEn(t, i))
            while (!out.empty() && out.back() == ' ') out.pop_back();
        out += t[i];
    }
    return out;
}

// Two line breaks in a row become "|"; three leave "|" and a break. The "|"
// can never be part of a later pair, so one pass from the left gives what
// replacing the first pair again and again gives.
std::string ParrafosConBarra(const std::string& t) {
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        if (SaltoDeLineaEn(t, i) && SaltoDeLineaEn(t, i + 2)) {
            out += '|';
            i += 4;
        } else {
            out += t[i++];
        }
    }
    return out;
}

// A sentence end at the end of a line keeps a marker in place of the break.
std::string MarcasDeFinDeFrase(const std::string& t) {
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        out += t[i];
        if (EsFinDeFrase(t[i]) && SaltoDeLineaEn(t, i + 1)) {
            out += kMarcaFinDeFrase;
            i += 2;
        }
    }
    return out;
}

// Remaining line breaks become blanks, runs of blanks one blank, and a blank
// right after a marker goes: one pass, since a blank is kept only when the
// character kept before it is neither a blank nor a marker.
std::string BlancosSimples(const std::string& t) {
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (SaltoDeLineaEn(t, i)) {
            c = ' ';
            ++i;
        }
        if (c == ' ' && !out.empty() && (out.back() == ' ' || out.back() == kMarcaFinDeFrase)) continue;
        out += c;
    }
    return out;
}

}  // namespace

std::string OrdenarTexto(const std::string& texto) {
    std::string t = BlancosSimples(MarcasDeFinDeFrase(ParrafosConBarra(SinBlancosAntesDeSalto(texto))));
    while (!t.empty() && static_cast<unsigned char>(t.back()) >= 1 &&
           static_cast<unsigned char>(t.back()) <= 31)
        t.pop_back();
    const std::size_t inicio = t.find_first_not_of(' ');
    return inicio == std::string::npos ? std::string() : t.substr(inicio);
}

std::vector<int> MarcarParrafos(std::string& texto) {
    std::vector<int> inicios;
    const std::size_t n = texto.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Characters past the end of the text are missing, never read.
        const bool ultimo = i + 1 == n;
        const bool marcaYMayuscula =
            i + 2 < n && texto[i + 1] == kMarcaFinDeFrase && EsMayuscula(texto[i + 2]);
        if (i == 0) {
            inicios.push_back(1);
        } else if (EsFinDeFrase(texto[i]) && (marcaYMayuscula || ultimo)) {
            inicios.push_back(static_cast<int>(i + 1));
            if (!ultimo) texto[i + 1] = '|';
        }
    }
    return inicios;
}

namespace {

// The first word start after the position, or 0 when there is none.
int SiguienteInicioDePalabra(int posicion, const std::string& texto) {
    const int longitud = static_cast<int>(texto.size());
    for (int w = std::max(posicion, 0) + 1; w <= longitud; ++w)
        if (EsInicioDePalabra(w, texto)) return w;
    return 0;
}

// The first word start of the text, or 0 when it holds no word letter.
int PrimerInicioDePalabra(const std::string& texto) { return SiguienteInicioDePalabra(0, texto); }

// One word step: the word that starts at the position with the blanks and
// signs after it, up to the next word start (the last character of the text
// is never taken). Empty when no word starts at the position.
std::string AvanceDePalabra(int posicion, const std::string& texto) {
    std::string avance = PalabraEn(posicion, texto);
    if (avance.empty()) return avance;
    const int longitud = static_cast<int>(texto.size());
    for (int q = posicion + static_cast<int>(avance.size()); q < longitud && !EsInicioDePalabra(q, texto);
         ++q)
        avance += texto[static_cast<std::size_t>(q - 1)];
    return avance;
}

}  // namespace

int RecorridoDePalabras::Posicion(int palabras, const std::string& texto) {
    if (palabras == palabras_) return posicion_;
    // From the start of the word n, the word n + 1 is the next word start.
    if (palabras_ >= 1 && palabras == palabras_ + 1)
        posicion_ = posicion_ == 0 ? 0 : SiguienteInicioDePalabra(posicion_, texto);
    else
        posicion_ = SaltarPalabras(palabras, 1, texto);
    palabras_ = palabras;
    return posicion_;
}

std::string PasoDePalabra(int pasos, int posicion, const std::string& texto) {
    if (pasos == 0 && !EsInicioDePalabra(posicion, texto)) {
        posicion = PrimerInicioDePalabra(texto);
        if (posicion == 0) return {};
    }
    return AvanceDePalabra(posicion, texto);
}

std::vector<std::string> ConstruirLineasBraille(const std::string& texto, int caracteres) {
    std::vector<std::string> lineas;
    const std::size_t n = std::max(caracteres, 1);
    const std::string_view t = texto;
    // The rest of the text ends before a final blank.
    const std::size_t final = !t.empty() && t.back() == ' ' ? t.size() - 1 : t.size();
    // Zero-based: a line starts at b (the text's start, after a blank, or
    // inside a word too long for one line). Each line looks at no more than
    // its own characters, so a text of long words costs what a text of short
    // ones does.
    std::size_t b = 0;
    while (b < t.size()) {
        // The last blank among b + 1 .. min(b + n, L - 2): the last character
        // is never a break, so the last word always has a line of its own.
        const std::size_t fin = std::min(b + n, t.size() >= 2 ? t.size() - 2 : 0);
        if (fin >= b + 1) {
            const std::size_t e = t.substr(b + 1, fin - b).rfind(' ');
            if (e != std::string_view::npos) {
                lineas.emplace_back(t.substr(b, e + 1));
                b += e + 2;
                continue;
            }
        }
        if (final - b <= n) {
            lineas.emplace_back(t.substr(b, final - b));
            break;
        }
        // No blank within reach and more than a line left: a word longer
        // than the line (a web address) is cut at the line's length, so it
        // does not carry the rest of the text with it.
        lineas.emplace_back(t.substr(b, n));
        b += n;
    }
    return lineas;
}

ConfiguracionLineaBraille ConfiguracionDeLineaBraille(int indice) {
    indice = std::clamp(indice, 0, 14);
    return {indice > 9 ? 80 : indice > 4 ? 40 : 20, 1900 - 350 * (indice % 5)};
}

int PalabrasDeLinea(const std::string& linea) {
    return static_cast<int>(std::count(linea.begin(), linea.end(), ' ')) + 1;
}

}  // namespace celdana
