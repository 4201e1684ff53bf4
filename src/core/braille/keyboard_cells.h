// The six-key braille keyboard's code, as data: the chord keys, the cell of
// every chord (Spanish braille, Windows-1252 characters), the number and
// capital signs, the digits of the lower cells and the chords of the editing
// commands. A chord is written with its keys in normal form: the blank key
// first, then the dot keys in dot order F D S J K L (dots 1 to 6).
#pragma once

#include <array>
#include <string_view>

namespace celdana::braille {

// The chord keys in normal order; the letters are also their key codes.
inline constexpr std::string_view kTeclasDeAcorde = " FDSJKL";

struct CeldaTeclado {
    std::string_view acorde;
    unsigned char caracter;
};

// The keyboard's cells, one row per chord.
// clang-format off
inline constexpr std::array<CeldaTeclado, 54> kCeldasTeclado{{
    {" ",      ' '},  {"DSK",    '!'},  {"DSL",    '"'},  {"JKL",    '%'},
    {"FDSJL",  '&'},  {"J",      '\''}, {"FDL",    '('},  {"SJK",    ')'},
    {"DKL",    '/'},  {"D",      ','},  {"SL",     '-'},  {"S",      '.'},
    {"DK",     ':'},  {"DS",     ';'},  {"DSKL",   '='},  {"SKL",    '>'},
    {"DL",     '?'},  {"K",      '@'},
    {"F",      'a'},  {"FD",     'b'},  {"FJ",     'c'},  {"FJK",    'd'},
    {"FK",     'e'},  {"FDJ",    'f'},  {"FDJK",   'g'},  {"FDK",    'h'},
    {"DJ",     'i'},  {"DJK",    'j'},  {"FS",     'k'},  {"FDS",    'l'},
    {"FSJ",    'm'},  {"FSJK",   'n'},  {"FSK",    'o'},  {"FDSJ",   'p'},
    {"FDSJK",  'q'},  {"FDSK",   'r'},  {"DSJ",    's'},  {"DSJK",   't'},
    {"FSL",    'u'},  {"FDSL",   'v'},  {"DJKL",   'w'},  {"FSJL",   'x'},
    {"FSJKL",  'y'},  {"FSKL",   'z'},
    {"FDSJKL", '\\'}, {"L",      '_'},
    {"FDJKL",  0xF1},  // ñ
    {"FDKL",   0xFC},  // ü
    {"FDSKL",  0xE1},  // á
    {"DSJL",   0xE9},  // é
    {"SJ",     0xED},  // í
    {"SJL",    0xF3},  // ó
    {"DSJKL",  0xFA},  // ú
    {"SK",     '}'},
}};
// clang-format on

// The two signs: they type nothing and change how the next cells read.
inline constexpr std::string_view kSignoNumero = "SJKL";   // dots 3-4-5-6
inline constexpr std::string_view kSignoMayuscula = "JL";  // dots 4-6

// The characters of the ten digit cells written in the lower part of the
// cell; position k stands for the digit k.
inline constexpr std::string_view kDigitosInferiores = ">,;:/?!=\"}";

// The editing commands typed with the blank key and dot keys.
enum class OrdenDeAcorde {
    LineaSiguiente,
    LineaAnterior,
    PalabraSiguiente,
    PalabraAnterior,
    CaracterDerecha,
    CaracterIzquierda,
    BorrarAnterior,
    InicioTexto,
    FinTexto,
    NuevaLinea,
};

struct AcordeDeOrden {
    std::string_view acorde;
    OrdenDeAcorde orden;
};

// clang-format off
inline constexpr std::array<AcordeDeOrden, 10> kOrdenesDeAcorde{{
    {" J",   OrdenDeAcorde::LineaSiguiente},
    {" F",   OrdenDeAcorde::LineaAnterior},
    {" K",   OrdenDeAcorde::PalabraSiguiente},
    {" D",   OrdenDeAcorde::PalabraAnterior},
    {" L",   OrdenDeAcorde::CaracterDerecha},
    {" S",   OrdenDeAcorde::CaracterIzquierda},
    {" FD",  OrdenDeAcorde::BorrarAnterior},
    {" FDS", OrdenDeAcorde::InicioTexto},
    {" JKL", OrdenDeAcorde::FinTexto},
    {" JL",  OrdenDeAcorde::NuevaLinea},
}};
// clang-format on

// The chord's keys in normal order, each once.
constexpr bool EsFormaNormal(std::string_view acorde) {
    if (acorde.empty()) return false;
    std::size_t desde = 0;
    for (char tecla : acorde) {
        const std::size_t i = kTeclasDeAcorde.find(tecla, desde);
        if (i == std::string_view::npos) return false;
        desde = i + 1;
    }
    return true;
}

namespace detail {
// Every chord of the cells, the signs and the commands, in normal form and
// each once, so that a chord means exactly one thing.
constexpr bool AcordesUnicos() {
    std::array<std::string_view, kCeldasTeclado.size() + 2 + kOrdenesDeAcorde.size()> todos{};
    std::size_t n = 0;
    for (const CeldaTeclado& celda : kCeldasTeclado) todos[n++] = celda.acorde;
    todos[n++] = kSignoNumero;
    todos[n++] = kSignoMayuscula;
    for (const AcordeDeOrden& orden : kOrdenesDeAcorde) todos[n++] = orden.acorde;
    for (std::size_t i = 0; i < n; ++i) {
        if (!EsFormaNormal(todos[i])) return false;
        for (std::size_t j = i + 1; j < n; ++j)
            if (todos[i] == todos[j]) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::AcordesUnicos(), "every chord is in normal form and occurs once");

}  // namespace celdana::braille
