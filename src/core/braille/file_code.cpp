#include "core/braille/file_code.h"

namespace celdana {

std::string LineaBrailleAANSI(std::string_view linea) { return std::string(linea); }
std::string BrailleAANSI(std::string_view texto) { return std::string(texto); }

}  // namespace celdana
