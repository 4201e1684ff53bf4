// The mailto address of any document: only unreserved characters, the
// address's own delimiters and complete %XX escapes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/commands/mailto.h"
#include "core/text/lines.h"
#include "fuzz_support.h"

namespace {

// Builds a mail address from the input's lines and aborts unless it has the right prefix and holds
// only permitted characters or whole escapes. EsHex takes upper-case digits only, so %C3 passes
// and %c3 fails.
bool EsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string texto(reinterpret_cast<const char*>(data), size);
    auto lineas = celdana::LineasDelTexto(texto);
    const std::string direccion = celdana::DireccionDeCorreo(lineas);
    FUZZ_CHECK(direccion.starts_with("MailTo:"));
    constexpr std::string_view kPermitidos =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:?&=";
    for (std::size_t i = 0; i < direccion.size(); ++i) {
        if (direccion[i] == '%') {
            // The length test runs first, so both digits exist before they are read: in 10
            // characters, a % at index 7 is the last accepted.
            FUZZ_CHECK(i + 2 < direccion.size() && EsHex(direccion[i + 1]) && EsHex(direccion[i + 2]));
            i += 2;
            continue;
        }
        FUZZ_CHECK(kPermitidos.find(direccion[i]) != std::string_view::npos);
    }
    return 0;
}
