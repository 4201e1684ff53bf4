#include "core/editing/search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/editing/mask.h"
#include "core/text/ansi_case.h"
#include "core/text/character_classes.h"

namespace celdana {
namespace {

constexpr std::array<unsigned char, 256> kIdentidad = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(c);
    return t;
}();

constexpr std::array<bool, 256> kDelimitadores = [] {
    std::array<bool, 256> d{};
    for (int c = 0; c < 256; ++c)
        d[c] = !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    return d;
}();

bool Delimitador(char c) { return kDelimitadores[static_cast<unsigned char>(c)]; }

// Whether the search text is also a word pattern: it holds "*" or "?"
// anywhere after its first character.
bool EsPatronDeBusqueda(std::string_view texto) {
    return texto.size() > 1 && texto.find_first_of("*?", 1) != std::string_view::npos;
}

// One search text with its options, ready to be tried at many places of one
// buffer. Positions are long long so that no sum overflows.
class Buscador {
public:
    Buscador(std::string_view buffer, std::string_view texto, const OpcionesBusqueda& opciones)
        : buf_(buffer),
          largo_(static_cast<long long>(texto.size())),
          mapa_(opciones.mayusculas ? kIdentidad : kMayusculasAnsi),
          palabraCompleta_(opciones.palabraCompleta) {
        buscado_.reserve(texto.size());
        for (char c : texto) buscado_ += static_cast<char>(mapa_[static_cast<unsigned char>(c)]);
        if (EsPatronDeBusqueda(texto)) mascara_.emplace_back(texto);
        if (!buscado_.empty()) {
            for (int b = 0; b < 256; ++b)
                if (mapa_[b] == static_cast<unsigned char>(buscado_[0]))
                    primeras_.push_back(static_cast<char>(b));
            proxima_.assign(primeras_.size(), -1);
        }
    }

    long long Largo() const { return largo_; }
    long long Ultimo() const { return static_cast<long long>(buf_.size()) - largo_; }

    // First match at a candidate in [desde, hasta], downward. In whole-word
    // mode only word starts are candidates.
    std::optional<long long> Abajo(long long desde, long long hasta) {
        long long c = desde;
        while (c <= hasta) {
            c = SiguientePrimera(c);
            if (c < 0 || c > hasta) return std::nullopt;
            if ((!palabraCompleta_ || EsInicio(c)) && Prueba(c)) return c;
            ++c;
        }
        return std::nullopt;
    }

    // First match at a candidate from `desde` down to 0.
    std::optional<long long> Arriba(long long desde) {
        const auto primera = static_cast<unsigned char>(buscado_[0]);
        for (long long c = desde; c >= 0; --c) {
            if (mapa_[Byte(c)] != primera) continue;
            if ((!palabraCompleta_ || EsInicio(c)) && Prueba(c)) return c;
        }
        return std::nullopt;
    }

    // A match at c itself.
    bool En(long long c) {
        if (c < 0 || c > Ultimo() || buscado_.empty()) return false;
        if (mapa_[Byte(c)] != static_cast<unsigned char>(buscado_[0])) return false;
        return (!palabraCompleta_ || EsInicio(c)) && Prueba(c);
    }

    // A word starts at c: c holds a word character after a delimiter or at
    // the buffer's start.
    bool EsInicio(long long c) const { return !Delimitador(buf_[c]) && (c == 0 || Delimitador(buf_[c - 1])); }

private:
    unsigned char Byte(long long i) const {
        return static_cast<unsigned char>(buf_[static_cast<std::size_t>(i)]);
    }

    // The next position from c on whose byte maps to the first search
    // character, or -1. Each byte that maps to it is looked up with memchr,
    // and each lookup is kept until the scan passes it.
    long long SiguientePrimera(long long c) {
        const auto n = static_cast<long long>(buf_.size());
        long long mejor = -1;
        for (std::size_t k = 0; k < primeras_.size(); ++k) {
            if (proxima_[k] != -2 && proxima_[k] < c) {
                const void* p =
                    c < n ? std::memchr(buf_.data() + c, primeras_[k], static_cast<std::size_t>(n - c))
                          : nullptr;
                proxima_[k] = p ? static_cast<const char*>(p) - buf_.data() : -2;  // -2: none left
            }
            if (proxima_[k] >= 0 && (mejor < 0 || proxima_[k] < mejor)) mejor = proxima_[k];
        }
        return mejor;
    }

    // The search text at c, its first character already matched.
    bool Prueba(long long c) {
        if (!mascara_.empty() && PalabraEncaja(c)) return true;
        for (long long i = 1; i < largo_; ++i)
            if (mapa_[Byte(c + i)] != static_cast<unsigned char>(buscado_[static_cast<std::size_t>(i)]))
                return false;
        return !palabraCompleta_ || TerminaPalabra(c + largo_);
    }

