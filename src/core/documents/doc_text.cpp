#include "core/documents/doc_text.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/text/cp1252.h"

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

// The 1-based position of the marker chosen: the first marker, in the order
// of kMarcadores, whose first occurrence (compared without regard to case;
// the markers are lower-case ASCII) lies at `cabecera` or later; 0 when
// there is none. One pass records the first occurrence of every marker and
// stops as soon as the choice is known.
std::size_t PosicionDelMarcador(std::string_view d, std::size_t cabecera) {
    std::array<std::size_t, kMarcadores.size()> primera{};  // 0: not met yet
    auto decidir = [&](bool alFinal) -> std::ptrdiff_t {
        for (std::size_t m = 0; m < kMarcadores.size(); ++m) {
            if (primera[m] == 0) {
                if (!alFinal) return -1;  // it may still come, and it would win
                continue;                 // it never occurs
            }
            if (primera[m] >= cabecera) return static_cast<std::ptrdiff_t>(primera[m]);
        }
        return 0;
    };
    constexpr std::size_t largo = 5;  // " xxx "
    for (std::size_t k = 0; k + largo <= d.size(); ++k) {
        if (d[k] != ' ' || d[k + largo - 1] != ' ') continue;
        for (std::size_t m = 0; m < kMarcadores.size(); ++m) {
            if (primera[m] != 0) continue;
            const std::string_view marca = kMarcadores[m];
            if (Minuscula(d[k + 1]) == marca[1] && Minuscula(d[k + 2]) == marca[2] &&
                Minuscula(d[k + 3]) == marca[3]) {
                primera[m] = k + 1;
                const std::ptrdiff_t p = decidir(false);
                if (p >= 0) return static_cast<std::size_t>(p);
            }
        }
    }
    return static_cast<std::size_t>(decidir(true));
}

// The text of the block that holds the first marker found at `cabecera` or
// later (1-based positions: d[p] is bytes[p - 1]), or "".
std::string Extraer(std::string_view bytes, std::size_t cabecera) {
    std::size_t p = PosicionDelMarcador(bytes, cabecera);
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
    // The text area shows the text up to the first zero byte; every lone
    // paragraph mark becomes CR LF.
    std::string r;
    auto poner = [&](std::string_view t) {
        const std::size_t cero = std::min(t.find('\0'), t.size());
        std::size_t solos = 0;  // lone CRs, each getting an LF
        for (std::size_t k = 0; k < cero; ++k) {
            solos += t[k] == '\r' && (k + 1 >= t.size() || t[k + 1] != '\n');
        }
        const std::size_t inicio = r.size();
        r.resize(inicio + cero + solos);
        char* w = r.data() + inicio;
        for (std::size_t k = 0; k < cero; ++k) {
            *w++ = t[k];
            if (t[k] == '\r' && (k + 1 >= t.size() || t[k + 1] != '\n')) *w++ = '\n';
        }
        return cero == t.size();
    };
    // d[fin - 1] is no control character, and the kept run is at most one
    // CR, which gets its LF.
    if (poner(d.substr(0, fin))) {
        for (char c : cola) {
            r += c;
            r += '\n';
        }
    }
    return r;
}

// Every two bytes read as one little-endian UTF-16 unit, in Windows-1252
// ("?" for a unit it cannot hold), so that the same steps find a text stored
// in 16-bit units.
std::string VistaUtf16(std::string_view bytes) {
    std::string v(bytes.size() / 2, '\0');
    for (std::size_t k = 0; k < v.size(); ++k) {
        const char32_t u =
            static_cast<unsigned char>(bytes[2 * k]) | static_cast<unsigned char>(bytes[2 * k + 1]) << 8;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            v[k] = static_cast<char>(u);
        } else {
            const int b = ByteCp1252DeCodigo(u);
            v[k] = b < 0 ? '?' : static_cast<char>(b);
        }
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
