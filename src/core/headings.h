// Headings of a document, recognised by the form of their line alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace celdana {

// Whether the line is a heading: after trimming the signs and blanks around
// it (every non-digit below "A"), and with the accents of the vowels taken
// off, it is a Roman numeral of I, V, X and L, or a number, or one of the
// words capitulo, libro, estancia, leccion, seccion, apendice, parte
// (any case) followed by blanks and such a numeral or number.
bool EsTitulo(std::string_view linea);

// Where a heading move puts the caret.
struct DestinoTitulo {
    int caret;  // 0-based offset
    int linea;  // 0-based index of the heading's line
};

// The next heading below line `lineaActual` (or, with `abajo` false, the
// previous one above it), looking at the text's own CR LF lines. A heading
// line counts by the first place its text occurs in the whole text, as a
// 1-based position p: going down it must not lie before the caret, going
// up it must lie before it. The caret goes to offset p, one character into
// that occurrence. Nothing when no heading qualifies.
std::optional<DestinoTitulo> BuscarTitulo(const std::string& texto, int lineaActual, int caret, bool abajo);

}  // namespace celdana