    bool TerminaPalabra(long long fin) const {
        return fin == static_cast<long long>(buf_.size()) || Delimitador(buf_[static_cast<std::size_t>(fin)]);
    }

    // The word of letters starting at c fits the mask (and, for whole
    // words, ends at a delimiter). The run of letters around c and the
    // mask's bound for it are kept, so the candidates inside one long word,
    // tried in either direction, neither scan to its end nor try the mask
    // over the rest of it each.
    bool PalabraEncaja(long long c) {
        const auto n = static_cast<long long>(buf_.size());
        if (!EsLetraDePalabra(buf_[static_cast<std::size_t>(c)])) {
            if (!mascara_.front().Coincide({})) return false;
            return !palabraCompleta_ || TerminaPalabra(c);
        }
        if (c >= finPalabra_ || c < inicioPalabra_) {
            inicioPalabra_ = c;
            while (inicioPalabra_ > 0 && EsLetraDePalabra(buf_[static_cast<std::size_t>(inicioPalabra_ - 1)]))
                --inicioPalabra_;
            finPalabra_ = c;
            while (finPalabra_ < n && EsLetraDePalabra(buf_[static_cast<std::size_t>(finPalabra_)]))
                ++finPalabra_;
            centro_ = mascara_.front().UltimoInicioDelCentro(Palabra());
        }
        if (!mascara_.front().CoincideDesde(Palabra(), static_cast<std::size_t>(c - inicioPalabra_), centro_))
            return false;
        return !palabraCompleta_ || TerminaPalabra(finPalabra_);
    }

    std::string_view Palabra() const {
        return buf_.substr(static_cast<std::size_t>(inicioPalabra_),
                           static_cast<std::size_t>(finPalabra_ - inicioPalabra_));
    }

    std::string_view buf_;
    long long largo_;
    const std::array<unsigned char, 256>& mapa_;
    bool palabraCompleta_;
    std::string buscado_;           // the search text through the map
    std::vector<Mascara> mascara_;  // one element for a pattern text
    std::vector<char> primeras_;    // the bytes that map to the first search character
    std::vector<long long> proxima_;
    long long inicioPalabra_ = 0, finPalabra_ = 0;  // the run of letters last met
    std::size_t centro_ = 0;                        // the mask's bound for it
};

}  // namespace

std::optional<int> FindInBuffer(std::string_view buffer, int selInicio, int selLargo, std::string_view texto,
                                const OpcionesBusqueda& opciones) {
    if (buffer.empty() || texto.empty()) return std::nullopt;
    Buscador b(buffer, texto, opciones);
    std::optional<long long> r;
    if (opciones.abajo) {
        long long primero = static_cast<long long>(selInicio) + selLargo;
        if (primero > b.Ultimo()) return std::nullopt;
        // Whole words: the words after the one at the starting point.
        if (opciones.palabraCompleta) primero = std::max<long long>(primero, 0) + 1;
        r = b.Abajo(std::max<long long>(primero, 0), b.Ultimo());
    } else {
        const long long primero = static_cast<long long>(selInicio) - b.Largo();
        if (primero < 0) return std::nullopt;
        r = b.Arriba(std::min(primero, b.Ultimo()));
    }
    if (!r) return std::nullopt;
    return static_cast<int>(*r);
}

bool CoincideEn(std::string_view buffer, int pos, std::string_view texto, const OpcionesBusqueda& opciones) {
    if (buffer.empty() || texto.empty()) return false;
    return Buscador(buffer, texto, opciones).En(pos);
}

ResultadoReemplazo ReemplazarTodo(std::string_view texto, int desde, std::string_view buscado,
                                  std::string_view nuevo, const OpcionesBusqueda& opciones) {
    ResultadoReemplazo r;
    if (texto.empty() || buscado.empty()) {
        r.texto = texto;
        return r;
    }
    Buscador b(texto, buscado, opciones);
    r.texto.reserve(texto.size());
    long long copiado = 0;
    long long siguiente = std::max(desde, 0);
    while (siguiente <= b.Ultimo()) {
        const std::optional<long long> m = b.Abajo(siguiente, b.Ultimo());
        if (!m) break;
        r.texto.append(
            texto.substr(static_cast<std::size_t>(copiado), static_cast<std::size_t>(*m - copiado)));
        r.texto.append(nuevo);
        ++r.reemplazos;
        copiado = *m + b.Largo();
        // After a whole-word match the next word starts past a delimiter.
        siguiente = copiado + (opciones.palabraCompleta ? 1 : 0);
    }
    r.texto.append(texto.substr(static_cast<std::size_t>(copiado)));
    return r;
}

}  // namespace celdana
