// The kind of any head of a file, under any name: never a crash, always a
// kind whose code reads back as the same kind.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/documents/file_kind.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static constexpr std::array<std::string_view, 6> kNombres = {
        "a.txt", "notas.ini", "x", "c:\\a.b\\c", "a.DOC", "\xC3\xA1rbol.\xC3\xA9j"};
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view nombre = kNombres[size == 0 ? 0 : data[0] % kNombres.size()];
    const celdana::TipoDetectado tipo = celdana::TipoDeArchivo(bytes, nombre);
    if (celdana::TipoDeCodigo(celdana::CodigoDeTipo(tipo)) != tipo) std::abort();
    return 0;
}
