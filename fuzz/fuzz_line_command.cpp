// Reading a command from a document: the line found lies inside the text and
// holds no CR, cleaning leaves no double blank, and every reader of the
// command's kinds takes any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/commands/line_command.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t caret = (static_cast<std::size_t>(data[0]) << 8 | data[1]);
    const std::string texto(reinterpret_cast<const char*>(data + 2), size - 2);

    const auto linea = celdana::LineaDelCursor(texto, caret);
    FUZZ_CHECK(linea.inicio + linea.largo <= texto.size());
    FUZZ_CHECK(texto.compare(linea.inicio, linea.largo, linea.texto) == 0);
    FUZZ_CHECK(linea.texto.find('\r') == std::string::npos);
    FUZZ_CHECK(linea.inicio == 0 || texto[linea.inicio - 1] == '\n');

    const std::string limpia = celdana::LimpiarLinea(linea.texto);
    FUZZ_CHECK(limpia.find("  ") == std::string::npos);
    FUZZ_CHECK(limpia.empty() || limpia.front() != ' ');
    const auto partes = celdana::DividirComando(limpia);
    FUZZ_CHECK(partes.comando.size() + partes.parametros.size() + (partes.parametros.empty() ? 0 : 1) <=
               limpia.size());

    switch (celdana::TipoDe(partes.comando, ":", "/")) {
        case celdana::TipoDeComando::Aviso: (void)celdana::LeerHoraAviso(partes.comando, ":"); break;
        case celdana::TipoDeComando::Fecha:
            if (const auto f = celdana::LeerFecha(partes.comando, "/", "dd/MM/yyyy")) {
                const int d = celdana::DiaDeLaSemana(*f);
                FUZZ_CHECK(d >= 0 && d < 7);
            }
            break;
        default: break;
    }
    return 0;
}
