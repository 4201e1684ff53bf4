// Any bytes as the XML events of a package's parts: the first byte chooses
// Word, OpenDocument or EPUB; the rest, split at 0xFF, gives each part read
// its events (a byte names an element to start, an end, or a run of text,
// with attributes from a small set). The rules never fail, and the text is
// Windows-1252 lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/documents/package_text.h"
#include "fuzz_support.h"

namespace {

using namespace celdana;

// Turns the input into a stream of XML events and feeds it to the package text reader in place of
// a real parser. The tables supply the vocabulary, Eventos replays one segment for each part the
// reader asks for, and the entry point builds a small archive whose entries only need to exist.
// Bytes index the tables modulo their size, so no input is rejected for its values.
constexpr std::string_view kNombres[] = {
    "p", "t", "tab", "br", "cr", "tr", "tc", "del", "Fallback", "footnote", "endnote", "footnoteReference",
    "endnoteReference", "footnoteRef", "ilvl", "numId", "abstractNum", "lvl", "start", "numFmt", "lvlText", "num",
    "abstractNumId", "lvlOverride", "h", "line-break", "s", "table-row", "table-cell", "list", "list-item",
    "list-header", "note-citation", "note-body", "tracked-changes", "list-style", "list-level-style-bullet",
    "list-level-style-number", "rootfile", "item", "itemref", "div", "li", "td", "head", "body", "x"};
constexpr std::string_view kAtributos[] = {"val", "id", "ilvl", "numId", "abstractNumId", "style-name", "name",
                                           "level", "bullet-char", "num-format", "num-suffix", "start-value",
                                           "continue-numbering", "c", "full-path", "href", "idref"};
// Some values name entries of the archive built below, so references between parts can resolve;
// others are negative, huge or empty numbers.
constexpr std::string_view kValores[] = {"1", "0", "2", "9", "-3", "99999999", "", "true", "%1.%2)", "%9",
                                         "bullet", "decimal", "lowerRoman", "A", "\xEF\x82\xB7", "a/c.xhtml",
                                         "../b.xhtml#x", "c.opf", "a", "L1"};

struct Eventos {
    std::vector<std::string_view> segmentos;
    std::size_t siguiente = 0;

    bool Leer(XmlEventSink& sink) {
        // Also keeps the modulo below from dividing by zero.
        if (segmentos.empty()) return true;
        // The index carries over between calls and wraps round: with two segments, the third part
        // read replays the first.
        const std::string_view s = segmentos[siguiente++ % segmentos.size()];
        std::vector<std::string_view> abiertos;
        for (std::size_t k = 0; k < s.size(); ++k) {
            const unsigned char b = static_cast<unsigned char>(s[k]);
            if (b < 0x80) {
                std::vector<XmlAttribute> a;
                // An odd byte takes the next one as its attribute: 0x03 0x08 starts "t" with
                // bullet-char="0" (8 % 17 = 8, 8 >> 3 = 1).
                if (k + 1 < s.size() && (b & 1)) {
                    const unsigned char v = static_cast<unsigned char>(s[++k]);
                    a.push_back({kAtributos[v % std::size(kAtributos)], kValores[(v >> 3) % std::size(kValores)]});
                }
                const std::string_view nombre = kNombres[(b >> 1) % std::size(kNombres)];
                sink.StartElement(nombre, a);
                abiertos.push_back(nombre);
            } else if (b < 0xC0) {
                // An end with nothing open is ignored, so the sink never gets an unmatched end.
                if (!abiertos.empty()) {
                    sink.EndElement(abiertos.back());
                    abiertos.pop_back();
                }
            } else {
                // 0xC2 asks for 3 bytes of text, cut to what the segment still holds; as the last
                // byte it sends an empty run.
                const std::size_t n = std::min<std::size_t>(b - 0xC0 + 1, s.size() - k - 1);
                sink.Text(s.substr(k + 1, n));
                k += n;
            }
        }
        // Closes what is still open, innermost first, so even a part reported as malformed has
        // balanced events.
        while (!abiertos.empty()) {
            sink.EndElement(abiertos.back());
            abiertos.pop_back();
        }
        // Lengths 3, 10, 17 and so on return false, after their events have already been sent.
        return s.size() % 7 != 3;  // now and then a part that is not well-formed
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view entrada(reinterpret_cast<const char*>(data) + 1, size - 1);
    Eventos eventos;
    // The <= gives an empty input one empty segment, and a trailing 0xFF a last empty one.
    for (std::size_t k = 0; k <= entrada.size();) {
        const std::size_t fin = std::min(entrada.find('\xFF', k), entrada.size());
        eventos.segmentos.push_back(entrada.substr(k, fin - k));
        k = fin + 1;
    }
    static const TipoDetectado kTipos[] = {TipoDetectado::Docx, TipoDetectado::Odt, TipoDetectado::Epub};
    const TipoDetectado tipo = kTipos[data[0] % 3];
    // Each entry holds a dummy byte because the callback below ignores the part's content and
    // takes its events from the segments.
    const std::string zip = EscribirZip({{"mimetype", "x"},
                                         {"word/document.xml", "x"},
                                         {"word/numbering.xml", "x"},
                                         {"word/footnotes.xml", "x"},
                                         {"word/endnotes.xml", "x"},
                                         {"styles.xml", "x"},
                                         {"content.xml", "x"},
                                         {"META-INF/container.xml", "x"},
                                         {"c.opf", "x"},
                                         {"a/c.xhtml", "x"},
                                         {"b.xhtml", "x"}});
    PaqueteZip paquete(zip.size(), LeerDeMemoria(zip), 1 << 20);
    try {
        const TextoDeDocumento t =
            TextoDePaquete(tipo, paquete, [&](std::string_view, XmlEventSink& sink) { return eventos.Leer(sink); });
        FUZZ_CHECK(t.texto.empty() || t.texto.ends_with("\r\n"));
        // The limit grows linearly with the input, so runaway numbering or repeated notes show up:
        // 10 bytes allow 15096 characters.
        FUZZ_CHECK(t.texto.size() <= 1100 * size + 4096);
    } catch (const ErrorZip&) {
    }
    return 0;
}
