// The line calculator: strictly left-to-right arithmetic on Windows-1252
// expressions, innermost brackets first, a prefix square root "@", a
// percentage operator and comparisons answering "True" or "False". Numbers
// are read and written with the decimal comma by this code itself.
//
// Invalid input never throws: it gives an empty text.
#pragma once

#include <string>

namespace celdana {

// The expression without brackets: every innermost group "(...)" is replaced
// by its value (or, for a comparison, by its content) until none is left.
// Empty when the brackets are unbalanced, a ")" is followed by a digit, or a
// group ends in an operator. A digit directly before "(" multiplies.
std::string ResolverParentesis(const std::string& expresion);

// The value of a bracket-free expression: a number with at most `decimales`
// decimals (cut, not rounded, trailing zeros removed), "True" or "False" for a
// comparison, or "" when the expression has no value. A lone number comes
// back exactly as written.
std::string Calcular(const std::string& expresion, int decimales);

}  // namespace celdana
