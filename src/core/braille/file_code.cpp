#include "core/braille/file_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "core/character_classes.h"
#include "core/lines.h"

namespace celdana::braille {
namespace {

// ---------------------------------------------------------------------------
// The tables of the file code. Each row reads "sign -> Windows character".
// ---------------------------------------------------------------------------

struct Signo {
    unsigned char braille;
    unsigned char windows;
};

// Single signs that always stand for the same character.
// clang-format off
constexpr std::array<Signo, 15> kSignosSimples = {{
    {'%',  '|'},   // vertical line
    {'}',  '_'},   // underscore
    {'(',  0xE1},  // á
    {'$',  0xE9},  // é
    {'/',  0xED},  // í
    {'0',  0xF3},  // ó
    {')',  0xFA},  // ú
    {'2',  '('},   // opening parenthesis
    {'|',  ')'},   // closing parenthesis
    {0xCC, ')'},   // closing parenthesis (second form)
    {'7',  0xF1},  // ñ
    {'8',  0xFC},  // ü
    {'9',  '<'},   // less-than
    {0xA0, '['},   // opening bracket
    {0xA3, ']'},   // closing bracket
}};
// clang-format on

template <std::size_t N>
constexpr bool SignosUnicos(const std::array<Signo, N>& tabla) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (tabla[i].braille == tabla[j].braille) return false;
        }
    }
    return true;
}
static_assert(SignosUnicos(kSignosSimples), "a sign with two readings");

// Signs whose reading depends on what follows them.
constexpr unsigned char kComillas = '<';           // always " (0x22)
constexpr unsigned char kInterrogacion = '?';      // ¿ before a code of 0x61 or more
constexpr unsigned char kExclamacion = '+';        // ¡ before a code of 0x61 or more, else !
constexpr unsigned char kCedilla = '&';            // ç
constexpr unsigned char kMinimoDeApertura = 0x61;  // "a" and every code above it

constexpr unsigned char kSignoMayuscula = '{';
constexpr unsigned char kSignoNumero = '#';

// Accented capitals: the capital sign before the sign of an accented vowel.
// clang-format off
constexpr std::array<Signo, 5> kMayusculasAcentuadas = {{
    {'(', 0xC1},  // Á
    {'$', 0xC9},  // É
    {'/', 0xCD},  // Í
    {'0', 0xD3},  // Ó
    {')', 0xDA},  // Ú
}};

// The capital sign before a digit sign: 8 is Ü, 7 is Ñ; any other digit stays.
constexpr std::array<Signo, 2> kMayusculasDeDigito = {{
    {'8', 0xDC},  // Ü
    {'7', 0xD1},  // Ñ
}};
// clang-format on

static_assert(SignosUnicos(kMayusculasAcentuadas) && SignosUnicos(kMayusculasDeDigito),
              "a sign with two readings");

// Signs of several characters, each read as one character. `quitar` tells
// which sign characters go: kTodo replaces the whole sign by `windows`;
// kSegundo drops the second and keeps the first as it is (it is not read
// again); kPrimero drops the first and keeps the second as it is.
enum class Lectura { kTodo, kSegundo, kPrimero };
struct SignoCompuesto {
    std::string_view braille;
    unsigned char windows;
    Lectura lectura;
};

// In the order the character pass tries them; the cedilla & on its own is
// tried between the capital Ç and "%>" (before entry kCedillaAntesDe).
// clang-format off
constexpr SignoCompuesto kDolar        = {"%s",         '$',  Lectura::kTodo};
constexpr SignoCompuesto kCMayuscula   = {"{&",         0xC7, Lectura::kTodo};     // Ç
constexpr SignoCompuesto kPorCiento    = {"%>",         '%',  Lectura::kSegundo};
constexpr SignoCompuesto kEt           = {"_&",         '&',  Lectura::kPrimero};
constexpr SignoCompuesto kBarra        = {"_,",         '/',  Lectura::kTodo};
constexpr SignoCompuesto kLibra        = {"@\x82",      0xA3, Lectura::kTodo};     // £
constexpr SignoCompuesto kCentavo      = {"^c\x82",     0xA2, Lectura::kTodo};     // ¢
// clang-format on
constexpr std::array<SignoCompuesto, 7> kCompuestos = {kDolar, kCMayuscula, kPorCiento, kEt,
                                                       kBarra, kLibra,      kCentavo};
