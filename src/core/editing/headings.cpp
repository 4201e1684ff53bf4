/*
 * Judges single lines by their form and searches outward from the caret for one that passes.
 * EsTitulo trims and unaccents a copy of the line, then tries a bare numeral before the word list.
 * BuscarTitulo cuts the text into CR LF lines, finds the caret's line and hands the lines beyond
 * it to EsTitulo one at a time, in one direction. Nothing is kept between calls, so each search
 * splits the text again.
 */
#include "core/editing/headings.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/text/character_classes.h"

namespace celdana {
namespace {

// Lower case and unaccented, as the line is when compared; the closing blank keeps "partes 2" from
// passing as "parte".
constexpr std::array<std::string_view, 7> PalabrasDeTitulo{"capitulo ", "libro ",    "estancia ", "leccion ",
                                                           "seccion ",  "apendice ", "parte "};

// Signs, blanks and control characters: what is trimmed around a heading.
bool SeRecorta(char c) { return !EsDigito(c) && static_cast<unsigned char>(c) < 'A'; }

bool EsRomana(char c) { return c == 'I' || c == 'V' || c == 'X' || c == 'L'; }

bool Todos(std::string_view s, bool (*prueba)(char)) { return std::all_of(s.begin(), s.end(), prueba); }

char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

bool EsTitulo(std::string_view linea) {
    std::size_t inicio = 0, fin = linea.size();
    while (inicio < fin && SeRecorta(linea[inicio])) ++inicio;
    while (fin > inicio && SeRecorta(linea[fin - 1])) --fin;
    if (inicio == fin) return false;

    std::string s(linea.substr(inicio, fin - inicio));
    for (char& c : s)
        if (const char llano = QuitarAcento(c)) c = llano;

    if (Todos(s, EsRomana) || Todos(s, [](char c) { return EsDigito(c); })) return true;

    std::string minusculas = s;
    std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(), Minuscula);
    for (std::string_view palabra : PalabrasDeTitulo) {
        if (!minusculas.starts_with(palabra)) continue;
        std::size_t resto = s.find(' ') + 1;
        while (resto < s.size() && s[resto] == ' ') ++resto;
        // Taken from s, not from the lowered copy, because EsRomana knows only capitals: "Capitulo
        // IV" passes, "Capitulo iv" does not.
        const std::string_view numero = std::string_view(s).substr(resto);
        return !numero.empty() && Todos(numero, [](char c) { return EsDigito(c) || EsRomana(c); });
    }
    return false;
}

std::optional<DestinoTitulo> BuscarTitulo(const std::string& texto, int caret, bool abajo) {
    // Start offsets of the lines; a final line without CR LF counts too.
    std::vector<std::size_t> inicios{0};
    for (std::size_t i = texto.find("\r\n"); i != std::string::npos; i = texto.find("\r\n", i + 2))
        inicios.push_back(i + 2);
    const auto lineas = static_cast<int>(inicios.size());
    auto linea = [&](int k) {
        const std::size_t desde = inicios[static_cast<std::size_t>(k)];
        const std::size_t hasta =
            k + 1 < lineas ? inicios[static_cast<std::size_t>(k) + 1] - 2 : texto.size();
        return std::string_view(texto).substr(desde, hasta - desde);
    };

    // The caret's line: the last one starting at or before it.
    const auto desde = static_cast<std::size_t>(std::max(caret, 0));
    const int lineaDelCaret =
        static_cast<int>(std::upper_bound(inicios.begin(), inicios.end(), desde) - inicios.begin()) - 1;
    const int paso = abajo ? 1 : -1;
    // The caret's own line is not tested, so repeated moves go on to the next heading.
    for (int k = lineaDelCaret + paso; k >= 0 && k < lineas; k += paso)
        if (EsTitulo(linea(k)))
            return DestinoTitulo{static_cast<int>(inicios[static_cast<std::size_t>(k)]), k};
    return std::nullopt;
}

}  // namespace celdana
