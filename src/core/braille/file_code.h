// The braille-ASCII code of braille files (one cell per character, laid out
// for a braille page) read back into Spanish Windows text. This is the code
// of files; the six-key keyboard has its own, separate table.
#pragma once

#include <string>
#include <string_view>

namespace celdana::braille {

// Whose braille a line is. The program's own braille files are read with all
// their rules of page furniture. A BRF file's layout is undone by its own
// reader (core/braille/brf.h), which hands over whole paragraphs written in
// Spanish grade-1 braille as other braille software writes it: a word in
// capitals after two capital signs, roman numerals as such words, a compound
// sign ($ % & /) wherever it stands, a lowered 9 (the capital sign's code)
// inside a number; and no line of it is page furniture.
enum class OrigenBraille { ArchivoPropio, Brf };

// One line of a braille file decoded into Windows-1252 text: accented
// letters, capitals and capital passages, roman numerals, numbers with
// decimal marks, fractions and ordinals, punctuation. "" for a line to leave
// out: page furniture (decoration runs, page-number lines, lines of lone
// words or signs). Pure, no state between calls; linear in the line.
std::string LineaBrailleAANSI(std::string_view linea, OrigenBraille origen = OrigenBraille::ArchivoPropio);

// A whole braille text (lines separated by CR LF, as the document holds it)
// turned into readable text: each line decoded, hyphenated words
// joined, the lines of a paragraph run together, a paragraph break before an
// indented line that follows an empty line, and nothing taken from the end
// matter on ("Fin del volumen" / "Fin de la obra" and the "Índice" line). The
// result's lines are separated by CR LF. Linear in the text.
std::string BrailleAANSI(const std::string& texto);

}  // namespace celdana::braille

namespace celdana {
// The document commands and the kind test call them by their own names.
using braille::BrailleAANSI;
using braille::LineaBrailleAANSI;
}  // namespace celdana
