// Writes a Windows-1252 text file as BRF pages of 40 cells by 25 lines
// ("escribir"), or reads a BRF file back into text ("leer"), to standard
// output, as Save As and Open do. For whole-process comparisons.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/braille/brf.h"

int main(int argc, char** argv) {
    const std::string orden = argc == 3 ? argv[1] : "";
    if (orden != "escribir" && orden != "leer") {
        std::fprintf(stderr, "usage: brf escribir|leer FILE\n");
        return 2;
    }
    std::ifstream file(argv[2], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot open %s\n", argv[2]);
        return 1;
    }
    const std::string entrada((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    using namespace celdana::braille;
    const std::string salida = orden == "escribir"
                                   ? EscribirPaginas(PaginarEnBraille(entrada, {}), CodigoDeCeldas::Brf)
                                   : BrfAANSI(entrada);
    std::fwrite(salida.data(), 1, salida.size(), stdout);
    return 0;
}
