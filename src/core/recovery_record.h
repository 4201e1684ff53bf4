// The text of a document kept when the Windows session ends with unsaved
// changes, as one file: a few header lines, a blank line, then the text.
#pragma once
#include <optional>
#include <string>

namespace celdana {

struct DocumentoRecuperado {
    std::string ruta;        // the document's path, UTF-8
    bool sinNombre = false;  // untitled: the next Save asks for a name
    std::string tipo;        // how Save writes it back (TipoArchivo)
    bool marca = false;      // a UTF-8 document written with its mark
    std::string leido;       // the file Open read, when the name differs from it; UTF-8
    std::string texto;       // Windows-1252
};

// The file's bytes for `documento`. Paths with a line break cannot be kept
// on one header line and are never Windows paths.
std::string TextoDeRecuperacion(const DocumentoRecuperado& documento);

// The document kept in `bytes`; nullopt when they are not such a file.
std::optional<DocumentoRecuperado> LeerRecuperacion(const std::string& bytes);

}  // namespace celdana
