// Any value for the input and choice dialog: read or refused, never a crash;
// a list that is shown has its selected item.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "core/choice_description.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto r = celdana::LeerDescripcionDeDialogo(std::string(reinterpret_cast<const char*>(data), size));
    if (const auto* d = std::get_if<celdana::DescripcionDeDialogo>(&r)) {
        if (d->MuestraLista() && (d->indice < 0 || d->indice >= static_cast<int>(d->elementos.size())))
            std::abort();
    } else if (std::get<celdana::DescripcionNoValida>(r).motivo.empty()) {
        std::abort();
    }
    return 0;
}