constexpr std::size_t kCedillaAntesDe = 2;
static_assert(
    [] {
        for (std::size_t i = 0; i < kCompuestos.size(); ++i) {
            for (std::size_t j = i + 1; j < kCompuestos.size(); ++j) {
                if (kCompuestos[i].braille == kCompuestos[j].braille) return false;
            }
        }
        return true;
    }(),
    "a compound sign listed twice");

// Digits after the number sign: the upper digits are the letters a to j, the
// lowered digits are signs; both lists give 0 to 9 by position.
constexpr std::string_view kDigitosAltos = "jabcdefghi";
constexpr std::string_view kDigitosBajos = ">,;:*?+=<{";
static_assert(kDigitosAltos.size() == 10 && kDigitosBajos.size() == 10, "one sign per digit");

constexpr unsigned char kOrdinalMasculino = 0xBA;  // º
constexpr unsigned char kOrdinalFemenino = 0xAA;   // ª

// Roman numerals read after the capital sign: 1 to 39.
constexpr std::array<std::string_view, 10> kUnidadesRomanas = {"",  "i",  "ii",  "iii",  "iv",
                                                               "v", "vi", "vii", "viii", "ix"};
constexpr std::array<std::string_view, 4> kDecenasRomanas = {"", "x", "xx", "xxx"};

// Page furniture: decoration runs anywhere in a line, and the two-character
// lines that hold one of the frame bytes.
constexpr std::array<std::string_view, 4> kDecoraciones = {"cccc", "::::", "====", "----"};
constexpr std::array<unsigned char, 2> kBytesDeMarco = {0xA6, 0xAA};

// Characters of a line of numbers (a page number) that is dropped.
constexpr std::string_view kCaracteresDeNumeracion = "#abcdefghij- \r\n";

// End matter and bibliography.
constexpr std::string_view kFin = "Fin ";
constexpr std::string_view kDelVolumen = "del volumen";
constexpr std::string_view kDeLaObra = "de la obra";
constexpr std::string_view kIndice = "\xCDndice";  // Índice
constexpr std::array<std::string_view, 2> kMarcasDeBibliografia = {"{bibliogr[fic", " #gh-#hd, #,"};

// ---------------------------------------------------------------------------

using U = unsigned char;

bool Contiene(std::string_view conjunto, U c) {
    return c != 0 && conjunto.find(static_cast<char>(c)) != std::string_view::npos;
}

bool EsMinuscula(U c) { return EsVocalMinuscula(static_cast<char>(c)) || EsConsonante(static_cast<char>(c)); }
bool EsAcentuadaMinuscula(U c) { return EsVocalAcentuadaMinuscula(static_cast<char>(c)); }
bool EsDigitoAscii(U c) { return c >= '0' && c <= '9'; }
bool EsMayusculaAscii(U c) { return c >= 'A' && c <= 'Z'; }
bool EsAZ(U c) { return c >= 'a' && c <= 'z'; }

U Mayuscula(U c) { return static_cast<U>(c - 32); }

// The capital of a letter after the capital sign; the sign of an accented
// vowel stands for its vowel.
U MayusculaDeLetra(U c) {
    for (const Signo& s : kMayusculasAcentuadas) {
        if (s.braille == c) return s.windows;
    }
    return Mayuscula(c);
}

bool EsSignoDeAcentuada(U c) {
    for (const Signo& s : kMayusculasAcentuadas) {
        if (s.braille == c) return true;
    }
    return false;
}

