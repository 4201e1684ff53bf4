// The lines of a text as the document has them: split at CR LF. Positions
// are 0-based caret positions (CR LF counts as two characters).
#pragma once

#include <string>
#include <vector>

namespace celdana {

// The start of the line holding pos (just after the CR LF before it).
int InicioDeLinea(const std::string& texto, int pos);
// The end of the line holding pos: its CR, or the end of the text.
int FinDeLinea(const std::string& texto, int pos);
// Just after the nearest CR before pos, and after its LF with it, so that a
// caret lands at a line start; 0 when there is none.
int TrasRetornoAnterior(const std::string& texto, int pos);
// The number of lines: the CR LF pairs plus one.
int NumeroDeLineas(const std::string& texto);
// The line count of a caret as the keyboard keeps it: the smallest n whose
// first n lines, each with its two-character break, reach the caret. A caret
// at the very start of line k (from 0) gives k, anywhere else in it k + 1.
int LineaDeCaret(const std::string& texto, int caret);
// The lines themselves, without their breaks, as a multi-line text area lists
// them: a break at the very end starts no further line, and an empty text
// has none.
std::vector<std::string> LineasDelTexto(const std::string& texto);

}  // namespace celdana
