/*
 * Tests a character against small Windows-1252 sets written as strings, and strips accents by
 * matching positions across them.
 */
#include "core/text/character_classes.h"

#include <string_view>

#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

constexpr std::string_view kVocalesMinusculas = "aeiouü"_cp1252;
constexpr std::string_view kAcentuadasMinusculas = "áéíóú"_cp1252;
constexpr std::string_view kAcentuadasMayusculas = "ÁÉÍÓÚ"_cp1252;
// Same order as both accented sets: QuitarAcento uses the index found there to pick the vowel
// here.
constexpr std::string_view kVocalesSimples = "aeiou";
constexpr std::string_view kOperadores = "+-*/!%<=>";

// The character 0 belongs to no class.
bool Contiene(std::string_view conjunto, char c) {
    return c != 0 && conjunto.find(c) != std::string_view::npos;
}

}  // namespace

bool EsVocalMinuscula(char c) { return Contiene(kVocalesMinusculas, c); }
bool EsVocalAcentuadaMinuscula(char c) { return Contiene(kAcentuadasMinusculas, c); }
bool EsVocalAcentuadaMayuscula(char c) { return Contiene(kAcentuadasMayusculas, c); }

bool EsConsonante(char c) {
    const auto b = static_cast<unsigned char>(c);
    // These lie outside b to z, so the range below would miss them.
    if (b == 0xF1 || b == 0xD1) return true;  // ñ, Ñ
    return b >= 'b' && b <= 'z' && !EsVocalMinuscula(c);
}

char QuitarAcento(char c) {
    if (c == 0) return 0;
    if (const auto i = kAcentuadasMinusculas.find(c); i != std::string_view::npos) {
        return kVocalesSimples[i];
    }
    if (const auto i = kAcentuadasMayusculas.find(c); i != std::string_view::npos) {
        // Lower and upper ASCII letters are 32 apart: É is at index 1, e is 101, and 69 is E.
        return static_cast<char>(kVocalesSimples[i] - 32);
    }
    return 0;
}

bool EsOperador(char c) { return Contiene(kOperadores, c); }

}  // namespace celdana
