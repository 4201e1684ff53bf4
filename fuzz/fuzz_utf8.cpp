// Any bytes as UTF-8 (and UTF-16): no crash; a well-formed text whose every
// character has a Windows-1252 form comes back byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/text/unicode_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const celdana::TextoUnicode t = celdana::Utf8AWindows(bytes);
    const celdana::ValidezUtf8 v = celdana::ComprobarUtf8(t.marca ? bytes.substr(3) : bytes, false);
    if (v.valido && t.sinForma == 0 && celdana::WindowsAUtf8(t.texto, t.marca) != bytes) std::abort();
    if (!v.valido && t.sinForma == 0) std::abort();
    const celdana::TextoUnicode u = celdana::Utf16AWindows(bytes);
    if (u.sinForma == 0 && u.marca && celdana::WindowsAUtf16(u.texto, u.bigEndian) != bytes) std::abort();
    return 0;
}
