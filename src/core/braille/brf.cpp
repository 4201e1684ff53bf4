#include "core/braille/brf.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/braille/embosser_code.h"
#include "core/braille/file_code.h"
#include "core/text/ansi_case.h"
#include "core/text/character_classes.h"
#include "core/text/lines.h"

namespace celdana::braille {
namespace {

using U = unsigned char;

// North American Braille ASCII: the character of each cell, by dot mask.
constexpr std::string_view kBrfAscii = " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=";
static_assert(kBrfAscii.size() == 64);

constexpr U Puntos(std::string_view numeros) {
    U m = 0;
    for (char d : numeros) m = static_cast<U>(m | 1u << (d - '1'));
    return m;
}

// A few cells written as their dots, separated by '-'.
struct Celdas {
    std::array<U, 4> celda{};
    std::size_t cuantas = 0;
};
constexpr Celdas CeldasDe(std::string_view puntos) {
    Celdas c;
    while (!puntos.empty()) {
        const std::size_t guion = std::min(puntos.find('-'), puntos.size());
        c.celda[c.cuantas++] = Puntos(puntos.substr(0, guion));
        puntos.remove_prefix(std::min(guion + 1, puntos.size()));
    }
    return c;
}

constexpr std::array<U, 256> kPuntosDeBrf = [] {
    std::array<U, 256> t{};
    t.fill(kNoEsCelda);
    for (std::size_t m = 0; m < kBrfAscii.size(); ++m) {
        const U c = static_cast<U>(kBrfAscii[m]);
        t[c] = static_cast<U>(m);
        if (c >= 0x40 && c <= 0x5E) t[c + 0x20] = static_cast<U>(m);  // lower-case forms
    }
    return t;
}();

// The Spanish computer-braille code: the character the program's braille
// files and the serial embosser use for each cell. Letters are themselves.
struct CeldaDeCodigo {
    U caracter;
    std::string_view puntos;
};
// clang-format off
constexpr auto kCodigoEspanol = std::to_array<CeldaDeCodigo>({
    {' ', ""},       {'(', "12356"}, {'$', "2346"},  {'/', "34"},    {'0', "346"},    // á é í ó
    {')', "23456"},  {'7', "12456"}, {'8', "1256"},  {'&', "12346"},                  // ú ñ ü ç
    {'{', "46"},     {'#', "3456"},                                                   // capital, number
    {'<', "236"},    {'?', "26"},    {'+', "235"},   {'2', "126"},   {'|', "345"},    // " ¿? ¡! ( )
    {',', "2"},      {';', "23"},    {':', "25"},    {'.', "3"},     {'-', "36"},
    {'>', "356"},    {'=', "2356"},  {'*', "256"},   {'}', "35"},                     // lowered 0 7 4 9
    {'@', "5"},      {'%', "456"},   {'_', "6"},     {'^', "45"},    {'9', "246"},    // prefixes, <
    {'\'', "4"},     {'\\', "123456"},
    {0xE2, "16"},    {0xEE, "146"},  {0xF4, "1456"}, {0xFB, "156"},  {0xEB, "1246"},  // â î ô û ë
    {'a', "1"},      {'b', "12"},    {'c', "14"},    {'d', "145"},   {'e', "15"},
    {'f', "124"},    {'g', "1245"},  {'h', "125"},   {'i', "24"},    {'j', "245"},
    {'k', "13"},     {'l', "123"},   {'m', "134"},   {'n', "1345"},  {'o', "135"},
    {'p', "1234"},   {'q', "12345"}, {'r', "1235"},  {'s', "234"},   {'t', "2345"},
    {'u', "136"},    {'v', "1236"},  {'w', "2456"},  {'x', "1346"},  {'y', "13456"},
    {'z', "1356"},
});
// clang-format on

constexpr U kSinCodigo = 0xFF;
constexpr U kBlanco = 0;
constexpr U kMayuscula = Puntos("46");
constexpr U kNumero = Puntos("3456");
constexpr U kGuion = Puntos("36");
constexpr U kPunto = Puntos("3");
constexpr U kComa = Puntos("2");

// The code's character of each cell; the one cell of no Spanish sign
// (dots 5-6) as the full cell's "\".
constexpr std::array<U, 64> kCodigoDeCelda = [] {
    std::array<U, 64> t{};
    t.fill('\\');
    for (const CeldaDeCodigo& c : kCodigoEspanol) t[Puntos(c.puntos)] = c.caracter;
    return t;
}();

// The cell of each character of the embosser's code (TextoABraille's
// output), which leaves ü and ç as themselves.
constexpr std::array<U, 256> kCeldaDeCodigo = [] {
    std::array<U, 256> t{};
    t.fill(kSinCodigo);
    for (const CeldaDeCodigo& c : kCodigoEspanol) t[c.caracter] = Puntos(c.puntos);
    t[0xFC] = Puntos("1256");   // ü
    t[0xE7] = Puntos("12346");  // ç
    return t;
}();

// The bytes the embosser takes for each cell: the code, with ü and ç as
// TextoABraille writes them.
constexpr std::array<U, 64> kEmbosserDeCelda = [] {
    std::array<U, 64> t = kCodigoDeCelda;
    t[Puntos("1256")] = 0xFC;
    t[Puntos("12346")] = 0xE7;
    return t;
}();

// ---------------------------------------------------------------------------
// Writing: Windows text to cells.
// ---------------------------------------------------------------------------

// Where Spanish grade-1 braille writes a character otherwise than the
// embosser's code: capitals of accented letters take the capital sign,
// signs the embosser's code spells with its own sign characters get their
// cells, typographic forms the cells of their plain forms. An empty cell
// list: no sign.
struct Excepcion {
    U caracter;
    std::optional<std::string_view> puntos;  // cells separated by '-'
};
// clang-format off
constexpr auto kExcepciones = std::to_array<Excepcion>({
    {'#', {}}, {'{', {}}, {'}', {}}, {'^', {}}, {'`', {}}, {'~', {}}, {0x7F, {}},
    {'$', "456-234"}, {'%', "456-356"}, {'&', "6-12346"}, {'/', "6-2"},  {'*', "35"},
    {'+', "235"},     {'<', "246"},     {'|', "456"},     {'[', "12356"}, {']', "23456"},
    {0xC1, "46-12356"}, {0xC9, "46-2346"}, {0xCD, "46-34"}, {0xD3, "46-346"},       // Á É Í Ó
    {0xDA, "46-23456"}, {0xDC, "46-1256"}, {0xC7, "46-12346"},                      // Ú Ü Ç
    {0xC2, "46-16"}, {0xCE, "46-146"}, {0xD4, "46-1456"}, {0xDB, "46-156"}, {0xCB, "46-1246"},  // Â Î Ô Û Ë
    {0x82, "4"}, {0x91, "4"}, {0x92, "4"},                                          // ‚ ‘ ’
    {0x84, "236"}, {0x93, "236"}, {0x94, "236"}, {0xAB, "236"}, {0xBB, "236"},      // „ “ ” « »
    {0x8B, "236"}, {0x9B, "236"},                                                   // ‹ ›
    {0x96, "36"}, {0xAD, "36"}, {0x97, "36-36"}, {0x85, "3-3-3"},                   // – soft hyphen — …
    {0x80, "456-15"}, {0xA3, "5-2346"}, {0xA2, "45-14"}, {0xA5, "456-13456"},       // € £ ¢ ¥
    {0xF7, "256"},                                                                  // ÷
});
// clang-format on

// The embosser's code of a text, as cells; nothing when a character of it
// has no cell.
std::optional<std::string> CeldasDelCodigo(const std::string& codigo) {
    std::string celdas;
    celdas.reserve(codigo.size());
    for (char c : codigo) {
        const U p = kCeldaDeCodigo[static_cast<U>(c)];
        if (p == kSinCodigo) return std::nullopt;
        celdas += static_cast<char>(p);
    }
    return celdas;
}

struct Signo {
    std::string celdas;
    bool existe = false;
};

// The cells of each character that is no digit: the embosser's
// transcription where it is Spanish grade-1 braille, the exceptions above
// elsewhere.
const std::array<Signo, 256>& Signos() {
    static const std::array<Signo, 256> tabla = [] {
        std::array<Signo, 256> t;
        for (int c = 1; c < 256; ++c) {
            if (c == '\r' || c == '\n' || EsDigito(static_cast<char>(c))) continue;
            if (auto celdas = CeldasDelCodigo(TextoABraille(std::string(1, static_cast<char>(c))))) {
                t[c] = {std::move(*celdas), true};
            }
        }
        for (const Excepcion& e : kExcepciones) {
            Signo s;
            if (e.puntos) {
                const Celdas c = CeldasDe(*e.puntos);
                s = {std::string(reinterpret_cast<const char*>(c.celda.data()), c.cuantas), true};
            }
            t[e.caracter] = s;
        }
        return t;
    }();
    return tabla;
}

bool EsLetra(U c) { return kMayusculasAnsi[c] != c || kMinusculasAnsi[c] != c; }
bool EsMayusculaDeLetra(U c) { return kMinusculasAnsi[c] != c; }
bool EsBlanco(U c) { return c == ' ' || c == '\t' || c == 0xA0; }

// One line of the text as cells: blanks between words as one blank cell,
// none at either end.
std::string Transcribir(std::string_view linea, int& sinSigno) {
    const std::array<Signo, 256>& signos = Signos();
    std::string celdas;
    celdas.reserve(linea.size() + linea.size() / 4);
    auto poner = [&](U c) {
        const Signo& s = signos[c];
        if (s.existe) {
            celdas += s.celdas;
        } else {
            celdas += static_cast<char>(kCeldaSinSigno);
            ++sinSigno;
        }
    };
    bool blanco = false;
    for (std::size_t i = 0; i < linea.size();) {
        const U c = static_cast<U>(linea[i]);
        if (EsBlanco(c)) {
            blanco = !celdas.empty();
            ++i;
            continue;
        }
        if (blanco) celdas += static_cast<char>(kBlanco);
        blanco = false;
        std::size_t fin = i + 1;
        if (EsDigito(static_cast<char>(c))) {
            while (fin < linea.size() && EsDigito(linea[fin])) ++fin;
            if (fin < linea.size() && (linea[fin] == '\xBA' || linea[fin] == '\xAA')) ++fin;  // º ª
            celdas += *CeldasDelCodigo(TextoABraille(std::string(linea.substr(i, fin - i))));
        } else if (EsLetra(c)) {
            bool todasMayusculas = true;
            while (fin < linea.size() && EsLetra(static_cast<U>(linea[fin]))) ++fin;
            for (std::size_t k = i; k < fin && todasMayusculas; ++k)
                todasMayusculas = EsMayusculaDeLetra(static_cast<U>(linea[k]));
            if (todasMayusculas && fin - i >= 2) {
                // A word in capitals: two capital signs, then its letters.
                celdas += static_cast<char>(kMayuscula);
                celdas += static_cast<char>(kMayuscula);
                for (std::size_t k = i; k < fin; ++k) poner(kMinusculasAnsi[static_cast<U>(linea[k])]);
            } else {
                for (std::size_t k = i; k < fin; ++k) poner(static_cast<U>(linea[k]));
            }
        } else {
            poner(c);
        }
        i = fin;
    }
    return celdas;
}

class Paginador {
public:
    Paginador(int celdas, int lineas) : celdas_(static_cast<std::size_t>(celdas)), lineas_(lineas) {}

