// EsTitulo and the heading search on arbitrary lines and texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/editing/headings.h"

// Runs the heading test on the whole input, then searches for a heading in both directions and
// traps if a caret lies outside the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    celdana::EsTitulo(text);
    // Ranges from -8 to 247, so carets before the text and past its end both occur.
    const int caret = size > 0 ? data[0] - 8 : 0;
    for (bool down : {true, false}) {
        if (const auto d = celdana::BuscarTitulo(text, caret, down)) {
            if (d->caret < 0 || static_cast<std::size_t>(d->caret) > text.size()) __builtin_trap();
        }
    }
    return 0;
}
