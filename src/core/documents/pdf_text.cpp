#include "core/documents/pdf_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

#include "core/text/character_classes.h"
#include "core/text/cp1252.h"
#include "core/text/unicode_text.h"

namespace celdana {
namespace {

// ---------------------------------------------------------------------------
// Characters

// The first code point of UTF-8 text (0 when there is none; a broken one is
// no letter, no hyphen and no sign).
char32_t PrimerCaracter(std::string_view s) {
    std::size_t i = 0;
    return s.empty() ? 0 : LeerUtf8(s, i);
}

// The last code point of UTF-8 text and where it starts.
std::size_t InicioDelUltimo(std::string_view s) {
    if (s.empty()) return 0;
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}
char32_t UltimoCaracter(std::string_view s) { return PrimerCaracter(s.substr(InicioDelUltimo(s))); }

// Latin Extended-A pairs its letters capital then small, so the small ones
// are the odd code points, except from U+0139 to U+0148 and from U+0179 to
// U+017E, where the pairs are shifted by one; ĸ, ŉ and ſ have no capital and
// Ÿ (U+0178) is one.
bool EsMinusculaLatinaExtendida(char32_t c) {
    if (c == 0x138 || c == 0x149 || c == 0x17F) return true;
    if (c == 0x178) return false;
    const bool desplazada = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    return desplazada ? c % 2 == 0 : c % 2 == 1;
}

bool EsMinuscula(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) ||
           (c >= 0x100 && c <= 0x17F && EsMinusculaLatinaExtendida(c));
}
bool EsLetra(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// Ligatures as their letters; the private-use bullets of the Symbol and
// Wingdings fonts (what LibreOffice and Word write for list bullets) as "•".
struct Cambio {
    std::string_view de, a;
};
constexpr std::string_view kVineta = "\xE2\x80\xA2";
constexpr Cambio kCambios[] = {
    {"\xEF\xAC\x80", "ff"},    {"\xEF\xAC\x81", "fi"},    {"\xEF\xAC\x82", "fl"},
    {"\xEF\xAC\x83", "ffi"},   {"\xEF\xAC\x84", "ffl"},   {"\xEF\xAC\x85", "st"},
    {"\xEF\xAC\x86", "st"},    {"\xEF\x82\xB7", kVineta}, {"\xEF\x82\xA7", kVineta},
    {"\xEF\x83\x98", kVineta}, {"\xEF\x82\xA8", kVineta}, {"\xEF\x81\xB6", kVineta},
    {"\xEF\x83\xBC", kVineta}, {"\xE2\x97\x8F", kVineta}, {"\xE2\x96\xAA", kVineta},
    {"\xE2\x97\xA6", kVineta}, {"\xE2\x96\xA0", kVineta},
};

std::string Normalizar(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // Control characters (a broken font's codes) are no text: a blank.
        if (static_cast<unsigned char>(s[i]) < 0x20) {
            r += ' ';
            ++i;
            continue;
        }
        bool cambiado = false;
        if (static_cast<unsigned char>(s[i]) >= 0xE2) {
            for (const Cambio& c : kCambios) {
                if (s.substr(i, c.de.size()) == c.de) {
                    r += c.a;
                    i += c.de.size();
                    cambiado = true;
                    break;
                }
            }
        }
        if (!cambiado) r += s[i++];
    }
    return r;
}

// A list mark on its own: a bullet or dash, or a number or letter with "."
// or ")" ("1.", "a)", "iv.").
bool EsMarcaDeLista(std::string_view t) {
    if (t.empty() || t.size() > 6) return false;
    if (t == kVineta || t == "-" || t == "*" || t == "\xE2\x80\x93" || t == "\xE2\x80\x94" || t == "o")
        return true;
    const char fin = t.back();
    if (fin != '.' && fin != ')') return false;
    const std::string_view cuerpo = t.substr(0, t.size() - 1);
    if (cuerpo.empty() || cuerpo.size() > 4) return false;
    const bool digitos = std::all_of(cuerpo.begin(), cuerpo.end(), EsDigito);
    const bool letras =
        std::all_of(cuerpo.begin(), cuerpo.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return digitos ||
           (letras && (cuerpo.size() == 1 || cuerpo.find_first_not_of("ivxl") == std::string_view::npos));
}

// The first word of a line's text.
std::string_view PrimeraPalabra(std::string_view t) {
    return t.substr(0, std::min(t.size(), t.find_first_of(" \t")));
}

// ---------------------------------------------------------------------------
// Lines and blocks of a page

struct Linea {
    std::string texto;  // UTF-8, words joined, tabs between cells far apart
    double x0, y0, x1, y1, tamano;
    double anchoPrimera;  // width of the first word
    int bloque;
    bool tabla = false;  // holds a tab: cells of a row
};

// A gap between two words of a line this wide (in font sizes) parts cells.
constexpr double kHuecoDeCelda = 1.8;

// A coordinate or size the engine could not work out (NaN, infinite, far
// off any page) as a number that keeps comparisons and sorting sound.
double Acotar(double v) { return std::isfinite(v) ? std::clamp(v, -1e6, 1e6) : 0; }

Linea HacerLinea(const LineaPdf& l) {
    Linea r{};
    r.bloque = l.bloque;
    r.x0 = r.y0 = 1e300;
    r.x1 = r.y1 = -1e300;
    double tamanoMayor = 0;
    const PalabraPdf* anterior = nullptr;
    std::vector<PalabraPdf> acotadas(l.palabras);
    for (PalabraPdf& p : acotadas) {
        p.x0 = Acotar(p.x0);
        p.y0 = Acotar(p.y0);
        p.x1 = Acotar(p.x1);
        p.y1 = Acotar(p.y1);
        p.tamano = Acotar(p.tamano);
    }
    for (const PalabraPdf& p : acotadas) {
        const std::string t = Normalizar(p.texto);
        if (anterior) {
            const double hueco = p.x0 - anterior->x1;
            const double tam = std::max(anterior->tamano, 1.0);
            if (hueco > kHuecoDeCelda * tam) {
                // A list mark set apart from its item's text stays with it.
                if (EsMarcaDeLista(r.texto)) {
                    r.texto += ' ';
                } else {
                    r.texto += '\t';
                    r.tabla = true;
                }
            } else if (anterior->espacioDespues || hueco > 0.15 * tam) {
                r.texto += ' ';
            }
        } else {
            r.anchoPrimera = p.x1 - p.x0;
        }
        r.texto += t;
        r.x0 = std::min(r.x0, p.x0);
        r.y0 = std::min(r.y0, p.y0);
        r.x1 = std::max(r.x1, p.x1);
        r.y1 = std::max(r.y1, p.y1);
        tamanoMayor = std::max(tamanoMayor, p.tamano);
        anterior = &p;
    }
    r.tamano = std::max(tamanoMayor, 1.0);
    return r;
}

struct Bloque {
    std::vector<Linea> lineas;
    double x0 = 1e300, x1 = -1e300;
    double base() const { return lineas.front().y1; }
    double tamano() const { return lineas.front().tamano; }
};

// ---------------------------------------------------------------------------
// Running heads and foots

// The text of a line with its digits as "#": page numbers change, their
// place does not.
std::string Clave(std::string_view t) {
    std::string r(t);
    for (char& c : r)
        if (EsDigito(c)) c = '#';
    return r;
}

constexpr double kMargen = 0.15;   // share of the page's height at the top and bottom
constexpr double kTolerancia = 4;  // points a repeated line may move

bool EnMargen(const Linea& l, double alto) {
    return alto > 0 && (l.y1 < alto * kMargen || l.y0 > alto * (1 - kMargen));
}

// Marks, for every page, the lines that repeat at the same place on most pages.
std::vector<std::vector<bool>> Repetidas(const std::vector<std::vector<Linea>>& paginas,
                                         const std::vector<PaginaPdf>& origen) {
    std::vector<std::vector<bool>> fuera(paginas.size());
    for (std::size_t p = 0; p < paginas.size(); ++p) fuera[p].assign(paginas[p].size(), false);
    const std::size_t conTexto =
        std::count_if(paginas.begin(), paginas.end(), [](const auto& p) { return !p.empty(); });
    if (conTexto < 2) return fuera;
    // text -> height bucket -> pages
    std::unordered_map<std::string, std::map<long, std::set<std::size_t>>> vistas;
    for (std::size_t p = 0; p < paginas.size(); ++p)
        for (const Linea& l : paginas[p])
            if (EnMargen(l, origen[p].alto))
                vistas[Clave(l.texto)][std::lround(l.y0 / kTolerancia)].insert(p);
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        for (std::size_t i = 0; i < paginas[p].size(); ++i) {
            const Linea& l = paginas[p][i];
            if (!EnMargen(l, origen[p].alto)) continue;
            const auto& alturas = vistas[Clave(l.texto)];
            const long b = std::lround(l.y0 / kTolerancia);
            std::set<std::size_t> en;
            for (long k = b - 1; k <= b + 1; ++k)
                if (auto it = alturas.find(k); it != alturas.end())
                    en.insert(it->second.begin(), it->second.end());
            if (en.size() >= 2 && en.size() * 2 > conTexto) fuera[p][i] = true;
        }
    }
    return fuera;
}

// ---------------------------------------------------------------------------
// Paragraphs

struct Parrafos {
    std::vector<std::string> hechos;
    // The paragraph being written: its text and its last line, to decide
    // whether the next line or block goes on with it.
    std::string actual;
    bool abierto = false;
    Linea ultima{};
    double borde = 0;

