// The rules that turn a package's XML events into text, fed with event
// lists written here (xml_event_list.h) in place of the system's parser.
#include <gtest/gtest.h>

#include "core/documents/package_text.h"
#include "core/text/cp1252_literal.h"
#include "fakes/xml_event_list.h"

namespace celdana {
namespace {

using namespace test;

struct Paquete {
    std::string zip;
    PaqueteZip Abrir() const { return PaqueteZip(zip.size(), LeerDeMemoria(zip), 1 << 20); }
};

// Packs the parts into a ZIP in memory, opens it and returns what TextoDePaquete makes of it. The
// second string of a part is not XML: it is the key under which the test stored an event list in
// fuente.documents, so {"word/document.xml", "documento"} makes that part play the list
// "documento". A "!" after the key makes the part fail once its events have been given, and
// content that matches no list, such as "<no es xml", counts as broken XML.
TextoDeDocumento Texto(TipoDetectado tipo, const std::vector<std::pair<std::string, std::string>>& partes,
                       EventListSource& fuente) {
    const std::string zip = EscribirZip(partes);
    PaqueteZip p(zip.size(), LeerDeMemoria(zip), 1 << 20);
    return TextoDePaquete(tipo, p, fuente.Source());
}

// The smallest Word paragraph that carries text: the text has to sit in a t inside a run, since
// characters placed straight in the p are dropped. It also serves as a whole document part below,
// without document or body around it.
EventList Parrafo(const std::string& texto) {
    return Junto({{Ini("p")}, {Ini("r")}, Con("t", texto), {Fin("r")}, {Fin("p")}});
}

// A Word list paragraph: <w:p><w:pPr><w:numPr><w:ilvl/><w:numId/></w:numPr></w:pPr>...
EventList ParrafoDeLista(const std::string& numId, const std::string& nivel, const std::string& texto) {
    // numId names a num of the numbering part, not the abstractNum that holds the formats. nivel
    // counts from zero, so "0" is the outermost level.
    return Junto({{Ini("p"), Ini("pPr"), Ini("numPr")}, Vacio("ilvl", {{"val", nivel}}), Vacio("numId", {{"val", numId}}),
                  {Fin("numPr"), Fin("pPr"), Ini("r")}, Con("t", texto), {Fin("r"), Fin("p")}});
}

// In texto, %1 stands for the counter of ilvl 0 and %2 for that of ilvl 1, one more than the ilvl
// they refer to. "%1.%2)" on ilvl 1 with the second level in lowerLetter therefore gives "1.a)"
// for the first subitem. Counting starts at 1 in these levels.
EventList NivelWord(const std::string& ilvl, const std::string& formato, const std::string& texto) {
    return Junto({{Ini("lvl", {{"ilvl", ilvl}})}, Vacio("start", {{"val", "1"}}), Vacio("numFmt", {{"val", formato}}),
                  Vacio("lvlText", {{"val", texto}}), {Fin("lvl")}});
}

// Takes a body, a footnotes part and an endnotes part through together, because the numbers of the
// notes come from the body while their texts come from the other two parts.
TEST(PackageText, WordBodyTablesRevisionsAndNotes) {
    EventListSource fuente;
    // Element and attribute names are fed without the w: prefix. The two footnotes are referred to
    // in the order 7, 9 and the endnote 3 stands between them, which sets the numbers expected
    // below.
    fuente.documents["documento"] = Junto({
        {Ini("document"), Ini("body")},
        // Tab stops of the layout are no tabs; a tab, a break, a carriage return are.
        {Ini("p"), Ini("pPr"), Ini("tabs")}, Vacio("tab", {{"val", "left"}}), {Fin("tabs"), Fin("pPr"), Ini("r")},
        Con("t", "Nombre:"), Vacio("tab"), Con("t", "Ana"), Vacio("br"), Con("t", "Pérez"), Vacio("cr"), Con("t", "fin"),
        {Fin("r"), Fin("p")},
        // Deleted text and field codes are left out; inserted text is kept.
        {Ini("p"), Ini("ins"), Ini("r")}, Con("t", "Texto "), {Fin("r"), Fin("ins"), Ini("del"), Ini("r")},
        Con("delText", "borrado "), {Fin("r"), Fin("del"), Ini("r")}, Con("instrText", " PAGE "), Con("t", "nuevo"),
        {Ini("footnoteReference", {{"id", "7"}}), Fin("footnoteReference"), Fin("r"), Fin("p")},
        // Text outside w:t (the paragraph's properties) is not the document's.
        {Ini("p"), Txt("ruido")}, {Fin("p")},
        // A table: a row a line, cells separated by tabs, paragraphs of a cell by a blank.
        {Ini("tbl"), Ini("tr"), Ini("tc")}, Parrafo("Ciudad"), {Fin("tc"), Ini("tc")}, Parrafo("Habitantes"),
        Parrafo("(2020)"), {Fin("tc"), Fin("tr"), Ini("tr"), Ini("tc")}, Parrafo("León"),
        {Fin("tc"), Ini("tc"), Fin("tc"), Ini("tc")}, Parrafo("x"), {Fin("tc"), Fin("tr"), Fin("tbl")},
        // The same drawing twice, for new and old readers: once.
        {Ini("p"), Ini("AlternateContent"), Ini("Choice")}, Parrafo("caja"), {Fin("Choice"), Ini("Fallback")},
        Parrafo("caja"), {Fin("Fallback"), Fin("AlternateContent"), Fin("p")},
        {Ini("p"), Ini("r")}, Con("t", "Nota"),
        {Ini("endnoteReference", {{"id", "3"}}), Fin("endnoteReference"), Ini("footnoteReference", {{"id", "9"}}),
         Fin("footnoteReference"), Fin("r"), Fin("p")},
        {Fin("body"), Fin("document")},
    });
    // A note as Word stores it: the mark's own element and a tab come before the text. The
    // expected lines have a single tab between number and text, so this tab must not add to one
    // written after the number.
    auto nota = [](const std::string& elemento, const std::string& marca, const std::string& id, const std::string& texto) {
        return Junto({{Ini(elemento, {{"id", id}}), Ini("p"), Ini("r"), Ini(marca), Fin(marca)}, Vacio("tab"),
                      Con("t", texto), {Fin("r"), Fin("p"), Fin(elemento)}});
    };
    // Stored in the order 0, 9, 7, so that neither the place in the part nor the id can yield the
    // right numbers. Note 7 is referred to first and becomes 1, note 9 becomes 2. Note 0 has no
    // reference in the body and must leave no line.
    fuente.documents["notas"] = Junto({{Ini("footnotes")}, nota("footnote", "footnoteRef", "0", ""),
                                       nota("footnote", "footnoteRef", "9", "Segunda."),
                                       nota("footnote", "footnoteRef", "7", "Primera."), {Fin("footnotes")}});
    // Endnotes have a counter of their own: id 3 becomes 1 although two footnotes are already
    // numbered. Its text follows those of the footnotes.
    fuente.documents["finales"] = Junto({{Ini("endnotes")}, nota("endnote", "endnoteRef", "3", "Final."), {Fin("endnotes")}});
    const TextoDeDocumento t = Texto(TipoDetectado::Docx,
                                     {{"word/document.xml", "documento"},
                                      {"word/footnotes.xml", "notas"},
                                      {"word/endnotes.xml", "finales"}},
                                     fuente);
    // A paragraph whose text is dropped still ends a line, hence the empty one after "Texto
    // nuevo1". The text box gives "caja" and then the paragraph around it ends, which gives the
    // second empty line. The empty cell between "León" and "x" keeps its place as two tabs in a
    // row, and "Nota12" is endnote 1 followed by footnote 2. The suffix on the last literal
    // applies to the whole joined string, which is compared in Windows-1252.
    EXPECT_EQ(t.texto,
              "Nombre:\tAna\r\nPérez\r\nfin\r\n"
              "Texto nuevo1\r\n"
              "\r\n"
              "Ciudad\tHabitantes (2020)\r\n"
              "León\t\tx\r\n"
              "caja\r\n"
              "\r\n"
              "Nota12\r\n"
              "1\tPrimera.\r\n"
              "2\tSegunda.\r\n"
              "1\tFinal.\r\n"_cp1252);
    // sinForma counts characters that Windows-1252 cannot hold and noLeidas names parts that could
    // not be read; here every part is read to its end.
    EXPECT_EQ(t.sinForma, 0u);
    EXPECT_TRUE(t.noLeidas.empty());
}

// Follows a label from the paragraph's numId to a num, from there to an abstractNum, and then to
// the level's format and text.
TEST(PackageText, WordListLabels) {
    EventListSource fuente;
    // The lists 5, 6 and 7 lead to the definitions 1, 2 and 3; the ids differ on purpose, so
    // mixing up the two kinds would show. The override inside num 5 repeats a lvl with ilvl 0 and
    // a "-" bullet: were it taken for a level of the definition, the first label would no longer
    // be "1.".
    fuente.documents["numeracion"] = Junto({
        {Ini("numbering"), Ini("abstractNum", {{"abstractNumId", "1"}})},
        NivelWord("0", "decimal", "%1."), NivelWord("1", "lowerLetter", "%1.%2)"),
        {Fin("abstractNum"), Ini("abstractNum", {{"abstractNumId", "2"}})},
        NivelWord("0", "bullet", "\xEF\x82\xB7"),  // U+F0B7 of the Symbol font
        NivelWord("1", "bullet", "o"),
        {Fin("abstractNum"), Ini("abstractNum", {{"abstractNumId", "3"}})},
        NivelWord("0", "upperRoman", "%1"),
        // An override's levels are not the definition's.
        {Fin("abstractNum"), Ini("num", {{"numId", "5"}})}, Vacio("abstractNumId", {{"val", "1"}}),
        {Ini("lvlOverride")}, NivelWord("0", "bullet", "-"), {Fin("lvlOverride"), Fin("num")},
        {Ini("num", {{"numId", "6"}})}, Vacio("abstractNumId", {{"val", "2"}}), {Fin("num")},
        {Ini("num", {{"numId", "7"}})}, Vacio("abstractNumId", {{"val", "3"}}), {Fin("num")},
        {Fin("numbering")},
    });
    // In list 5 the outer counter goes 1, 2 and the inner one a, b, then a again, because "Dos" on
    // level 0 resets the level below it. The four equal chapters of list 7 reach IV, the first
    // Roman number written by subtraction. numId 0 means no list and 99 is not defined; both leave
    // the text without a label.
    fuente.documents["documento"] = Junto({
        {Ini("body")},
        ParrafoDeLista("5", "0", "Uno"), ParrafoDeLista("5", "1", "Uno a"), ParrafoDeLista("5", "1", "Uno b"),
        ParrafoDeLista("5", "0", "Dos"), ParrafoDeLista("5", "1", "Dos a"),
        ParrafoDeLista("6", "0", "Pan"), ParrafoDeLista("6", "1", "Integral"),
        ParrafoDeLista("7", "0", "Capítulo"), ParrafoDeLista("7", "0", "Capítulo"), ParrafoDeLista("7", "0", "Capítulo"),
        ParrafoDeLista("7", "0", "Capítulo"),
        ParrafoDeLista("0", "0", "Sin lista"), ParrafoDeLista("99", "0", "Lista desconocida"),
        {Fin("body")},
    });
    const TextoDeDocumento t =
        Texto(TipoDetectado::Docx, {{"word/document.xml", "documento"}, {"word/numbering.xml", "numeracion"}}, fuente);
    // A label is parted from its text by one blank. The private code point U+F0B7 comes out as the
    // ordinary bullet, while the "o" of the second level is kept as it is.
    EXPECT_EQ(t.texto,
              "1. Uno\r\n1.a) Uno a\r\n1.b) Uno b\r\n2. Dos\r\n2.a) Dos a\r\n• Pan\r\no Integral\r\n"
              "I Capítulo\r\nII Capítulo\r\nIII Capítulo\r\nIV Capítulo\r\nSin lista\r\nLista desconocida\r\n"_cp1252);
}

// Lists numbered by the paragraph's style (Word's "List Number" and "List
// Bullet"), the style's list inherited through basedOn; a paragraph's own
// list or level wins, numId 0 takes the list away.
TEST(PackageText, WordListsByParagraphStyle) {
    EventListSource fuente;
    // Level 1 uses "%2)" alone, so its label is "a)" and not "2.a)" as it would be with the outer
    // counter in front.
    fuente.documents["numeracion"] = Junto({
        {Ini("numbering"), Ini("abstractNum", {{"abstractNumId", "1"}})}, NivelWord("0", "decimal", "%1."),
        NivelWord("1", "lowerLetter", "%2)"), {Fin("abstractNum"), Ini("abstractNum", {{"abstractNumId", "2"}})},
        NivelWord("0", "bullet", "\xEF\x82\xB7"), {Fin("abstractNum")},
        {Ini("num", {{"numId", "3"}})}, Vacio("abstractNumId", {{"val", "1"}}), {Fin("num")},
        {Ini("num", {{"numId", "4"}})}, Vacio("abstractNumId", {{"val", "2"}}), {Fin("num")},
        {Fin("numbering")},
    });
    // Builds one style; an empty numId or base leaves that element out altogether instead of
    // writing it with an empty value. The numPr has no ilvl, so a paragraph that takes its list
    // from the style stands on level 0.
    auto estilo = [](const std::string& id, const std::string& numId, const std::string& base) {
        EventList e = {Ini("style", {{"styleId", id}})};
        // The comma makes both calls one statement under the if. With a semicolon between them the
        // closing event would be added even when no basedOn was opened.
        if (!base.empty()) e.push_back(Ini("basedOn", {{"val", base}})), e.push_back(Fin("basedOn"));
        if (!numId.empty())
            e = Junto({e, {Ini("pPr"), Ini("numPr")}, Vacio("numId", {{"val", numId}}), {Fin("numPr"), Fin("pPr")}});
        e.push_back(Fin("style"));
        return e;
    };
    // MiLista has no list of its own and reaches list 3 through ListNumber; Normal has neither
    // list nor base, so its paragraphs stay plain.
    fuente.documents["estilos"] = Junto({{Ini("styles")}, estilo("ListNumber", "3", ""), estilo("ListBullet", "4", ""),
                                         estilo("MiLista", "", "ListNumber"), estilo("Normal", "", ""), {Fin("styles")}});
    // extra goes inside pPr, after the style's name, and so counts as the paragraph's own
    // properties, which win over those of the style.
    auto conEstilo = [](const std::string& id, const std::string& texto, EventList extra = {}) {
        return Junto({{Ini("p"), Ini("pPr")}, Vacio("pStyle", {{"val", id}}), extra, {Fin("pPr"), Ini("r")},
                      Con("t", texto), {Fin("r"), Fin("p")}});
    };
    // "Dos a" gives a level but no numId: the level is its own and the list still comes from the
    // style. "Tres" goes on with 3 because MiLista shares the counter of ListNumber, and the
    // subitem in between does not advance the outer level.
    fuente.documents["documento"] = Junto({
        {Ini("body")},
        conEstilo("ListNumber", "Uno"), conEstilo("ListNumber", "Dos"),
        conEstilo("ListNumber", "Dos a", {Ini("numPr"), Ini("ilvl", {{"val", "1"}}), Fin("ilvl"), Fin("numPr")}),
        conEstilo("MiLista", "Tres"), conEstilo("ListBullet", "Pan"),
        conEstilo("ListBullet", "Suelto", {Ini("numPr"), Ini("numId", {{"val", "0"}}), Fin("numId"), Fin("numPr")}),
        conEstilo("Normal", "Fin"), Parrafo("Sin estilo"),
        {Fin("body")},
    });
    const TextoDeDocumento t = Texto(TipoDetectado::Docx,
                                     {{"word/document.xml", "documento"},
                                      {"word/numbering.xml", "numeracion"},
                                      {"word/styles.xml", "estilos"}},
                                     fuente);
    EXPECT_EQ(t.texto, "1. Uno\r\n2. Dos\r\na) Dos a\r\n3. Tres\r\n• Pan\r\nSuelto\r\nFin\r\nSin estilo\r\n"_cp1252);
}

// EPUB lists keep their marks: bullets, numbers from the list's start,
// nested lists counted apart; a note's link back to its mark is left out.
TEST(PackageText, EpubListsAndBacklinks) {
    EventListSource fuente;
    // The way to a chapter starts here: the container names the package file, whose itemref picks
    // an item by id, and the item's href names the part to read.
    fuente.documents["contenedor"] = Vacio("rootfile", {{"full-path", "libro.opf"}});
    // Bare item and itemref elements, without manifest or spine around them, are enough for the
    // chapter to be found.
    fuente.documents["opf"] =
        Junto({Vacio("item", {{"id", "a"}, {"href", "a.xhtml"}}), Vacio("itemref", {{"idref", "a"}})});
    // The outer list starts at 3 and gives 3, 4 and 5: the items of the nested ul do not use up
    // its numbers, and the next ol begins again at 1. A label goes on the line of the paragraph
    // inside its li. The link to the note keeps its "1", whereas links back are dropped whether
    // role or type marks them, together with the blank that would then open the note's line.
    fuente.documents["cap"] = Junto({
        {Ini("body"), Ini("ol", {{"start", "3"}})}, Con("li", "Tres"),
        {Ini("li")}, Con("p", "Cuatro"), {Ini("ul")}, Con("li", "Pan"), Con("li", "Sal"), {Fin("ul"), Fin("li")},
        Con("li", "Cinco"), {Fin("ol"), Ini("ol")}, Con("li", "Uno"), {Fin("ol")},
        {Ini("p"), Txt("Texto"), Ini("a", {{"role", "doc-noteref"}, {"href", "#n1"}}), Txt("1"), Fin("a"), Fin("p")},
        {Ini("aside", {{"role", "doc-footnote"}}), Ini("p"), Ini("a", {{"role", "doc-backlink"}, {"href", "#r1"}}),
         Txt("\xE2\x86\xA9"), Fin("a"), Txt(" La nota."), Fin("p"), Fin("aside")},
        {Ini("p"), Txt("Otra"), Ini("a", {{"type", "epub:backlink"}}), Txt("\xE2\x86\xA9"), Fin("a"), Fin("p")},
        {Fin("body")},
    });
    const TextoDeDocumento t = Texto(TipoDetectado::Epub,
                                     {{"mimetype", "application/epub+zip"},
                                      {"META-INF/container.xml", "contenedor"},
                                      {"libro.opf", "opf"},
                                      {"a.xhtml", "cap"}},
                                     fuente);
    EXPECT_EQ(t.texto, "3. Tres\r\n4. Cuatro\r\n• Pan\r\n• Sal\r\n5. Cinco\r\n1. Uno\r\nTexto1\r\nLa nota.\r\nOtra\r\n"_cp1252);
    // The arrow U+21A9 of the links back has no place in Windows-1252, so a count of zero also
    // shows that it was left out before the conversion, not replaced.
    EXPECT_EQ(t.sinForma, 0u);
}

TEST(PackageText, OpenDocumentBlanksListsNotesAndChanges) {
    EventListSource fuente;
    // The list style Numeros is defined in styles.xml but used from content.xml, so both parts
    // must be read for the labels. The page footer in the same part must not reach the text.
    fuente.documents["estilos"] = Junto({
        {Ini("document-styles"), Ini("list-style", {{"name", "Numeros"}})},
        Vacio("list-level-style-number", {{"level", "1"}, {"num-format", "1"}, {"num-suffix", "."}}),
        Vacio("list-level-style-number", {{"level", "2"}, {"num-format", "a"}, {"num-prefix", "("}, {"num-suffix", ")"}}),
        {Fin("list-style"), Ini("master-styles")}, Con("p", "Pie de página"), {Fin("master-styles"), Fin("document-styles")},
    });
    // One list item with one paragraph; its label depends on the list it is placed in, not on the
    // item.
    auto item = [](const std::string& texto) { return Junto({{Ini("list-item")}, Con("p", texto), {Fin("list-item")}}); };
    // The inner list names no style and takes level 2 of the outer one, hence "(a)". The header of
    // the list gets no number and uses none, so the list with continue-numbering goes on at 3
    // after "Dos"; start-value sets 7 in a list that would otherwise begin at 1. The deleted text
    // and the annotation leave nothing behind.
    fuente.documents["contenido"] = Junto({
        {Ini("document-content"), Ini("automatic-styles"), Ini("list-style", {{"name", "L1"}})},
        Vacio("list-level-style-bullet", {{"level", "1"}, {"bullet-char", "–"}}),
        {Fin("list-style"), Fin("automatic-styles"), Ini("body"), Ini("text")},
        {Ini("tracked-changes")}, Con("p", "texto borrado"), {Fin("tracked-changes")},
        Con("h", "Título"),
        // Blanks: runs are one, none at the ends; text:s and tabs count as written.
        {Ini("p"), Txt("  Dos \n "), Ini("span"), Txt(" espacios")}, Vacio("s", {{"c", "3"}}),
        {Txt("y"), Fin("span")}, Vacio("s"), Vacio("tab"), {Txt("tab ")}, Vacio("line-break"), {Txt(" fin  ")}, {Fin("p")},
        {Ini("p"), Txt("Nota")},
        {Ini("note"), Ini("note-citation"), Txt("1"), Fin("note-citation"), Ini("note-body")}, Con("p", "Texto de la nota."),
        {Fin("note-body"), Fin("note"), Txt(" y sigue."), Ini("annotation")}, Con("p", "comentario"), {Fin("annotation")},
        {Fin("p")},
        {Ini("list", {{"style-name", "L1"}})}, item("Pan"), item("Sal"), {Fin("list")},
        Vacio("p"),
        {Ini("list", {{"style-name", "Numeros"}})}, item("Uno"),
        {Ini("list-item"), Ini("p"), Txt("Dos"), Fin("p"), Ini("list")}, item("Dos a"), item("Dos b"), {Fin("list"), Fin("list-item")},
        {Ini("list-header")}, Con("p", "sin número"), {Fin("list-header"), Fin("list")},
        Con("p", "Entre listas"),
        {Ini("list", {{"style-name", "Numeros"}, {"continue-numbering", "true"}})}, item("Tres"), {Fin("list")},
        {Ini("list", {{"style-name", "Numeros"}}), Ini("list-item", {{"start-value", "7"}})}, Con("p", "Siete"),
        {Fin("list-item"), Fin("list")},
        {Ini("table"), Ini("table-row"), Ini("table-cell")}, Con("p", "A"), {Fin("table-cell"), Ini("covered-table-cell"),
         Fin("covered-table-cell"), Ini("table-cell")}, Con("p", "C"), {Fin("table-cell"), Fin("table-row"), Fin("table")},
        {Fin("text"), Fin("body"), Fin("document-content")},
    });
    // The mimetype part holds a mere "m" and the text is still read: the kind of document comes
    // from the argument, not from that part.
    const TextoDeDocumento t =
        Texto(TipoDetectado::Odt, {{"mimetype", "m"}, {"styles.xml", "estilos"}, {"content.xml", "contenido"}}, fuente);
    // The blanks on both sides of the span's start tag make one, so a run is followed across
    // elements. The s with c="3" gives three blanks, the one without c gives one, and blanks
    // around the line break vanish. The empty p keeps its line, the covered cell keeps its column
    // as a second tab, and the note's text moves to the end behind its number.
    EXPECT_EQ(t.texto,
              "Título\r\n"
              "Dos espacios   y \ttab\r\nfin\r\n"
              "Nota1 y sigue.\r\n"
              "– Pan\r\n– Sal\r\n"
              "\r\n"
              "1. Uno\r\n2. Dos\r\n(a) Dos a\r\n(b) Dos b\r\nsin número\r\n"
              "Entre listas\r\n3. Tres\r\n7. Siete\r\n"
              "A\t\tC\r\n"
              "1\tTexto de la nota.\r\n"_cp1252);
}

TEST(PackageText, EpubChaptersInSpineOrder) {
    EventListSource fuente;
    // The package file lies in a folder, so the paths in it are relative to OEBPS/ and not to the
    // root of the ZIP.
    fuente.documents["contenedor"] =
        Junto({{Ini("container"), Ini("rootfiles")}, Vacio("rootfile", {{"full-path", "OEBPS/libro.opf"}}),
               {Fin("rootfiles"), Fin("container")}});
    // The spine sets the order, c2 before c1, whatever the order of the manifest. For c2 the
    // fragment "#inicio" is cut and the escapes are decoded, %C3%AD being the UTF-8 bytes of í, to
    // reach "OEBPS/texto/capítulo dos.xhtml"; the ".." of c3 leads to "tres.xhtml" at the root.
    // "nadie" has no item and is passed over without being reported.
    fuente.documents["opf"] = Junto({
        {Ini("package"), Ini("metadata")}, Con("title", "Cuento"), {Fin("metadata"), Ini("manifest")},
        Vacio("item", {{"id", "c1"}, {"href", "texto/uno.xhtml"}}),
        Vacio("item", {{"id", "c2"}, {"href", "texto/cap%C3%ADtulo%20dos.xhtml#inicio"}}),
        Vacio("item", {{"id", "c3"}, {"href", "../tres.xhtml"}}),
        Vacio("item", {{"id", "falta"}, {"href", "no/esta.xhtml"}}),
        Vacio("item", {{"id", "roto"}, {"href", "roto.xhtml"}}),
        {Fin("manifest"), Ini("spine")},
        Vacio("itemref", {{"idref", "c2"}}), Vacio("itemref", {{"idref", "c1"}}), Vacio("itemref", {{"idref", "falta"}}),
        Vacio("itemref", {{"idref", "roto"}}), Vacio("itemref", {{"idref", "c3"}}), Vacio("itemref", {{"idref", "nadie"}}),
        {Fin("spine"), Fin("package")},
    });
    // Loose text of the div makes lines of its own before and after the paragraph inside it, and
    // its line breaks count as blanks. The paragraph of blanks and the hr add no line. The head's
    // title and the script are dropped.
    fuente.documents["uno"] = Junto({
        {Ini("html"), Ini("head")}, Con("title", "Título de la pestaña"), {Fin("head"), Ini("body")},
        Con("h1", "Capítulo uno"),
        {Ini("div"), Txt("\n  Texto   suelto\n  ")}, Con("p", "Un párrafo"), {Txt(" y cola"), Fin("div")},
        {Ini("p"), Txt("Línea")}, Vacio("br"), {Txt("otra"), Fin("p")},
        Con("p", "  "), Vacio("hr"),
        {Ini("ul")}, Con("li", "Pan"), Con("li", "Sal"), {Fin("ul")},
        {Ini("table"), Ini("tr")}, Con("th", "Día"), Con("th", "Hora"), {Fin("tr"), Ini("tr")}, Con("td", "Lunes"),
        {Ini("td")}, Con("p", "9"), {Fin("td"), Fin("tr"), Fin("table")},
        {Ini("script"), Txt("var x;"), Fin("script"), Fin("body"), Fin("html")},
    });
    // The arrow has no Windows-1252 form: it comes out as "?" and is the one character counted in
    // sinForma.
    fuente.documents["dos"] = Junto({{Ini("html"), Ini("body")}, Con("p", "Capítulo dos → flecha"), {Fin("body"), Fin("html")}});
    fuente.documents["tres"] = Junto({{Ini("html"), Ini("body")}, Con("p", "Capítulo tres"), {Fin("body"), Fin("html")}});
    // Ends with body and html still open and is played through "roto!", so the reading fails after
    // "Mitad". That text is kept although the part is also named in noLeidas.
    fuente.documents["roto"] = Junto({{Ini("html"), Ini("body")}, Con("p", "Mitad")});
    const TextoDeDocumento t = Texto(TipoDetectado::Epub,
                                     {{"mimetype", "application/epub+zip"},
                                      {"META-INF/container.xml", "contenedor"},
                                      {"OEBPS/libro.opf", "opf"},
                                      {"OEBPS/texto/uno.xhtml", "uno"},
                                      {"OEBPS/texto/capítulo dos.xhtml", "dos"},
                                      {"tres.xhtml", "tres"},
                                      {"OEBPS/roto.xhtml", "roto!"}},
                                     fuente);
    // One empty line parts two chapters. The missing chapter adds neither text nor a second empty
    // line between "uno" and "roto".
    EXPECT_EQ(t.texto,
              "Capítulo dos ? flecha\r\n"
              "\r\n"
              "Capítulo uno\r\nTexto suelto\r\nUn párrafo\r\ny cola\r\nLínea\r\notra\r\n• Pan\r\n• Sal\r\n"
              "Día\tHora\r\nLunes\t9\r\n"
              "\r\n"
              "Mitad\r\n"
              "\r\n"
              "Capítulo tres\r\n"_cp1252);
    EXPECT_EQ(t.sinForma, 1u);
    // Names are full paths inside the ZIP, in the order in which the spine asks for them.
    EXPECT_EQ(t.noLeidas, (std::vector<std::string>{"OEBPS/no/esta.xhtml", "OEBPS/roto.xhtml"}));
}

TEST(PackageText, MissingOrBrokenPartsAndEntities) {
    EventListSource fuente;
    fuente.documents["doc"] = Parrafo("Hola");
    // The footnotes are left open and played with a "!" below, so that this part fails halfway.
    fuente.documents["notas"] = {Ini("footnotes"), Ini("footnote", {{"id", "1"}}), Ini("p")};
    // Returns the kind of failure and the part it names. When nothing is thrown the pair holds "no
    // error", which is no part's name, so every comparison below fails instead of passing by
    // chance.
    auto fallo = [&](TipoDetectado tipo, const std::vector<std::pair<std::string, std::string>>& partes) {
        try {
            Texto(tipo, partes, fuente);
        } catch (const ErrorZip& e) {
            return std::make_pair(e.fallo, e.parte);
        }
        return std::make_pair(FalloZip::Danado, std::string("no error"));
    };
    // The part is called documento.xml, so the one that is looked for, document.xml, is missing;
    // the error names the part wanted, not the one found.
    EXPECT_EQ(fallo(TipoDetectado::Docx, {{"word/documento.xml", "doc"}}), std::make_pair(FalloZip::Falta, std::string("word/document.xml")));
    EXPECT_EQ(fallo(TipoDetectado::Docx, {{"word/document.xml", "<no es xml"}}),
              std::make_pair(FalloZip::XmlRoto, std::string("word/document.xml")));
    EXPECT_EQ(fallo(TipoDetectado::Odt, {{"mimetype", ""}}), std::make_pair(FalloZip::Falta, std::string("content.xml")));
    // The container is there and can be read, but it holds a plain paragraph and no rootfile.
    // Without a package file to go to, this is reported as a missing container.
    EXPECT_EQ(fallo(TipoDetectado::Epub, {{"mimetype", ""}, {"META-INF/container.xml", "doc"}}),
              std::make_pair(FalloZip::Falta, std::string("META-INF/container.xml")));
    // A broken notes part leaves the body readable and is named.
    const TextoDeDocumento t =
        Texto(TipoDetectado::Docx, {{"word/document.xml", "doc"}, {"word/footnotes.xml", "notas!"}}, fuente);
    EXPECT_EQ(t.texto, "Hola\r\n");
    EXPECT_EQ(t.noLeidas, std::vector<std::string>{"word/footnotes.xml"});
}

// The opposite way: DocumentoWord turns Windows-1252 text into a Word package, which is opened
// again here to look at its parts.
TEST(PackageText, WordDocumentWritten) {
    // Mixes "\r\n", "\n" and a lone "\r" as line ends; the last one closes "sola" and must not add
    // an empty paragraph. The byte 0x01 is not allowed in XML 1.0 and has to go, leaving "ltima".
    const std::string docx = DocumentoWord("Año 1 & <2>\r\n\r\nCol1\tCol2\r\n\x01ltima\nsola\r"_cp1252);
    PaqueteZip p(docx.size(), LeerDeMemoria(docx), 1 << 20);
    // Stops the test on failure, because the next line takes the first entry by index.
    ASSERT_EQ(p.Entradas().size(), 3u);
    EXPECT_EQ(p.Entradas()[0].nombre, "[Content_Types].xml");
    EXPECT_NE(p.Extraer("[Content_Types].xml").find("wordprocessingml.document.main+xml"), std::string::npos);
    EXPECT_NE(p.Extraer("_rels/.rels").find("Target=\"word/document.xml\""), std::string::npos);
    const std::string documento = p.Extraer("word/document.xml");
    const std::string lang = "<w:rPr><w:lang w:val=\"es-ES\"/></w:rPr>";
    // Without xml:space="preserve" Word drops blanks at the ends of a w:t, so the attribute is
    // expected on each piece of text.
    const std::string t = "<w:t xml:space=\"preserve\">";
    // One unbroken string from the start of the body to sectPr, so nothing else can stand between
    // the paragraphs. The five lines give five paragraphs, the empty one as <w:p/>; the tab splits
    // its line into two w:t within the same run, and ñ, & and < are written as UTF-8 and entities.
    EXPECT_NE(documento.find("<w:body><w:p><w:r>" + lang + t + "A\xC3\xB1o 1 &amp; &lt;2&gt;</w:t></w:r></w:p><w:p/><w:p><w:r>" +
                                 lang + t + "Col1</w:t><w:tab/>" + t + "Col2</w:t></w:r></w:p><w:p><w:r>" + lang + t +
                                 "ltima</w:t></w:r></w:p><w:p><w:r>" + lang + t + "sola</w:t></w:r></w:p><w:sectPr/>"),
              std::string::npos)
        << documento;
}

}  // namespace
}  // namespace celdana
