#include "core/braille/embosser_code.h"

#include <array>
#include <utility>

#include "core/text/blanks.h"
#include "core/text/character_classes.h"
#include "core/text/lines.h"

namespace celdana::braille {
namespace {

constexpr char kSignoMayuscula = '{';
constexpr char kSignoNumero = '#';

// Digits 1 to 9 and 0 as letters (after the number sign)...
constexpr std::string_view kDigitosComoLetras = "jabcdefghi";  // indexed by the digit
// ...and as lowered cells, for ordinals; ",;:*?+=<}>" lists 1 to 9, then 0.
constexpr std::string_view DigitosInferiores = ",;:*?+=<}>";

char DigitoInferior(char digito) { return DigitosInferiores[digito == '0' ? 9 : digito - '1']; }

constexpr char kOrdinalMasculino = '\xBA';  // º
constexpr char kOrdinalFemenino = '\xAA';   // ª

// Single characters with a code of their own.
//   character   code
constexpr std::pair<char, std::string_view> kCodigos[] = {
    {'\xE1', "("},   // á
    {'\xE9', "$"},   // é
    {'\xED', "/"},   // í
    {'\xF3', "0"},   // ó
    {'\xFA', ")"},   // ú
    {'\xC1', "("},   // Á: no capital sign
    {'\xC9', "$"},   // É
    {'\xCD', "/"},   // Í
    {'\xD3', "0"},   // Ó
    {'\xDA', ")"},   // Ú
    {'\xF1', "7"},   // ñ
    {'\xD1', "{7"},  // Ñ
    {'"', "<"},      //
    {'/', "\xED"},   //
    {'\xBF', "?"},   // ¿
    {'(', "2"},      //
    {')', "|"},      //
    {'\xA1', "+"},   // ¡
    {'!', "+"},      //
};

// Every byte's code; digits are handled as runs by the caller.
const std::array<std::string, 256> kTabla = [] {
    std::array<std::string, 256> tabla;
    for (int c = 0; c < 256; ++c) tabla[c] = std::string(1, static_cast<char>(c));
    for (char c = 'A'; c <= 'Z'; ++c) {
        tabla[static_cast<unsigned char>(c)] = std::string{kSignoMayuscula, static_cast<char>(c - 'A' + 'a')};
    }
    for (const auto& [caracter, codigo] : kCodigos) tabla[static_cast<unsigned char>(caracter)] = codigo;
    return tabla;
}();

// Writes a run of digits starting at i and returns the index after it (and
// after an ordinal sign that closes it).
std::size_t EscribirNumero(const std::string& texto, std::size_t i, std::string& salida) {
    std::size_t fin = i;
    while (fin < texto.size() && EsDigito(texto[fin])) ++fin;
    const bool ordinal =
        fin < texto.size() && (texto[fin] == kOrdinalMasculino || texto[fin] == kOrdinalFemenino);
    salida += kSignoNumero;
    for (std::size_t k = i; k < fin; ++k) {
        salida +=
            ordinal ? DigitoInferior(texto[k]) : kDigitosComoLetras[static_cast<std::size_t>(texto[k] - '0')];
    }
    if (!ordinal) return fin;
    salida += texto[fin] == kOrdinalMasculino ? 'o' : 'a';
    return fin + 1;
}

// Runs of more than three line breaks cut to three: at most two empty lines.
std::string SinExcesoDeLineasVacias(const std::string& texto) {
    std::string salida;
    salida.reserve(texto.size());
    int seguidos = 0;  // CR LF pairs just written in a row
    for (std::size_t i = 0; i < texto.size();) {
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
            if (++seguidos <= 3) salida += "\r\n";
            i += 2;
        } else {
            seguidos = 0;
            salida += texto[i++];
        }
    }
    return salida;
}

}  // namespace

constexpr char kInicioThiel[] =
    "\x1B!ES1\r\n"
    "\x1B!MS1\r\n"
    "\x1B!AS\r\n"
    "\x1B!PS1\r\n"
    "\x1B!DT6\r\n"
    "\x1B!LM1\r\n"
    "\x1B!VS1\r\n"
    "\x1B!SL1\r\n"
    "\x1B!PL1\r\n"
    "\x1B!LP25\r\n"
    "\x1B!CL33\r\n"
    "\x1B!CT0\r\n"
    "\x1B!NI1\r\n"
    "\x1B!CS3\r\n"
    "\x1B!FF1\r\n"
    "\x1B!XO1\r\n"
    "\x1B!JB0\r\n";
const std::string_view InicioThiel(kInicioThiel, sizeof kInicioThiel - 1);

std::string TextoABraille(const std::string& texto) {
    const std::string limpio = SinExcesoDeLineasVacias(texto);
    std::string salida;
    salida.reserve(limpio.size() + limpio.size() / 4);
    for (std::size_t i = 0; i < limpio.size();) {
        if (EsDigito(limpio[i])) {
            i = EscribirNumero(limpio, i, salida);
        } else {
            salida += kTabla[static_cast<unsigned char>(limpio[i++])];
        }
    }
    return salida;
}

std::string TextoDelTrabajo(const std::string& documento) {
    std::string trabajo;
    trabajo.reserve(documento.size() + 2);
    for (const auto& linea : LineasDelTexto(documento)) {
        trabajo += NormalizarEspacios(2, 1, 0, linea);
        trabajo += "\r\n";
    }
    return trabajo;
}

}  // namespace celdana::braille
