// Line breaks of loaded text: the editor's lines end with CR LF.
#pragma once

#include <string>
#include <string_view>

namespace celdana {

// The text with every lone CR and every lone LF made a CR LF pair; CR LF
// pairs stay as they are. One pass.
std::string SaltosCRLF(std::string_view texto);

}  // namespace celdana
