// The tables of the braille file code and the small character tests the
// passes of the translation share. Internal to core/braille/file_code*.cpp.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/text/ansi_case.h"
#include "core/text/character_classes.h"
#include "core/text/cp1252_literal.h"

namespace celdana::braille::codigo {

using U = unsigned char;

// Each row reads "sign -> Windows character".
struct Signo {
    unsigned char braille;
    unsigned char windows;
};

template <std::size_t N>
constexpr bool SignosUnicos(const std::array<Signo, N>& tabla) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (tabla[i].braille == tabla[j].braille) return false;
        }
    }
    return true;
}

// Single signs that always stand for the same character.
// clang-format off
inline constexpr auto kSignosSimples = std::to_array<Signo>({
    {'%',  '|'},   // vertical line
    {'}',  '_'},   // underscore
    {'(',  0xE1},  // á
    {'$',  0xE9},  // é
    {'/',  0xED},  // í
    {'0',  0xF3},  // ó
    {')',  0xFA},  // ú
    {'2',  '('},   // opening parenthesis
    {'|',  ')'},   // closing parenthesis
    {0xCC, ')'},   // closing parenthesis (second form)
    {'7',  0xF1},  // ñ
    {'8',  0xFC},  // ü
    {'9',  '<'},   // less-than
    {0xA0, '['},   // opening bracket
    {0xA3, ']'},   // closing bracket
});
// clang-format on
static_assert(SignosUnicos(kSignosSimples), "a sign with two readings");

// Signs whose reading depends on what follows them.
inline constexpr U kComillas = '<';           // always " (0x22)
inline constexpr U kInterrogacion = '?';      // ¿ before a code of 0x61 or more
inline constexpr U kExclamacion = '+';        // ¡ before a code of 0x61 or more, else !
inline constexpr U kCedilla = '&';            // ç
inline constexpr U kMinimoDeApertura = 0x61;  // "a" and every code above it

inline constexpr U kSignoMayuscula = '{';
inline constexpr U kSignoNumero = '#';

// Accented capitals: the capital sign before the sign of an accented vowel.
// clang-format off
inline constexpr auto kMayusculasAcentuadas = std::to_array<Signo>({
    {'(', 0xC1},  // Á
    {'$', 0xC9},  // É
    {'/', 0xCD},  // Í
    {'0', 0xD3},  // Ó
    {')', 0xDA},  // Ú
});

// The capital sign before a digit sign: 8 is Ü, 7 is Ñ; any other digit stays.
inline constexpr auto kMayusculasDeDigito = std::to_array<Signo>({
    {'8', 0xDC},  // Ü
    {'7', 0xD1},  // Ñ
});
// clang-format on
static_assert(SignosUnicos(kMayusculasAcentuadas) && SignosUnicos(kMayusculasDeDigito),
              "a sign with two readings");

// Signs of several characters, each read as one character. kTodo replaces
// the whole sign by `windows`; kSegundo drops the second character and keeps
// the first as it is (it is not read again); kPrimero drops the first and
// keeps the second as it is.
enum class Lectura { kTodo, kSegundo, kPrimero };
struct SignoCompuesto {
    std::string_view braille;
    unsigned char windows;
    Lectura lectura;
};

// In the order the character pass tries them.
// clang-format off
inline constexpr auto kCompuestos = std::to_array<SignoCompuesto>({
    {"%s",     '$',  Lectura::kTodo},
    {"{&",     0xC7, Lectura::kTodo},     // Ç
    {"%>",     '%',  Lectura::kSegundo},
    {"_&",     '&',  Lectura::kPrimero},
    {"_,",     '/',  Lectura::kTodo},
    {"@\x82",  0xA3, Lectura::kTodo},     // £
    {"^c\x82", 0xA2, Lectura::kTodo},     // ¢
});
// clang-format on
static_assert(
    [] {
        for (std::size_t i = 0; i < kCompuestos.size(); ++i) {
            for (std::size_t j = i + 1; j < kCompuestos.size(); ++j) {
                if (kCompuestos[i].braille == kCompuestos[j].braille) return false;
            }
            if (kCompuestos[i].lectura != Lectura::kTodo && kCompuestos[i].braille.size() != 2) return false;
        }
        return true;
    }(),
    "a compound sign listed twice, or one that keeps a character and is not of two");

// The cedilla & on its own is tried right before "%>", after the capital Ç.
inline constexpr std::size_t kCedillaAntesDe = [] {
    std::size_t k = 0;
    while (kCompuestos[k].braille != "%>") ++k;
    return k;
}();

// Digits after the number sign: the upper digits are the letters a to j, the
// lowered digits are signs; both lists give 0 to 9 by position.
inline constexpr std::string_view kDigitosAltos = "jabcdefghi";
inline constexpr std::string_view kDigitosBajos = ">,;:*?+=<{";
static_assert(kDigitosAltos.size() == 10 && kDigitosBajos.size() == 10, "one sign per digit");

