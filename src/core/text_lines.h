// A document's own lines, read from its text.
#pragma once

#include <string>
#include <vector>

namespace celdana {

// The lines of a Windows-1252 text split at CR LF; a line break at the very
// end starts no further line, and an empty text has no line (the lines a
// multi-line text area lists).
std::vector<std::string> LineasDelTexto(const std::string& texto);

}  // namespace celdana
