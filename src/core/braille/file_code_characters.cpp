// The character pass of the braille file code, in one pass over the line.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/braille/file_code_passes.h"
#include "core/braille/file_code_tables.h"

namespace celdana::braille::codigo {
namespace {

// Characters that begin or end a sign of several characters.
constexpr auto kExtremosDeCompuesto = [](bool final) {
    std::array<bool, 256> t{};
    for (const SignoCompuesto& s : kCompuestos)
        t[static_cast<U>(final ? s.braille.back() : s.braille.front())] = true;
    return t;
};
constexpr std::array<bool, 256> kInicios = kExtremosDeCompuesto(false);
constexpr std::array<bool, 256> kFinales = kExtremosDeCompuesto(true);

int ValorRomano(std::string_view palabra) {
    for (std::size_t d = 0; d < kDecenasRomanas.size(); ++d) {
        for (std::size_t u = 1; u < kUnidadesRomanas.size(); ++u) {
            const std::string_view dec = kDecenasRomanas[d];
            const std::string_view uni = kUnidadesRomanas[u];
            if (d == 3 && uni == "x") continue;  // "xxx" before "x" would be 40
            if (palabra.size() == dec.size() + uni.size() && palabra.substr(0, dec.size()) == dec &&
                palabra.substr(dec.size()) == uni) {
                return static_cast<int>(d * 10 + u);
            }
        }
    }
    // "x", "xx", "xxx" on their own.
    for (std::size_t d = 1; d < kDecenasRomanas.size(); ++d) {
        if (palabra == kDecenasRomanas[d]) return static_cast<int>(d * 10);
    }
    return 0;
}

// What the translated part of the line holds after its leading blanks: a
// page number ("#" and letters a to j) right before a roman numeral makes
// the line a page heading.
enum class Comienzo {
    kNada,            // only blanks so far
    kSignoNumero,     // "#" alone
    kNumeroDePagina,  // "#" and at least one of the letters a to j
    kTexto,           // anything else
};

// Rules act at the current character and after it, never before it, so what
// lies before it is final: it is kept in `hecho_` and the rest in `resto_`
// from index `r_` on. A sign of several characters is read only at the
// first place in the line where it occurs, so signs already passed that
// still spell one block the later ones.
class Pasada {
public:
    Pasada(std::string resto, OrigenBraille origen)
        : resto_(std::move(resto)), brf_(origen == OrigenBraille::Brf) {
        hecho_.reserve(resto_.size());
    }

    std::optional<std::string> Ejecutar();

private:
    U En(std::size_t k) const { return k < resto_.size() ? static_cast<U>(resto_[k]) : 0; }
    U Actual() const { return En(r_); }
    U Siguiente(std::size_t d = 1) const { return En(r_ + d); }

    void Poner(U c);
    bool EmpiezaAqui(std::string_view signo) const;
    bool PrimeraAparicion(std::size_t indice, std::string_view signo) const;
    bool EnNumero() const { return !hecho_.empty() && cadenaDeNumero_; }

    void Blancos();
    void Puntuacion(U c);
    bool Compuesto(U c);
    void MayusculaDeDigito();
    bool Mayusculas();  // false when the line is a page heading
    void Pasaje();
    bool NumeralRomano(bool& encabezado);
    bool EmpiezaPalabraEnMayusculas() const;
    void PalabraEnMayusculas();

