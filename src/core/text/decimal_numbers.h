// The program's numbers as text, with the decimal comma, independent of any
// locale.
#pragma once

#include <optional>
#include <string>

namespace celdana {

// The general number form: at most 15 significant digits, no trailing zeros,
// the comma as decimal separator ("1,5"); exponent form ("1,5E20", "1E-6") for
// magnitudes of 1E15 and above or below 0,00001. NAN, INF and -INF otherwise.
std::string NumeroATexto(double valor);

// Reads an optional sign, digits with an optional decimal comma and an
// optional exponent ("E" or "e", optional sign, digits), with blanks allowed
// around. Anything else, or a value out of range, gives no result.
std::optional<double> TextoANumero(const std::string& texto);

}  // namespace celdana
