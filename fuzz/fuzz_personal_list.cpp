// Any bytes as the user's personal word list, which the program reads at
// start-up: never a crash; every word read is one word (no blank, no line
// break, no NUL) and the list written back reads as the same words.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/spelling/personal_list.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto palabras = celdana::ortografia::LeerListaPersonal(bytes);
    for (const std::string& palabra : palabras) {
        FUZZ_CHECK(!palabra.empty());
        FUZZ_CHECK(palabra.find_first_of(std::string(" \t\r\n\0\xA0", 6)) == std::string::npos);
    }
    FUZZ_CHECK(celdana::ortografia::LeerListaPersonal(celdana::ortografia::EscribirListaPersonal(palabras)) ==
               palabras);
    return 0;
}
