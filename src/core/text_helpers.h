// Small stateless helpers that look at Windows-1252 text one character at a
// time: Spanish letter classes, words and numbers inside a text, blank
// tidying, the bracket check of an expression, opening a text file, and the
// program's decimal-comma number conversions.
//
// Positions are 1-based: 1 is the first character, L the last of a text of
// length L. Positions 0 and L+1 (and any other outside the text) count as a
// separator and as a non-digit. Characters compare as unsigned bytes.
#pragma once

#include <array>
#include <fstream>
#include <optional>
#include <string>

namespace celdana {

// ---- Character classes (the character 0 always gives false, or 0) ----

bool EsVocalMinuscula(char c);           // a e i o u ü
bool EsVocalAcentuadaMinuscula(char c);  // á é í ó ú
bool EsVocalAcentuadaMayuscula(char c);  // Á É Í Ó Ú
// The lower-case letters b to z that are not vowels, plus ñ and Ñ.
bool EsConsonante(char c);
// The plain vowel of an accented one in the same case, or 0 for any other
// character (ü and Ü included).
char QuitarAcento(char c);
bool EsDigito(char c);
bool EsOperador(char c);  // + - * / ! % < = >

// ---- Words: maximal runs of word letters ----

// Word letters: A-Z, a-z, 0xC1-0xDA (Á to Ú) and 0xE1-0xFA (á to ú). Every
// other byte separates words, so digits, ü, À and à split a word while × and
// ÷ belong to one.
inline constexpr std::array<bool, 256> kLetrasDePalabra = [] {
    std::array<bool, 256> letras{};
    for (int c = 0; c < 256; ++c) {
        letras[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC1 && c <= 0xDA) ||
                    (c >= 0xE1 && c <= 0xFA);
    }
    return letras;
}();

inline bool EsLetraDePalabra(char c) { return kLetrasDePalabra[static_cast<unsigned char>(c)]; }

bool EsInicioDePalabra(int posicion, const std::string& texto);
bool EsFinDePalabra(int posicion, const std::string& texto);
// The word that starts at the position, or "" when no word starts there.
std::string PalabraEn(int posicion, const std::string& texto);
// The word start reached by stepping over n word starts forward (n > 0) or
// backward (n < 0) from the position, or 0 when there are not enough.
int SaltarPalabras(int n, int posicion, const std::string& texto);

// ---- Numbers: runs of digits; a comma followed by a digit continues one ----

bool EsInicioDeNumero(int posicion, const std::string& texto);
bool EsFinDeNumero(int posicion, const std::string& texto);
// The number that starts at the position, inner commas included, or "".
std::string NumeroEn(int posicion, const std::string& texto);
// Like SaltarPalabras for number starts; 0 at once when posicion + 1 is past
// the end of the text.
int SaltarNumeros(int n, int posicion, const std::string& texto);

// ---- Other helpers ----

// Keeps at most `inicio` leading blanks, `interior` blanks of each inner run
// and `final` trailing blanks. Only code 32 is a blank; a text of blanks only
// gives "". Linear in the length of the text.
std::string NormalizarEspacios(int inicio, int interior, int final, const std::string& texto);

// A code for the brackets ( [ { ) ] } of an expression, looking from the
// position `inicio` on:
//   -1 / -2  the first pair (in the order (), [], {}) whose counts in the whole
//            text differ has more closing / more opening brackets;
//    0       empty text, no bracket from `inicio` on, or none after the first;
//    1 / 2   the next bracket is the same opening / closing bracket;
//    3 / 4   the next bracket has a lower / higher character code.
int ComprobarParentesis(int inicio, const std::string& texto);

// Opens the file named by `ruta` (Windows-1252) in binary mode; the caller
// handles line ends, reads or writes, and closes it.
//   Mode 2: creates or empties the file and opens it for writing.
//   Any other mode: when the file does not exist returns -1 and opens nothing;
//   otherwise opens it for reading.
// Returns 0 when the file was opened. A failure of the open itself (missing
// folder, locked file) throws std::system_error whose message names the file.
int EscribirTexto(std::fstream& archivo, const std::string& ruta, int modo);

// ---- Decimal-comma numbers ----

// The general number form: at most 15 significant digits, no trailing zeros,
// the comma as decimal separator ("1,5"); exponent form ("1,5E20", "1E-6") for
// magnitudes of 1E15 and above or below 0,00001. NAN, INF and -INF otherwise.
std::string NumeroATexto(double valor);

// Reads an optional sign, digits with an optional decimal comma and an
// optional exponent ("E" or "e", optional sign, digits), with blanks allowed
// around. Anything else, or a value out of range, gives no result.
std::optional<double> TextoANumero(const std::string& texto);

}  // namespace celdana
