/*
 * Checks the user's own word list and the choice of dictionaries. In memory words are
 * Windows-1252, while the file is UTF-8 with one word a line, so reading and writing convert
 * between the two and have to agree. Reading drops what it cannot use line by line and does not
 * reject the whole file.
 */
#include "core/spelling/personal_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/spelling/languages.h"
#include "core/text/cp1252_literal.h"

namespace celdana::ortografia {
namespace {

using namespace std::string_literals;

TEST(ListaPersonal, ReadsEveryLineThatHoldsAWord) {
    struct Caso {
        std::string bytes;
        std::vector<std::string> palabras;
        const char* nota;
    };
    // In the damaged file \xFC alone is not valid UTF-8 but is still read as ü. The lines with a
    // zero byte, with a character outside Windows-1252 and with two words are dropped. The s
    // suffix keeps the text whole past its zero byte.
    const std::vector<Caso> casos = {
        {"Celdana\r\nping\xC3\xBCino\n", {"Celdana", "pingüino"_cp1252}, "UTF-8, both line ends"},
        {"\xEF\xBB\xBFuno\n\n  dos  \r\nuno\n", {"uno", "dos"}, "mark, empty lines, blanks, repeats"},
        {"bien\nping\xFCino\nmal\x00o\nnihao\xE4\xBD\xA0\ndos palabras\nfin"s,
         {"bien", "pingüino"_cp1252, "fin"},
         "damage loses only the lines that cannot be read"},
        {"", {}, "empty file"},
    };
    for (const Caso& c : casos) EXPECT_EQ(LeerListaPersonal(c.bytes), c.palabras) << c.nota;
}

TEST(ListaPersonal, WritesUtf8OneWordALineAndReadsItBack) {
    std::vector<std::string> palabras;
    EXPECT_TRUE(AnadirALista(palabras, "Celdana"));
    EXPECT_TRUE(AnadirALista(palabras, "ñandúes"_cp1252));
    EXPECT_FALSE(AnadirALista(palabras, "Celdana"));
    const std::string bytes = EscribirListaPersonal(palabras);
    EXPECT_EQ(bytes,
              "Celdana\r\n\xC3\xB1"
              "and\xC3\xBA"
              "es\r\n");
    EXPECT_EQ(LeerListaPersonal(bytes), palabras);
}

TEST(Diccionarios, PairsOfTheFolderByTheNamesUsersSee) {
    const std::vector<std::string> archivos = {"zz_ZZ.aff", "en_US.dic", "es_ES.aff", "es_ES.dic",
                                               "en_US.aff", "solo.aff",  "zz_ZZ.DIC", "leeme.txt",
                                               "ca.aff",    "ca.dic"};
    // Both files of a pair are needed, so "solo" is left out, while ".DIC" in capitals counts.
    // Spanish and English lead, and ca then comes before zz_ZZ despite the folder's order.
    EXPECT_EQ(DiccionariosDe(archivos), (std::vector<std::string>{"es_ES", "en_US", "ca", "zz_ZZ"}));
    EXPECT_EQ(NombreDeIdioma("es_ES"), "Español"_cp1252);
    EXPECT_EQ(NombreDeIdioma("en_US"), "English");
    EXPECT_EQ(NombreDeIdioma("ca"), "ca");
}

}  // namespace
}  // namespace celdana::ortografia
