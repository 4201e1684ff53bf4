/*
 * Checks the parser that turns a bracketed description, such as [2 i 1 "a|b"], into a struct
 * saying what kind of dialog field to show, and the builder that writes such a description from a
 * list of names. The digit after the bracket picks the form: 0 gives a text field, 1 a number
 * field and 2 a list, while a value with no bracket is plain text. The parser returns a variant
 * holding either the field or a refusal with its reason. The builder's tests feed its output back
 * to the parser, so both must agree on separators and quoting.
 */
#include "core/choice_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace celdana {
namespace {

// Unwraps the parser's variant for tests that expect success. A refusal is recorded as a non-fatal
// failure and a default struct is returned, so the caller's own checks still run without std::get
// throwing.
DescripcionDeDialogo Leer(const std::string& valor) {
    auto r = LeerDescripcionDeDialogo(valor);
    EXPECT_TRUE(std::holds_alternative<DescripcionDeDialogo>(r)) << valor;
    return std::holds_alternative<DescripcionDeDialogo>(r) ? std::get<DescripcionDeDialogo>(r)
                                                           : DescripcionDeDialogo{};
}

using Forma = DescripcionDeDialogo::Forma;

TEST(LeerDescripcionDeDialogo, Forms) {
    struct Case {
        std::string valor;
        Forma forma;
        bool soloLectura;
        std::string texto;
        std::vector<std::string> elementos;
        int indice;
        const char* nota;
    };
    // For a list, texto keeps the whole description; for a text field it keeps what follows the
    // first closing bracket. An index past the items empties elementos but stays in indice: 7 with
    // two items gives no items and 7. The fourteen nines of the last row do not fit an int, hence
    // the cap of 1000000000.
    const std::vector<Case> cases = {
        {"Lectura", Forma::Texto, false, "Lectura", {}, 0, "no bracket: a text field"},
        {"", Forma::Texto, false, "", {}, 0, "empty: an empty field"},
        {"[0 r]Solo lectura", Forma::Texto, true, "Solo lectura", {}, 0, "read-only"},
        {"[0]a]b", Forma::Texto, false, "a]b", {}, 0, "text after the first bracket"},
        {"[2 i 1 \"a|b\"]", Forma::Lista, false, "[2 i 1 \"a|b\"]", {"a", "b"}, 1, "list at index 1"},
        {"[2 i 7 \"a|b\"]", Forma::Lista, false, "[2 i 7 \"a|b\"]", {}, 7, "index past the list: the field"},
        {"[2 i \"a||c\"]", Forma::Lista, false, "[2 i \"a||c\"]", {"a", "", "c"}, 0, "no index; empty item"},
        {"[2 i 0]", Forma::Lista, false, "[2 i 0]", {}, 0, "no items: the field"},
        {"[2 i 0 \"a]b\"]", Forma::Lista, false, "[2 i 0 \"a]b\"]", {}, 0, "a bracket inside the items"},
        {"[2 i 99999999999999 \"a\"]",
         Forma::Lista,
         false,
         "[2 i 99999999999999 \"a\"]",
         {},
         1000000000,
         "a huge index saturates"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nota);
        const DescripcionDeDialogo d = Leer(c.valor);
        EXPECT_EQ(d.forma, c.forma);
        EXPECT_EQ(d.soloLectura, c.soloLectura);
        EXPECT_EQ(d.texto, c.texto);
        EXPECT_EQ(d.elementos, c.elementos);
        EXPECT_EQ(d.indice, c.indice);
    }
}

// A password field hides what is typed; other fields show it.
TEST(LeerDescripcionDeDialogo, HiddenTextField) {
    EXPECT_TRUE(Leer("[0 c]").oculto);
    EXPECT_EQ(Leer("[0 c]").texto, "");
    EXPECT_FALSE(Leer("[0 c]").soloLectura);
    // The c stands after the bracket here, so it is the field's text and not the flag that hides
    // typing.
    EXPECT_FALSE(Leer("[0]c").oculto);
    EXPECT_FALSE(Leer("[0 r]").oculto);
    EXPECT_FALSE(Leer("[1 mn1mx5in1]").oculto);
}

TEST(LeerDescripcionDeDialogo, FifteenBrailleLineChoices) {
    const DescripcionDeDialogo d = Leer(
        "[2 i 0 \"Muy baja 20|Baja 20|Normal 20|Alta 20|Muy alta 20|Muy baja 40|Baja 40|Normal 40|Alta 40|"
        "Muy alta 40|Muy baja 80|Baja 80|Normal 80|Alta 80|Muy alta 80\"]");
    // Fatal on a wrong count, because the next check indexes item 4 and would read outside a
    // shorter vector.
    ASSERT_EQ(d.elementos.size(), 15u);
    EXPECT_EQ(d.elementos[4], "Muy alta 20");
    EXPECT_EQ(d.resto, "");
}

TEST(LeerDescripcionDeDialogo, NumberFields) {
    struct Case {
        std::string valor;
        int minimo, maximo, incremento;
        bool soloLectura;
        std::string texto;
    };
    // Keys left out, or written without digits as in mnmx, keep the defaults 0, 100 and 1. The
    // starting text is the minimum, not what follows the bracket: [1 mn1mx5in1]3 starts at 1.
    for (const Case& c : std::vector<Case>{{"[1 mn1mx5in1]3", 1, 5, 1, false, "1"},
                                           {"[1]", 0, 100, 1, false, "0"},
                                           {"[1 r mx7 in2]", 0, 7, 2, true, "0"},
                                           {"[1 mnmx]", 0, 100, 1, false, "0"}}) {
        SCOPED_TRACE(c.valor);
        const DescripcionDeDialogo d = Leer(c.valor);
        EXPECT_EQ(d.forma, Forma::Numero);
        EXPECT_EQ(d.minimo, c.minimo);
        EXPECT_EQ(d.maximo, c.maximo);
        EXPECT_EQ(d.incremento, c.incremento);
        EXPECT_EQ(d.soloLectura, c.soloLectura);
        EXPECT_EQ(d.texto, c.texto);
    }
}

TEST(LeerDescripcionDeDialogo, MalformedDescriptionsAreRefused) {
    for (const std::string valor : {"[", "[0", "[]", "[]x", "[3]", "[x 0]", "[2 i 0 \"a|b\"", "[\xFF]"}) {
        SCOPED_TRACE(valor);
        const auto r = LeerDescripcionDeDialogo(valor);
        // Must be fatal: std::get on the next line throws if the variant holds a parsed field.
        ASSERT_TRUE(std::holds_alternative<DescripcionNoValida>(r));
        // The reason is matched as Windows-1252, where the accented o is the single byte 0xF3.
        EXPECT_NE(std::get<DescripcionNoValida>(r).motivo.find("descripci\xF3n"), std::string::npos);
    }
}

TEST(DescripcionDeLista, JoinsTheEntries) {
    EXPECT_EQ(DescripcionDeLista({"Lectura", "Celdana"}), "[2 i 0 \"Lectura|Celdana\"]");
    EXPECT_EQ(Leer(DescripcionDeLista({"Lectura", "Celdana"})).elementos,
              (std::vector<std::string>{"Lectura", "Celdana"}));
}

// Any names read back as one item each, with the chosen one selected.
TEST(DescripcionDeLista, SelectsAnItemAndKeepsEveryItemWhole) {
    // Characters that would break the description are swapped when it is built: a double quote
    // becomes a single one, a bar a slash and a closing bracket a parenthesis. Unswapped, the bar
    // in Braille|USB would split that name into two items.
    const DescripcionDeDialogo d = Leer(DescripcionDeLista({"HP \"Sala\"", "Braille|USB", "Index [2]"}, 2));
    EXPECT_EQ(d.elementos, (std::vector<std::string>{"HP 'Sala'", "Braille/USB", "Index [2)"}));
    EXPECT_EQ(d.indice, 2);
}

}  // namespace
}  // namespace celdana
