// A command-line front of the document functions, so that they can be timed
// as whole processes side by side with other tools on the same files:
//   celdana_docs kind FILE      the kind of FILE from its head only
//   celdana_docs braille FILE   the braille file's text
//   celdana_docs doc FILE       the word-processor file's text
//   celdana_docs list FILE      the byte listing of FILE
//   celdana_docs unlist FILE    the bytes of the listing in FILE
// The result goes to standard output.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "core/braille/file_code.h"
#include "core/documents/byte_listing.h"
#include "core/documents/doc_text.h"
#include "core/documents/file_kind.h"

namespace {

// The file's bytes (at most `limite`), read once into memory that is not
// cleared first.
struct Contenido {
    std::unique_ptr<char[]> datos;
    std::size_t tamano = 0;
    std::string_view Vista() const { return {datos.get(), tamano}; }
};

Contenido Leer(const char* ruta, std::size_t limite = std::string::npos) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "cannot open %s\n", ruta);
        std::exit(1);
    }
    f.seekg(0, std::ios::end);
    const auto tamano = static_cast<std::size_t>(f.tellg());
    f.seekg(0);
    Contenido c;
    c.tamano = std::min(tamano, limite);
    c.datos.reset(new char[c.tamano]);
    f.read(c.datos.get(), static_cast<std::streamsize>(c.tamano));
    c.tamano = static_cast<std::size_t>(f.gcount());
    return c;
}

void Escribir(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s kind|braille|doc|list|unlist FILE\n", argv[0]);
        return 2;
    }
    const std::string op = argv[1];
    const char* ruta = argv[2];
    if (op == "kind") {
        const Contenido c = Leer(ruta, celdana::kBytesParaTipo);
        const std::string_view cabecera = c.Vista();
        const std::string_view codigo = celdana::CodigoDeTipo(celdana::TipoDeArchivo(cabecera, ruta));
        std::printf("%s (%zu bytes read)\n", codigo.empty() ? "text" : std::string(codigo).c_str(), cabecera.size());
    } else if (op == "braille") {
        Escribir(celdana::BrailleAANSI(std::string(Leer(ruta).Vista())));
    } else if (op == "doc") {
        Escribir(celdana::DocATxt(Leer(ruta).Vista()));  // the whole file, as Open reads it
    } else if (op == "list") {
        Escribir(celdana::ArchivoACodigoAnsi(Leer(ruta).Vista(), false));
    } else if (op == "unlist") {
        Escribir(celdana::CodigoAnsiAArchivo(Leer(ruta).Vista()).bytes);
    } else {
        std::fprintf(stderr, "unknown operation %s\n", op.c_str());
        return 2;
    }
    return 0;
}
