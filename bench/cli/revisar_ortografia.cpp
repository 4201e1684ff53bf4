// The spelling review as a command: loads a Hunspell dictionary as the
// program does (on its worker thread, waited for), walks a Windows-1252 text
// from its start as F7 does with the caret there, and prints each misspelt
// word, one a line in UTF-8, as `hunspell -l` does. For whole-process
// comparisons of time and memory with the hunspell command.
//   revisar_ortografia FOLDER NAME FILE
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/spelling/review_walk.h"
#include "core/text/cp1252.h"
#include "engines/spelling/hunspell_spell_checker.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: revisar_ortografia FOLDER NAME FILE\n");
        return 2;
    }
    std::ifstream file(argv[3], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot open %s\n", argv[3]);
        return 1;
    }
    const std::string texto((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    celdana::HunspellSpellChecker checker;
    checker.Load(argv[1], argv[2]);
    checker.WaitForLoad();
    if (checker.Current() != celdana::SpellChecker::State::Ready) {
        std::fprintf(stderr, "%s\n", checker.Failure().c_str());
        return 1;
    }
    using namespace celdana::ortografia;
    Recorrido recorrido(texto, 0);
    const Verificador correcta = [&](std::string_view palabra) { return checker.Check(palabra); };
    while (const auto palabra = recorrido.Siguiente(texto, correcta)) {
        const std::string linea = celdana::Cp1252AUtf8(texto.substr(
            static_cast<std::size_t>(palabra->inicio), static_cast<std::size_t>(palabra->largo)));
        std::printf("%s\n", linea.c_str());
        recorrido.Omitida(*palabra);
    }
    return 0;
}
