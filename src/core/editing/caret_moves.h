// Where the keyboard's caret commands land in a text. Positions are 0-based
// caret positions; CR LF counts as two characters.
#pragma once

#include <string>

namespace celdana {

// The code of texto[i]; 0 outside the text, so a missing character is no
// digit, no letter, no line break and counts as a blank.
unsigned char CodigoEn(const std::string& texto, long long i);

// The start of the next line that is not empty, or the end of the text.
int InicioLineaSiguiente(const std::string& texto, int caret);
// The start of the previous line that is not empty, or 0.
int InicioLineaAnterior(const std::string& texto, int caret);
// Just after the next word end: a blank before a printable character, or
// either half of a line break (a caret stops at the line end first); the
// end of the text when there is none.
int TrasPalabraSiguiente(const std::string& texto, int caret);
// The same backwards, from two places before the caret (so that the blank
// before the caret's own word does not stop it); 0 when there is none.
int TrasPalabraAnterior(const std::string& texto, int caret);
// One character right or left, a line break as one step of two characters,
// never beyond the ends of the text.
int CaracterALaDerecha(const std::string& texto, int caret);
int CaracterALaIzquierda(const std::string& texto, int caret);

}  // namespace celdana