int Romano(std::string_view palabra) {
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

bool SignoSimple(U c, U& resultado) {
    for (const Signo& s : kSignosSimples) {
        if (s.braille == c) {
            resultado = s.windows;
            return true;
        }
    }
    return false;
}

// The character pass over a line. Rules act at the current character and
// after it, never before it, so what lies before it is final: it is kept in
// `hecho` and the rest in `resto` from index `r` on. A sign of several
// characters is read only at the first place in the line where it occurs,
// so signs already passed that still spell one block the later ones.
class Pasada {
public:
    explicit Pasada(std::string resto) : resto_(std::move(resto)) { hecho_.reserve(resto_.size()); }

    // The translated line, or nothing when the line is left out.
    bool Ejecutar(std::string& salida);

private:
    U En(std::size_t k) const { return k < resto_.size() ? static_cast<U>(resto_[k]) : 0; }
    U Actual() const { return En(r_); }
    U Siguiente(std::size_t d = 1) const { return En(r_ + d); }

    void Poner(U c);
    bool EmpiezaAqui(std::string_view signo) const;
    bool PrimeraAparicion(std::size_t indice, std::string_view signo) const;
    bool EnNumero() const { return !hecho_.empty() && cadenaDeNumero_; }
    bool Mayusculas();  // false when the line is left out

    std::string hecho_;
    std::string resto_;
    std::size_t r_ = 0;
    // The character before the current one ends "#" or "#" and lowered digits.
    bool cadenaDeNumero_ = false;
    // Signs of several characters already spelt inside `hecho_`.
    std::array<bool, kCompuestos.size()> visto_{};
    // What `hecho_` holds after its leading blanks: 0 nothing yet, 1 "#" and
    // letters a to j only (at least one), 2 "#" alone, 3 anything else.
    int numeracion_ = 0;
};

// Characters that begin or end a sign of several characters.
constexpr auto kExtremosDeCompuesto = [](bool final) {
    std::array<bool, 256> t{};
    for (const SignoCompuesto& s : kCompuestos)
        t[static_cast<U>(final ? s.braille.back() : s.braille.front())] = true;
    return t;
};
constexpr std::array<bool, 256> kInicios = kExtremosDeCompuesto(false);
constexpr std::array<bool, 256> kFinales = kExtremosDeCompuesto(true);

void Pasada::Poner(U c) {
    hecho_ += static_cast<char>(c);
    cadenaDeNumero_ = c == kSignoNumero || (cadenaDeNumero_ && Contiene(kDigitosBajos, c));
    if (kFinales[c]) {
        for (std::size_t k = 0; k < kCompuestos.size(); ++k) {
            if (!visto_[k] && hecho_.ends_with(kCompuestos[k].braille)) visto_[k] = true;
        }
    }
    if (numeracion_ == 0) {
        if (c == kSignoNumero)
            numeracion_ = 2;
        else if (c != ' ')
            numeracion_ = 3;
    } else if (numeracion_ == 1 || numeracion_ == 2) {
        numeracion_ = (c >= 'a' && c <= 'j') ? 1 : 3;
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

bool Pasada::Ejecutar(std::string& salida) {
    while (r_ < resto_.size()) {
        const U c = Actual();
        U t = 0;
        // Runs of blanks become one, except in the first two places.
        if (c == ' ' && hecho_.size() >= 2) {
            Poner(c);
            ++r_;
            while (Actual() == ' ') ++r_;
            continue;
        }
        // Quotes, question and exclamation marks; inside a number the same
        // signs are lowered digits and are read by the number step.
        if (c == kComillas || (c == kInterrogacion && Siguiente() >= kMinimoDeApertura) ||
            c == kExclamacion) {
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
            continue;
        }
        bool leido = false;
        for (std::size_t k = 0; k < kCompuestos.size() && !leido && (kInicios[c] || c == kCedilla); ++k) {
            const SignoCompuesto& s = kCompuestos[k];
            if (k == kCedillaAntesDe && c == kCedilla) {
                Poner(0xE7);  // ç
                ++r_;
                leido = true;
                break;
            }
            if (!PrimeraAparicion(k, s.braille)) continue;
            switch (s.lectura) {
                case Lectura::kTodo:
                    Poner(s.windows);
                    r_ += s.braille.size();
                    break;
                case Lectura::kSegundo:  // the first stays and is not read again
                    Poner(static_cast<U>(s.braille[0]));
                    r_ += 2;
                    break;
                case Lectura::kPrimero:  // the second stays and is not read again
                    Poner(static_cast<U>(s.braille[1]));
                    r_ += 2;
                    break;
            }
            leido = true;
        }
        if (leido) continue;
        if (c == kSignoMayuscula && EsDigitoAscii(Siguiente())) {
            U d = Siguiente();
            for (const Signo& s : kMayusculasDeDigito) {
                if (s.braille == d) d = s.windows;
            }
            Poner(d);
            r_ += 2;
            continue;
        }
        if (c == kSignoMayuscula && (EsMinuscula(Siguiente()) || EsSignoDeAcentuada(Siguiente()))) {
            if (!Mayusculas()) return false;
            continue;
        }
        Poner(SignoSimple(c, t) ? t : c);
        ++r_;
    }
    salida = std::move(hecho_);
    return true;
}

// The capital sign before a letter: a capital passage, a roman numeral or
// one capital letter.
bool Pasada::Mayusculas() {
    const U letra = Siguiente();
    if (Siguiente(2) == kSignoMayuscula && Siguiente(4) != kSignoMayuscula) {
        // Capital passage "{a{b ... { c": the sign and the letter become the
        // capital, and the passage runs to the letter after the next sign.
        ++r_;
        resto_[r_] = static_cast<char>(MayusculaDeLetra(letra));
        std::size_t q = r_ + 3;
        while (q < resto_.size() && resto_[q] != static_cast<char>(kSignoMayuscula)) ++q;
        if (q < resto_.size() && En(q + 2) != kSignoMayuscula) {
            // Walk j from the capital to q + 1, where q is the closing sign:
            // each step drops one capital sign (q drops with it) and then
            // raises a lower-case letter.
            std::string tramo;
            std::size_t k = r_;
            long long j = 0;
            long long fin = static_cast<long long>(q - r_) + 1;
            while (j <= fin) {
                if (k < resto_.size() && resto_[k] == static_cast<char>(kSignoMayuscula)) {
                    ++k;
                    --fin;
                }
                if (k >= resto_.size()) break;
                U ch = static_cast<U>(resto_[k]);
                if (EsMinuscula(ch) || EsAcentuadaMinuscula(ch)) ch = Mayuscula(ch);
                tramo += static_cast<char>(ch);
                ++k;
                ++j;
            }
            r_ = k - tramo.size();
            resto_.replace(r_, tramo.size(), tramo);
        }
        Poner(Actual());
        ++r_;
        return true;
    }
    if (letra == 'x' || letra == 'v' || letra == 'i') {
        std::size_t fin = r_ + 1;
        while (fin < resto_.size() && fin - (r_ + 1) < 9 && EsAZ(static_cast<U>(resto_[fin]))) ++fin;
        const std::string_view palabra(resto_.data() + r_ + 1, fin - (r_ + 1));
        if (palabra.size() <= 8 && Romano(palabra) != 0) {
            // A page number "#ab" right before a roman numeral: the line is
            // a page heading.
            if (numeracion_ == 1) return false;
            ++r_;
            for (std::size_t k = r_; k < fin; ++k)
                resto_[k] = static_cast<char>(Mayuscula(static_cast<U>(resto_[k])));
            return true;  // the capitals are passed over by the pass
        }
    }
    ++r_;
    Poner(MayusculaDeLetra(letra));
    ++r_;
    return true;
}

// Numbers: after each number sign, the upper and lowered digits, ordinals,
// fractions and the marks of decimals and thousands.
std::string Numeros(const std::string& s) {
    if (s.find(static_cast<char>(kSignoNumero)) == std::string::npos) return s;
    std::string in = s;
    std::string t;
    t.reserve(in.size() + in.size() / 4);
    std::size_t r = 0;
    auto en = [&](std::size_t k) -> U { return k < in.size() ? static_cast<U>(in[k]) : 0; };
    // ".o" and ".a" (any case) met in what is final.
    bool puntoO = false, puntoA = false;
    std::size_t revisado = 0;
    auto revisar = [&] {
        for (; revisado + 1 < t.size(); ++revisado) {
            if (t[revisado] != '.') continue;
            const U n = static_cast<U>(t[revisado + 1]) | 0x20;
            puntoO = puntoO || n == 'o';
            puntoA = puntoA || n == 'a';
        }
    };
    auto esPuntoYLetra = [&](std::size_t k, char letra) {
        return en(k) == '.' && (en(k + 1) | 0x20) == static_cast<U>(letra);
    };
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
                revisar();
                // An ordinal written with a point, "#a.o": only where such a
                // point and letter first occur in the line.
                if (!puntoO && esPuntoYLetra(r, 'o')) {
                    in[r + 1] = static_cast<char>(kOrdinalMasculino);
                    ++r;
                } else if (!puntoA && esPuntoYLetra(r, 'a')) {
                    in[r + 1] = static_cast<char>(kOrdinalFemenino);
                    ++r;
                }
            } else {
                t += static_cast<char>(c);  // a lowered sign right after a digit stays
                ++r;
            }
            if ((en(r) == '.' || en(r) == ',') && Contiene(kDigitosAltos, en(r + 1))) t += in[r++];
        }
    }
    return t;
}

