#include "core/documents/package_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "core/text/cp1252.h"
#include "core/text/unicode_text.h"

namespace celdana {
namespace {

// What an element does to the text.
enum class Papel : unsigned char {
    Ninguno,
    Parrafo,      // a paragraph: one line, empty ones too
    Bloque,       // a block of a web page: a line when it holds text
    Texto,        // its text is the document's (Word: only such elements' text counts)
    Tabulador,
    Salto,        // a line break inside a paragraph
    Espacios,     // blanks, as many as its attribute c says (1 without it)
    Fila,         // a table row: one line
    Celda,        // a table cell: cells are separated by a tab
    Omitir,       // nothing inside is read
    Nota,         // Word: a footnote or endnote of the notes part
    ReferenciaNota,       // Word: the mark of a footnote in the body
    ReferenciaNotaFinal,  // Word: the mark of an endnote in the body
    MarcaNota,    // Word: the note's own number at its start
    CitaNota,     // OpenDocument: the note's mark, in the paragraph
    CuerpoNota,   // OpenDocument: the note's text, read after the body
    NivelDeLista,         // Word: the paragraph's list level (val)
    IdDeLista,            // Word: the paragraph's list (val)
    Lista,                // OpenDocument: a list (style-name, continue-numbering)
    ElementoLista,        // OpenDocument: a list item: its first paragraph gets the label
    CabeceraLista,        // OpenDocument: a list item without label
    EstiloLista,          // OpenDocument: a list style (name)
    NivelVineta,          // OpenDocument: a level of it with a bullet
    NivelNumero,          // OpenDocument: a level of it with a number
    NumeracionAbstracta,  // Word numbering part: a list definition (abstractNumId)
    NivelNumeracion,      // its level (ilvl)
    InicioNumeracion,     // the level's first number (val)
    FormatoNumeracion,    // the level's kind of number (val)
    TextoNumeracion,      // the level's label, "%1." (val)
    Numeracion,           // a list (numId) using a definition
    RefAbstracta,         // the definition it uses (val)
    RaizEpub,             // EPUB container: the package document (full-path)
    ItemEpub,             // EPUB package: a file of the book (id, href)
    ItemrefEpub,          // EPUB spine: a chapter in reading order (idref)
    EstiloParrafo,        // Word: the paragraph's style (val)
    EstiloWord,           // Word styles part: a style (styleId); its list is the numId inside
    BaseEstiloWord,       // the style it is based on (val)
    ListaEpub,            // EPUB: a list, numbered (ol, from its start) or not (ul)
    ElementoEpub,         // EPUB: a list item: a paragraph with its bullet or number
    EnlaceEpub,           // EPUB: a link; a footnote's link back to its mark is left out
};

struct Regla {
    std::string_view elemento;
    Papel papel;
};

constexpr Regla kReglasWord[] = {
    {"p", Papel::Parrafo},
    {"t", Papel::Texto},
    {"tab", Papel::Tabulador},
    {"br", Papel::Salto},
    {"cr", Papel::Salto},
    {"tr", Papel::Fila},
    {"tc", Papel::Celda},
    {"del", Papel::Omitir},  // deleted revisions
    {"moveFrom", Papel::Omitir},
    {"instrText", Papel::Omitir},  // field codes
    {"tabs", Papel::Omitir},       // tab stops of the paragraph's layout
    {"rPr", Papel::Omitir},
    {"pPrChange", Papel::Omitir},
    {"sectPr", Papel::Omitir},
    {"Fallback", Papel::Omitir},  // the same content for older readers
    {"footnote", Papel::Nota},
    {"endnote", Papel::Nota},
    {"footnoteReference", Papel::ReferenciaNota},
    {"endnoteReference", Papel::ReferenciaNotaFinal},
    {"footnoteRef", Papel::MarcaNota},
    {"endnoteRef", Papel::MarcaNota},
    {"ilvl", Papel::NivelDeLista},
    {"numId", Papel::IdDeLista},
    {"pStyle", Papel::EstiloParrafo},
};

// Word's styles part: the lists of the styles that number their paragraphs
// (Word's "List Number" and "List Bullet").
constexpr Regla kReglasEstilosWord[] = {
    {"style", Papel::EstiloWord},
    {"basedOn", Papel::BaseEstiloWord},
    {"ilvl", Papel::NivelDeLista},
    {"numId", Papel::IdDeLista},
};

constexpr Regla kReglasNumeracionWord[] = {
    {"abstractNum", Papel::NumeracionAbstracta}, {"lvl", Papel::NivelNumeracion},
    {"start", Papel::InicioNumeracion},          {"numFmt", Papel::FormatoNumeracion},
    {"lvlText", Papel::TextoNumeracion},         {"num", Papel::Numeracion},
    {"abstractNumId", Papel::RefAbstracta},      {"lvlOverride", Papel::Omitir},
};

constexpr Regla kReglasOpenDocument[] = {
    {"p", Papel::Parrafo},
    {"h", Papel::Parrafo},
    {"tab", Papel::Tabulador},
    {"line-break", Papel::Salto},
    {"s", Papel::Espacios},
    {"table-row", Papel::Fila},
    {"table-cell", Papel::Celda},
    {"covered-table-cell", Papel::Celda},
    {"list", Papel::Lista},
    {"list-item", Papel::ElementoLista},
    {"list-header", Papel::CabeceraLista},
    {"note-citation", Papel::CitaNota},
    {"note-body", Papel::CuerpoNota},
    {"tracked-changes", Papel::Omitir},  // deleted text is kept there
    {"annotation", Papel::Omitir},       // comments
    {"list-style", Papel::EstiloLista},
    {"list-level-style-bullet", Papel::NivelVineta},
    {"list-level-style-image", Papel::NivelVineta},
    {"list-level-style-number", Papel::NivelNumero},
};

constexpr Regla kReglasEpub[] = {
    {"p", Papel::Bloque},        {"h1", Papel::Bloque},      {"h2", Papel::Bloque},     {"h3", Papel::Bloque},
    {"h4", Papel::Bloque},       {"h5", Papel::Bloque},      {"h6", Papel::Bloque},     {"li", Papel::ElementoEpub},
    {"ul", Papel::ListaEpub},    {"ol", Papel::ListaEpub},   {"a", Papel::EnlaceEpub},
    {"div", Papel::Bloque},      {"blockquote", Papel::Bloque}, {"dt", Papel::Bloque},  {"dd", Papel::Bloque},
    {"pre", Papel::Bloque},      {"section", Papel::Bloque}, {"article", Papel::Bloque}, {"aside", Papel::Bloque},
    {"header", Papel::Bloque},   {"footer", Papel::Bloque},  {"figcaption", Papel::Bloque}, {"hr", Papel::Bloque},
    {"br", Papel::Salto},        {"tr", Papel::Fila},        {"td", Papel::Celda},      {"th", Papel::Celda},
    {"head", Papel::Omitir},     {"script", Papel::Omitir},  {"style", Papel::Omitir},
};

constexpr Regla kReglasPaqueteEpub[] = {
    {"rootfile", Papel::RaizEpub},
    {"item", Papel::ItemEpub},
    {"itemref", Papel::ItemrefEpub},
};

// The attributes any rule reads.
constexpr std::string_view kAtributos[] = {
    "val",        "id",           "ilvl",        "numId",       "abstractNumId", "style-name",
    "name",       "level",        "bullet-char", "num-format",  "num-prefix",    "num-suffix",
    "start-value", "continue-numbering", "c",    "full-path",   "href",          "idref",
    "styleId",    "role",         "type",        "start",
};

// How a kind of document treats the text between elements.
struct Opciones {
    bool soloEnTexto = false;  // only text inside Texto elements counts (Word)
    bool enParrafo = true;     // only text inside a paragraph counts (OpenDocument)
    bool colapsar = false;     // runs of blanks are one blank, none at a line's ends
    bool vacios = true;        // an empty paragraph is an empty line
};
constexpr Opciones kOpcionesWord{true, true, false, true};
constexpr Opciones kOpcionesOpenDocument{false, true, true, true};
constexpr Opciones kOpcionesEpub{false, false, true, false};

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether a list of blank-separated tokens ("doc-noteref doc-backlink",
// "epub:backlink") holds the token, alone or after a prefix and a colon.
bool TieneToken(std::string_view lista, std::string_view token) {
    for (std::size_t k = 0; k < lista.size();) {
        const std::size_t fin = std::min(lista.size(), lista.find(' ', k));
        std::string_view t = lista.substr(k, fin - k);
        t = t.substr(t.find(':') == std::string_view::npos ? 0 : t.find(':') + 1);
        if (t == token) return true;
        k = fin + 1;
    }
    return false;
}

int Numero(std::string_view s, int porDefecto) {
    if (s.empty() || s.size() > 6) return porDefecto;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return porDefecto;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string Letras(int n, char a) {
    std::string s;
    for (; n > 0; n = (n - 1) / 26) s.insert(s.begin(), static_cast<char>(a + (n - 1) % 26));
    return s;
}

std::string Romano(int n, bool mayusculas) {
    static constexpr std::pair<int, std::string_view> kCifras[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    std::string s;
    for (const auto& [valor, cifra] : kCifras)
        for (; n >= valor && s.size() < 40; n -= valor) s += cifra;
    if (mayusculas)
        for (char& c : s) c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A list number in the form a document names ("decimal", "1", "lowerLetter", "a", ...).
std::string Formatear(int n, std::string_view formato) {
    if (formato == "none" || formato.empty() || formato == "bullet") return {};
    if (n <= 0) return std::to_string(n);
    if (formato == "a" || formato == "lowerLetter") return Letras(n, 'a');
    if (formato == "A" || formato == "upperLetter") return Letras(n, 'A');
    if (formato == "i" || formato == "lowerRoman") return Romano(n, false);
    if (formato == "I" || formato == "upperRoman") return Romano(n, true);
    return std::to_string(n);
}

constexpr std::string_view kVineta = "\xE2\x80\xA2";  // U+2022, byte 0x95 of Windows-1252

// A bullet drawn from a symbol font's private characters (U+E000-U+F8FF) is
// shown as the usual bullet.
bool EsPrivado(std::string_view s) {
    for (std::size_t k = 0; k + 2 < s.size(); ++k) {
        const unsigned char a = static_cast<unsigned char>(s[k]), b = static_cast<unsigned char>(s[k + 1]);
        if (a == 0xEE || (a == 0xEF && b < 0xA4)) return true;
    }
    return false;
}

struct NivelWord {
    std::string formato = "decimal";
    std::string texto;
    int inicio = 1;
};

struct NivelOpenDocument {
    bool numero = false;
    std::string vineta = std::string(kVineta);
    std::string formato = "1", prefijo, sufijo;
    int inicio = 1;
};

// Where text goes: the body, or a note being read.
struct Destino {
    std::string texto;    // finished lines
    std::string linea;    // the paragraph being read
    std::string fila;     // the table row being read
    std::string prefijo;  // put before the next paragraph (a note's mark)
    bool blanco = false;  // a collapsed blank waits for the next character
    int filas = 0;        // open table rows (nested tables count)
    int celdas = 0;       // open table cells
    int celdasEnFila = 0;
    bool celdaConTexto = false;
};

// The rules of one kind of document applied to the events of its parts.
class LectorDeTexto final : public XmlEventSink {
public:
    LectorDeTexto() { destinos_.emplace_back(); }

    void Usar(std::span<const Regla> reglas, Opciones opciones) {
        reglas_ = reglas;
        opciones_ = opciones;
    }

    std::span<const std::string_view> WantedAttributes() const override { return kAtributos; }

    void StartElement(std::string_view nombre, std::span<const XmlAttribute> atributos) override {
        auto atributo = [&](std::string_view a) {
            for (const XmlAttribute& x : atributos)
                if (x.name == a) return x.value;
            return std::string_view{};
        };
        Papel papel = PapelDe(nombre);
        // A note's link back to its mark (often "↩") is no text of the book.
        if (papel == Papel::EnlaceEpub &&
            (TieneToken(atributo("role"), "doc-backlink") || TieneToken(atributo("type"), "backlink")))
            papel = Papel::Omitir;
        pila_.push_back(papel);
        if (omitiendo_ > 0 || papel == Papel::Omitir) {
            omitiendo_ += papel == Papel::Omitir;
            return;
        }
        Destino& d = destinos_.back();
        switch (papel) {
            case Papel::Parrafo:
                if (!d.linea.empty()) TerminarParrafo();
                ++parrafos_;
                numId_.clear();
                nivel_ = 0;
                nivelDado_ = false;
                estiloParrafo_.clear();
                d.linea += d.prefijo;
                d.linea += etiqueta_;
                d.prefijo.clear();
                etiqueta_.clear();
                break;
            case Papel::Bloque: TerminarParrafo(); break;
            case Papel::Texto: ++textos_; break;
            case Papel::Tabulador: Anadir("\t"); break;
            case Papel::Salto:
                if (EnCelda()) {
                    Anadir(" ");
                } else {
                    d.linea += "\r\n";
                    d.blanco = false;
                }
                break;
            case Papel::Espacios:
                Anadir(std::string(static_cast<std::size_t>(std::min(Numero(atributo("c"), 1), 1000)), ' '));
                break;
            case Papel::Fila:
                if (d.filas++ == 0) {
                    if (!d.linea.empty()) TerminarParrafo();
                    d.fila.clear();
                    d.celdasEnFila = 0;
                }
                break;
            case Papel::Celda:
                if (d.filas > 0 && d.celdas++ == 0) {
                    if (d.celdasEnFila++ > 0) d.fila += '\t';
                    d.celdaConTexto = false;
                }
                break;
            case Papel::Nota: {
                nota_ = std::string(atributo("id"));
                destinos_.emplace_back();
                break;
            }
            case Papel::ReferenciaNota:
            case Papel::ReferenciaNotaFinal: {
                auto& numeros = papel == Papel::ReferenciaNota ? notasAlPie_ : notasFinales_;
                auto& orden = papel == Papel::ReferenciaNota ? ordenAlPie_ : ordenFinales_;
                const std::string id(atributo("id"));
                auto [it, nueva] = numeros.try_emplace(id, static_cast<int>(numeros.size()) + 1);
                if (nueva) orden.push_back(id);
                Anadir(std::to_string(it->second));
                break;
            }
            case Papel::MarcaNota: {
                const auto& numeros = enFinales_ ? notasFinales_ : notasAlPie_;
                const auto it = numeros.find(nota_);
                if (it != numeros.end()) Anadir(std::to_string(it->second));
                break;
            }
            case Papel::CitaNota: inicioCita_ = d.linea.size(); break;
            case Papel::CuerpoNota:
                destinos_.emplace_back();
                destinos_.back().prefijo = cita_ + "\t";
                break;
            case Papel::NivelDeLista:
                nivel_ = std::clamp(Numero(atributo("val"), 0), 0, 8);
                nivelDado_ = true;
                break;
            case Papel::IdDeLista: numId_ = std::string(atributo("val")); break;
            case Papel::EstiloParrafo: estiloParrafo_ = std::string(atributo("val")); break;
            case Papel::EstiloWord:
                estiloWord_ = std::string(atributo("styleId"));
                numId_.clear();
                nivel_ = 0;
                nivelDado_ = false;
                break;
            case Papel::BaseEstiloWord: basesWord_[estiloWord_] = std::string(atributo("val")); break;
            case Papel::ListaEpub: {
                const bool numerada = nombre == "ol";
                listasEpub_.push_back({numerada, numerada ? Numero(atributo("start"), 1) - 1 : 0});
                break;
            }
            case Papel::ElementoEpub: {
                TerminarParrafo();
                if (listasEpub_.empty()) break;
                ListaEpubAbierta& lista = listasEpub_.back();
                etiquetaEpub_ = lista.numerada ? std::to_string(++lista.cuenta) + ". " : std::string(kVineta) + " ";
                break;
            }
            case Papel::EnlaceEpub: break;
            case Papel::Lista: {
                std::string estilo(atributo("style-name"));
                if (estilo.empty() && !listas_.empty()) estilo = listas_.back();
                if (listas_.empty() && atributo("continue-numbering") != "true") contadores_[estilo] = {};
                listas_.push_back(std::move(estilo));
                break;
            }
            case Papel::ElementoLista: EtiquetaOpenDocument(Numero(atributo("start-value"), -1)); break;
            case Papel::CabeceraLista: etiqueta_.clear(); break;
            case Papel::EstiloLista: estilo_ = std::string(atributo("name")); break;
            case Papel::NivelVineta:
            case Papel::NivelNumero: {
                const int n = Numero(atributo("level"), 1);
                if (n < 1 || n > 10) break;
                NivelOpenDocument& nivel = estilos_[estilo_][static_cast<std::size_t>(n - 1)];
                nivel = {};
                nivel.numero = papel == Papel::NivelNumero;
                if (!atributo("bullet-char").empty()) nivel.vineta = std::string(atributo("bullet-char"));
                if (papel == Papel::NivelVineta && atributo("bullet-char").empty()) nivel.vineta = kVineta;
                nivel.formato = std::string(atributo("num-format"));
                nivel.prefijo = std::string(atributo("num-prefix"));
                nivel.sufijo = std::string(atributo("num-suffix"));
                nivel.inicio = Numero(atributo("start-value"), 1);
                break;
            }
            case Papel::NumeracionAbstracta:
                abstracta_ = std::string(atributo("abstractNumId"));
                nivelesWord_[abstracta_] = {};
                break;
            case Papel::NivelNumeracion: nivel_ = std::clamp(Numero(atributo("ilvl"), 0), 0, 8); break;
            case Papel::InicioNumeracion: NivelActualWord().inicio = Numero(atributo("val"), 1); break;
            case Papel::FormatoNumeracion: NivelActualWord().formato = std::string(atributo("val")); break;
            case Papel::TextoNumeracion: NivelActualWord().texto = std::string(atributo("val")); break;
            case Papel::Numeracion: numId_ = std::string(atributo("numId")); break;
            case Papel::RefAbstracta: listasWord_[numId_] = std::string(atributo("val")); break;
            case Papel::RaizEpub:
                if (raiz_.empty()) raiz_ = std::string(atributo("full-path"));
                break;
            case Papel::ItemEpub: items_[std::string(atributo("id"))] = std::string(atributo("href")); break;
            case Papel::ItemrefEpub: lomo_.emplace_back(atributo("idref")); break;
            case Papel::Ninguno:
            case Papel::Omitir: break;
        }
    }

    void EndElement(std::string_view) override {
        if (pila_.empty()) return;
        const Papel papel = pila_.back();
        pila_.pop_back();
        if (omitiendo_ > 0) {
            omitiendo_ -= papel == Papel::Omitir;
            return;
        }
        Destino& d = destinos_.back();
        switch (papel) {
            case Papel::Parrafo:
                TerminarParrafo();
                parrafos_ = std::max(parrafos_ - 1, 0);
                break;
            case Papel::Bloque: TerminarParrafo(); break;
            case Papel::Texto: textos_ = std::max(textos_ - 1, 0); break;
            case Papel::Fila:
                if (d.filas > 0 && --d.filas == 0) {
                    if (!d.linea.empty()) TerminarParrafo();
                    if (opciones_.vacios || !d.fila.empty()) d.texto += d.fila + "\r\n";
                    d.fila.clear();
                }
                break;
            case Papel::Celda:
                if (d.celdas > 0) {
                    if (!d.linea.empty()) TerminarParrafo();
                    --d.celdas;
                }
                break;
            case Papel::Nota:
            case Papel::CuerpoNota:
                if (destinos_.size() > 1) {
                    TerminarDestino();
                    std::string texto = std::move(destinos_.back().texto);
                    destinos_.pop_back();
                    if (papel == Papel::CuerpoNota)
                        notas_.push_back(std::move(texto));
                    else
                        (enFinales_ ? textoFinales_ : textoAlPie_)[nota_] = std::move(texto);
                }
                break;
            case Papel::CitaNota:
                cita_ = d.linea.substr(std::min(inicioCita_, d.linea.size()));
                break;
            case Papel::Lista:
                if (!listas_.empty()) listas_.pop_back();
                break;
            case Papel::EstiloWord:
                if (!numId_.empty()) estilosWord_[estiloWord_] = {numId_, nivel_};
                numId_.clear();
                nivel_ = 0;
                break;
            case Papel::ListaEpub:
                if (!listasEpub_.empty()) listasEpub_.pop_back();
                break;
            case Papel::ElementoEpub:
                TerminarParrafo();
                etiquetaEpub_.clear();
                break;
            default: break;
        }
    }

    void Text(std::string_view utf8) override {
        if (omitiendo_ > 0) return;
        if (opciones_.soloEnTexto ? textos_ == 0 : (opciones_.enParrafo && parrafos_ == 0)) return;
        Anadir(utf8, opciones_.colapsar);
    }

    // Ends a part: whatever is open is ended (a part cut short still gives
    // its text); a note left open is dropped.
    void TerminarParte() {
        while (destinos_.size() > 1) destinos_.pop_back();
        TerminarDestino();
        pila_.clear();
        omitiendo_ = textos_ = parrafos_ = 0;
        listas_.clear();
        numId_.clear();
        etiqueta_.clear();
        listasEpub_.clear();
        etiquetaEpub_.clear();
    }

    void TerminarDestino() {
        Destino& d = destinos_.back();
        if (!d.linea.empty()) TerminarParrafo();
        if (d.filas > 0) {
            if (!d.fila.empty()) d.texto += d.fila + "\r\n";
            d.fila.clear();
            d.filas = d.celdas = 0;
        }
    }

    // Word: after the body, its notes part is read in the same reader.
    void LeyendoNotasFinales(bool finales) { enFinales_ = finales; }

    std::string& Cuerpo() { return destinos_.front().texto; }

    // The notes in the order of their marks.
    std::string Notas() const {
        std::string s;
        for (const std::string& n : notas_) s += n;
        for (const std::string& id : ordenAlPie_)
            if (auto it = textoAlPie_.find(id); it != textoAlPie_.end()) s += it->second;
        for (const std::string& id : ordenFinales_)
            if (auto it = textoFinales_.find(id); it != textoFinales_.end()) s += it->second;
        return s;
    }

    const std::string& Raiz() const { return raiz_; }
    const std::map<std::string, std::string>& Items() const { return items_; }
    const std::vector<std::string>& Lomo() const { return lomo_; }

private:
    Papel PapelDe(std::string_view nombre) const {
        for (const Regla& r : reglas_)
            if (r.elemento == nombre) return r.papel;
        return Papel::Ninguno;
    }

    bool EnCelda() const { return destinos_.back().filas > 0 && destinos_.back().celdas > 0; }

    void Anadir(std::string_view s, bool colapsar = false) {
        Destino& d = destinos_.back();
        if (!colapsar) {
            if (d.blanco) d.linea += ' ';
            d.blanco = false;
            EtiquetaPendiente(d);
            d.linea += s;
            return;
        }
        for (std::size_t k = 0; k < s.size();) {
            if (EsBlanco(s[k])) {
                if (!d.linea.empty() && d.linea.back() != '\n') d.blanco = true;
                ++k;
                continue;
            }
            std::size_t fin = k;
            while (fin < s.size() && !EsBlanco(s[fin])) ++fin;
            if (d.blanco) d.linea += ' ';
            d.blanco = false;
            EtiquetaPendiente(d);
            d.linea.append(s.substr(k, fin - k));
            k = fin;
        }
    }

    // An EPUB list item's bullet or number, before its first text.
    void EtiquetaPendiente(Destino& d) {
        if (etiquetaEpub_.empty()) return;
        d.linea += etiquetaEpub_;
        etiquetaEpub_.clear();
    }

    // A Word paragraph without a list of its own takes the list of its style
    // (or of the style that one is based on).
    void ListaDelEstilo() {
        std::string estilo = estiloParrafo_;
        for (int k = 0; k < 8 && !estilo.empty(); ++k) {
            if (const auto it = estilosWord_.find(estilo); it != estilosWord_.end()) {
                numId_ = it->second.numId;
                if (!nivelDado_) nivel_ = it->second.nivel;
                return;
            }
            const auto base = basesWord_.find(estilo);
            if (base == basesWord_.end()) return;
            estilo = base->second;
        }
    }

    void TerminarParrafo() {
        Destino& d = destinos_.back();
        d.blanco = false;
        std::string linea = EtiquetaWord() + d.linea;
        d.linea.clear();
        if (EnCelda()) {
            if (linea.empty()) return;
            for (std::size_t k = 0; (k = linea.find("\r\n", k)) != std::string::npos;) linea.replace(k, 2, " ");
            if (d.celdaConTexto) d.fila += ' ';
            d.fila += linea;
            d.celdaConTexto = true;
            return;
        }
        if (linea.empty() && !opciones_.vacios) return;
        d.texto += linea;
        d.texto += "\r\n";
    }

    NivelWord& NivelActualWord() { return nivelesWord_[abstracta_][static_cast<std::size_t>(nivel_)]; }

    // The label of a Word list paragraph ("1. ", "a) ", bullet), counting it.
    std::string EtiquetaWord() {
        if (numId_.empty()) ListaDelEstilo();
        estiloParrafo_.clear();
        if (numId_.empty() || numId_ == "0") return {};
        const auto lista = listasWord_.find(numId_);
        if (lista == listasWord_.end()) return {};
        const auto definicion = nivelesWord_.find(lista->second);
        if (definicion == nivelesWord_.end()) return {};
        const auto& niveles = definicion->second;
        auto& cuenta = cuentasWord_[numId_];
        ++cuenta[static_cast<std::size_t>(nivel_)];
        for (std::size_t k = static_cast<std::size_t>(nivel_) + 1; k < cuenta.size(); ++k) cuenta[k] = 0;
        numId_.clear();
        const NivelWord& nivel = niveles[static_cast<std::size_t>(nivel_)];
        std::string etiqueta;
        if (nivel.formato == "bullet") {
            etiqueta = nivel.texto.empty() || EsPrivado(nivel.texto) ? std::string(kVineta) : nivel.texto;
        } else {
            for (std::size_t k = 0; k < nivel.texto.size(); ++k) {
                const char c = nivel.texto[k];
                if (c == '%' && k + 1 < nivel.texto.size() && nivel.texto[k + 1] >= '1' && nivel.texto[k + 1] <= '9') {
                    const std::size_t n = static_cast<std::size_t>(nivel.texto[++k] - '1');
                    etiqueta += Formatear(niveles[n].inicio + std::max(cuenta[n], 1) - 1, niveles[n].formato);
                } else {
                    etiqueta += c;
                }
            }
        }
        return etiqueta.empty() ? etiqueta : etiqueta + " ";
    }

    // Counts an OpenDocument list item and keeps its label for its first paragraph.
    void EtiquetaOpenDocument(int valorInicial) {
        etiqueta_.clear();
        if (listas_.empty()) return;
        const std::size_t nivel = std::min<std::size_t>(listas_.size(), 10) - 1;
        const NivelOpenDocument definicion = estilos_[listas_.back()][nivel];
        auto& cuenta = contadores_[listas_.front()];
        cuenta[nivel] = valorInicial >= 0 ? valorInicial : (cuenta[nivel] == 0 ? definicion.inicio : cuenta[nivel] + 1);
        for (std::size_t k = nivel + 1; k < cuenta.size(); ++k) cuenta[k] = 0;
        if (!definicion.numero)
            etiqueta_ = definicion.vineta;
        else if (const std::string n = Formatear(cuenta[nivel], definicion.formato); !n.empty())
            etiqueta_ = definicion.prefijo + n + definicion.sufijo;
        if (!etiqueta_.empty()) etiqueta_ += ' ';
    }

    std::span<const Regla> reglas_;
    Opciones opciones_;
    std::vector<Papel> pila_;
    int omitiendo_ = 0, textos_ = 0, parrafos_ = 0;
    std::vector<Destino> destinos_;
    // Notes.
    std::string nota_, cita_;
    std::size_t inicioCita_ = 0;
    bool enFinales_ = false;
    std::map<std::string, int> notasAlPie_, notasFinales_;
    std::vector<std::string> ordenAlPie_, ordenFinales_, notas_;
    std::map<std::string, std::string> textoAlPie_, textoFinales_;
    // Lists.
    std::string etiqueta_, estilo_, abstracta_, numId_;
    int nivel_ = 0;
    std::vector<std::string> listas_;
    std::map<std::string, std::array<NivelOpenDocument, 10>> estilos_;
    std::map<std::string, std::array<int, 10>> contadores_;
    std::map<std::string, std::array<NivelWord, 9>> nivelesWord_;
    std::map<std::string, std::string> listasWord_;
    std::map<std::string, std::array<int, 9>> cuentasWord_;
    struct ListaDeEstilo {
        std::string numId;
        int nivel = 0;
    };
    std::string estiloParrafo_, estiloWord_;
    bool nivelDado_ = false;
    std::map<std::string, ListaDeEstilo> estilosWord_;
    std::map<std::string, std::string> basesWord_;
    struct ListaEpubAbierta {
        bool numerada = false;
        int cuenta = 0;
    };
    std::vector<ListaEpubAbierta> listasEpub_;
    std::string etiquetaEpub_;
    // EPUB package.
    std::string raiz_;
    std::map<std::string, std::string> items_;
    std::vector<std::string> lomo_;
};

// Reads a part the text needs: its absence or a fault ends the reading.
void LeerParte(PaqueteZip& paquete, std::string_view nombre, const XmlSource& xml, LectorDeTexto& lector) {
    const std::string datos = paquete.Extraer(nombre);
    const bool bien = xml(datos, lector);
    lector.TerminarParte();
    if (!bien) throw ErrorZip(FalloZip::XmlRoto, std::string(nombre));
}

// Reads a part that only adds to the text: a missing one is no fault; one
// that cannot be read is named in noLeidas. A bomb still ends the reading.
void LeerParteOpcional(PaqueteZip& paquete, std::string_view nombre, const XmlSource& xml, LectorDeTexto& lector,
                       TextoDeDocumento& resultado, std::string (*preparar)(std::string) = nullptr) {
    const EntradaZip* entrada = paquete.Buscar(nombre);
    if (!entrada) return;
    try {
        std::string datos = paquete.Extraer(*entrada);
        if (preparar) datos = preparar(std::move(datos));
        const bool bien = xml(datos, lector);
        lector.TerminarParte();
        if (!bien) resultado.noLeidas.emplace_back(nombre);
    } catch (const ErrorZip& error) {
        if (error.fallo == FalloZip::Excesivo) throw;
        resultado.noLeidas.emplace_back(nombre);
    }
}

// Named references of web pages that XML does not know, as numbers.
std::string EntidadesANumeros(std::string xml) {
    static const std::map<std::string_view, int> kEntidades = {
        {"nbsp", 160},   {"iexcl", 161},  {"copy", 169},   {"laquo", 171},  {"shy", 173},    {"reg", 174},
        {"deg", 176},    {"middot", 183}, {"raquo", 187},  {"iquest", 191}, {"Aacute", 193}, {"Eacute", 201},
        {"Iacute", 205}, {"Ntilde", 209}, {"Oacute", 211}, {"Uacute", 218}, {"Uuml", 220},   {"aacute", 225},
        {"eacute", 233}, {"iacute", 237}, {"ntilde", 241}, {"oacute", 243}, {"uacute", 250}, {"uuml", 252},
        {"ccedil", 231}, {"Ccedil", 199}, {"agrave", 224}, {"egrave", 232}, {"ordf", 170},   {"ordm", 186},
        {"ndash", 8211}, {"mdash", 8212}, {"lsquo", 8216}, {"rsquo", 8217}, {"ldquo", 8220}, {"rdquo", 8221},
        {"hellip", 8230}, {"bull", 8226}, {"euro", 8364},  {"times", 215},  {"thinsp", 8201}, {"ensp", 8194},
        {"emsp", 8195},
    };
    std::string salida;
    std::size_t desde = 0;
    for (std::size_t k = xml.find('&'); k != std::string::npos; k = xml.find('&', k + 1)) {
        const std::size_t fin = xml.find(';', k);
        if (fin == std::string::npos || fin - k > 10) continue;
        const auto it = kEntidades.find(std::string_view(xml).substr(k + 1, fin - k - 1));
        if (it == kEntidades.end()) continue;
        salida.append(xml, desde, k - desde).append("&#" + std::to_string(it->second) + ";");
        desde = fin + 1;
    }
    if (desde == 0) return xml;
    salida.append(xml, desde);
    return salida;
}

// A reference of the package document (relative, percent-escaped) as the
// name of an entry.
std::string RutaEnPaquete(std::string_view carpeta, std::string_view href) {
    href = href.substr(0, href.find('#'));
    std::string decodificado;
    for (std::size_t k = 0; k < href.size(); ++k) {
        if (href[k] == '%' && k + 2 < href.size() && std::isxdigit(static_cast<unsigned char>(href[k + 1])) &&
            std::isxdigit(static_cast<unsigned char>(href[k + 2]))) {
            decodificado += static_cast<char>(std::stoi(std::string(href.substr(k + 1, 2)), nullptr, 16));
            k += 2;
        } else {
            decodificado += href[k];
        }
    }
    std::vector<std::string> partes;
    std::string completo = std::string(carpeta) + decodificado;
    for (std::size_t k = 0; k <= completo.size();) {
        std::size_t fin = completo.find('/', k);
        if (fin == std::string::npos) fin = completo.size();
        const std::string parte = completo.substr(k, fin - k);
        if (parte == "..") {
            if (!partes.empty()) partes.pop_back();
        } else if (!parte.empty() && parte != ".") {
            partes.push_back(parte);
        }
        k = fin + 1;
    }
    std::string ruta;
    for (const std::string& p : partes) ruta += (ruta.empty() ? "" : "/") + p;
    return ruta;
}

void LeerWord(PaqueteZip& paquete, const XmlSource& xml, LectorDeTexto& lector, TextoDeDocumento& resultado) {
    lector.Usar(kReglasNumeracionWord, kOpcionesWord);
    LeerParteOpcional(paquete, "word/numbering.xml", xml, lector, resultado);
    lector.Usar(kReglasEstilosWord, kOpcionesWord);
    LeerParteOpcional(paquete, "word/styles.xml", xml, lector, resultado);
    lector.Usar(kReglasWord, kOpcionesWord);
    LeerParte(paquete, "word/document.xml", xml, lector);
    LeerParteOpcional(paquete, "word/footnotes.xml", xml, lector, resultado);
    lector.LeyendoNotasFinales(true);
    LeerParteOpcional(paquete, "word/endnotes.xml", xml, lector, resultado);
}

void LeerOpenDocument(PaqueteZip& paquete, const XmlSource& xml, LectorDeTexto& lector, TextoDeDocumento& resultado) {
    lector.Usar(kReglasOpenDocument, kOpcionesOpenDocument);
    LeerParteOpcional(paquete, "styles.xml", xml, lector, resultado);
    // The styles part's header and footer texts are not the document's.
    lector.Cuerpo().clear();
    lector.Usar(kReglasOpenDocument, kOpcionesOpenDocument);
    LeerParte(paquete, "content.xml", xml, lector);
}

void LeerEpub(PaqueteZip& paquete, const XmlSource& xml, LectorDeTexto& lector, TextoDeDocumento& resultado) {
    // The package's own parts hold no text of the book (its title, its
    // language): only text inside a Texto element counts, and none is one.
    lector.Usar(kReglasPaqueteEpub, kOpcionesWord);
    LeerParte(paquete, "META-INF/container.xml", xml, lector);
    const std::string raiz = lector.Raiz();
    if (raiz.empty()) throw ErrorZip(FalloZip::Falta, "META-INF/container.xml");
    LeerParte(paquete, raiz, xml, lector);
    const std::string carpeta = raiz.substr(0, raiz.rfind('/') + 1);
    lector.Usar(kReglasEpub, kOpcionesEpub);
    for (const std::string& idref : lector.Lomo()) {
        const auto item = lector.Items().find(idref);
        if (item == lector.Items().end()) continue;
        std::string& cuerpo = lector.Cuerpo();
        if (!cuerpo.empty() && !cuerpo.ends_with("\r\n\r\n")) cuerpo += "\r\n";
        const std::string nombre = RutaEnPaquete(carpeta, item->second);
        if (!paquete.Buscar(nombre)) {
            resultado.noLeidas.push_back(nombre);
            continue;
        }
        LeerParteOpcional(paquete, nombre, xml, lector, resultado, EntidadesANumeros);
    }
}

std::string EscaparXml(std::string_view texto) {
    std::string s;
    s.reserve(texto.size());
    for (char c : texto) {
        switch (c) {
            case '&': s += "&amp;"; break;
            case '<': s += "&lt;"; break;
            case '>': s += "&gt;"; break;
            default:
                // XML 1.0 holds no control character but tab and the line ends.
                if (static_cast<unsigned char>(c) >= 0x20) s += c;
        }
    }
    return s;
}

}  // namespace

bool EsPaqueteZip(std::string_view cabecera) { return cabecera.starts_with(std::string_view("PK\3\4", 4)); }

std::optional<TipoDetectado> TipoDePaquete(std::string_view cabecera, std::uint64_t tamano, const LeerBytes& leer) {
    if (!EsPaqueteZip(cabecera) || cabecera.size() < 30) return std::nullopt;
    auto u16 = [&](std::size_t k) {
        return static_cast<std::size_t>(static_cast<unsigned char>(cabecera[k]) |
                                        static_cast<unsigned char>(cabecera[k + 1]) << 8);
    };
    const std::size_t largoNombre = u16(26), largoExtra = u16(28);
    const std::string_view primera = cabecera.substr(30, largoNombre);
    if (primera == "mimetype" && u16(8) == 0) {
        const std::size_t largo = u16(18);
        const std::size_t datos = 30 + largoNombre + largoExtra;
        if (datos <= cabecera.size()) {
            const std::string_view tipo = cabecera.substr(datos, largo);
            if (tipo == "application/vnd.oasis.opendocument.text") return TipoDetectado::Odt;
            if (tipo == "application/epub+zip") return TipoDetectado::Epub;
        }
        return std::nullopt;
    }
    const bool pareceWord = primera == "[Content_Types].xml" || primera.starts_with("_rels/") || primera.starts_with("word/");
    try {
        PaqueteZip paquete(tamano, leer, 1 << 20);
        if (!paquete.Buscar("word/document.xml")) return std::nullopt;
        try {
            if (paquete.Extraer("[Content_Types].xml").find("/word/document.xml") == std::string::npos)
                return std::nullopt;
        } catch (const ErrorZip& error) {
            if (error.fallo == FalloZip::Falta) return std::nullopt;
            // A damaged list of types in a package with the Word part: Word.
        }
        return TipoDetectado::Docx;
    } catch (const ErrorZip&) {
        if (pareceWord) return TipoDetectado::Docx;
    }
    return std::nullopt;
}

TextoDeDocumento TextoDePaquete(TipoDetectado tipo, PaqueteZip& paquete, const XmlSource& xml) {
    TextoDeDocumento resultado;
    LectorDeTexto lector;
    if (tipo == TipoDetectado::Docx)
        LeerWord(paquete, xml, lector, resultado);
    else if (tipo == TipoDetectado::Odt)
        LeerOpenDocument(paquete, xml, lector, resultado);
    else
        LeerEpub(paquete, xml, lector, resultado);
    std::string utf8 = std::move(lector.Cuerpo());
    utf8 += lector.Notas();
    TextoUnicode leido = Utf8AWindows(utf8);
    resultado.texto = std::move(leido.texto);
    resultado.sinForma = leido.sinForma;
    return resultado;
}

std::string DocumentoWord(std::string_view textoWindows) {
    std::string cuerpo;
    std::size_t k = 0;
    while (k < textoWindows.size()) {
        std::size_t fin = textoWindows.find_first_of("\r\n", k);
        if (fin == std::string_view::npos) fin = textoWindows.size();
        const std::string linea = Cp1252AUtf8(std::string(textoWindows.substr(k, fin - k)));
        if (linea.empty()) {
            cuerpo += "<w:p/>";
        } else {
            cuerpo += "<w:p><w:r><w:rPr><w:lang w:val=\"es-ES\"/></w:rPr>";
            for (std::size_t a = 0; a <= linea.size();) {
                std::size_t tab = linea.find('\t', a);
                if (tab == std::string::npos) tab = linea.size();
                if (tab > a) cuerpo += "<w:t xml:space=\"preserve\">" + EscaparXml(linea.substr(a, tab - a)) + "</w:t>";
                if (tab < linea.size()) cuerpo += "<w:tab/>";
                a = tab + 1;
            }
            cuerpo += "</w:r></w:p>";
        }
        // CR LF, a lone CR or a lone LF end the line.
        if (fin < textoWindows.size() && textoWindows[fin] == '\r' && fin + 1 < textoWindows.size() &&
            textoWindows[fin + 1] == '\n')
            ++fin;
        k = fin + 1;
    }
    constexpr std::string_view kCabecera = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    std::string tipos = std::string(kCabecera) +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";
    std::string relaciones = std::string(kCabecera) +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/></Relationships>";
    std::string documento = std::string(kCabecera) +
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" + cuerpo +
        "<w:sectPr/></w:body></w:document>";
    return EscribirZip({{"[Content_Types].xml", std::move(tipos)},
                        {"_rels/.rels", std::move(relaciones)},
                        {"word/document.xml", std::move(documento)}});
}

}  // namespace celdana
