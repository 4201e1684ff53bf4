/*
 * Turns a recovered document into one string and back. The writer puts a fixed heading, key=value
 * lines, an empty line and then the text; the reader takes lines off the front of a view until the
 * empty line and keeps the remainder as the text. Both sides must agree on the heading, the keys
 * and CR LF.
 */
#include "core/recovery_record.h"

#include <string_view>

namespace celdana {
namespace {

constexpr std::string_view kCabecera = "Celdana: texto recuperado";
constexpr std::string_view kSalto = "\r\n";

void Linea(std::string& salida, std::string_view clave, std::string_view valor) {
    salida.append(clave).append("=").append(valor).append(kSalto);
}

}  // namespace

std::string TextoDeRecuperacion(const DocumentoRecuperado& documento) {
    std::string salida(kCabecera);
    salida.append(kSalto);
    Linea(salida, "Documento", documento.ruta);
    Linea(salida, "SinNombre", documento.sinNombre ? "1" : "0");
    Linea(salida, "Tipo", documento.tipo);
    Linea(salida, "Marca", documento.marca ? "1" : "0");
    Linea(salida, "Leido", documento.leido);
    salida.append(kSalto);
    return salida + documento.texto;
}

std::optional<DocumentoRecuperado> LeerRecuperacion(const std::string& bytes) {
    std::string_view resto(bytes);
    // Each call cuts one line off the front of resto, without its CR LF. A tail with no CR LF
    // gives nothing, which makes the whole read fail.
    auto siguienteLinea = [&resto]() -> std::optional<std::string_view> {
        const std::size_t fin = resto.find(kSalto);
        if (fin == std::string_view::npos) return std::nullopt;
        const std::string_view linea = resto.substr(0, fin);
        resto.remove_prefix(fin + kSalto.size());
        return linea;
    };
    if (siguienteLinea() != kCabecera) return std::nullopt;
    DocumentoRecuperado documento;
    bool conRuta = false;
    for (;;) {
        const auto linea = siguienteLinea();
        if (!linea) return std::nullopt;
        if (linea->empty()) break;
        const std::size_t igual = linea->find('=');
        if (igual == std::string_view::npos) return std::nullopt;
        // A key not listed below is skipped, and a repeated one overwrites the earlier value.
        const std::string_view clave = linea->substr(0, igual);
        // Only the first = splits the line, so a path with = in it stays whole.
        const std::string valor(linea->substr(igual + 1));
        if (clave == "Documento") {
            documento.ruta = valor;
            conRuta = true;
        } else if (clave == "SinNombre") {
            documento.sinNombre = valor == "1";
        } else if (clave == "Tipo") {
            documento.tipo = valor;
        } else if (clave == "Marca") {
            documento.marca = valor == "1";
        } else if (clave == "Leido") {
            documento.leido = valor;
        }
    }
    if (!conRuta || documento.ruta.empty()) return std::nullopt;
    documento.texto = std::string(resto);
    return documento;
}

}  // namespace celdana
