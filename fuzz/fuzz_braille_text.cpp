// A whole braille text: the one-pass joining must match the literal steps.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/braille/file_code.h"
#include "reference/braille_literal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string texto(reinterpret_cast<const char*>(data), size);
    const std::string r = celdana::BrailleAANSI(texto);
    if (size <= 600 && r != celdana::literal::Texto(texto)) std::abort();
    return 0;
}
