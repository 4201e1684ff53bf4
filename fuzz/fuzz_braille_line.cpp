// One braille line: the one-pass translation must match the literal rules.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/braille/file_code.h"
#include "reference/braille_literal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string linea(reinterpret_cast<const char*>(data), size);
    const std::string r = celdana::LineaBrailleAANSI(linea);
    if (size <= 300 && r != celdana::literal::Linea(linea)) std::abort();
    return 0;
}
