// Any text and line length: every line fits, and the lines are made of the
// text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/moving_text/moving_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int caracteres = data[0] % 100;
    const std::string texto(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto lineas = celdana::ConstruirLineasBraille(texto, caracteres);
    std::size_t total = 0;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        total += lineas[i].size();
        if (lineas[i].size() > static_cast<std::size_t>(caracteres < 1 ? 1 : caracteres)) std::abort();
    }
    if (total > texto.size()) std::abort();
    return 0;
}
