/*
 * Opens a caller's stream for reading or writing, keeping a file that is not there (-1) apart from
 * an open that fails (an exception).
 */
#include "app/text_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/cp1252.h"

namespace celdana {

int EscribirTexto(std::fstream& archivo, const std::string& ruta, int modo) {
    const std::filesystem::path camino = RutaDesdeTexto(ruta);
    std::ios::openmode apertura = std::ios::binary;
    if (modo == 2) {
        apertura |= std::ios::out | std::ios::trunc;
    } else {
        std::error_code ec;
        const auto estado = std::filesystem::status(camino, ec);
        // A directory counts as missing too, and the stream is left as it was.
        if (!std::filesystem::exists(estado) || std::filesystem::is_directory(estado)) return -1;
        apertura |= std::ios::in;
    }
    // open() fails on a stream that is still open.
    if (archivo.is_open()) archivo.close();
    archivo.clear();
    // Zeroed so that an older error is not reported as this one's reason.
    errno = 0;
    archivo.open(camino, apertura);
    if (!archivo.is_open()) {
        // The stream reports no reason itself; the C library's errno usually does.
        const int codigo = errno != 0 ? errno : EIO;
        throw std::system_error(codigo, std::generic_category(), ruta);
    }
    return 0;
}

}  // namespace celdana
