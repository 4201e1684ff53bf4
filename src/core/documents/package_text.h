// Word (.docx), OpenDocument (.odt) and EPUB files: their kind told from
// the package, their text in reading order, and a Word document written
// from a text.
//
// The text comes from the parts' XML as events (xml_events.h); which element
// makes a paragraph, a tab, a line break, a table cell, a list item or a
// note is a table of rules for each kind of document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/documents/file_kind.h"
#include "core/documents/xml_events.h"
#include "core/documents/zip_package.h"

namespace celdana {

// Whether the bytes start with a ZIP local header ("PK\3\4").
bool EsPaqueteZip(std::string_view cabecera);

// The kind of a ZIP package, from its first bytes (see kBytesParaTipo) and
// its directory: Docx when it holds word/document.xml named in
// [Content_Types].xml, Odt or Epub when its first entry "mimetype" says
// application/vnd.oasis.opendocument.text or application/epub+zip; nothing
// for any other file. A package whose directory cannot be read, but whose
// first entry is a Word part, is still Docx (opening it says what is wrong).
// Reads the end of the file and its directory, never the whole file.
std::optional<TipoDetectado> TipoDePaquete(std::string_view cabecera, std::uint64_t tamano, const LeerBytes& leer);

// A document's text as a reader hears it.
struct TextoDeDocumento {
    std::string texto;                   // Windows-1252, each paragraph ending in CR LF
    std::size_t sinForma = 0;            // characters without a Windows-1252 form, shown as "?"
    std::vector<std::string> noLeidas;   // parts left out because they could not be read
};

// The text of a package of kind Docx, Odt or Epub:
// - Word: the body's paragraphs with their runs' text, tabs and line
//   breaks; table rows as lines, cells separated by a tab; list items with
//   their bullet or number; deleted revisions left out; footnotes, then
//   endnotes, after the body, each as its number, a tab and its text.
// - OpenDocument: paragraphs and headings, tabs, line breaks, runs of
//   blanks, tables and lists likewise, notes after the body.
// - EPUB: the chapters in the order of the spine, block elements as
//   paragraphs, a blank line between chapters.
// Throws ErrorZip when the package or its main part cannot be read; a part
// that only adds to the text (notes, list numbers, one chapter of a book)
// that cannot be read is named in noLeidas.
TextoDeDocumento TextoDePaquete(TipoDetectado tipo, PaqueteZip& paquete, const XmlSource& xml);

// A Word document (.docx) holding the text: one paragraph per line (a final
// line break makes no empty paragraph), tabs as tabs, UTF-8, language
// Spanish. Characters XML cannot hold (controls other than tab) are left out.
std::string DocumentoWord(std::string_view textoWindows);

}  // namespace celdana
