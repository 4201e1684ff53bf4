// Any bytes as a recovery file, which the program reads at start-up: never a
// crash, and a file that reads as a document is written back so that it reads
// as the same document.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/documents/recovery_record.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto documento = celdana::LeerRecuperacion(bytes);
    if (!documento) return 0;
    const auto otra = celdana::LeerRecuperacion(celdana::TextoDeRecuperacion(*documento));
    FUZZ_CHECK(otra.has_value());
    FUZZ_CHECK(otra->ruta == documento->ruta && otra->sinNombre == documento->sinNombre);
    FUZZ_CHECK(otra->tipo == documento->tipo && otra->marca == documento->marca);
    FUZZ_CHECK(otra->leido == documento->leido && otra->texto == documento->texto);
    FUZZ_CHECK(otra->fecha == documento->fecha && otra->hora == documento->hora);
    return 0;
}
