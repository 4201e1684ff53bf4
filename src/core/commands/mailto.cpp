/*
 * Builds the mail address in two passes over the lines: the first takes the recipient, copy and
 * subject and overwrites their lines with a mark, the second encodes the unmarked lines as the
 * body. The caller's vector is changed on the way, so a second call on it no longer finds those
 * headers.
 */
#include "core/commands/mailto.h"

#include <string_view>

#include "core/text/cp1252.h"

namespace celdana {
namespace {

// Whether the text, its letters A to Z taken as small, begins with `clave`.
bool EmpiezaCon(const std::string& texto, std::string_view clave) {
    // The key must be given in small letters, since only the text is folded.
    if (texto.size() < clave.size()) return false;
    for (std::size_t i = 0; i < clave.size(); ++i) {
        char c = texto[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != clave[i]) return false;
    }
    return true;
}

std::string SinBlancos(const std::string& texto) {
    std::string salida;
    for (char c : texto) {
        if (c != ' ') salida += c;
    }
    return salida;
}

std::string SinBlancosIniciales(const std::string& texto) {
    const std::size_t primero = texto.find_first_not_of(' ');
    return primero == std::string::npos ? std::string() : texto.substr(primero);
}

bool EsNoReservado(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

// The text becomes UTF-8 first, so one character can give several groups: the byte 0xE9 turns into
// C3 A9 and is written %C3%A9.
std::string CodificarParaUrl(const std::string& texto) {
    constexpr char kHex[] = "0123456789ABCDEF";
    const std::string utf8 = Cp1252AUtf8(texto);
    std::string salida;
    salida.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        // As a signed char, a byte from 0x80 up would be negative and index outside kHex.
        const auto b = static_cast<unsigned char>(c);
        if (EsNoReservado(b)) {
            salida += c;
        } else {
            salida += '%';
            salida += kHex[b >> 4];
            salida += kHex[b & 15];
        }
    }
    return salida;
}

std::string DireccionDeCorreo(std::vector<std::string>& lineas) {
    std::string para, copia, asunto;
    bool hayPara = false, hayCopia = false, hayAsunto = false;
    for (auto& linea : lineas) {
        std::string t = SinBlancosIniciales(linea);
        // Only the first line of each kind is a header; a later "para:" line stays in the body.
        if (!hayPara && EmpiezaCon(t, "para:")) {
            hayPara = true;
            // Blanks are dropped throughout the recipient and the copy, while the subject loses
            // just its leading ones. The offsets 5, 3 and 7 are the lengths of the keys.
            para = SinBlancos(t.substr(5));
            linea = MarcaCabecera;
            t = para;
        }
        if (!hayCopia && EmpiezaCon(t, "cc:")) {
            hayCopia = true;
            copia = SinBlancos(t.substr(3));
            linea = MarcaCabecera;
            t = copia;
        }
        if (!hayAsunto && EmpiezaCon(t, "asunto:")) {
            hayAsunto = true;
            asunto = SinBlancosIniciales(t.substr(7));
            linea = MarcaCabecera;
        }
    }

    std::string cuerpo;
    for (const auto& linea : lineas) {
        // Byte-wise below the mark: leaves out marked lines and any line
        // that starts with the byte 0xFF.
        if (!linea.empty() && static_cast<unsigned char>(linea[0]) == 0xFF) continue;
        cuerpo += CodificarParaUrl(linea);
        cuerpo += "%0D%0A";
    }

    std::string direccion = "MailTo:" + CodificarParaUrl(para) + "?";
    if (!copia.empty()) direccion += "CC=" + CodificarParaUrl(copia) + "&";
    if (!asunto.empty()) direccion += "Subject=" + CodificarParaUrl(asunto);
    direccion += "&Body=" + cuerpo;
    return direccion;
}

}  // namespace celdana
