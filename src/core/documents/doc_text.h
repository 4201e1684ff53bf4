// The text of a word-processor document stored in a compound-document
// container, dug out of the raw bytes without reading the container's
// structure: the text block is the run of bytes between two zero bytes that
// holds the first " con ", " que " or " the " found after the 1024-byte
// header.
#pragma once

#include <string>
#include <string_view>

namespace celdana {

// The plain text of the document in `bytes` (the whole file, in file order):
// Windows-1252, lines separated by CR LF (a lone CR paragraph mark gets its
// LF), the footer's PAGE field and trailing control characters cut off, and
// the text ending before the first byte 0 left in the block. "" when no
// marker lies at position 1024 or later (another language, a spreadsheet, a
// truncated or empty file): the caller then shows the demonstration text.
//
// Word processors since the late 1990s store the text in 16-bit units: when
// the bytes give no text, the same steps run over them read as little-endian
// UTF-16 (positions and the header counted in units), characters without a
// Windows-1252 form shown as "?".
//
// One linear pass over the bytes (the searches included).
std::string DocATxt(std::string_view bytes);

}  // namespace celdana
