// Line breaks of loaded text: the editor's lines end with CR LF.
#pragma once

#include <string>
#include <string_view>

namespace celdana {

// The text with every lone CR and every lone LF made a CR LF pair; CR LF
// pairs stay as they are. One pass.
std::string SaltosCRLF(std::string_view texto);

// A byte listing (items separated by single blanks) with every
// `porLinea`-th blank made a CR LF, so that it reads as lines of that many
// items. Reading it back ignores line breaks, so the bytes stay the same.
std::string ListadoEnLineas(std::string_view listado, int porLinea);

}  // namespace celdana
