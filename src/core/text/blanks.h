// Tidying the blanks (code 32) of a text.
#pragma once

#include <string>

namespace celdana {

// Keeps at most `inicio` leading blanks, `interior` blanks of each inner run
// and `final` trailing blanks. Only code 32 is a blank; a text of blanks only
// gives "". Linear in the length of the text.
std::string NormalizarEspacios(int inicio, int interior, int final, const std::string& texto);

}  // namespace celdana
