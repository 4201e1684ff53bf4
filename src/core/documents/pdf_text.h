// The text of a PDF document as its paragraphs. A PDF holds no paragraphs,
// only words placed on pages; the engine (app/ports/pdf_reader.h) hands the
// words of each page grouped in lines and blocks, in the reading order it
// found (columns one after the other), and these rules make paragraphs of
// them: lines joined, words broken by a hyphen mended, tables as rows of
// tab-separated cells, list marks kept, running heads and foots and page
// numbers left out, ligatures as their letters.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace celdana {

// One word: its text (UTF-8) and its box in points, y growing downwards.
struct PalabraPdf {
    std::string texto;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double tamano = 0;           // font size in points
    bool espacioDespues = true;  // the engine saw a blank after it on its line
};

// A line of words, left to right, and the block (a run of lines the engine
// keeps together: a paragraph, a table cell, a column's piece) it belongs to.
struct LineaPdf {
    std::vector<PalabraPdf> palabras;
    int bloque = 0;  // the same number for the lines of one block of the page
};

struct PaginaPdf {
    double ancho = 0, alto = 0;    // in points
    std::vector<LineaPdf> lineas;  // in reading order
};

// The document's paragraphs.
struct TextoPdf {
    std::string texto;                 // Windows-1252, each paragraph ending in CR LF
    std::size_t sinForma = 0;          // characters without a Windows-1252 form, shown as "?"
    std::vector<int> paginasSinTexto;  // pages (from 1) that hold no word: images
};

// The paragraphs of the pages, in order:
// - a line whose text (digits aside) comes back at the same height near the
//   top or the bottom of more than half of the pages, at least two, is a
//   running head or foot (a page number among them) and is left out;
// - a line goes on the paragraph of the line before unless that one ended
//   short (the next line's first word would have fitted after it), the font
//   size changes, the gap between them is larger than the paragraph's line
//   spacing, the line is indented, or it begins with a list mark; a block
//   begins a paragraph unless the one before reached the right edge without
//   a final stop and the block goes on in lower case (a paragraph that goes
//   on in the next column or page);
// - a word broken with a hyphen at a line's end is joined when the next line
//   goes on in lower case;
// - blocks side by side whose first lines share a baseline, in two rows or
//   more, are a table: each row one line, its cells in order separated by a
//   tab; a list mark set apart from its item's text joins it with a blank;
// - ligatures (U+FB00-U+FB06) become their letters, the Symbol and Wingdings
//   fonts' private bullets the bullet "•".
TextoPdf TextoDePaginas(const std::vector<PaginaPdf>& paginas);

}  // namespace celdana
