#include "engines/pdf/poppler_reader.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

#include "Error.h"
#include "ErrorCodes.h"
#include "GlobalParams.h"
#include "PDFDoc.h"
#include "Stream.h"
#include "TextOutputDev.h"
#include "core/text/unicode_text.h"
#include "goo/GooString.h"

namespace celdana {
namespace {

using Reloj = std::chrono::steady_clock;

// Poppler reports what it mends or skips in a damaged file; the program
// tells the user in its own words, so nothing reaches the console.
void CallarErrores(ErrorCategory, Goffset, const char*) {}

void IniciarPoppler() {
    static std::once_flag iniciado;
    std::call_once(iniciado, [] {
        setErrorCallback(CallarErrores);
        if (!globalParams) globalParams = std::make_unique<GlobalParams>();
        globalParams->setErrQuiet(true);
    });
}

// Stops the reading of a page once the deadline has passed: a page whose
// drawing never ends (a loop of forms, a huge content stream) cannot hold
// the program.
struct Plazo {
    Reloj::time_point fin;
    bool vencido() const { return Reloj::now() > fin; }
};
bool PlazoVencido(void* datos) { return static_cast<const Plazo*>(datos)->vencido(); }

// Passwords of newer PDFs are UTF-8; older ones compare the bytes as typed
// (PDFDocEncoding, Latin-1 for the letters a Spanish keyboard types).
std::vector<std::string> FormasDeLaClave(const std::string& clave) {
    if (clave.empty()) return {std::string()};
    std::vector<std::string> formas{WindowsAUtf8(clave, false)};
    if (formas.front() != clave) formas.push_back(clave);
    return formas;
}

std::unique_ptr<PDFDoc> Abrir(const std::string& bytes, const std::string& clave) {
    // The stream reads the caller's bytes in place; PDFDoc owns the stream.
    auto* stream = new MemStream(bytes.data(), 0, static_cast<Goffset>(bytes.size()), Object(objNull));
    if (clave.empty()) return std::make_unique<PDFDoc>(stream);
    const std::optional<GooString> dueno(std::in_place, clave);
    const std::optional<GooString> usuario(std::in_place, clave);
    return std::make_unique<PDFDoc>(stream, dueno, usuario);
}

// The words of one page, by the engine's flows, blocks and lines.
bool LeerPagina(TextPage& texto, PaginaPdf& pagina, std::size_t& caracteres, const LimitesPdf& limites) {
    int bloque = 0;
    for (const TextFlow* flujo = texto.getFlows(); flujo; flujo = flujo->getNext()) {
        for (const TextBlock* b = flujo->getBlocks(); b; b = b->getNext(), ++bloque) {
            for (const TextLine* l = b->getLines(); l; l = l->getNext()) {
                LineaPdf linea;
                linea.bloque = bloque;
                for (const TextWord* w = l->getWords(); w; w = w->getNext()) {
                    PalabraPdf palabra;
                    std::unique_ptr<GooString> t(w->getText());
                    if (t) palabra.texto = t->toStr();
                    w->getBBox(&palabra.x0, &palabra.y0, &palabra.x1, &palabra.y1);
                    palabra.tamano = w->getFontSize();
                    palabra.espacioDespues = w->hasSpaceAfter();
                    caracteres += palabra.texto.size() + 1;
                    if (caracteres > limites.caracteres) return false;
                    linea.palabras.push_back(std::move(palabra));
                }
                if (!linea.palabras.empty()) pagina.lineas.push_back(std::move(linea));
            }
        }
    }
    return true;
}

}  // namespace

LecturaPdf PopplerPdfReader::Read(const std::string& bytes, const std::string& clave,
                                  const LimitesPdf& limites) {
    // Poppler's settings are made with the first PDF, not at start-up: most
    // sessions never open one.
    IniciarPoppler();
    LecturaPdf lectura;
    std::unique_ptr<PDFDoc> doc;
    for (const std::string& forma : FormasDeLaClave(clave)) {
        doc = Abrir(bytes, forma);
        if (doc->isOk() || doc->getErrorCode() != errEncrypted) break;
    }
    if (!doc->isOk()) {
        lectura.estado = doc->getErrorCode() == errEncrypted ? EstadoPdf::Clave : EstadoPdf::Danado;
        return lectura;
    }
    const int paginas = doc->getNumPages();
    if (paginas <= 0) return lectura;  // Danado: no page could be found
    if (paginas > limites.paginas) {
        lectura.estado = EstadoPdf::Excesivo;
        return lectura;
    }
    Plazo plazo{Reloj::now() +
                std::chrono::duration_cast<Reloj::duration>(std::chrono::duration<double>(limites.segundos))};
    std::size_t caracteres = 0;
    for (int n = 1; n <= paginas; ++n) {
        // A device for each page: one reused after its text was taken loses
        // the words of the pages after.
        TextOutputDev salida(nullptr, nullptr, false, 0, false, false);
        if (!salida.isOk()) return lectura;
        doc->displayPage(&salida, n, 72, 72, 0, true, false, false, PlazoVencido, &plazo);
        PaginaPdf pagina;
        const bool girada = doc->getPageRotate(n) % 180 != 0;
        pagina.ancho = girada ? doc->getPageCropHeight(n) : doc->getPageCropWidth(n);
        pagina.alto = girada ? doc->getPageCropWidth(n) : doc->getPageCropHeight(n);
        TextPage* texto = salida.takeText();
        const bool cabe = texto && LeerPagina(*texto, pagina, caracteres, limites);
        if (texto) texto->decRefCnt();
        if (!cabe || plazo.vencido()) {
            lectura.estado = EstadoPdf::Excesivo;
            lectura.paginas.clear();
            return lectura;
        }
        lectura.paginas.push_back(std::move(pagina));
    }
    lectura.estado = EstadoPdf::Leido;
    return lectura;
}

}  // namespace celdana