    void Cerrar() {
        if (abierto) hechos.push_back(std::move(actual));
        actual.clear();
        abierto = false;
    }
    void Empezar(const Linea& l, double bordeDerecho) {
        Cerrar();
        actual = l.texto;
        abierto = true;
        ultima = l;
        borde = bordeDerecho;
    }
    // The line goes on the open paragraph: a word broken by a hyphen at the
    // line's end is mended when the line goes on in lower case.
    void Seguir(const Linea& l, double bordeDerecho) {
        const std::size_t i = InicioDelUltimo(actual);
        const char32_t fin = UltimoCaracter(actual);
        const bool minuscula = EsMinuscula(PrimerCaracter(l.texto));
        const bool guion = fin == '-' || fin == 0x2010;
        const bool letraAntes = i > 0 && EsLetra(UltimoCaracter(std::string_view(actual).substr(0, i)));
        if (fin == 0xAD) {
            actual.erase(i);  // a soft hyphen: the word was broken there
        } else if (guion && letraAntes && minuscula) {
            actual.erase(i);
        } else if (!(guion && letraAntes)) {
            actual += ' ';
        }
        actual += l.texto;
        ultima = l;
        borde = bordeDerecho;
    }
    // Whether the last line written ended short of the right edge: the first
    // word of `siguiente` would have fitted after it.
    bool TerminoCorta(const Linea& siguiente) const {
        return borde - ultima.x1 > siguiente.anchoPrimera + 0.5 * ultima.tamano;
    }
};

bool FinalDeFrase(char32_t c) {
    return c == '.' || c == '!' || c == '?' || c == ':' || c == ';' || c == 0xBB || c == '"' || c == ')' ||
           c == 0x201D;
}

bool MismoTamano(double a, double b) { return std::abs(a - b) <= 0.15 * std::max(a, b); }

// The right edge of the column a block sits in: the nearest end, at or past
// the block's own widest line, that three lines or more of the page starting
// where the block starts share (justified text); the block's own widest line
// when no such end exists.
double BordeDerecho(const Bloque& b, const std::vector<Linea>& lineas) {
    constexpr std::size_t kMasLineas = 5000;  // past this, a page is not searched
    if (lineas.size() > kMasLineas) return b.x1;
    std::map<long, int> cuenta;
    for (const Linea& l : lineas)
        if (!l.tabla && std::abs(l.x0 - b.x0) <= l.tamano && l.x1 >= b.x1 - 1) ++cuenta[std::lround(l.x1)];
    for (const auto& [x, n] : cuenta)
        if (n >= 3) return std::max(static_cast<double>(x), b.x1);
    return b.x1;
}

// Whether a line starts a paragraph of its own inside a block.
bool EmpiezaParrafo(const Linea& anterior, const Linea& l, const Parrafos& p, double paso) {
    if (anterior.tabla || l.tabla) return true;
    if (!MismoTamano(anterior.tamano, l.tamano)) return true;
    if (EsMarcaDeLista(PrimeraPalabra(l.texto))) return true;
    if (p.TerminoCorta(l)) return true;
    if (paso > 0 && l.y1 - anterior.y1 > paso * 1.25 + 1) return true;
    // An indented first line, unless the line before opened a list item.
    const bool item = EsMarcaDeLista(PrimeraPalabra(p.actual));
    if (!item && l.x0 - anterior.x0 > 0.8 * l.tamano) return true;
    return false;
}

void EscribirBloque(const Bloque& b, double borde, Parrafos& p) {
    // The block's usual line spacing: its smallest step between baselines.
    double paso = 0;
    for (std::size_t i = 1; i < b.lineas.size(); ++i) {
        const double s = b.lineas[i].y1 - b.lineas[i - 1].y1;
        if (s > 0.5 && (paso == 0 || s < paso)) paso = s;
    }
    for (std::size_t i = 0; i < b.lineas.size(); ++i) {
        const Linea& l = b.lineas[i];
        if (i == 0) {
            // A paragraph that goes on in the next column or page.
            const char32_t fin = UltimoCaracter(p.actual);
            const bool sigue = p.abierto && !p.ultima.tabla && !l.tabla && !FinalDeFrase(fin) &&
                               EsMinuscula(PrimerCaracter(l.texto)) &&
                               MismoTamano(p.ultima.tamano, l.tamano) && !p.TerminoCorta(l);
            if (sigue)
                p.Seguir(l, borde);
            else
                p.Empezar(l, borde);
        } else if (EmpiezaParrafo(b.lineas[i - 1], l, p, paso)) {
            p.Empezar(l, borde);
        } else {
            p.Seguir(l, borde);
        }
        if (l.tabla) p.Cerrar();
    }
}

// A block that is nothing but a list mark joins the block beside it, on the
// same baseline to its right: its item's text.
void UnirMarcas(std::vector<Bloque>& bloques) {
    if (bloques.size() > 4000) return;
    for (std::size_t i = 0; i < bloques.size(); ++i) {
        Bloque& m = bloques[i];
        if (m.lineas.size() != 1 || !EsMarcaDeLista(m.lineas[0].texto)) continue;
        const Linea& marca = m.lineas[0];
        std::size_t mejor = bloques.size();
        for (std::size_t j = 0; j < bloques.size(); ++j) {
            if (j == i || bloques[j].lineas.empty()) continue;
            const Linea& t = bloques[j].lineas.front();
            const double hueco = t.x0 - marca.x1;
            if (std::abs(t.y1 - marca.y1) > 0.4 * marca.tamano || hueco < 0 || hueco > 4 * marca.tamano)
                continue;
            if (mejor == bloques.size() || t.x0 < bloques[mejor].lineas.front().x0) mejor = j;
        }
        if (mejor == bloques.size()) continue;
        Linea& t = bloques[mejor].lineas.front();
        t.texto = marca.texto + ' ' + t.texto;
        t.x0 = marca.x0;
        bloques[mejor].x0 = std::min(bloques[mejor].x0, marca.x0);
        m.lineas.clear();
    }
    std::erase_if(bloques, [](const Bloque& b) { return b.lineas.empty(); });
}

// The text of a block as one cell: its lines joined.
std::string TextoDeCelda(const Bloque& b) {
    Parrafos p;
    for (const Linea& l : b.lineas) {
        if (!p.abierto)
            p.Empezar(l, l.x1);
        else
            p.Seguir(l, l.x1);
    }
    p.Cerrar();
    std::string t = p.hechos.empty() ? std::string() : p.hechos.front();
    std::replace(t.begin(), t.end(), '\t', ' ');
    return t;
}

// Table cells: blocks of a few lines, narrower than most of the text.
bool EsCelda(const Bloque& b, double anchoDelTexto) {
    return b.lineas.size() <= 4 && b.x1 - b.x0 <= 0.6 * anchoDelTexto;
}

void EscribirPagina(const std::vector<Linea>& lineas, Parrafos& p) {
    if (lineas.empty()) return;
    std::vector<Bloque> bloques;
    double izquierda = 1e300, derecha = -1e300;
    for (const Linea& l : lineas) {
        if (bloques.empty() || bloques.back().lineas.back().bloque != l.bloque) bloques.emplace_back();
        Bloque& b = bloques.back();
        b.lineas.push_back(l);
        b.x0 = std::min(b.x0, l.x0);
        b.x1 = std::max(b.x1, l.x1);
        izquierda = std::min(izquierda, l.x0);
        derecha = std::max(derecha, l.x1);
    }
    UnirMarcas(bloques);
    const double anchoDelTexto = std::max(derecha - izquierda, 1.0);

    for (std::size_t i = 0; i < bloques.size();) {
        // A run of cells side by side, in two rows or more, is a table.
        std::size_t fin = i;
        while (fin < bloques.size() && EsCelda(bloques[fin], anchoDelTexto)) ++fin;
        if (fin - i >= 4) {
            std::vector<std::vector<const Bloque*>> filas;
            std::vector<const Bloque*> orden;
            for (std::size_t k = i; k < fin; ++k) orden.push_back(&bloques[k]);
            std::stable_sort(orden.begin(), orden.end(),
                             [](const Bloque* a, const Bloque* b) { return a->base() < b->base(); });
            for (const Bloque* b : orden) {
                if (filas.empty() || std::abs(filas.back().front()->base() - b->base()) > 0.5 * b->tamano())
                    filas.emplace_back();
                filas.back().push_back(b);
            }
            const auto anchas =
                std::count_if(filas.begin(), filas.end(), [](const auto& f) { return f.size() >= 2; });
            if (anchas >= 2) {
                for (auto& fila : filas) {
                    std::stable_sort(fila.begin(), fila.end(),
                                     [](const Bloque* a, const Bloque* b) { return a->x0 < b->x0; });
                    Linea l = fila.front()->lineas.front();
                    l.texto.clear();
                    for (std::size_t c = 0; c < fila.size(); ++c)
                        l.texto += (c ? "\t" : "") + TextoDeCelda(*fila[c]);
                    l.tabla = fila.size() >= 2;
                    p.Empezar(l, l.x1);
                    p.Cerrar();
                }
                i = fin;
                continue;
            }
        }
        EscribirBloque(bloques[i], BordeDerecho(bloques[i], lineas), p);
        ++i;
    }
}

}  // namespace

