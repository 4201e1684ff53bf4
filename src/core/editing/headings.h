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

// The next heading below the caret's line (or, with `abajo` false, the
// previous one above it), looking at the text's own CR LF lines. The caret
// goes to the start of the heading's own line, wherever else its text
// occurs. Nothing when there is no heading that way.
std::optional<DestinoTitulo> BuscarTitulo(const std::string& texto, int caret, bool abajo);

}  // namespace celdana
