/*
 * Spells dot masks as keyboard chords and rewrites Unicode braille text as BRF bytes. The
 * conversion decodes UTF-8 or UTF-16 one character at a time and passes each to one shared lambda,
 * which appends a byte or marks the whole text as refused.
 */
#include "core/braille/unicode_cells.h"

#include "core/braille/brf.h"
#include "core/braille/keyboard_cells.h"
#include "core/text/cp1252.h"
#include "core/text/unicode_text.h"

namespace celdana::braille {

std::string AcordeDePuntos(unsigned char puntos) {
    puntos &= kPuntosDeSeisPuntos;
    if (puntos == 0) return std::string(kTeclasDeAcorde.substr(0, 1));
    std::string acorde;
    // The key string begins with the blank, so dot n sits at index n: mask 0x05 gives dots 1 and
    // 3, "FS".
    for (int punto = 1; punto <= 6; ++punto)
        if (puntos & (1u << (punto - 1))) acorde += kTeclasDeAcorde[static_cast<std::size_t>(punto)];
    return acorde;
}

std::optional<std::string> BrailleUnicodeABrf(std::string_view bytes, TipoDetectado tipo) {
    std::string brf;
    brf.reserve(bytes.size() / 3 + 16);
    bool celdas = false;
    bool otro = false;
    auto poner = [&](char32_t c) {
        if (const auto puntos = PuntosDeCeldaUnicode(c)) {
            brf += CeldaEnBrf(*puntos);
            celdas = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
            brf += static_cast<char>(c);
        } else {
            otro = true;
        }
        // False asks the UTF-16 walk to stop; the UTF-8 loop tests the flag itself.
        return !otro;
    };
    if (tipo == TipoDetectado::Utf8) {
        if (TieneMarcaUtf8(bytes)) bytes.remove_prefix(kMarcaUtf8.size());
        for (std::size_t i = 0; i < bytes.size() && !otro;) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (c < 0x80) {
                ++i;
                poner(c);
            } else {
                poner(LeerUtf8(bytes, i));
            }
        }
    } else if (tipo == TipoDetectado::Utf16 || tipo == TipoDetectado::Utf16Be) {
        if (TieneMarcaUtf16(bytes)) bytes.remove_prefix(2);
        RecorrerUtf16(bytes, tipo == TipoDetectado::Utf16Be, poner);
    } else {
        return std::nullopt;
    }
    // Blanks alone are not braille, so a text without cells gives nothing too.
    if (otro || !celdas) return std::nullopt;
    return brf;
}

}  // namespace celdana::braille
