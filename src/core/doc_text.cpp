#include "core/doc_text.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/cp1252.h"

namespace celdana {
namespace {

// Words that begin a text block, tried in this order: a Spanish document is
// found by " con " or " que ", an English one by " the ".
constexpr std::array<std::string_view, 3> kMarcadores = {" con ", " que ", " the "};
// The container's header: nothing before it is text.
constexpr std::size_t kCabecera = 1024;
constexpr std::string_view kCampoPagina = "PAGE ";
constexpr char kInicioDeCampo = 0x13;
constexpr char kSeparadorDeCampo = 0x14;

char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// 1-based position of the first occurrence, compared without regard to case
// (the markers are lower-case ASCII), or 0.
std::size_t PosicionSinCaso(std::string_view d, std::string_view marca) {
    const auto it = std::search(d.begin(), d.end(), marca.begin(), marca.end(),
                                [](char a, char b) { return Minuscula(a) == b; });
    return it == d.end() ? 0 : static_cast<std::size_t>(it - d.begin()) + 1;
}

// The text of the block that holds the first marker found at `cabecera` or
// later (1-based positions: d[p] is bytes[p - 1]), or "".
std::string Extraer(std::string_view bytes, std::size_t cabecera) {
    std::size_t p = 0;
    for (std::string_view marca : kMarcadores) {
        p = PosicionSinCaso(bytes, marca);
        if (p >= cabecera) break;
    }
    if (p < cabecera) return {};
    auto en = [](std::string_view d, std::size_t q) { return q >= 1 && q <= d.size() ? d[q - 1] : '\0'; };

    // The block that holds the text starts after the zero byte before the
    // marker and ends at the first zero after it (when that lies beyond the
    // header's size).
    std::string_view d = bytes;
    while (p >= 8 && en(d, p) != 0) --p;
    if (p > 1 && en(d, p) == 0) {
        d.remove_prefix(p);
        const std::size_t cero = d.find('\0');
        if (cero != std::string_view::npos && cero + 1 > cabecera) d = d.substr(0, cero);
    }

    // A page-number field in the footer: cut two characters before its start.
    std::size_t f = d.find(kCampoPagina);
    if (f != std::string_view::npos && f + 1 > cabecera) {
        f += 1;
        while (f < d.size() && en(d, f) != kSeparadorDeCampo) ++f;
        if (en(d, f) == kSeparadorDeCampo) {
            while (f > 2 && en(d, f) != kInicioDeCampo) --f;
            if (en(d, f) == kInicioDeCampo) d = d.substr(0, f >= 3 ? f - 3 : 0);
        }
    }

    // Trailing control characters go, but a final paragraph mark stays: of
    // a run of carriage returns, the last one.
    std::size_t fin = d.size();
    std::string cola;  // the kept characters of the trailing run, last first
    char siguiente = 0;
    while (fin >= 1 && static_cast<unsigned char>(d[fin - 1]) < 0x20) {
        if (d[fin - 1] == '\r' && siguiente != '\r') {
            cola += '\r';
            siguiente = '\r';
        }
        --fin;
    }
    std::string t(d.substr(0, fin));
    t.append(cola.rbegin(), cola.rend());

    // The text area shows the text up to the first zero byte; every lone
    // paragraph mark becomes CR LF.
    t.resize(std::min(t.size(), t.find('\0')));
    std::string r;
    r.reserve(t.size() + t.size() / 16);
    for (std::size_t k = 0; k < t.size(); ++k) {
        r += t[k];
        if (t[k] == '\r' && (k + 1 >= t.size() || t[k + 1] != '\n')) r += '\n';
    }
    return r;
}

// Every two bytes read as one little-endian UTF-16 unit, in Windows-1252
// ("?" for a unit it cannot hold), so that the same steps find a text stored
// in 16-bit units.
std::string VistaUtf16(std::string_view bytes) {
    std::string v;
    v.reserve(bytes.size() / 2);
    for (std::size_t k = 0; k + 1 < bytes.size(); k += 2) {
        const char32_t u = static_cast<unsigned char>(bytes[k]) | static_cast<unsigned char>(bytes[k + 1]) << 8;
        const int b = ByteCp1252DeCodigo(u);
        v += b < 0 ? '?' : static_cast<char>(b);
    }
    return v;
}

}  // namespace

std::string DocATxt(std::string_view bytes) {
    std::string texto = Extraer(bytes, kCabecera);
    if (texto.empty()) texto = Extraer(VistaUtf16(bytes), kCabecera / 2);
    return texto;
}

}  // namespace celdana