bool EsLineaDeNumeracion(std::string_view s) {
    for (char c : s) {
        if (!Contiene(kCaracteresDeNumeracion, static_cast<U>(c))) return false;
    }
    return true;
}

bool EsMarcoDePagina(std::string_view s) {
    if (s.size() == 2) {
        for (U b : kBytesDeMarco) {
            if (s.find(static_cast<char>(b)) != std::string_view::npos) return true;
        }
    }
    for (std::string_view d : kDecoraciones) {
        if (s.find(d) != std::string_view::npos) return true;
    }
    return false;
}

// A line indented by two blanks that holds only one word, or only signs.
bool EsPalabraSuelta(const std::string& s) {
    if (s.size() < 3 || s[0] != ' ' || s[1] != ' ') return false;
    const U tercero = static_cast<U>(s[2]);
    if (tercero > 0x7F) {
        bool texto = false;
        for (std::size_t k = 2; k < s.size() && !texto; ++k) {
            const U c = static_cast<U>(s[k]);
            texto = EsMinuscula(c) || EsAcentuadaMinuscula(c) || EsDigitoAscii(c);
        }
        if (!texto) return true;
    }
    if (EsMayusculaAscii(tercero)) {
        std::size_t k = 2;
        while (k < s.size()) {
            const U c = static_cast<U>(s[k]);
            if (!(EsMayusculaAscii(c) || c == '-' || EsDigitoAscii(c) || EsMinuscula(c) ||
                  EsAcentuadaMinuscula(c)))
                break;
            ++k;
        }
        while (k < s.size() && s[k] == ' ') ++k;
        if (k == s.size()) return true;
    }
    return false;
}

}  // namespace

