// Any file shown as a listing of its bytes, one item per byte separated by
// single blanks, and a listing read back into bytes, so that a file that is
// not text can be inspected and patched with the editor's text tools.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace celdana {

// The listing of `bytes`: each byte's decimal value (0 to 255), or, when
// `letras` is true, the byte itself for a to z, A to Z and á é í ó ú Á É Í Ó
// Ú (ñ, ü and digits stay numbers). Items are separated by one blank, with
// no blank at either end and no line break; empty bytes give "".
// Reading the file (and "Imposible abrir " when it fails) is the caller's.
std::string ArchivoACodigoAnsi(std::string_view bytes, bool letras);

// What a listing stands for.
struct BytesDeListado {
    std::string bytes;
    // Items that gave no byte: numbers above 255 or with a decimal comma, the
    // letters of a word after its first, and any other character that is
    // neither a blank nor a line break (punctuation, 0xC0, 0xDB-0xE0, ...).
    // Blanks and line breaks are never junk. The listing is read forgivingly
    // whatever this says; the caller may tell the user how many were skipped.
    std::size_t descartados = 0;
};

// The bytes of a listing: every number that starts at a position (a digit
// not after a digit or a comma) and reads as a whole number from 0 to 255
// gives that byte; every word (a run of A-Z, a-z, 0xC1-0xDA, 0xE1-0xFA) gives
// its first character. "a72" gives a and 72, "12ab" gives 12 and a, "Hola"
// gives H. Runs of blanks and line breaks do no harm. One linear pass.
BytesDeListado CodigoAnsiAArchivo(std::string_view listado);

}  // namespace celdana
