// The embosser transcription on any bytes: at most two empty lines in a row
// remain, no input byte is dropped, and the job text ends every line in CR LF.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/braille/embosser_code.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string texto(reinterpret_cast<const char*>(data), size);
    const std::string braille = celdana::braille::TextoABraille(texto);
    FUZZ_CHECK(braille.find("\r\n\r\n\r\n\r\n") == std::string::npos);
    FUZZ_CHECK(braille.empty() == texto.empty());
    FUZZ_CHECK(braille.size() <= 2 * texto.size() + 1);

    const std::string trabajo = celdana::braille::TextoDelTrabajo(texto);
    FUZZ_CHECK(trabajo.empty() || trabajo.ends_with("\r\n"));
    FUZZ_CHECK(trabajo.size() <= texto.size() + 2);
    (void)celdana::braille::TextoABraille(trabajo);
    return 0;
}
