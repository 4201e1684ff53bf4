// Words and numbers inside a Windows-1252 text: where they start and end,
// what they are, and stepping over them. A word is a maximal run of word
// letters (see kLetrasDePalabra); a number is a run of digits that a comma
// followed by a digit continues (the decimal comma).
//
// Positions are 1-based: 1 is the first character, L the last of a text of
// length L. Positions 0 and L+1 (and any other outside the text) count as a
// separator and as a non-digit.
#pragma once

#include <string>

namespace celdana {

bool EsInicioDePalabra(int posicion, const std::string& texto);
bool EsFinDePalabra(int posicion, const std::string& texto);
// The word that starts at the position, or "" when no word starts there.
std::string PalabraEn(int posicion, const std::string& texto);
// The word start reached by stepping over n word starts forward (n > 0) or
// backward (n < 0) from the position, or 0 when there are not enough.
int SaltarPalabras(int n, int posicion, const std::string& texto);

bool EsInicioDeNumero(int posicion, const std::string& texto);
bool EsFinDeNumero(int posicion, const std::string& texto);
// The number that starts at the position, inner commas included, or "".
std::string NumeroEn(int posicion, const std::string& texto);
// Like SaltarPalabras for number starts; 0 at once when posicion + 1 is past
// the end of the text.
int SaltarNumeros(int n, int posicion, const std::string& texto);

}  // namespace celdana