std::string LineaBrailleAANSI(std::string_view linea) {
    if (linea.empty()) return {};
    if (EsMarcoDePagina(linea)) return {};
    if (EsLineaDeNumeracion(linea)) return {};
    // A longer indentation becomes two blanks.
    std::size_t inicio = 0;
    while (linea.size() - inicio >= 3 && linea.substr(inicio, 3) == "   ") ++inicio;
    // Accented capitals, in one pass.
    std::string s;
    s.reserve(linea.size() - inicio);
    for (std::size_t k = inicio; k < linea.size(); ++k) {
        const U c = static_cast<U>(linea[k]);
        const U n = k + 1 < linea.size() ? static_cast<U>(linea[k + 1]) : 0;
        if (c == kSignoMayuscula && EsSignoDeAcentuada(n)) {
            s += static_cast<char>(MayusculaDeLetra(n));
            ++k;
        } else {
            s += static_cast<char>(c);
        }
    }
    std::string pasada;
    if (!Pasada(std::move(s)).Ejecutar(pasada)) return {};
    std::string r = Numeros(pasada);
    // Leading blanks before a lower-case word go.
    if (!r.empty() && r[0] == ' ') {
        const std::size_t primero = r.find_first_not_of(' ');
        if (primero != std::string::npos &&
            (EsMinuscula(static_cast<U>(r[primero])) || EsAcentuadaMinuscula(static_cast<U>(r[primero])))) {
            r.erase(0, primero);
        }
    }
    if (EsPalabraSuelta(r)) return {};
    return r;
}

