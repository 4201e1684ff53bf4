// Classes of single Windows-1252 characters: Spanish vowels and consonants,
// digits, operators and the letters words are made of. Characters compare as
// unsigned bytes; the character 0 belongs to no class.
#pragma once

#include <array>

namespace celdana {

bool EsVocalMinuscula(char c);           // a e i o u ü
bool EsVocalAcentuadaMinuscula(char c);  // á é í ó ú
bool EsVocalAcentuadaMayuscula(char c);  // Á É Í Ó Ú
// The lower-case letters b to z that are not vowels, plus ñ and Ñ.
bool EsConsonante(char c);
// The plain vowel of an accented one in the same case, or 0 for any other
// character (ü and Ü included).
char QuitarAcento(char c);
constexpr bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool EsOperador(char c);  // + - * / ! % < = >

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

}  // namespace celdana
