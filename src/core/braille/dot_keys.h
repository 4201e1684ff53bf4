// Which key of the ordinary keyboard stands for each chord key: the blank
// key and dots 1 to 6. The chords themselves stay written in the chord
// letters " FDSJKL" (kTeclasDeAcorde); a physical key is turned into its
// chord letter as it arrives, so every rule of the cells works unchanged.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace celdana::braille {

// A key is named by the character of its key code: 'A'..'Z', '0'..'9', or
// ' ' for the space bar.
struct TeclasDePuntos {
    // Index 0 the blank key, 1..6 the dots; the same order as kTeclasDeAcorde.
    std::array<char, 7> teclas{' ', 'F', 'D', 'S', 'J', 'K', 'L'};

    // The chord letter the key stands for; 0 for a key that is no chord key.
    char LetraDeAcorde(char tecla) const;
    // The key of a chord letter (' ' for the blank key, 'F' for dot 1...).
    char TeclaDeLetra(char letra) const;
    bool operator==(const TeclasDePuntos&) const = default;
};

// Keys a dot may take: letters, digits and the space bar. Every other key
// (arrows, Enter, Backspace, Tab, Escape, function keys, modifiers) the
// program needs for itself.
bool EsTeclaDePunto(char tecla);

// "F", "7" or "Espacio"; the names of the settings file.
std::string NombreDeTecla(char tecla);
// The key of a name, in either case and with blanks around it; none for a
// name of no key a dot may take.
std::optional<char> TeclaDeNombre(std::string_view nombre);

// "punto 1" ... "punto 6", "tecla blanca": how the messages name a chord key.
std::string NombreDePunto(std::size_t indice);

// The keys of a chord in normal form, named and separated by blanks:
// "F J Espacio" (the blank key last, as the messages read best).
std::string NombresDeTeclas(const TeclasDePuntos& teclas, std::string_view acorde);

}  // namespace celdana::braille