    std::string hecho_;
    std::string resto_;
    std::size_t r_ = 0;
    // The character before the current one ends "#" or "#" and lowered digits.
    bool cadenaDeNumero_ = false;
    // Signs of several characters already spelt inside `hecho_`.
    std::array<bool, kCompuestos.size()> visto_{};
    Comienzo comienzo_ = Comienzo::kNada;
    bool brf_;
};

// A letter of the code inside a word: a to z, the signs of the accented
// vowels, ñ, ü and ç, and the foreign vowels a BRF reading puts as such.
bool EsLetraDeCodigo(U c) {
    return EsAZ(c) || EsSignoDeAcentuada(c) || c == '7' || c == '8' || c == kCedilla ||
           (c >= 0xE0 && c != 0xF7 && c != 0xFF);
}

void Pasada::Poner(U c) {
    hecho_ += static_cast<char>(c);
    cadenaDeNumero_ = c == kSignoNumero || (cadenaDeNumero_ && Contiene(kDigitosBajos, c));
    if (kFinales[c]) {
        for (std::size_t k = 0; k < kCompuestos.size(); ++k) {
            if (!visto_[k] && hecho_.ends_with(kCompuestos[k].braille)) visto_[k] = true;
        }
    }
    switch (comienzo_) {
        case Comienzo::kNada:
            if (c == kSignoNumero)
                comienzo_ = Comienzo::kSignoNumero;
            else if (c != ' ')
                comienzo_ = Comienzo::kTexto;
            break;
        case Comienzo::kSignoNumero:
        case Comienzo::kNumeroDePagina:
            comienzo_ = (c >= 'a' && c <= 'j') ? Comienzo::kNumeroDePagina : Comienzo::kTexto;
            break;
        case Comienzo::kTexto: break;
    }
}

bool Pasada::EmpiezaAqui(std::string_view signo) const {
    for (std::size_t k = 0; k < signo.size(); ++k) {
        if (Siguiente(k) != static_cast<U>(signo[k])) return false;
    }
    return true;
}

// Whether the first occurrence of the sign in the whole line starts at the
// current character.
bool Pasada::PrimeraAparicion(std::size_t indice, std::string_view signo) const {
    if (brf_) return EmpiezaAqui(signo);
    if (visto_[indice] || !EmpiezaAqui(signo)) return false;
    // An occurrence starting inside `hecho_` and running on into `resto_`.
    for (std::size_t dentro = 1; dentro < signo.size() && dentro <= hecho_.size(); ++dentro) {
        if (!hecho_.ends_with(signo.substr(0, dentro))) continue;
        bool sigue = true;
        for (std::size_t k = dentro; k < signo.size() && sigue; ++k) {
            sigue = Siguiente(k - dentro) == static_cast<U>(signo[k]);
        }
        if (sigue) return false;
    }
    return true;
}

// Runs of blanks become one, except in the first two places.
void Pasada::Blancos() {
    Poner(' ');
    ++r_;
    while (Actual() == ' ') ++r_;
}

// Quotes, question and exclamation marks; inside a number the same signs
// are lowered digits and are read by the number pass.
void Pasada::Puntuacion(U c) {
    if (EnNumero()) {
        Poner(c);
    } else if (c == kComillas) {
        Poner('"');
    } else if (c == kInterrogacion) {
        Poner(0xBF);  // ¿
    } else {
        Poner(Siguiente() >= kMinimoDeApertura ? 0xA1 : '!');  // ¡ or !
    }
    ++r_;
}

// A sign of several characters, or the cedilla, at the current character.
bool Pasada::Compuesto(U c) {
    if (!kInicios[c] && c != kCedilla) return false;
    for (std::size_t k = 0; k < kCompuestos.size(); ++k) {
        const SignoCompuesto& s = kCompuestos[k];
        if (k == kCedillaAntesDe && c == kCedilla) {
            Poner(0xE7);  // ç
            ++r_;
            return true;
        }
        if (!PrimeraAparicion(k, s.braille)) continue;
        switch (s.lectura) {
            case Lectura::kTodo: Poner(s.windows); break;
            case Lectura::kSegundo: Poner(static_cast<U>(s.braille.front())); break;
            case Lectura::kPrimero: Poner(static_cast<U>(s.braille.back())); break;
        }
        r_ += s.braille.size();
        return true;
    }
    return false;
}

// The capital sign before a digit: 8 is Ü, 7 is Ñ, any other digit stays.
void Pasada::MayusculaDeDigito() {
    const Signo* s = Buscar(kMayusculasDeDigito, Siguiente());
    Poner(s != nullptr ? s->windows : Siguiente());
    r_ += 2;
}

std::optional<std::string> Pasada::Ejecutar() {
    while (r_ < resto_.size()) {
        const U c = Actual();
        if (c == ' ' && hecho_.size() >= 2) {
            Blancos();
        } else if (brf_ && c == kSignoMayuscula && EnNumero()) {
            Poner(c);  // the lowered 9
            ++r_;
        } else if (brf_ && EmpiezaPalabraEnMayusculas()) {
            PalabraEnMayusculas();
        } else if (c == kComillas || (c == kInterrogacion && Siguiente() >= kMinimoDeApertura) ||
                   c == kExclamacion) {
            Puntuacion(c);
        } else if (Compuesto(c)) {
        } else if (c == kSignoMayuscula && EsDigitoAscii(Siguiente())) {
            MayusculaDeDigito();
        } else if (c == kSignoMayuscula && (EsMinuscula(Siguiente()) || EsSignoDeAcentuada(Siguiente()))) {
            if (!Mayusculas()) return std::nullopt;
        } else {
            const Signo* s = Buscar(kSignosSimples, c);
            Poner(s != nullptr ? s->windows : c);
            ++r_;
        }
    }
    return std::move(hecho_);
}

// The capital sign before a letter: a capital passage, a roman numeral or
// one capital letter.
bool Pasada::Mayusculas() {
    if (Siguiente(2) == kSignoMayuscula && Siguiente(4) != kSignoMayuscula) {
        Pasaje();
        return true;
    }
    bool encabezado = false;
    if (!brf_ && NumeralRomano(encabezado)) return !encabezado;
    ++r_;
    Poner(MayusculaDeLetra(Actual()));
    ++r_;
    return true;
}

// A capital passage "{a{b ... { c": the sign and the letter become the
// capital, and when a closing sign follows, everything up to the letter
// after it comes out in capitals, without the signs.
void Pasada::Pasaje() {
    ++r_;
    resto_[r_] = static_cast<char>(MayusculaDeLetra(Actual()));
    std::size_t q = r_ + 3;
    while (q < resto_.size() && resto_[q] != static_cast<char>(kSignoMayuscula)) ++q;
    if (q < resto_.size() && En(q + 2) != kSignoMayuscula) {
        // Walk from the capital to the letter after the closing sign: each
        // step drops one capital sign (the end comes one nearer) and then
        // writes the character in capitals. A number inside keeps its
        // digits, which are letters of the code.
        std::string tramo;
        std::size_t k = r_;
        auto pasos = static_cast<std::ptrdiff_t>(q - r_) + 2;
        bool enNumero = false;
        while (pasos > 0) {
            if (k < resto_.size() && resto_[k] == static_cast<char>(kSignoMayuscula)) {
                ++k;
                --pasos;
            }
            if (k >= resto_.size()) break;
            U ch = static_cast<U>(resto_[k]);
            if (ch == kSignoNumero) {
                enNumero = true;
            } else if (enNumero && (Contiene(kDigitosAltos, ch) || Contiene(kDigitosBajos, ch) ||
                                    ((ch == '.' || ch == ',') && Contiene(kDigitosAltos, En(k + 1))))) {
            } else {
                enNumero = false;
                if (ch != 0) ch = MayusculaEnPasaje(ch, tramo.empty() ? 0 : static_cast<U>(tramo.back()));
            }
            tramo += static_cast<char>(ch);
            ++k;
            --pasos;
        }
        r_ = k - tramo.size();
        resto_.replace(r_, tramo.size(), tramo);
    }
    Poner(Actual());
    ++r_;
}

// Two capital signs before a letter: the whole word in capitals. The
// capital sign before an accented vowel is already read, so the second sign
// may stand before its capital.
bool Pasada::EmpiezaPalabraEnMayusculas() const {
    if (Actual() != kSignoMayuscula) return false;
    if (EsVocalAcentuadaMayuscula(static_cast<char>(Siguiente()))) return true;
    return Siguiente() == kSignoMayuscula && EsLetraDeCodigo(Siguiente(2));
}

void Pasada::PalabraEnMayusculas() {
    r_ += Siguiente() == kSignoMayuscula ? 2 : 1;
    while (EsLetraDeCodigo(Actual()) || EsVocalAcentuadaMayuscula(static_cast<char>(Actual()))) {
        Poner(MayusculaEnPasaje(Actual(), 0));
        ++r_;
    }
}

// The capital sign before x, v or i that starts a roman numeral: the whole
// word in capitals, the sign dropped; the capitals are then passed over by
// the pass. `encabezado` when a page number stands right before it.
bool Pasada::NumeralRomano(bool& encabezado) {
    const U letra = Siguiente();
    if (letra != 'x' && letra != 'v' && letra != 'i') return false;
    const std::size_t inicio = r_ + 1;
    std::size_t fin = inicio;
    while (fin < resto_.size() && fin - inicio <= kLargoMaximoRomano && EsAZ(static_cast<U>(resto_[fin])))
        ++fin;
    const std::string_view palabra(resto_.data() + inicio, fin - inicio);
    if (palabra.size() > kLargoMaximoRomano || ValorRomano(palabra) == 0) return false;
    if (comienzo_ == Comienzo::kNumeroDePagina) {
        encabezado = true;
        return true;
    }
    r_ = inicio;
    for (std::size_t k = r_; k < fin; ++k)
        resto_[k] = static_cast<char>(Mayuscula(static_cast<U>(resto_[k])));
    return true;
}

}  // namespace

std::optional<std::string> PasadaDeCaracteres(std::string linea, OrigenBraille origen) {
    return Pasada(std::move(linea), origen).Ejecutar();
}

}  // namespace celdana::braille::codigo
