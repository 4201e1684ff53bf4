/*
 * Turns a document with unsaved changes into one run of bytes and back. The writer puts down a
 * title line, one key=value line for each field, an empty line and the text. The reader walks that
 * layout with a view that shrinks from the front, so what remains after the empty line is the
 * text. Length and checksum are taken from the text when writing and again from that remainder
 * when reading.
 */
#include "core/documents/recovery_record.h"

#include <charconv>

namespace celdana {
namespace {

// The reader compares the whole first line with this, so a change here makes it refuse the files
// already written.
constexpr std::string_view kCabecera = "Celdana: texto recuperado";
constexpr std::string_view kSalto = "\r\n";

void Linea(std::string& salida, std::string_view clave, std::string_view valor) {
    salida.append(clave).append("=").append(valor).append(kSalto);
}

// A whole header value as an unsigned number in `base`; nullopt otherwise.
std::optional<std::uint64_t> Numero(std::string_view valor, int base) {
    std::uint64_t numero = 0;
    const auto [fin, error] = std::from_chars(valor.data(), valor.data() + valor.size(), numero, base);
    // from_chars stops at the first character that is no digit, so "12x" is refused by the test on
    // its end and a number beyond 64 bits by its error.
    if (valor.empty() || error != std::errc() || fin != valor.data() + valor.size()) return std::nullopt;
    return numero;
}

std::string Hexadecimal(std::uint64_t numero) {
    // 64 bits at four bits a digit fill at most 16 characters; no terminator is written, so the
    // string is built from both ends.
    char cifras[16];
    const auto fin = std::to_chars(cifras, cifras + sizeof cifras, numero, 16).ptr;
    return std::string(cifras, fin);
}

}  // namespace

std::uint64_t SumaDeControl(std::string_view texto) {
    std::uint64_t suma = 0xcbf29ce484222325ULL;
    for (const char c : texto) {
        // Without the cast, a byte above 0x7F could be negative and would flip the high bits too.
        suma ^= static_cast<unsigned char>(c);
        suma *= 0x100000001b3ULL;
    }
    return suma;
}

std::string TextoDeRecuperacion(const DocumentoRecuperado& documento) {
    std::string salida(kCabecera);
    salida.append(kSalto);
    Linea(salida, "Documento", documento.ruta);
    Linea(salida, "SinNombre", documento.sinNombre ? "1" : "0");
    Linea(salida, "Tipo", documento.tipo);
    Linea(salida, "Marca", documento.marca ? "1" : "0");
    Linea(salida, "Leido", documento.leido);
    Linea(salida, "Fecha", documento.fecha);
    Linea(salida, "Hora", documento.hora);
    Linea(salida, "Largo", std::to_string(documento.texto.size()));
    Linea(salida, "Suma", Hexadecimal(SumaDeControl(documento.texto)));
    // This empty line ends the header; blank lines within the text come later and are not looked
    // at.
    salida.append(kSalto);
    salida.reserve(salida.size() + documento.texto.size());
    return salida.append(documento.texto);
}

std::optional<DocumentoRecuperado> LeerRecuperacion(const std::string& bytes) {
    std::string_view resto(bytes);
    auto siguienteLinea = [&resto]() -> std::optional<std::string_view> {
        const std::size_t fin = resto.find(kSalto);
        if (fin == std::string_view::npos) return std::nullopt;
        const std::string_view linea = resto.substr(0, fin);
        resto.remove_prefix(fin + kSalto.size());
        return linea;
    };
    // A missing line break gives an empty optional, which also differs from the title.
    if (siguienteLinea() != kCabecera) return std::nullopt;
    DocumentoRecuperado documento;
    bool conRuta = false;
    std::optional<std::string_view> largo, suma;
    for (;;) {
        const auto linea = siguienteLinea();
        if (!linea) return std::nullopt;
        if (linea->empty()) break;
        const std::size_t igual = linea->find('=');
        if (igual == std::string_view::npos) return std::nullopt;
        const std::string_view clave = linea->substr(0, igual);
        // The split is at the first "=", so "Documento=C:\a=b.txt" keeps "C:\a=b.txt" whole.
        // Unknown keys are passed over, and a repeated key keeps its last value.
        const std::string_view valor = linea->substr(igual + 1);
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
        } else if (clave == "Fecha") {
            documento.fecha = valor;
        } else if (clave == "Hora") {
            documento.hora = valor;
        } else if (clave == "Largo") {
            largo = valor;
        } else if (clave == "Suma") {
            suma = valor;
        }
    }
    if (!conRuta || documento.ruta.empty()) return std::nullopt;
    // A length that is no number gives nullopt, which equals no size, so it is refused as well.
    if (largo && Numero(*largo, 10) != resto.size()) return std::nullopt;
    if (suma && Numero(*suma, 16) != SumaDeControl(resto)) return std::nullopt;
    documento.texto = std::string(resto);
    return documento;
}

}  // namespace celdana
