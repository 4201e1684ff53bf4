// The line calculator on any bytes: no crash, no hang, and a result that is
// empty, "True", "False" or a number the program can read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/commands/calculator.h"
#include "core/text/character_classes.h"
#include "core/text/decimal_numbers.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int decimales = data[0] % 20;
    const std::string expresion(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string e = celdana::ResolverParentesis(expresion);
    FUZZ_CHECK(e.find(' ') == std::string::npos);
    for (const std::string& entrada : {e, expresion}) {
        const std::string r = celdana::Calcular(entrada, decimales);
        if (r.empty() || r == "True" || r == "False") continue;
        bool soloCifras = true;  // a lone number comes back as written
        for (char c : r) soloCifras = soloCifras && (celdana::EsDigito(c) || c == ',');
        FUZZ_CHECK(soloCifras || celdana::TextoANumero(r).has_value());
    }
    return 0;
}
