#include "core/braille/font_cells.h"

#include <string>
#include <utility>
#include <vector>

#include "core/braille/cell_rules.h"
#include "core/braille/keyboard_cells.h"
#include "core/text/ansi_case.h"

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

std::array<std::uint8_t, 256> CeldasDeFuente() {
    std::array<std::uint8_t, 256> celda;
    celda.fill(kSinAsignar);
    auto asignar = [&](unsigned char c, std::uint8_t puntos) {
        if (celda[c] == kSinAsignar) celda[c] = puntos;
    };

    // Every chord is typed through the keyboard's own rules after a given
    // text and with given signs pending. The character it inserts gets its
    // cell; a character the rules put in place of the one before gets the
    // cell of the chord that typed that one.
    struct Contexto {
        std::string antes;
        std::uint8_t puntosDelUltimo;  // the cell that typed antes' last character
        braille::EstadoDeSignos estado;
    };
    auto teclear = [&](const Contexto& contexto, std::string_view acorde) {
        const braille::ResultadoDeCelda r = braille::AplicarAcorde(
            contexto.antes, static_cast<int>(contexto.antes.size()) + 1, contexto.estado, acorde);
        if (!r.edicion || r.edicion->insertados.empty()) return;
        const braille::EdicionDeCelda& e = *r.edicion;
        asignar(static_cast<unsigned char>(e.insertados.back()), PuntosDeAcorde(acorde));
        if (contexto.antes.empty() || e.inicio >= contexto.antes.size()) return;
        const std::size_t ultimo = contexto.antes.size() - 1 - e.inicio;
        if (ultimo < e.borrados && ultimo < e.insertados.size() &&
            e.insertados[ultimo] != contexto.antes.back())
            asignar(static_cast<unsigned char>(e.insertados[ultimo]), contexto.puntosDelUltimo);
    };
    std::vector<std::string_view> acordes{braille::kSignoNumero, braille::kSignoMayuscula};
    for (const braille::CeldaTeclado& c : braille::kCeldasTeclado) acordes.push_back(c.acorde);
    auto tecleaTodos = [&](const Contexto& contexto) {
        for (std::string_view acorde : acordes) teclear(contexto, acorde);
    };

    const braille::EstadoDeSignos ninguno{};
    const braille::EstadoDeSignos numero{Signo::Numero, 0, false};
    const braille::EstadoDeSignos mayuscula{Signo::Mayuscula, 1, false};
    // First the plain cells after a letter, then the digits of a number
    // going on, so that these keep their usual cells; then every other
    // context: the text's start, a blank, a digit, each cell before.
    tecleaTodos({"x", kSinPuntos, ninguno});
    tecleaTodos({"1", kSinPuntos, numero});
    std::vector<Contexto> contextos;
    for (const auto& estado : {ninguno, mayuscula, numero}) {
        for (const char* antes : {"", " ", "1", "x"}) contextos.push_back({antes, kSinPuntos, estado});
        for (const braille::CeldaTeclado& c : braille::kCeldasTeclado)
            contextos.push_back(
                {std::string("x") + static_cast<char>(c.caracter), PuntosDeAcorde(c.acorde), estado});
    }
    for (const Contexto& contexto : contextos) tecleaTodos(contexto);

    for (const auto& [letra, puntos] : kLetrasExtranjeras) asignar(letra, Puntos(puntos));
    for (const auto& [variante, llano] : kVariantes) asignar(variante, celda[llano]);
    // Capitals the keyboard does not raise, as their small letters.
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
