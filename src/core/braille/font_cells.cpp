#include "core/braille/font_cells.h"

#include <utility>

#include "core/ansi_case.h"

namespace celdana {
namespace {

constexpr std::uint8_t kSinPuntos = 0;
constexpr std::uint8_t kCeldaLlena = 0x3F;
constexpr std::uint8_t kSinAsignar = 0xFF;

// Dots written as their numbers, for the cells below.
constexpr std::uint8_t Puntos(std::string_view numeros) {
    std::uint8_t m = 0;
    for (char d : numeros) m = static_cast<std::uint8_t>(m | 1u << (d - '1'));
    return m;
}

// Characters the keyboard makes from another one by its context rules, each
// with the character whose chord types it: "!" after a digit gives "+", at a
// word start "¡"; "?" at a word start "¿"; á followed by ú gives "[" and
// "]"; '"' after a digit "*", before ">" "<"; é after a digit "$"; "}"
// before "}" "{".
constexpr std::pair<unsigned char, unsigned char> kPorContexto[] = {
    {'+', '!'}, {0xA1, '!'}, {0xBF, '?'}, {'[', 0xE1}, {']', 0xFA},
    {'*', '"'}, {'<', '"'},  {'$', 0xE9}, {'{', '}'},
};

// Letters of other languages, with their cells in Spanish braille.
constexpr std::pair<unsigned char, std::string_view> kLetrasExtranjeras[] = {
    {0xE0, "12356"}, {0xE8, "2346"}, {0xEC, "34"},    {0xF2, "346"},  {0xF9, "23456"},  // à è ì ò ù
    {0xE2, "16"},    {0xEA, "126"},  {0xEE, "146"},   {0xF4, "1456"}, {0xFB, "156"},    // â ê î ô û
    {0xE4, "345"},   {0xEB, "1246"}, {0xEF, "12456"}, {0xF6, "246"},  {0xE7, "12346"},  // ä ë ï ö ç
};

// Typographic forms drawn as the plain character they stand for.
constexpr std::pair<unsigned char, unsigned char> kVariantes[] = {
    {0x82, '\''}, {0x91, '\''}, {0x92, '\''}, {0x84, '"'}, {0x93, '"'}, {0x94, '"'}, {0xAB, '"'},
    {0xBB, '"'},  {0x8B, '"'},  {0x9B, '"'},  {0x96, '-'}, {0x97, '-'}, {0xAD, '-'}, {0x85, '.'},
    {0xB7, '.'},  {0xA0, ' '},  {0xAA, 'a'},  {0xBA, 'o'}, {0xB9, '1'}, {0xB2, '2'}, {0xB3, '3'},
};

bool EsControl(int c) {
    return c < 32 || c == 127 || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

}  // namespace

std::uint8_t PuntosDeAcorde(std::string_view acorde) {
    static constexpr std::string_view kTeclas = "FDSJKL";
    std::uint8_t m = 0;
    for (char tecla : acorde) {
        const std::size_t punto = kTeclas.find(tecla);
        if (punto != std::string_view::npos) m = static_cast<std::uint8_t>(m | 1u << punto);
    }
    return m;
}

std::array<std::uint8_t, 256> CeldasDeFuente(std::span<const std::string_view> acordes,
                                             std::span<const unsigned char> caracteres,
                                             std::string_view signoNumero) {
    std::array<std::uint8_t, 256> celda;
    celda.fill(kSinAsignar);
    auto asignar = [&](unsigned char c, std::uint8_t puntos) {
        if (celda[c] == kSinAsignar) celda[c] = puntos;
    };

    for (std::size_t i = 0; i < acordes.size() && i < caracteres.size(); ++i)
        asignar(caracteres[i], PuntosDeAcorde(acordes[i]));
    for (const auto& [hecho, tecleado] : kPorContexto) asignar(hecho, celda[tecleado]);
    asignar('#', PuntosDeAcorde(signoNumero));
    for (int d = 0; d < 10; ++d)
        asignar(static_cast<unsigned char>('0' + d), celda[d == 0 ? 'j' : 'a' + d - 1]);
    for (const auto& [letra, puntos] : kLetrasExtranjeras) asignar(letra, Puntos(puntos));
    for (const auto& [variante, llano] : kVariantes) asignar(variante, celda[llano]);
    // Capitals as their small letters.
    for (int c = 0; c < 256; ++c) {
        const unsigned char minuscula = kMinusculasAnsi[c];
        if (minuscula != c && celda[minuscula] != kSinAsignar)
            asignar(static_cast<unsigned char>(c), celda[minuscula]);
    }
    for (int c = 0; c < 256; ++c)
        asignar(static_cast<unsigned char>(c), EsControl(c) ? kSinPuntos : kCeldaLlena);
    return celda;
}

}  // namespace celdana
