// The kind of any head of a file, under any name: never a crash, always one
// of the kind codes.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/file_kind.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static constexpr std::array<std::string_view, 6> kNombres = {
        "a.txt", "notas.ini", "x", "c:\\a.b\\c", "a.DOC", "\xC3\xA1rbol.\xC3\xA9j"};
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view nombre = kNombres[size == 0 ? 0 : data[0] % kNombres.size()];
    const std::string tipo = celdana::TipoDeArchivo(bytes, nombre);
    static constexpr std::array<std::string_view, 9> kTipos = {
        celdana::kTipoTexto,   celdana::kTipoRtf,     celdana::kTipoDoc,
        celdana::kTipoBinario, celdana::kTipoBraille, celdana::kTipoDos,
        celdana::kTipoUtf8,    celdana::kTipoUtf16,   celdana::kTipoUtf16Be};
    bool conocido = false;
    for (std::string_view t : kTipos) conocido = conocido || t == tipo;
    if (!conocido) std::abort();
    return 0;
}