TextoPdf TextoDePaginas(const std::vector<PaginaPdf>& paginas) {
    TextoPdf r;
    std::vector<std::vector<Linea>> lineas(paginas.size());
    for (std::size_t n = 0; n < paginas.size(); ++n) {
        for (const LineaPdf& l : paginas[n].lineas) {
            if (l.palabras.empty()) continue;
            Linea linea = HacerLinea(l);
            if (linea.texto.find_first_not_of(" \t") == std::string::npos) continue;
            lineas[n].push_back(std::move(linea));
        }
        if (lineas[n].empty()) r.paginasSinTexto.push_back(static_cast<int>(n + 1));
    }
    const auto fuera = Repetidas(lineas, paginas);
    Parrafos p;
    for (std::size_t n = 0; n < lineas.size(); ++n) {
        std::vector<Linea> quedan;
        for (std::size_t i = 0; i < lineas[n].size(); ++i)
            if (!fuera[n][i]) quedan.push_back(std::move(lineas[n][i]));
        EscribirPagina(quedan, p);
    }
    p.Cerrar();
    std::string utf8;
    for (const std::string& parrafo : p.hechos) utf8.append(parrafo).append("\r\n");
    TextoUnicode t = Utf8AWindows(utf8);
    r.texto = std::move(t.texto);
    r.sinForma = t.sinForma;
    return r;
}

}  // namespace celdana
