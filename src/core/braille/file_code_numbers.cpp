// The number pass of the braille file code: after each number sign, the
// upper and lowered digits, ordinals, fractions and the marks of decimals
// and thousands.
#include <cstddef>
#include <string>

#include "core/braille/file_code_passes.h"
#include "core/braille/file_code_tables.h"

namespace celdana::braille::codigo {
namespace {

// The ordinal of a point and a letter right after an upper digit, "#a.o":
// only where such a point and letter (any case) first occur in the line. As
// the pass writes its result left to right, it keeps which of the two pairs
// already stand in what it has written.
class OrdinalesConPunto {
public:
    // Looks at the written text for ".o" and ".a" pairs not seen yet.
    void Revisar(const std::string& escrito) {
        for (; revisado_ + 1 < escrito.size(); ++revisado_) {
            if (escrito[revisado_] != '.') continue;
            const U n = static_cast<U>(escrito[revisado_ + 1]) | 0x20;
            puntoO_ = puntoO_ || n == 'o';
            puntoA_ = puntoA_ || n == 'a';
        }
    }
    bool PuntoOVisto() const { return puntoO_; }
    bool PuntoAVisto() const { return puntoA_; }

private:
    std::size_t revisado_ = 0;
    bool puntoO_ = false;
    bool puntoA_ = false;
};

}  // namespace

std::string PasadaDeNumeros(std::string in) {
    if (in.find(static_cast<char>(kSignoNumero)) == std::string::npos) return in;
    std::string t;
    t.reserve(in.size() + in.size() / 4);
    std::size_t r = 0;
    auto en = [&](std::size_t k) -> U { return k < in.size() ? static_cast<U>(in[k]) : 0; };
    auto esPuntoYLetra = [&](std::size_t k, char letra) {
        return en(k) == '.' && (en(k + 1) | 0x20) == static_cast<U>(letra);
    };
    OrdinalesConPunto ordinales;
    while (r < in.size()) {
        if (en(r) != kSignoNumero) {
            t += in[r++];
            continue;
        }
        ++r;  // the number sign goes
        while (Contiene(kDigitosAltos, en(r)) || Contiene(kDigitosBajos, en(r))) {
            const U c = en(r);
            const U antes = t.empty() ? 0 : static_cast<U>(t.back());
            if (Contiene(kDigitosBajos, c) && !EsDigitoAscii(antes)) {
                t += static_cast<char>('0' + kDigitosBajos.find(static_cast<char>(c)));
                ++r;
                if (en(r) == 'o') in[r] = static_cast<char>(kOrdinalMasculino);
                if (en(r) == 'a') in[r] = static_cast<char>(kOrdinalFemenino);
                if (Contiene(kDigitosAltos, en(r))) {
                    t += '/';  // a fraction: the lowered digit is the numerator
                }
            } else if (Contiene(kDigitosAltos, c)) {
                t += static_cast<char>('0' + kDigitosAltos.find(static_cast<char>(c)));
                ++r;
                ordinales.Revisar(t);
                if (!ordinales.PuntoOVisto() && esPuntoYLetra(r, 'o')) {
                    in[r + 1] = static_cast<char>(kOrdinalMasculino);
                    ++r;
                } else if (!ordinales.PuntoAVisto() && esPuntoYLetra(r, 'a')) {
                    in[r + 1] = static_cast<char>(kOrdinalFemenino);
                    ++r;
                }
            } else {
                t += static_cast<char>(c);  // a lowered sign right after a digit stays
                ++r;
            }
            // Decimal and thousands marks inside a number.
            if ((en(r) == '.' || en(r) == ',') && Contiene(kDigitosAltos, en(r + 1))) t += in[r++];
        }
    }
    return t;
}

}  // namespace celdana::braille::codigo
