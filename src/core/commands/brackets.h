// The bracket check of an expression.
#pragma once

#include <string>

namespace celdana {

// A code for the brackets ( [ { ) ] } of an expression, looking from the
// 1-based position `inicio` on:
//   -1 / -2  the first pair (in the order (), [], {}) whose counts in the whole
//            text differ has more closing / more opening brackets;
//    0       empty text, no bracket from `inicio` on, or none after the first;
//    1 / 2   the next bracket is the same opening / closing bracket;
//    3 / 4   the next bracket has a lower / higher character code.
int ComprobarParentesis(int inicio, const std::string& texto);

}  // namespace celdana
