// Any text as a listing, and any bytes listed and read back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/documents/byte_listing.h"

// Reads the input as a listing, which may not yield more bytes than it was given, then lists the
// same bytes with each setting of the flag and expects an exact round trip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const celdana::BytesDeListado leido = celdana::CodigoAnsiAArchivo(bytes);
    if (leido.bytes.size() > size) std::abort();
    for (bool letras : {false, true}) {
        const celdana::BytesDeListado vuelta =
            celdana::CodigoAnsiAArchivo(celdana::ArchivoACodigoAnsi(bytes, letras));
        if (vuelta.bytes != bytes || vuelta.descartados != 0) std::abort();
    }
    return 0;
}
