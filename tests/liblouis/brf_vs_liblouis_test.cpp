// BRF against a peer: liblouis' Spanish grade-1 table (Debian liblouis-bin,
// lou_translate with en-us-brf.dis,es-g1.ctb) on a corpus of Spanish
// paragraphs. Native only: lou_translate is run as a process.
//
// For every paragraph:
// - Celdana's cells are liblouis' cells (the paragraph on one line), except
//   where the case names a deliberate difference;
// - Celdana reads liblouis' BRF back into the paragraph;
// - liblouis reads Celdana's BRF, laid out in pages of 40 cells and 25
//   lines, as it reads its own: the document, but for the signs whose
//   back-translation in es-g1 is another character (kLecturasDeLiblouis).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/braille/brf.h"
#include "core/text/cp1252.h"

namespace celdana::braille {
namespace {

constexpr const char* kTablas = "en-us-brf.dis,es-g1.ctb";

// Runs lou_translate on `entrada` (UTF-8) and returns what it writes.
std::string LouTranslate(const std::string& sentido, const std::string& entrada) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string base = (dir / ("celdana_lou_" + std::to_string(::getpid()))).string();
    {
        std::ofstream f(base + ".in", std::ios::binary);
        f << entrada;
    }
    const std::string orden = "lou_translate " + sentido + " " + kTablas + " < '" + base + ".in' > '" + base +
                              ".out' 2> '" + base + ".err'";
    const int estado = std::system(orden.c_str());
    std::ifstream f(base + ".out", std::ios::binary);
    std::string salida((std::istreambuf_iterator<char>(f)), {});
    std::filesystem::remove(base + ".in");
    std::filesystem::remove(base + ".out");
    std::filesystem::remove(base + ".err");
    EXPECT_EQ(estado, 0) << orden;
    while (!salida.empty() && (salida.back() == '\n' || salida.back() == '\r')) salida.pop_back();
    return salida;
}

// lou_translate takes backslash escapes in its input: the BRF sign "\"
// (dots 1-2-5-6, ü) is written twice.
std::string SinEscapes(const std::string& brf) {
    std::string s;
    for (char c : brf) {
        if (c == '\\') s += '\\';
        if (c != '\f' && c != '\r') s += c;
    }
    return s;
}

std::vector<std::string> Palabras(const std::string& texto) {
    std::istringstream in(texto);
    return {std::istream_iterator<std::string>(in), {}};
}

// How es-g1 reads back signs that share their cell with another character:
// dot 3 is also the apostrophe, the lowered cells are also digits, braille
// has one sign for every quotation mark, and € comes back as U+0080 (the
// byte of € in Windows-1252, which the table defines with the same cells).
const std::vector<std::pair<std::string, std::string>> kLecturasDeLiblouis = {
    {".", "'"}, {"¿", "5"},  {"?", "5"},  {"¡", "!"},  {";", "2"},  {":", "3"},
    {"=", "7"}, {"«", "\""}, {"»", "\""}, {"“", "\""}, {"”", "\""}, {"€", "\u0080"},
};

std::string ComoLoLeeLiblouis(std::string texto) {
    for (const auto& [signo, lectura] : kLecturasDeLiblouis) {
        for (std::size_t k = texto.find(signo); k != std::string::npos;
             k = texto.find(signo, k + lectura.size()))
            texto.replace(k, signo.size(), lectura);
    }
    return texto;
}

struct Caso {
    const char* parrafo;  // UTF-8
    // Celdana reads liblouis' BRF as this (UTF-8), when not as the paragraph.
    const char* leidoDeLiblouis = nullptr;
    // Why Celdana's cells differ from liblouis' on purpose; nullptr: they agree.
    const char* diferencia = nullptr;
};

const Caso kCorpus[] = {
    {"Canción de prueba, año 2008."},
    {"El niño comió pan en la casa de su abuela."},
    {"¿Qué hora es? Son las 12,30."},
    {"¡Qué alegría verte, Ángel!"},
    {"La cigüeña y el pingüino viven en Ávila y en Ñuñoa."},
    {"ÉL DIJO QUE NO, pero ELLA dijo que sí."},
    {"Capítulo XIV: la vuelta al mundo en 80 días."},
    {"Compré 1.234 libros por 56,78 euros el 3 de mayo de 1999."},
    {"Úrsula, Óscar e Íñigo leen el libro de Ana y de PEDRO."},
    {"El 50% de los alumnos aprobó; 3/4 de ellos con nota."},
    {"x=3 y 5*3 es 15; a<b y $25 o 20 € para @usuario."},
    {"Ella, Ana y Pedro: ¿vendrán mañana? (y se fue) - sin más."},
    {"Después de la lluvia salió el sol, y los niños del barrio corrieron a la plaza para jugar "
     "con la pelota nueva que les había regalado el señor Martínez por su cumpleaños."},
    // Braille has one sign for every kind of quotation mark.
    {"«Hola», dijo, y leyó “El Quijote”.", "\"Hola\", dijo, y leyó \"El Quijote\"."},
    // Ordinals: es-g1 has no sign for º and ª and writes its mark of an
    // unknown character; Celdana writes the Spanish ordinal (the number sign,
    // the digits in the lower part of the cell, then o or a).
    {"Vivo en el piso 2º y es la 1ª vez.", "Vivo en el piso 2.x>>ba. y es la 1.x>>aa. vez.",
     "ordinals in lowered digits followed by o or a"},
};

TEST(BrfVsLiblouis, Corpus) {
    for (const Caso& c : kCorpus) {
        SCOPED_TRACE(c.parrafo);
        const std::string texto = Utf8ACp1252(c.parrafo);
        const std::string deLiblouis = LouTranslate("--forward", c.parrafo);

        // The same cells, on one line.
        std::string enUnaLinea = EscribirPaginas(PaginarEnBraille(texto, {1000, 25}), CodigoDeCeldas::Brf);
        enUnaLinea = enUnaLinea.substr(2, enUnaLinea.find("\r\n") - 2);  // without the indentation
        if (c.diferencia == nullptr)
            EXPECT_EQ(enUnaLinea, deLiblouis);
        else
            EXPECT_NE(enUnaLinea, deLiblouis) << "no longer differs: " << c.diferencia;

        // Celdana reads liblouis' BRF.
        EXPECT_EQ(Cp1252AUtf8(BrfAANSI(deLiblouis)), c.leidoDeLiblouis ? c.leidoDeLiblouis : c.parrafo);

        // liblouis reads Celdana's pages as it reads its own line.
        const std::string paginas = EscribirPaginas(PaginarEnBraille(texto, {40, 25}), CodigoDeCeldas::Brf);
        const std::string leido = LouTranslate("--backward", SinEscapes(paginas));
        if (c.diferencia == nullptr) {
            EXPECT_EQ(Palabras(leido), Palabras(ComoLoLeeLiblouis(c.parrafo))) << paginas;
            EXPECT_EQ(Palabras(leido), Palabras(LouTranslate("--backward", SinEscapes(deLiblouis))));
        }
        // And Celdana reads them back into the paragraph.
        EXPECT_EQ(BrfAANSI(paginas),
                  Utf8ACp1252(c.leidoDeLiblouis && c.diferencia == nullptr ? c.leidoDeLiblouis : c.parrafo));
    }
}

}  // namespace
}  // namespace celdana::braille
