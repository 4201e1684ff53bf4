// Inputs the fuzz targets once stopped on, kept so that they keep working:
// fuzz/regressions/<target>/<file>.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/braille/file_code.h"
#include "core/documents/byte_listing.h"
#include "core/documents/doc_text.h"
#include "core/documents/file_kind.h"
#include "core/documents/zip_package.h"
#include "core/text/unicode_text.h"
#include "reference/braille_literal.h"
#include "reference/doc_literal.h"

namespace celdana {
namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryKeptInputStillWorks) {
    const fs::path raiz = CELDANA_FUZZ_REGRESSIONS_DIR;
    // directory_iterator throws on a folder that does not exist, so a tree without kept inputs has
    // to leave here, as skipped.
    if (!fs::exists(raiz)) GTEST_SKIP() << "no regression inputs";
    // The folder's name chooses the check for the files in it. A name that matches no branch below
    // gets its files read but not checked.
    for (const auto& carpeta : fs::directory_iterator(raiz)) {
        const std::string objetivo = carpeta.path().filename().string();
        for (const auto& archivo : fs::directory_iterator(carpeta.path())) {
            // Text mode on Windows would turn CR LF into LF and change the bytes under test.
            std::ifstream f(archivo.path(), std::ios::binary);
            std::stringstream s;
            // An empty file inserts nothing and sets failbit on s, but str() still gives the empty
            // string, so empty inputs are checked too.
            s << f.rdbuf();
            const std::string d = s.str();
            SCOPED_TRACE(archivo.path().string());
            if (objetivo == "doc_text") {
                EXPECT_EQ(DocATxt(d), literal::DocATxt(d));
            } else if (objetivo == "braille_line") {
                EXPECT_EQ(LineaBrailleAANSI(d), literal::Linea(d));
            } else if (objetivo == "braille_text") {
                EXPECT_EQ(BrailleAANSI(d), literal::Texto(d));
            } else if (objetivo == "listing") {
                // Any bytes must survive the way out and back. The second check takes d itself as
                // a listing: decoding may not give more bytes than it read.
                EXPECT_EQ(CodigoAnsiAArchivo(ArchivoACodigoAnsi(d, true)).bytes, d);
                EXPECT_LE(CodigoAnsiAArchivo(d).bytes.size(), d.size());
            } else if (objetivo == "file_kind") {
                const TipoDetectado tipo = TipoDeArchivo(d, "a.txt");
                EXPECT_EQ(TipoDeCodigo(CodigoDeTipo(tipo)), tipo);
            } else if (objetivo == "zip_package") {
                try {
                    PaqueteZip paquete(d.size(), LeerDeMemoria(d), 4 << 20);
                    for (const EntradaZip& e : paquete.Entradas()) {
                        // ErrorZip is an accepted answer to a damaged package. Catching it for
                        // each entry lets the entries after a bad one be extracted too.
                        try {
                            EXPECT_EQ(paquete.Extraer(e).size(), e.tamano);
                        } catch (const ErrorZip&) {
                        }
                    }
                } catch (const ErrorZip&) {
                }
            } else if (objetivo == "utf8") {
                // Windows-1252 takes one byte a character and UTF-8 at least one, so the text
                // cannot grow.
                EXPECT_LE(Utf8AWindows(d).texto.size(), d.size());
            }
        }
    }
}

}  // namespace
}  // namespace celdana
