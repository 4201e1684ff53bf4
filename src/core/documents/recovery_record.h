// The text of a document with unsaved changes kept as one file: a few header
// lines, a blank line, then the text. The program keeps it up to date while
// the user types and when the Windows session ends, and offers it back at
// the next start after the program was ended without closing.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace celdana {

struct DocumentoRecuperado {
    std::string ruta;        // the document's path, UTF-8
    bool sinNombre = false;  // untitled: the next Save asks for a name
    std::string tipo;        // how Save writes it back (TipoArchivo)
    bool marca = false;      // a UTF-8 document written with its mark
    std::string leido;       // the file Open read, when the name differs from it; UTF-8
    std::string fecha;       // when the copy was taken, as the user reads it ("17/12/2026")
    std::string hora;        // and the time of day ("17:05"); both empty in older files
    std::string texto;       // Windows-1252
};

// The file's bytes for `documento`. The header also holds the text's length
// and checksum, so that a file cut short or damaged is never taken for a
// whole one. Paths with a line break cannot be kept on one header line and
// are never Windows paths.
std::string TextoDeRecuperacion(const DocumentoRecuperado& documento);

// The document kept in `bytes`; nullopt when they are not such a file, or
// when its text is not whole (another length or checksum than the header
// says). Files without length and checksum (older ones) are taken as they are.
std::optional<DocumentoRecuperado> LeerRecuperacion(const std::string& bytes);

// FNV-1a, 64 bits: the checksum of a recovery file's text.
std::uint64_t SumaDeControl(std::string_view texto);

}  // namespace celdana
