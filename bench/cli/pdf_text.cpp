// A PDF opened as the program opens it (the Poppler adapter, then the
// paragraphs), or a UTF-8 text opened as the program opens one; the text,
// Windows-1252, goes to standard output. With "pdf", the peak memory of the
// process is the program's for that document. For pdf_vs_pdftotext.sh.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/documents/pdf_text.h"
#include "core/text/line_breaks.h"
#include "core/text/unicode_text.h"
#include "engines/pdf/poppler_reader.h"

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "pdf" && std::string(argv[1]) != "utf8")) {
        std::fprintf(stderr, "usage: %s pdf|utf8 FILE\n", argv[0]);
        return 2;
    }
    std::ifstream f(argv[2], std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    std::string texto;
    if (std::string(argv[1]) == "pdf") {
        celdana::PopplerPdfReader lector;
        const celdana::LecturaPdf l = lector.Read(s.str(), "", celdana::LimitesPdf{});
        if (l.estado != celdana::EstadoPdf::Leido) return 1;
        texto = celdana::TextoDePaginas(l.paginas).texto;
    } else {
        texto = celdana::SaltosCRLF(celdana::Utf8AWindows(s.str()).texto);
    }
    std::fwrite(texto.data(), 1, texto.size(), stdout);
    return 0;
}
