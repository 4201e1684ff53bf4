// Transcribes a Windows-1252 file into the embosser's braille code, as the
// embossing command does with a document (job text, then transcription), and
// writes the result to standard output. For whole-process comparisons.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/braille/embosser_code.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: texto_a_braille FILE\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string braille = celdana::braille::TextoABraille(celdana::braille::TextoDelTrabajo(text));
    std::fwrite(braille.data(), 1, braille.size(), stdout);
    return 0;
}
