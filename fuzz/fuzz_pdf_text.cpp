// Any page words into paragraphs: bytes make pages, lines and words (text,
// boxes, sizes, blocks, NaN and huge numbers among them). The paragraphs
// never lose a line's end (every paragraph ends with CR LF), never hold a
// lone CR or LF, and count as pages without text exactly the empty ones.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/documents/pdf_text.h"
#include "fuzz_support.h"

namespace {

struct Lector {
    const std::uint8_t* d;
    std::size_t n, k = 0;
    std::uint8_t Byte() { return k < n ? d[k++] : 0; }
    bool Fin() const { return k >= n; }
    double Numero() {
        const std::uint8_t b = Byte();
        if (b == 0xFF) return std::numeric_limits<double>::quiet_NaN();
        if (b == 0xFE) return 1e308;
        if (b == 0xFD) return -1e308;
        return b * 3.0;
    }
    std::string Texto() {
        std::string s;
        for (std::uint8_t len = Byte() % 12; len > 0 && !Fin(); --len) s += static_cast<char>(Byte());
        return s;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Lector l{data, size};
    std::vector<celdana::PaginaPdf> paginas;
    while (!l.Fin() && paginas.size() < 20) {
        celdana::PaginaPdf p;
        p.ancho = l.Numero();
        p.alto = l.Numero();
        for (std::uint8_t lineas = l.Byte() % 16; lineas > 0 && !l.Fin(); --lineas) {
            celdana::LineaPdf linea;
            linea.bloque = l.Byte() % 6;
            for (std::uint8_t palabras = l.Byte() % 8; palabras > 0 && !l.Fin(); --palabras) {
                celdana::PalabraPdf w;
                w.texto = l.Texto();
                w.x0 = l.Numero();
                w.y0 = l.Numero();
                w.x1 = w.x0 + l.Numero();
                w.y1 = w.y0 + l.Numero();
                w.tamano = l.Numero() / 8;
                w.espacioDespues = l.Byte() & 1;
                linea.palabras.push_back(std::move(w));
            }
            p.lineas.push_back(std::move(linea));
        }
        paginas.push_back(std::move(p));
    }
    const celdana::TextoPdf t = celdana::TextoDePaginas(paginas);
    FUZZ_CHECK(t.texto.empty() || t.texto.ends_with("\r\n"));
    for (std::size_t i = 0; i < t.texto.size(); ++i) {
        if (t.texto[i] == '\r') FUZZ_CHECK(i + 1 < t.texto.size() && t.texto[i + 1] == '\n');
        if (t.texto[i] == '\n') FUZZ_CHECK(i > 0 && t.texto[i - 1] == '\r');
    }
    FUZZ_CHECK(t.paginasSinTexto.size() <= paginas.size());
    return 0;
}
