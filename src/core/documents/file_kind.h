// Naming the kind of a file from its first bytes and its name, so that any
// file opens as readable text when it holds text, and as a byte listing when
// it does not.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace celdana {

// What a file holds, as told by its first bytes and its name.
enum class TipoDetectado {
    Texto,    // Windows text, or no file
    Rtf,      // RTF
    Doc,      // compound-document container
    Binario,  // shown as a byte listing
    Braille,  // braille-ASCII file
    Dos,      // MS-DOS text (code page 850)
    Utf8,     // UTF-8 text, with or without its mark
    Utf16,    // UTF-16 little-endian text with its mark
    Utf16Be,  // UTF-16 big-endian text with its mark
    Brf,      // BRF: North American Braille ASCII, Spanish braille
    Docx,     // Word document (a ZIP package, package_text.h)
    Odt,      // OpenDocument text (a ZIP package)
    Epub,     // EPUB book (a ZIP package)
    Pdf,      // PDF document ("%PDF-" in its first kilobyte)
};

// The short code of each kind ("", "rtf", "doc", "bin", "bra", "asc", "utf8",
// "utf16", "utf16be", "brf", "docx", "odt", "epub", "pdf"). Files the program writes (the recovery file) name
// kinds by these codes, so they never change.
std::string_view CodigoDeTipo(TipoDetectado tipo);
// The kind of a code; nothing for a code no kind has.
std::optional<TipoDetectado> TipoDeCodigo(std::string_view codigo);

// Bytes of the examined part: reading counts every byte and stops once more
// than this many have been read.
inline constexpr std::size_t kLimiteTipo = 16384;

// The most bytes TipoDeArchivo ever looks at. The caller reads at most this
// many bytes from the start of the file (fewer when the file is shorter) and
// passes them; the rest of a large file is never read. Past kLimiteTipo only
// a first non-empty line that starts just before the limit is still read (at
// most 256 characters); a file whose first 16 KB are nothing but line breaks
// is judged on these bytes.
inline constexpr std::size_t kBytesParaTipo = kLimiteTipo + 512;

// The kind of a file, given its first bytes (see kBytesParaTipo) and its
// name or path (UTF-8 or Windows-1252; only the extension, from the last
// point after the last folder separator, is looked at).
//
// The test reads the bytes up to the first 0x1A in lines of at most 256
// characters (a CR ends a line, LFs are dropped): the RTF mark "{\rtf" or the
// compound-document mark in the first non-empty line; a byte 0, 0x01-0x08,
// 0x10-0x1F or 0xFF, or a "x#65x" code, in a line, or an extension such as
// .ini .wav .htm .jpg, makes it Binario; a braille line with the capital sign in
// the first line with letters makes it Braille; one of the MS-DOS bytes 0x81
// 0x82 0xA0 0xA2-0xA5 makes it Dos; more than 16384 bytes read, or the end,
// makes it Texto.
//
// Unicode texts: a file starting with the UTF-16 mark (FF FE or FE FF) whose
// examined part is UTF-16 text (no unpaired surrogates, no control
// characters but tab, CR, LF and form feed) is Utf16 / Utf16Be. A file
// that starts with the UTF-8 mark (EF BB BF), or whose examined part is valid
// UTF-8 with at least one multi-byte sequence, is Utf8 where the tests
// above would give Texto or Dos. Use TieneMarcaUtf8 (unicode_text.h) to know
// whether the mark was there.
//
// BRF: a file named .brf whose examined part holds only braille ASCII (0x20
// to 0x7E) with CR, LF and form feeds is Brf; so is a .brl file of such
// bytes that the test of lines does not find Braille (the program's own
// code).
//
// PDF: a file whose first kilobyte holds "%PDF-" (readers accept some bytes
// before the mark) is Pdf, whatever its name.
//
// Pure and quick: one pass over at most kBytesParaTipo bytes.
TipoDetectado TipoDeArchivo(std::string_view cabecera, std::string_view nombre);

}  // namespace celdana
