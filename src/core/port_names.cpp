/*
 * Builds port names by joining prefix and number, and tells serial ones by prefix.
 */
#include "core/port_names.h"

namespace celdana {

std::string NombrePuerto(std::string_view prefijo, int numero) {
    return std::string(prefijo) + std::to_string(numero);
}

bool EsPuertoSerie(std::string_view nombre) { return nombre.starts_with(kPrefijoSerie); }

}  // namespace celdana
