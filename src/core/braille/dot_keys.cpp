/*
 * Translates between physical keys, chord letters and the key names used in settings and messages.
 * The array teclas and kTeclasDeAcorde run in parallel, so a position found in one indexes the
 * other. The name functions keep no state.
 */
#include "core/braille/dot_keys.h"

#include <algorithm>

#include "core/braille/keyboard_cells.h"

namespace celdana::braille {
namespace {

constexpr std::string_view kNombreEspacio = "Espacio";

char Mayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// The first match wins: a key assigned to two positions gives only the earlier one's letter.
char TeclasDePuntos::LetraDeAcorde(char tecla) const {
    const auto it = std::find(teclas.begin(), teclas.end(), tecla);
    return it == teclas.end() ? '\0' : kTeclasDeAcorde[static_cast<std::size_t>(it - teclas.begin())];
}

char TeclasDePuntos::TeclaDeLetra(char letra) const {
    const std::size_t i = kTeclasDeAcorde.find(letra);
    return i == std::string_view::npos ? '\0' : teclas[i];
}

bool EsTeclaDePunto(char tecla) {
    return tecla == ' ' || (tecla >= 'A' && tecla <= 'Z') || (tecla >= '0' && tecla <= '9');
}

std::string NombreDeTecla(char tecla) {
    return tecla == ' ' ? std::string(kNombreEspacio) : std::string(1, tecla);
}

// Only blanks are trimmed, so a tab around the name makes it fail.
std::optional<char> TeclaDeNombre(std::string_view nombre) {
    while (!nombre.empty() && nombre.front() == ' ') nombre.remove_prefix(1);
    while (!nombre.empty() && nombre.back() == ' ') nombre.remove_suffix(1);
    if (nombre.size() == 1) {
        const char tecla = Mayuscula(nombre.front());
        if (tecla != ' ' && EsTeclaDePunto(tecla)) return tecla;
        return std::nullopt;
    }
    // Equal lengths keep the loop's index inside both strings; an empty or all-blank name also
    // ends here.
    if (nombre.size() != kNombreEspacio.size()) return std::nullopt;
    for (std::size_t i = 0; i < nombre.size(); ++i)
        if (Mayuscula(nombre[i]) != Mayuscula(kNombreEspacio[i])) return std::nullopt;
    return ' ';
}

std::string NombreDePunto(std::size_t indice) {
    return indice == 0 ? std::string("tecla blanca") : "punto " + std::to_string(indice);
}

std::string NombresDeTeclas(const TeclasDePuntos& teclas, std::string_view acorde) {
    std::string nombres;
    const auto anadir = [&](char letra) {
        if (!nombres.empty()) nombres += ' ';
        nombres += NombreDeTecla(teclas.TeclaDeLetra(letra));
    };
    // Walking the dot order, not the chord's, fixes the output: "JF" and "FJ" both give "F J" with
    // the default keys.
    for (char letra : kTeclasDeAcorde.substr(1))
        if (acorde.find(letra) != std::string_view::npos) anadir(letra);
    if (acorde.find(' ') != std::string_view::npos) anadir(' ');
    return nombres;
}

}  // namespace celdana::braille
