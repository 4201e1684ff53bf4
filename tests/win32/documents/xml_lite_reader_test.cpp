// The system's XML parser under the core's rules: the committed Word and
// OpenDocument files made by LibreOffice read as LibreOffice's own text
// export reads them (with the differences Celdana makes on purpose), the
// EPUB book as written, and what the parser itself must give.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/documents/package_text.h"
#include "core/text/unicode_text.h"
#include "win32/documents/xml_lite_reader.h"

namespace celdana::win32 {
namespace {

std::string Leer(const std::string& nombre) {
    std::ifstream f(std::string(CELDANA_FIXTURES_DIR) + "/documents/" + nombre, std::ios::binary);
    EXPECT_TRUE(f.good()) << nombre;
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TextoDeDocumento TextoDe(const std::string& nombre, TipoDetectado tipo) {
    const std::string bytes = Leer(nombre);
    EXPECT_EQ(TipoDePaquete(bytes, bytes.size(), LeerDeMemoria(bytes)), tipo);
    XmlLiteReader xml;
    PaqueteZip paquete(bytes.size(), LeerDeMemoria(bytes), PresupuestoDeInflado(bytes.size()));
    return TextoDePaquete(tipo, paquete, [&](std::string_view x, XmlEventSink& s) { return xml.Read(x, s); });
}

std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::istringstream s(texto);
    for (std::string l; std::getline(s, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lineas.push_back(l);
    }
    return lineas;
}

// LibreOffice's text export of a fixture, with what Celdana does otherwise
// on purpose: no indentation before list labels (nor the tab of Word's
// unnumbered heading label), a table row a line with its cells separated by
// tabs where LibreOffice gives a line a cell, and the footnote's text after
// the body.
std::vector<std::string> ComoCeldana(const std::string& exportado, int columnas, const std::string& primeraCelda,
                                     int filas, const std::vector<std::string>& notas) {
    std::vector<std::string> libre = Lineas(Utf8AWindows(exportado).texto), lineas;
    for (std::size_t k = 0; k < libre.size(); ++k) {
        std::string l = libre[k].substr(std::min(libre[k].find_first_not_of(" \t"), libre[k].size()));
        if (l == primeraCelda) {
            for (int f = 0; f < filas; ++f) {
                std::string fila;
                for (int c = 0; c < columnas; ++c) fila += (c ? "\t" : "") + libre[k++];
                lineas.push_back(fila);
            }
            --k;
            continue;
        }
        lineas.push_back(l);
    }
    lineas.insert(lineas.end(), notas.begin(), notas.end());
    return lineas;
}

TEST(XmlLiteReader, LibreOfficeDocumentsReadAsLibreOfficeReadsThem) {
    const std::vector<std::string> nota = {"1\tNota al pie con acentos: ping\xFCino."};
    for (const auto& [nombre, tipo] : {std::pair{"cancion.docx", TipoDetectado::Docx}, {"cancion.odt", TipoDetectado::Odt}}) {
        SCOPED_TRACE(nombre);
        const TextoDeDocumento t = TextoDe(nombre, tipo);
        EXPECT_EQ(t.sinForma, 0u);
        EXPECT_TRUE(t.noLeidas.empty());
        EXPECT_EQ(Lineas(t.texto), ComoCeldana(Leer(std::string(nombre) + ".txt"), 2, "Ciudad", 2, nota)) << t.texto;
    }
}

// Lists numbered by the paragraph's style ("List Number", "List Bullet"):
// their numbers and bullets as LibreOffice shows them.
TEST(XmlLiteReader, WordListsByStyleReadAsLibreOfficeReadsThem) {
    const TextoDeDocumento t = TextoDe("listas_estilo.docx", TipoDetectado::Docx);
    std::vector<std::string> esperadas;
    for (std::string l : Lineas(Utf8AWindows(Leer("listas_estilo.docx.txt")).texto))
        esperadas.push_back(l.substr(std::min(l.size(), l.find_first_not_of(' '))));
    EXPECT_EQ(Lineas(t.texto), esperadas) << t.texto;
}

TEST(XmlLiteReader, TheBookReadsInSpineOrder) {
    const TextoDeDocumento t = TextoDe("cuento.epub", TipoDetectado::Epub);
    EXPECT_EQ(t.texto, Utf8AWindows(Leer("cuento.epub.txt")).texto);
    EXPECT_TRUE(t.noLeidas.empty());
}

// Records the events as text: "<name a=v>", "</name>", "[text]".
class Recorder : public XmlEventSink {
public:
    std::span<const std::string_view> WantedAttributes() const override { return wanted_; }
    void StartElement(std::string_view name, std::span<const XmlAttribute> attributes) override {
        log += "<" + std::string(name);
        for (const XmlAttribute& a : attributes) log += " " + std::string(a.name) + "=" + std::string(a.value);
        log += ">";
    }
    void EndElement(std::string_view name) override { log += "</" + std::string(name) + ">"; }
    void Text(std::string_view utf8) override { log += "[" + std::string(utf8) + "]"; }
    std::string log;

private:
    static constexpr std::string_view wanted_[] = {"val", "c"};
};

TEST(XmlLiteReader, EventsCarryLocalNamesWantedAttributesAndDecodedText) {
    XmlLiteReader xml;
    Recorder r;
    EXPECT_TRUE(xml.Read("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                         "<w:document xmlns:w=\"urn:w\"><w:p w:rsid=\"1\" w:val=\"a&amp;b\"><w:t xml:space=\"preserve\"> "
                         "</w:t><w:t>Ni\xC3\xB1o &#x2192; &lt;<![CDATA[x<y]]></w:t><w:tab/></w:p></w:document>",
                         r));
    EXPECT_EQ(r.log,
              "<document><p val=a&b><t>[ ]</t><t>[Ni\xC3\xB1o \xE2\x86\x92 <][x<y]</t><tab></tab></p></document>");
    // Not well-formed: the events before the fault, then false.
    Recorder roto;
    EXPECT_FALSE(xml.Read("<a><b>texto</a>", roto));
    EXPECT_EQ(roto.log.substr(0, 8), "<a><b>[t");
    // A web page's document type is read, not refused.
    Recorder pagina;
    EXPECT_TRUE(xml.Read("<!DOCTYPE html><html><body>a&#160;b</body></html>", pagina));
    EXPECT_EQ(pagina.log, "<html><body>[a\xC2\xA0" "b]</body></html>");
}

// Counts the text pieces that are not exactly "año".
class OtherTexts : public XmlEventSink {
public:
    std::span<const std::string_view> WantedAttributes() const override { return {}; }
    void StartElement(std::string_view, std::span<const XmlAttribute>) override {}
    void EndElement(std::string_view) override {}
    void Text(std::string_view utf8) override { others += utf8 != "a\xC3\xB1o"; }
    int others = 0;
};

TEST(XmlLiteReader, LongUtf8TextsKeepEveryCharacter) {
    // Wine's parser once mangled a character at the end of each piece it read.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>";
    for (int k = 0; k < 100000; ++k) xml += "<p>a\xC3\xB1o</p>";
    xml += "</a>";
    XmlLiteReader reader;
    OtherTexts sink;
    EXPECT_TRUE(reader.Read(xml, sink));
    EXPECT_EQ(sink.others, 0);
}

}  // namespace
}  // namespace celdana::win32
