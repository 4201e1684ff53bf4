// The PDF engine over Poppler: portable C++, compiled in both trees (Debian's
// Poppler natively, the one built from its source package for Windows).
#pragma once

#include "app/ports/pdf_reader.h"

namespace celdana {

class PopplerPdfReader : public PdfReader {
public:
    LecturaPdf Read(const std::string& bytes, const std::string& clave, const LimitesPdf& limites) override;
};

}  // namespace celdana
