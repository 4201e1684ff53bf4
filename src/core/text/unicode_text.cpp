/*
 * Converts whole byte strings between Unicode encodings and Windows-1252, and checks whether bytes
 * are well-formed UTF-8. Reading first detects and removes the byte-order mark, then decodes what
 * remains; the mark and its byte order are reported in the result, so a caller can pass them back
 * when writing.
 */
#include "core/text/unicode_text.h"

#include "core/text/cp1252.h"

namespace celdana {

bool TieneMarcaUtf8(std::string_view bytes) { return bytes.starts_with(kMarcaUtf8); }

bool TieneMarcaUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

ValidezUtf8 ComprobarUtf8(std::string_view bytes, bool cortePermitido) {
    ValidezUtf8 v;
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const char32_t c = LeerUtf8(bytes, i);
        // A cut sequence can only be the last thing read. When allowed, it neither fails the check
        // nor sets multibyte, since no whole character was seen.
        if (c == kUtf8Malformado || (c == kUtf8Cortado && !cortePermitido)) {
            v.valido = false;
            return v;
        }
        if (c != kUtf8Cortado) v.multibyte = true;
    }
    return v;
}

TextoUnicode Utf8AWindows(std::string_view bytes) {
    TextoUnicode r;
    r.marca = TieneMarcaUtf8(bytes);
    if (r.marca) bytes.remove_prefix(kMarcaUtf8.size());
    r.texto = Utf8ACp1252(bytes, r.sinForma);
    return r;
}

TextoUnicode Utf16AWindows(std::string_view bytes) {
    TextoUnicode r;
    r.marca = TieneMarcaUtf16(bytes);
    // Must be read before the mark is removed below.
    r.bigEndian = r.marca && static_cast<unsigned char>(bytes[0]) == 0xFE;
    if (r.marca) bytes.remove_prefix(2);
    r.texto.reserve(bytes.size() / 2);
    RecorrerUtf16(bytes, r.bigEndian, [&](char32_t c) {
        // kUtf8Malformado has no Windows-1252 byte either, so unpaired surrogates and an odd final
        // byte take the same "?" path.
        const int b = ByteCp1252DeCodigo(c);
        if (b < 0) ++r.sinForma;
        r.texto += b < 0 ? '?' : static_cast<char>(b);
        return true;
    });
    return r;
}

std::string WindowsAUtf8(std::string_view texto, bool marca) {
    std::string r = marca ? std::string(kMarcaUtf8) : std::string();
    r += Cp1252AUtf8(std::string(texto));
    return r;
}

std::string WindowsAUtf16(std::string_view texto, bool bigEndian) {
    std::string r;
    r.reserve(2 + texto.size() * 2);
    // One 16-bit unit per character is enough, as every Windows-1252 character lies below U+10000.
    auto poner = [&](char32_t u) {
        const char alto = static_cast<char>(u >> 8), bajo = static_cast<char>(u & 0xFF);
        r += bigEndian ? alto : bajo;
        r += bigEndian ? bajo : alto;
    };
    poner(0xFEFF);
    for (char c : texto) poner(CodigoDeByteCp1252(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace celdana
