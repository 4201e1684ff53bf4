/*
 * Reports the same text type for every input, ignoring both arguments.
 */
#include "core/file_kind.h"

namespace celdana {

std::string TipoDeArchivo(std::string_view, std::string_view) { return std::string(kTipoTexto); }

}  // namespace celdana
