// Any bytes as a word-processor file: the one-pass extraction must match the
// literal steps. Short inputs are padded past the 1024-byte header so that
// the interesting paths are reached.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/documents/doc_text.h"
#include "reference/doc_literal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string d(reinterpret_cast<const char*>(data), size);
    if (size > 0 && data[0] % 2 == 0) d = std::string(1000 + data[0], 'x') + d;
    const std::string r = celdana::DocATxt(d);
    if (d.size() <= 4000 && r != celdana::literal::DocATxt(d)) std::abort();
    return 0;
}