namespace {

// The text's lines as the document has them (CR LF between lines; a break
// at the very end opens no further line).
template <typename Accion>
void PorLineas(const std::string& texto, Accion accion) {
    int k = 0;
    const int largo = static_cast<int>(texto.size());
    while (k < largo) {
        const int fin = FinDeLinea(texto, k);
        accion(
            std::string_view(texto).substr(static_cast<std::size_t>(k), static_cast<std::size_t>(fin - k)));
        k = fin + 2;
    }
}

bool EsFinDeObra(std::string_view t) {
    // Positions below are 1-based, as a braille transcriber counts them.
    if (t.size() >= 2 + kFin.size() && t.substr(2, kFin.size()) == kFin) {
        if (t.substr(6).starts_with(kDelVolumen)) return true;
        if (t.size() > 6 && t.substr(6).find(kDeLaObra) != std::string_view::npos) return true;
    }
    if (t.size() >= 2 + kIndice.size() && t.substr(2, kIndice.size()) == kIndice) {
        return t.find_first_not_of(' ', 8) == std::string_view::npos;
    }
    return false;
}

// Three blanks become a line break and a two-blank indentation; blanks before
// a line break go. Both repeat until nothing is left to change, which here is
// one pass over the runs of blanks: a run of n >= 3 gives n - 2 line breaks
// and two blanks, and whatever blanks stand right before a CR LF go.
void Acabar(std::string& texto) {
    std::string a;
    a.reserve(texto.size() + texto.size() / 32);
    for (std::size_t k = 0; k < texto.size();) {
        if (texto[k] != ' ') {
            a += texto[k++];
            continue;
        }
        std::size_t fin = k;
        while (fin < texto.size() && texto[fin] == ' ') ++fin;
        const std::size_t n = fin - k;
        const bool antesDeSalto = fin + 1 < texto.size() && texto[fin] == '\r' && texto[fin + 1] == '\n';
        if (n >= 3) {
            for (std::size_t i = 0; i < n - 2; ++i) a += "\r\n";
            if (!antesDeSalto) a += "  ";
        } else if (!antesDeSalto) {
            a.append(n, ' ');
        }
        k = fin;
    }
    texto.swap(a);
}

}  // namespace

std::string BrailleAANSI(const std::string& texto) {
    std::string resultado;
    resultado.reserve(texto.size() + texto.size() / 16);
    int vacias = 0;
    bool union_ = false;
    bool bibliografia = false;
    int fin = 0;
    std::string linea;
    PorLineas(texto, [&](std::string_view original) {
        if (fin >= 2) return;
        linea.assign(original);
        if (linea.empty()) {
            ++vacias;
        } else {
            linea += " \r\n";
        }
        if (union_) {
            linea.erase(0, std::min(linea.find_first_not_of(' '), linea.size()));
            union_ = false;
        }
        for (std::string_view marca : kMarcasDeBibliografia) {
            if (linea.find(marca) != std::string::npos) bibliografia = true;
        }
        // The line's end: a hyphen joins the word with the next line, a point
        // (or a hyphen after a point) ends it, anything else runs on with one
        // blank.
        std::size_t e = linea.size();
        while (e > 0 && (linea[e - 1] == ' ' || static_cast<U>(linea[e - 1]) <= 13)) --e;
        if (e > 0) {
            --e;
            const char antes = e > 0 ? linea[e - 1] : 0;
            if (linea[e] == '-' && antes != '.') {
                linea.resize(e);
                union_ = true;
            } else if (linea[e] == '-') {
                const std::size_t salto =
                    linea.size() >= 2 && linea.ends_with("\r\n") ? linea.size() - 2 : linea.size();
                if (salto > e + 1) linea.erase(e + 1, salto - (e + 1));
            } else if (linea[e] == '.') {
                if (e + 1 < linea.size()) linea.erase(e + 1, 1);
            } else {
                linea.resize(std::min(linea.size(), e + 2));
            }
        }
        if (bibliografia) {
            for (char& c : linea) {
                if (c == '[')
                    c = '(';
                else if (c == ']')
                    c = ')';
            }
        }
        const std::string traducida = LineaBrailleAANSI(linea);
        if (EsFinDeObra(traducida)) ++fin;
        if (fin < 2) {
            if (traducida.starts_with("  ") && vacias >= 1) {
                resultado += "\r\n";
                vacias = 0;
            }
            resultado += traducida;
        }
    });
    Acabar(resultado);
    return resultado;
}

}  // namespace celdana::braille
