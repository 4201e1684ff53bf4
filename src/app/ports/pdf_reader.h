#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/documents/pdf_text.h"

namespace celdana {

// What reading a PDF gave.
enum class EstadoPdf {
    Leido,     // the pages were read
    Clave,     // it needs a password to open, and none or a wrong one was given
    Danado,    // not a PDF the engine can read, not even rebuilt
    Excesivo,  // past the limits on pages, text or time
};

struct LecturaPdf {
    EstadoPdf estado = EstadoPdf::Danado;
    std::vector<PaginaPdf> paginas;  // every page, in order, when Leido
};

// Limits that keep a huge or malicious file from holding the program or
// its memory: past any of them the reading stops with Excesivo.
struct LimitesPdf {
    int paginas = 5000;
    std::size_t caracteres = 32u << 20;  // the words' text, all pages
    double segundos = 120;               // the whole reading
};

// The PDF engine: the words of every page of a document held in memory.
class PdfReader {
public:
    virtual ~PdfReader() = default;
    // `clave` is the password the user typed (Windows-1252), empty for none;
    // it is used for this reading only and never kept.
    virtual LecturaPdf Read(const std::string& bytes, const std::string& clave,
                            const LimitesPdf& limites) = 0;
};

}  // namespace celdana
