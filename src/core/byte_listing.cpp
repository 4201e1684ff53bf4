#include "core/byte_listing.h"

namespace celdana {

std::string ArchivoACodigoAnsi(std::string_view, bool) { return {}; }
BytesDeListado CodigoAnsiAArchivo(std::string_view) { return {}; }

}  // namespace celdana
