// Any bytes as a ZIP package: the directory reader and every entry's
// extraction give their bytes or an ErrorZip, never more than the budget in
// all, never an entry of another size than the directory says; the kind test
// on the same bytes never fails.
#include <cstdint>
#include <string>

#include "core/documents/package_text.h"
#include "core/documents/zip_package.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)celdana::TipoDePaquete(bytes, bytes.size(), celdana::LeerDeMemoria(bytes));
    constexpr std::uint64_t kPresupuesto = 4 << 20;
    try {
        celdana::PaqueteZip paquete(bytes.size(), celdana::LeerDeMemoria(bytes), kPresupuesto);
        std::uint64_t total = 0;
        for (const celdana::EntradaZip& e : paquete.Entradas()) {
            try {
                const std::string parte = paquete.Extraer(e);
                FUZZ_CHECK(parte.size() == e.tamano);
                total += parte.size();
                FUZZ_CHECK(total <= kPresupuesto);
            } catch (const celdana::ErrorZip&) {
            }
        }
    } catch (const celdana::ErrorZip&) {
    }
    return 0;
}
