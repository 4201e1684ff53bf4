// Chords of the braille cells and signs the keyboard tests type, in normal
// form, shared by the core and the window tests.
#pragma once

#include <string_view>

#include "core/braille/keyboard_cells.h"

namespace celdana::cell {
constexpr std::string_view Numero = braille::kSignoNumero;
constexpr std::string_view Mayuscula = braille::kSignoMayuscula;
constexpr std::string_view Blanco = " ";
constexpr std::string_view a = "F";
constexpr std::string_view b = "FD";
constexpr std::string_view c = "FJ";
constexpr std::string_view s = "DSJ";
}  // namespace celdana::cell
