/*
 * Checks how named presentation settings are kept as sections of an INI text. A short name becomes
 * a section name by adding a fixed prefix, and section names can be listed straight from the raw
 * text. Reading never fails: each value that is missing or unusable is replaced, so the caller
 * gets a complete set. Writing puts the same seven values back through IniDocument.
 */
#include "core/moving_text/presentation_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace celdana {
namespace {

TEST(NombreDeConfiguracion, SectionNamesAndRefusedCharacters) {
    EXPECT_EQ(SeccionDeConfiguracion("Lectura"), "Texto en movimiento.Lectura");
    // Outer blanks go first, and then a prefix already there is recognised in any case and kept as
    // typed, so it is never added twice.
    EXPECT_EQ(SeccionDeConfiguracion("TEXTO EN MOVIMIENTO.Lectura"), "TEXTO EN MOVIMIENTO.Lectura");
    EXPECT_EQ(SeccionDeConfiguracion(""), "Texto en movimiento.");
    EXPECT_EQ(SeccionDeConfiguracion(" Lectura \t"), "Texto en movimiento.Lectura");
    EXPECT_EQ(SeccionDeConfiguracion("  texto en movimiento.Lectura "), "texto en movimiento.Lectura");
    EXPECT_EQ(SeccionDeConfiguracion("   "), "Texto en movimiento.");
    EXPECT_EQ(NombreCorto("texto en movimiento.Lectura"), "Lectura");
    EXPECT_EQ(NombreCorto("Celdana"), "Celdana");
    // The empty name passes this check, so a caller that needs a name has to test for that itself.
    for (const std::string bueno : {"Lectura", "", "Letra grande, fondo negro", "\xD1u"})
        EXPECT_TRUE(NombreDeConfiguracionValido(bueno)) << bueno;
    for (const std::string& malo :
         std::vector<std::string>{"a[b", "a]", "a|b", "a\"b", "a\r\nb", "a\tb", std::string("a\0b", 3)})
        EXPECT_FALSE(NombreDeConfiguracionValido(malo)) << malo;
}

TEST(SeccionesDelArchivo, HeaderLinesInFileOrder) {
    // A header needs its line to start with a bracket, apart from blanks, and to have a closing
    // one: "x=[y]" and "[C" are passed over. Blanks around the brackets and inside them are
    // dropped.
    EXPECT_EQ(
        SeccionesDelArchivo("[Celdana]\r\nSonido=1\r\n\r\n[Texto en movimiento.A]\r\n x=[y]\r\n[B]\n[C\n"
                            " [Texto en movimiento.Lectura ] \r\n"),
        (std::vector<std::string>{"Celdana", "Texto en movimiento.A", "B", "Texto en movimiento.Lectura"}));
    EXPECT_TRUE(SeccionesDelArchivo("").empty());
}

TEST(LeerConfiguracionGuardada, OutOfRangeAndMissingValues) {
    const IniDocument ini(
        "[Texto en movimiento.Bien]\r\nNFuente=3\r\nTFuente=24\r\nCFondo=5\r\nCTexto=12\r\nVMovimiento=10\r\n"
        "ATexto=40\r\nNegativo=1\r\n"
        "[Texto en movimiento.Mal]\r\nNFuente=99\r\nTFuente=9\r\nCFondo=17\r\nCTexto=0\r\nVMovimiento=11\r\n"
        "ATexto=9999\r\nNegativo=basura\r\n"
        "[Texto en movimiento.Grande]\r\nTFuente=102\r\nATexto=-1\r\n"
        "[Texto en movimiento.Basura]\r\nTFuente=veinte\r\nNFuente=x\r\n"
        "[Texto en movimiento.Igual]\r\nCFondo=3\r\nCTexto=3\r\n"
        "[Texto en movimiento.SoloTexto]\r\nCTexto=5\r\n");
    struct Case {
        const char* seccion;
        ValoresDeConfiguracion v;
    };
    // For ATexto, missing and out of range differ: a missing value gives 0, while 9999 and -1 give
    // 300, the limit passed in the call below. Colours are judged as a pair, so 3 on 3 falls back
    // to 16 and 1, but a text colour of 5 on its own is kept with background 1.
    const std::vector<Case> cases = {
        {"Texto en movimiento.Bien", {3, 24, 5, 12, 10, 40, true}},
        // Colours missing, out of range or equal: the window's own.
        {"Texto en movimiento.Mal", {0, 10, 16, 1, 1, 300, false}},
        {"Texto en movimiento.Grande", {0, 10, 16, 1, 1, 300, false}},
        {"Texto en movimiento.Basura", {0, 10, 16, 1, 1, 0, false}},
        {"Texto en movimiento.Celdana", {0, 10, 16, 1, 1, 0, false}},
        {"Texto en movimiento.Igual", {0, 10, 16, 1, 1, 0, false}},
        {"Texto en movimiento.SoloTexto", {0, 10, 1, 5, 1, 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seccion);
        const ValoresDeConfiguracion v = LeerConfiguracionGuardada(ini, c.seccion, 10, 300);
        EXPECT_EQ(v.nFuente, c.v.nFuente);
        EXPECT_EQ(v.tFuente, c.v.tFuente);
        EXPECT_EQ(v.cFondo, c.v.cFondo);
        EXPECT_EQ(v.cTexto, c.v.cTexto);
        EXPECT_EQ(v.vMovimiento, c.v.vMovimiento);
        EXPECT_EQ(v.aTexto, c.v.aTexto);
        EXPECT_EQ(v.negativo, c.v.negativo);
    }
    EXPECT_TRUE(ExisteConfiguracion(ini, "TEXTO EN MOVIMIENTO.MAL"));
    // This section is in the text, but neither of its values is a number, so it counts as absent.
    // Numbers out of range are enough for it to exist, as the line above shows.
    EXPECT_FALSE(ExisteConfiguracion(ini, "Texto en movimiento.Basura"));
}

TEST(EscribirConfiguracionGuardada, SevenKeysInOrder) {
    IniDocument ini("[Celdana]\r\nSonido=1\r\n");
    // The values follow the order of the keys in the output, from NFuente to Negativo.
    EscribirConfiguracionGuardada(ini, "Texto en movimiento.Lectura", {2, 30, 16, 1, 4, 12, true});
    EXPECT_EQ(ini.ToText(),
              "[Celdana]\r\nSonido=1\r\n\r\n[Texto en "
              "movimiento.Lectura]\r\nNFuente=2\r\nTFuente=30\r\nCFondo=16\r\n"
              "CTexto=1\r\nVMovimiento=4\r\nATexto=12\r\nNegativo=1\r\n");
}

}  // namespace
}  // namespace celdana
