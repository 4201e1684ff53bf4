// The two passes of a line's translation that read signs, each in its own
// file: the character pass (single and compound signs, capitals, capital
// passages, roman numerals) and the number pass (digits after the number
// sign, ordinals, fractions). Internal to core/braille/file_code*.cpp.
#pragma once

#include <optional>
#include <string>

#include "core/braille/file_code.h"

namespace celdana::braille::codigo {

// The character pass over a line whose accented capitals are already read;
// nothing when the line turns out to be a page heading (a page number
// right before a roman numeral).
std::optional<std::string> PasadaDeCaracteres(std::string linea,
                                              OrigenBraille origen = OrigenBraille::ArchivoPropio);

// The number pass over the result of the character pass.
std::string PasadaDeNumeros(std::string linea);

}  // namespace celdana::braille::codigo