    void Parrafo(const std::string& celdas);
    TextoPaginado Acabar(int sinSigno) {
        if (!pagina_.empty()) texto_.paginas.push_back(std::move(pagina_));
        texto_.sinSigno = sinSigno;
        return std::move(texto_);
    }

private:
    void Linea(std::string linea) {
        // An empty line would end a page: it starts the next one instead.
        if (static_cast<int>(pagina_.size()) == lineas_ - 1 && linea.empty()) CerrarPagina();
        pagina_.push_back(std::move(linea));
        if (static_cast<int>(pagina_.size()) == lineas_) CerrarPagina();
    }
    void CerrarPagina() {
        if (!pagina_.empty()) texto_.paginas.push_back(std::move(pagina_));
        pagina_.clear();
    }

    std::size_t celdas_;
    int lineas_;
    TextoPaginado texto_;
    std::vector<std::string> pagina_;
};

constexpr std::size_t kSangria = 2;
// Room for the indentation, two cells of a broken word and its hyphen.
constexpr int kCeldasMinimas = 5;

void Paginador::Parrafo(const std::string& celdas) {
    if (celdas.empty()) {
        Linea({});
        return;
    }
    std::string linea(kSangria, static_cast<char>(kBlanco));
    bool conTexto = false;
    std::size_t i = 0;
    while (i < celdas.size()) {
        std::size_t fin = std::min(celdas.find(static_cast<char>(kBlanco), i), celdas.size());
        std::string_view palabra(celdas.data() + i, fin - i);
        i = fin + 1;
        if (linea.size() + (conTexto ? 1 : 0) + palabra.size() <= celdas_) {
            if (conTexto) linea += static_cast<char>(kBlanco);
            linea += palabra;
            conTexto = true;
            continue;
        }
        if (conTexto) {
            Linea(std::move(linea));
            linea.clear();
            conTexto = false;
        }
        // A word longer than a line: pieces that fill their lines, each
        // ended by a hyphen that is not right after a blank or a point (the
        // reader would not join those).
        while (linea.size() + palabra.size() > celdas_) {
            std::size_t toma = celdas_ - linea.size() - 1;
            while (toma > 1 && (static_cast<U>(palabra[toma - 1]) == kPunto)) --toma;
            linea += palabra.substr(0, toma);
            linea += static_cast<char>(kGuion);
            Linea(std::move(linea));
            linea.clear();
            palabra.remove_prefix(toma);
        }
        linea += palabra;
        conTexto = true;
    }
    Linea(std::move(linea));
}

// ---------------------------------------------------------------------------
// Reading: cells to Windows text.
// ---------------------------------------------------------------------------

// Bytes the cells of a few signs of several cells are read as while the
// paragraph goes through the reading of the braille code, which passes them
// untouched; they become their characters after it.
struct SignoLargo {
    std::string_view puntos;  // cells separated by '-'
    U provisional;
    U caracter;
};

// clang-format off
constexpr auto kSignosLargos = std::to_array<SignoLargo>({
    {"456-15",    0x10, 0x80},  // €
    {"5-2346",    0x11, 0xA3},  // £
    {"45-14",     0x12, 0xA2},  // ¢
    {"456-13456", 0x13, 0xA5},  // ¥
});
// clang-format on
constexpr auto kCeldasLargas = [] {
    std::array<Celdas, kSignosLargos.size()> t{};
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = CeldasDe(kSignosLargos[k].puntos);
    return t;
}();

bool EsDigitoAlto(U p) {
    const U c = kCodigoDeCelda[p];
    return c >= 'a' && c <= 'j';
}
// The lowered digits 0 to 9.
constexpr std::array<U, 10> kDigitosBajos = {Puntos("356"), Puntos("2"),  Puntos("23"),  Puntos("25"),
                                             Puntos("256"), Puntos("26"), Puntos("235"), Puntos("2356"),
                                             Puntos("236"), Puntos("35")};
bool EsDigitoBajo(U p) {
    return std::find(kDigitosBajos.begin(), kDigitosBajos.end(), p) != kDigitosBajos.end();
}
int DigitoBajo(U p) {
    return static_cast<int>(std::find(kDigitosBajos.begin(), kDigitosBajos.end(), p) - kDigitosBajos.begin());
}

// The capital of a foreign vowel the code writes as its own cell.
std::optional<U> MayusculaExtranjera(U p) {
    const U c = kCodigoDeCelda[p];
    if (c == 0xE2 || c == 0xEE || c == 0xF4 || c == 0xFB || c == 0xEB) return kMayusculasAnsi[c];
    return std::nullopt;
}

// Bytes for the digits of a number written in lowered cells, and for the
// slash of a fraction, which the reading of the code takes only one digit
// long; they become their characters after it.
constexpr U kDigitoProvisional = 0x14;  // to 0x1D
constexpr U kBarraProvisional = 0x1E;

// A paragraph's cells in the code the braille reading takes. A number
// written in lowered cells (an ordinal, a fraction's numerator) is read
// here; elsewhere dots 3-5 is the asterisk and dots 2-5-6 the division sign.
std::string AlCodigo(std::string_view celdas) {
    std::string s;
    s.reserve(celdas.size());
    enum class Numero { kNo, kBajo, kAlto } numero = Numero::kNo;
    for (std::size_t i = 0; i < celdas.size(); ++i) {
        const U p = static_cast<U>(celdas[i]);
        const U siguiente = i + 1 < celdas.size() ? static_cast<U>(celdas[i + 1]) : kSinCodigo;
        if (p == kNumero) {
            numero = Numero::kBajo;
            s += '#';
            continue;
        }
        if (numero == Numero::kBajo && EsDigitoBajo(p)) {
            if (s.back() == '#') s.pop_back();
            s += static_cast<char>(kDigitoProvisional + DigitoBajo(p));
            if (siguiente == Puntos("135") || siguiente == Puntos("1")) {  // º ª
                s += siguiente == Puntos("135") ? '\xBA' : '\xAA';
                numero = Numero::kNo;
                ++i;
            } else if (siguiente != kSinCodigo && EsDigitoAlto(siguiente)) {
                s += static_cast<char>(kBarraProvisional);
                s += '#';
                numero = Numero::kAlto;
            }
            continue;
        }
        if (numero != Numero::kNo && EsDigitoAlto(p)) {
            numero = Numero::kAlto;
            s += static_cast<char>(kCodigoDeCelda[p]);
            continue;
        }
        if (numero == Numero::kAlto && (p == kPunto || p == kComa) && siguiente != kSinCodigo &&
            EsDigitoAlto(siguiente)) {
            s += static_cast<char>(kCodigoDeCelda[p]);
            continue;
        }
        numero = Numero::kNo;
        // A capital sign before a foreign vowel (a second one starts a word
        // in capitals, which the reading of the code raises).
        if (p == kMayuscula && siguiente != kSinCodigo &&
            !(i > 0 && static_cast<U>(celdas[i - 1]) == kMayuscula)) {
            if (const std::optional<U> m = MayusculaExtranjera(siguiente)) {
                s += static_cast<char>(*m);
                ++i;
                continue;
            }
        }
        bool largo = false;
        for (std::size_t l = 0; l < kCeldasLargas.size() && !largo; ++l) {
            const Celdas& c = kCeldasLargas[l];
            if (c.celda[0] != p || celdas.size() - i < c.cuantas ||
                celdas.substr(i, c.cuantas) !=
                    std::string_view(reinterpret_cast<const char*>(c.celda.data()), c.cuantas))
                continue;
            s += static_cast<char>(kSignosLargos[l].provisional);
            i += c.cuantas - 1;
            largo = true;
        }
        if (largo) continue;
        if (p == Puntos("35"))
            s += '*';
        else if (p == Puntos("256"))
            s += '\xF7';  // ÷
        else
            s += static_cast<char>(kCodigoDeCelda[p]);
    }
    return s;
}

std::string LeerParrafo(std::string_view celdas) {
    std::string t = LineaBrailleAANSI(AlCodigo(celdas), OrigenBraille::Brf);
    for (char& c : t) {
        const U u = static_cast<U>(c);
        if (u >= kDigitoProvisional && u < kDigitoProvisional + 10) {
            c = static_cast<char>('0' + (u - kDigitoProvisional));
        } else if (u == kBarraProvisional) {
            c = '/';
        } else {
            for (const SignoLargo& l : kSignosLargos) {
                if (u == l.provisional) c = static_cast<char>(l.caracter);
            }
        }
    }
    t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

bool EsLineaEnBlanco(std::string_view celdas) {
    return celdas.find_first_not_of(static_cast<char>(kBlanco)) == std::string_view::npos;
}

std::size_t BlancosIniciales(std::string_view celdas) {
    return std::min(celdas.find_first_not_of(static_cast<char>(kBlanco)), celdas.size());
}

// A page number: the number sign and upper digits.
bool EsNumeroDePagina(std::string_view celdas) {
    if (celdas.size() < 2 || static_cast<U>(celdas[0]) != kNumero) return false;
    for (std::size_t k = 1; k < celdas.size(); ++k) {
        if (!EsDigitoAlto(static_cast<U>(celdas[k]))) return false;
    }
    return true;
}

// The page number on the first or last line of a page: a line holding only
// a number set off by at least three blanks, or a number set off so at the
// line's end. The line without it.
constexpr std::size_t kBlancosAntesDeNumero = 3;
std::string_view SinNumeroDePagina(std::string_view linea) {
    const std::size_t ultimoBlanco = linea.find_last_of(static_cast<char>(kBlanco));
    if (ultimoBlanco == std::string_view::npos || !EsNumeroDePagina(linea.substr(ultimoBlanco + 1)))
        return linea;
    std::size_t inicio = ultimoBlanco + 1;
    while (inicio > 0 && static_cast<U>(linea[inicio - 1]) == kBlanco) --inicio;
    if (ultimoBlanco + 1 - inicio < kBlancosAntesDeNumero) return linea;
    return linea.substr(0, inicio);
}

}  // namespace

unsigned char PuntosDeBrf(char c) { return kPuntosDeBrf[static_cast<U>(c)]; }

char CeldaEnBrf(unsigned char puntos) { return kBrfAscii[puntos & 0x3F]; }

bool SonBytesBrf(std::string_view bytes) {
    for (char c : bytes) {
        if (c == '\x1A') break;
        if ((c < 0x20 || c > 0x7E) && c != '\r' && c != '\n' && c != '\f') return false;
    }
    return true;
}

std::string BrfAANSI(std::string_view brf) {
    // The file's lines as cells, page by page, without the trailing blank
    // lines and the page numbers of each page.
    std::vector<std::string> lineas;
    bool sangrado = false;
    int paginas = 0;
    std::size_t k = 0;
    while (k < brf.size()) {
        std::size_t finDePagina = std::min(brf.find('\f', k), brf.size());
        std::vector<std::string> pagina;
        std::string linea;
        bool abierta = false;
        for (std::size_t i = k; i < finDePagina; ++i) {
            const char c = brf[i];
            if (c == '\r' || c == '\n') {
                if (c == '\r' && i + 1 < finDePagina && brf[i + 1] == '\n') ++i;
                pagina.push_back(std::move(linea));
                linea.clear();
                abierta = false;
                continue;
            }
            const U p = c == '\t' ? kBlanco : PuntosDeBrf(c);
            if (p != kNoEsCelda) linea += static_cast<char>(p);
            abierta = true;
        }
        if (abierta) pagina.push_back(std::move(linea));
        k = finDePagina + 1;
        while (!pagina.empty() && EsLineaEnBlanco(pagina.back())) pagina.pop_back();
        if (pagina.empty()) continue;
        ++paginas;
        for (std::size_t extremo : {pagina.size() - 1, std::size_t{0}}) {
            if (extremo >= pagina.size()) continue;
            const std::string_view sin = SinNumeroDePagina(pagina[extremo]);
            if (sin.size() == pagina[extremo].size()) continue;
            if (EsLineaEnBlanco(sin))
                pagina.erase(pagina.begin() + static_cast<std::ptrdiff_t>(extremo));
            else
                pagina[extremo].resize(sin.size());
        }
        for (std::string& l : pagina) {
            const std::size_t blancos = BlancosIniciales(l);
            sangrado = sangrado || (blancos > 0 && blancos < l.size());
            lineas.push_back(std::move(l));
        }
    }
    // In a file laid out in pages, or with indented paragraphs, the lines of
    // a paragraph run on; otherwise each line is a paragraph.
    const bool maquetado = sangrado || paginas > 1;

    std::string texto;
    texto.reserve(brf.size() + brf.size() / 8);
    std::string parrafo;
    bool hayParrafo = false;
    bool primera = true;
    auto salida = [&](std::string_view t) {
        if (!primera) texto += "\r\n";
        texto += t;
        primera = false;
    };
    auto cerrar = [&] {
        if (hayParrafo) salida(LeerParrafo(parrafo));
        parrafo.clear();
        hayParrafo = false;
    };
    for (const std::string& l : lineas) {
        if (EsLineaEnBlanco(l)) {
            cerrar();
            salida({});
            continue;
        }
        const std::size_t blancos = BlancosIniciales(l);
        const std::string_view cuerpo = std::string_view(l).substr(blancos);
        const std::size_t n = parrafo.size();
        const bool partida =
            hayParrafo && blancos == 0 && n >= 2 && static_cast<U>(parrafo[n - 1]) == kGuion &&
            static_cast<U>(parrafo[n - 2]) != kBlanco && static_cast<U>(parrafo[n - 2]) != kPunto;
        if (partida) {
            parrafo.pop_back();
            parrafo += cuerpo;
        } else if (hayParrafo && blancos == 0 && maquetado) {
            parrafo += static_cast<char>(kBlanco);
            parrafo += cuerpo;
        } else {
            cerrar();
            parrafo.assign(cuerpo);
            hayParrafo = true;
        }
    }
    cerrar();
    return texto;
}

TextoPaginado PaginarEnBraille(const std::string& texto, PaginaBraille formato) {
    Paginador paginador(std::max(formato.celdas, kCeldasMinimas), std::max(formato.lineas, 1));
    int sinSigno = 0;
    for (const std::string& linea : LineasDelTexto(texto)) paginador.Parrafo(Transcribir(linea, sinSigno));
    return paginador.Acabar(sinSigno);
}

std::string EscribirPaginas(const TextoPaginado& texto, CodigoDeCeldas codigo) {
    std::size_t total = 0;
    for (const auto& pagina : texto.paginas)
        for (const std::string& linea : pagina) total += linea.size() + 2;
    std::string bytes;
    bytes.reserve(total + texto.paginas.size());
    for (const auto& pagina : texto.paginas) {
        for (const std::string& linea : pagina) {
            for (char p : linea) {
                const U m = static_cast<U>(p) & 0x3F;
                bytes +=
                    codigo == CodigoDeCeldas::Brf ? kBrfAscii[m] : static_cast<char>(kEmbosserDeCelda[m]);
            }
            bytes += "\r\n";
        }
        bytes += '\f';
    }
    return bytes;
}

}  // namespace celdana::braille
