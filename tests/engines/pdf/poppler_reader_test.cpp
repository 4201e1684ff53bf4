// The Poppler adapter and the core's paragraphs on LibreOffice's PDFs, with
// the real Poppler of each tree (tests/fixtures/pdf, made by make_pdfs.py).
#include "engines/pdf/poppler_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/documents/pdf_text.h"
#include "core/text/unicode_text.h"

namespace celdana {
namespace {

std::string Leer(const std::string& nombre) {
    std::ifstream f(std::string(CELDANA_FIXTURES_DIR) + "/pdf/" + nombre, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

LecturaPdf Abrir(const std::string& nombre, const std::string& clave = "", const LimitesPdf& limites = {}) {
    PopplerPdfReader lector;
    return lector.Read(Leer(nombre), clave, limites);
}

std::string Recortar(std::string s) {
    const auto inicio = s.find_first_not_of(" \t\r\n");
    if (inicio == std::string::npos) return {};
    return s.substr(inicio, s.find_last_not_of(" \t\r\n") - inicio + 1);
}

// The paragraphs of a text, a table row's cells each as one, as LibreOffice's
// text export writes a table: one cell a line.
std::vector<std::string> Unidades(const std::string& utf8, char separador) {
    std::vector<std::string> r;
    std::istringstream s(utf8);
    std::string linea;
    while (std::getline(s, linea)) {
        std::istringstream celdas(linea);
        std::string celda;
        while (std::getline(celdas, celda, separador))
            if (!Recortar(celda).empty()) r.push_back(Recortar(celda));
    }
    return r;
}

// Each fixture opens as the paragraphs LibreOffice's own text export gives of
// its Word source, in order: the running head and the page numbers left out,
// a paragraph broken by a page or a column joined, list marks kept, a
// table's rows as lines of tab-separated cells.
TEST(PopplerPdfReader, FixturesOpenAsTheParagraphsOfTheirSource) {
    for (const std::string nombre : {"informe", "columnas"}) {
        SCOPED_TRACE(nombre);
        const LecturaPdf l = Abrir(nombre + ".pdf");
        ASSERT_EQ(l.estado, EstadoPdf::Leido);
        const TextoPdf t = TextoDePaginas(l.paginas);
        EXPECT_EQ(t.sinForma, 0u);
        EXPECT_TRUE(t.paginasSinTexto.empty());
        std::string fuente = Leer(nombre + ".docx.txt");
        if (TieneMarcaUtf8(fuente)) fuente.erase(0, 3);
        EXPECT_EQ(Unidades(WindowsAUtf8(t.texto, false), '\t'), Unidades(fuente, '\n'));
    }
    const std::string informe = TextoDePaginas(Abrir("informe.pdf").paginas).texto;
    EXPECT_NE(informe.find("\r\nMes\tPr\xE9stamos\tLectores\r\nEnero\t120\t45\r\n"), std::string::npos);
    EXPECT_NE(informe.find("\r\n\x95 Audiolibros\r\n"), std::string::npos);
    EXPECT_EQ(informe.find("P\xE1gina"), std::string::npos);
    EXPECT_EQ(informe.find("trimestral"), std::string::npos);
}

// A password to open: refused without it or with a wrong one, read with it;
// an owner's password alone (no printing, no copying) does not stop reading.
TEST(PopplerPdfReader, Passwords) {
    EXPECT_EQ(Abrir("clave.pdf").estado, EstadoPdf::Clave);
    EXPECT_EQ(Abrir("clave.pdf", "otra").estado, EstadoPdf::Clave);
    const LecturaPdf con = Abrir("clave.pdf", "celdana");
    ASSERT_EQ(con.estado, EstadoPdf::Leido);
    EXPECT_NE(TextoDePaginas(con.paginas).texto.find("Noticias a dos columnas"), std::string::npos);
    const LecturaPdf restringido = Abrir("restringido.pdf");
    ASSERT_EQ(restringido.estado, EstadoPdf::Leido);
    EXPECT_NE(TextoDePaginas(restringido.paginas).texto.find("Noticias a dos columnas"), std::string::npos);
}

TEST(PopplerPdfReader, ScannedPagesHoldNoText) {
    const TextoPdf escaneado = TextoDePaginas(Abrir("escaneado.pdf").paginas);
    EXPECT_EQ(escaneado.paginasSinTexto, std::vector<int>{1});
    EXPECT_EQ(escaneado.texto, "");
    const TextoPdf mixto = TextoDePaginas(Abrir("mixto.pdf").paginas);
    EXPECT_EQ(mixto.paginasSinTexto, std::vector<int>{2});
    EXPECT_NE(mixto.texto.find("Noticias a dos columnas"), std::string::npos);
}

// Damaged files: what Poppler can rebuild opens, anything else is Danado;
// none crashes or hangs.
TEST(PopplerPdfReader, DamagedFiles) {
    const std::string columnas = Leer("columnas.pdf");
    struct Caso {
        const char* nota;
        std::string bytes;
        EstadoPdf estado;
    };
    const std::vector<Caso> casos = {
        {"cut before its cross-reference table", Leer("cortado.pdf"), EstadoPdf::Leido},
        {"nothing of a PDF after the mark", Leer("roto.pdf"), EstadoPdf::Danado},
        {"only the mark", "%PDF-1.7\n", EstadoPdf::Danado},
        {"empty", "", EstadoPdf::Danado},
        {"first half: its pages are in the half cut off", columnas.substr(0, columnas.size() / 2),
         EstadoPdf::Danado},
        {"first kilobyte", columnas.substr(0, 1024), EstadoPdf::Danado},
        {"bytes zeroed in the middle",
         columnas.substr(0, 3000) + std::string(4000, '\0') + columnas.substr(7000), EstadoPdf::Leido},
    };
    PopplerPdfReader lector;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        const LecturaPdf l = lector.Read(c.bytes, "", LimitesPdf{});
        if (c.estado == EstadoPdf::Danado) {
            EXPECT_TRUE(l.estado == EstadoPdf::Danado ||
                        (l.estado == EstadoPdf::Leido && TextoDePaginas(l.paginas).texto.empty()));
        } else {
            EXPECT_EQ(l.estado, c.estado);
        }
    }
}

// Past a limit the reading stops, whatever the file.
TEST(PopplerPdfReader, LimitsStopTheReading) {
    LimitesPdf paginas;
    paginas.paginas = 2;
    EXPECT_EQ(Abrir("informe.pdf", "", paginas).estado, EstadoPdf::Excesivo);
    LimitesPdf texto;
    texto.caracteres = 1000;
    EXPECT_EQ(Abrir("informe.pdf", "", texto).estado, EstadoPdf::Excesivo);
    LimitesPdf tiempo;
    tiempo.segundos = 0;
    EXPECT_EQ(Abrir("informe.pdf", "", tiempo).estado, EstadoPdf::Excesivo);
}

}  // namespace
}  // namespace celdana