inline constexpr U kOrdinalMasculino = 0xBA;  // º
inline constexpr U kOrdinalFemenino = 0xAA;   // ª

// Roman numerals read after the capital sign: 1 to 39, units after tens.
inline constexpr auto kUnidadesRomanas =
    std::to_array<std::string_view>({"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"});
inline constexpr auto kDecenasRomanas = std::to_array<std::string_view>({"", "x", "xx", "xxx"});
// The longest numeral: no longer word can be one.
inline constexpr std::size_t kLargoMaximoRomano = [] {
    std::size_t largo = 0;
    for (std::string_view d : kDecenasRomanas)
        for (std::string_view u : kUnidadesRomanas) largo = std::max(largo, d.size() + u.size());
    return largo;
}();

// Page furniture: decoration runs anywhere in a line, and the two-character
// lines that hold one of the frame bytes.
inline constexpr auto kDecoraciones = std::to_array<std::string_view>({"cccc", "::::", "====", "----"});
inline constexpr auto kBytesDeMarco = std::to_array<U>({0xA6, 0xAA});
inline constexpr std::size_t kLargoDeLineaDeMarco = 2;

// Characters of a line of numbers (a page number) that is dropped.
inline constexpr std::string_view kCaracteresDeNumeracion = "#abcdefghij- \r\n";

// The indentation of a paragraph's first line, and of the lines that are
// tested as lone words and as end matter.
inline constexpr std::string_view kSangria = "  ";
// An indentation longer than that is cut, one blank at a time, to it.
inline constexpr std::string_view kSangriaDeMas = "   ";
static_assert(kSangriaDeMas.size() == kSangria.size() + 1 && kSangriaDeMas.starts_with(kSangria));

// End matter and bibliography.
inline constexpr std::string_view kFin = "Fin ";
inline constexpr std::string_view kDelVolumen = "del volumen";
inline constexpr std::string_view kDeLaObra = "de la obra";
inline constexpr std::string_view kIndice = "Índice"_cp1252;
inline constexpr auto kMarcasDeBibliografia =
    std::to_array<std::string_view>({"{bibliogr[fic", " #gh-#hd, #,"});

// ---------------------------------------------------------------------------

inline bool Contiene(std::string_view conjunto, U c) {
    return c != 0 && conjunto.find(static_cast<char>(c)) != std::string_view::npos;
}

inline bool EsMinuscula(U c) {
    return EsVocalMinuscula(static_cast<char>(c)) || EsConsonante(static_cast<char>(c));
}
inline bool EsAcentuadaMinuscula(U c) { return EsVocalAcentuadaMinuscula(static_cast<char>(c)); }
inline bool EsDigitoAscii(U c) { return c >= '0' && c <= '9'; }
inline bool EsMayusculaAscii(U c) { return c >= 'A' && c <= 'Z'; }
inline bool EsAZ(U c) { return c >= 'a' && c <= 'z'; }

inline U Mayuscula(U c) { return static_cast<U>(c - 32); }

inline const Signo* Buscar(const auto& tabla, U c) {
    for (const Signo& s : tabla) {
        if (s.braille == c) return &s;
    }
    return nullptr;
}

// The capital of a letter after the capital sign; the sign of an accented
// vowel stands for its vowel.
inline U MayusculaDeLetra(U c) {
    const Signo* s = Buscar(kMayusculasAcentuadas, c);
    return s != nullptr ? s->windows : Mayuscula(c);
}

inline bool EsSignoDeAcentuada(U c) { return Buscar(kMayusculasAcentuadas, c) != nullptr; }

// A character inside a capital passage, in capitals: the signs of the
// accented vowels, ñ and ü give their capitals, the cedilla (not the "_&"
// sign of &) gives Ç, and every letter its Windows capital.
inline U MayusculaEnPasaje(U c, U anterior) {
    if (const Signo* s = Buscar(kMayusculasAcentuadas, c)) return s->windows;
    if (const Signo* s = Buscar(kMayusculasDeDigito, c)) return s->windows;
    if (c == kCedilla && anterior != '_') return 0xC7;  // Ç
    return kMayusculasAnsi[c];
}

// A capital as a line of one word may hold it: A to Z, and the capitals a
// capital passage writes (Á É Í Ó Ú Ñ Ü Ç).
inline bool EsMayusculaDePalabra(U c) {
    return EsMayusculaAscii(c) || EsVocalAcentuadaMayuscula(static_cast<char>(c)) || c == 0xD1 || c == 0xDC ||
           c == 0xC7;
}

}  // namespace celdana::braille::codigo
