// FindInBuffer and the replace-all pass on arbitrary buffers, search texts
// (masks included) and selections: no crash, no read outside the buffer, a
// match always lies inside the buffer with room for the search text, and
// replace-all agrees with its own count.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/editing/search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const std::uint8_t flags = data[0];
    const std::size_t textLength = data[1] % 24;
    const int selStart = static_cast<int>(data[2]) - 8;
    const int selLength = data[3] % 8;
    data += 4, size -= 4;
    if (textLength > size) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), textLength);
    const std::string_view buffer(reinterpret_cast<const char*>(data) + textLength, size - textLength);

    celdana::OpcionesBusqueda o;
    o.abajo = flags & 1;
    o.mayusculas = flags & 2;
    o.palabraCompleta = flags & 4;
    if (const auto m = celdana::FindInBuffer(buffer, selStart, selLength, text, o)) {
        if (*m < 0 || static_cast<std::size_t>(*m) + text.size() > buffer.size()) __builtin_trap();
    }
    const std::string_view replacement = text.substr(0, (flags >> 3) % (text.size() + 1));
    const celdana::ResultadoReemplazo r = celdana::ReemplazarTodo(buffer, 0, text, replacement, o);
    const long long expected =
        static_cast<long long>(buffer.size()) +
        static_cast<long long>(r.reemplazos) *
            (static_cast<long long>(replacement.size()) - static_cast<long long>(text.size()));
    if (static_cast<long long>(r.texto.size()) != expected) __builtin_trap();
    return 0;
}
