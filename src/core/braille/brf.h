// BRF files: Spanish grade-1 braille written one cell per character in North
// American Braille ASCII, laid out in pages (lines end in CR LF, a form feed
// ends each page). Cells are dot masks: bit n-1 is dot n, 0 to 63.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace celdana::braille {

// A byte that is no braille ASCII character.
inline constexpr unsigned char kNoEsCelda = 0xFF;

// The cell of a braille ASCII character (space and 0x21 to 0x5F; the
// lower-case forms 0x60 to 0x7E read as 0x40 to 0x5E, letters as their
// capitals); kNoEsCelda for any other byte.
unsigned char PuntosDeBrf(char c);
// The braille ASCII character of a cell (its low six bits).
char CeldaEnBrf(unsigned char puntos);

// Whether bytes are those of a BRF file: braille ASCII (0x20 to 0x7E), CR,
// LF and form feeds, up to a 0x1A that ends an old MS-DOS file.
bool SonBytesBrf(std::string_view bytes);

// A BRF file's bytes read back into Windows-1252 text. The layout is undone
// as for the program's own braille files: trailing blank lines and page
// numbers of a page and the form feeds go, an indented line or an empty
// line starts a paragraph, a hyphenated line end joins its word with the
// next line and the other lines of a paragraph run on with one blank (in a
// file without indentation every line is a paragraph). Each paragraph is
// then read by the program's reading of Spanish braille (LineaBrailleAANSI)
// and written without its indentation; lines are CR LF separated. Bytes
// that are no braille ASCII pass through as they are. Linear in the file.
std::string BrfAANSI(std::string_view brf);

// The braille page: cells per line and lines per page.
struct PaginaBraille {
    int celdas = 40;
    int lineas = 25;
};

// A text laid out in braille: pages of lines of cells (each char of a line
// is one cell's dot mask), and how many of the text's characters have no
// Spanish braille sign (each written as the full cell, dots 1 to 6).
struct TextoPaginado {
    std::vector<std::vector<std::string>> paginas;
    int sinSigno = 0;
};

// The full cell: the sign written for a character with no Spanish braille
// sign, and read back as "\".
inline constexpr unsigned char kCeldaSinSigno = 0x3F;

// Windows-1252 text transcribed into Spanish grade-1 braille and laid out:
// each of the text's lines is a paragraph whose first line is indented two
// cells; words go whole onto lines of at most `celdas` cells (runs of blanks
// are one blank) and only a word longer than a line is broken, with a hyphen
// at each broken line's end; pages hold `lineas` lines, and an empty line
// that would end a page starts the next one instead. An empty text has no
// pages. Sizes below 5 cells or 1 line are taken as those.
TextoPaginado PaginarEnBraille(const std::string& texto, PaginaBraille formato);

// How cells are written as bytes: North American Braille ASCII (BRF), or
// the Spanish computer-braille code of the serial embosser (the code
// TextoABraille writes).
enum class CodigoDeCeldas { Brf, Embosser };

// The pages as bytes: each line's cells in the code, the line ended by CR LF,
// a form feed after every page.
std::string EscribirPaginas(const TextoPaginado& texto, CodigoDeCeldas codigo);

}  // namespace celdana::braille
