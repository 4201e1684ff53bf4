/*
 * Checks the two directions between raw bytes and a readable listing of them. Writing gives one
 * item per byte, separated by blanks: a decimal number or, if asked, the letter itself. Reading
 * accepts loosely typed listings and returns the bytes together with a count of the items it
 * dropped. A slow reading built on the shared number and word tests serves as the model that the
 * real reader is compared with on random text.
 */
#include "core/documents/byte_listing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/text/character_classes.h"
#include "core/text/words_and_numbers.h"

namespace celdana {
namespace {

using namespace std::string_literals;

// With letters on, digits are still listed as numbers, because a bare 5 would read back as byte 5
// and not as the character 5, which is 53.
TEST(ArchivoACodigoAnsi, ListsBytesAsNumbersOrLetters) {
    const std::string hola = "Hola\r\n";
    EXPECT_EQ(ArchivoACodigoAnsi(hola, false), "72 111 108 97 13 10");
    EXPECT_EQ(ArchivoACodigoAnsi(hola, true), "H o l a 13 10");
    EXPECT_EQ(ArchivoACodigoAnsi("\xF1"
                                 "5\xE1\xC9\0\xFF"s,
                                 true),
              "241 53 \xE1 \xC9 0 255");
    EXPECT_EQ(ArchivoACodigoAnsi("", true), "");
}

TEST(CodigoAnsiAArchivo, ReadsListingsForgivingly) {
    struct Caso {
        std::string listado;
        std::string bytes;
        std::size_t descartados;
    };
    // A word counts through its first letter and the rest of it is one dropped item: Hola gives H
    // and 1. A value above 255 or a number with a decimal comma is dropped whole, so "12,5 7"
    // yields just byte 7. Leading zeros do not matter.
    const std::vector<Caso> casos = {
        {"72 111 108 97 13 10", "Hola\r\n", 0},
        {"H o l a 13 10", "Hola\r\n", 0},
        {"65 66 300 67", "ABC", 1},
        {"99999999999999999999999", "", 1},
        {"72  111\r\n108\r\n\r\n   97", "Hola", 0},
        {"a72", "aH", 0},
        {"12ab",
         "\x0C"
         "a",
         1},
        {"Hola", "H", 1},
        {"12,5 7", "\x07", 1},
        {"0 00 007 255 256", "\0\0\x07\xFF"s, 1},
        {"1 ; 2 ?? 3", "\x01\x02\x03", 2},
        {"", "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.listado);
        const BytesDeListado r = CodigoAnsiAArchivo(c.listado);
        EXPECT_EQ(r.bytes, c.bytes);
        EXPECT_EQ(r.descartados, c.descartados);
    }
}

TEST(CodigoAnsiAArchivo, RoundTripOfEveryByte) {
    std::string todos;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    for (bool letras : {false, true}) {
        const BytesDeListado r = CodigoAnsiAArchivo(ArchivoACodigoAnsi(todos, letras));
        EXPECT_EQ(r.bytes, todos);
        EXPECT_EQ(r.descartados, 0u);
    }
}

// The listing read as written: blank runs shortened first, then every
// position tried with the shared number and word tests.
std::string Referencia(std::string t) {
    while (t.find("  ") != std::string::npos) t.erase(t.find("  "), 1);
    std::string salida;
    // Positions are 1-based, as the shared tests expect, and run one past the end.
    for (int p = 1; p <= static_cast<int>(t.size()) + 1; ++p) {
        if (EsInicioDeNumero(p, t)) {
            const std::string n = NumeroEn(p, t);
            // The length check stands before std::stoi, which throws on a number too long for an
            // int.
            if (n.find(',') == std::string::npos && n.size() <= 3 && std::stoi(n) <= 255) {
                salida += static_cast<char>(std::stoi(n));
            } else if (n.find(',') == std::string::npos && n.find_first_not_of('0') == std::string::npos) {
                // Zeros of whatever length give byte 0. They need their own branch, since the next
                // one strips leading zeros and would have nothing left to convert.
                salida += '\0';
            } else if (n.find(',') == std::string::npos && n.find_first_not_of('0') != std::string::npos &&
                       n.size() - n.find_first_not_of('0') <= 3 &&
                       std::stoi(n.substr(n.find_first_not_of('0'))) <= 255) {
                salida += static_cast<char>(std::stoi(n.substr(n.find_first_not_of('0'))));
            }
        } else if (EsInicioDePalabra(p, t)) {
            salida += t[p - 1];
        }
    }
    return salida;
}

TEST(CodigoAnsiAArchivo, SameAsTheLiteralReading) {
    // A fixed seed makes a failing listing come back on the next run.
    std::mt19937 azar(11);
    const std::string alfabeto = "0123456789,, ,  \r\naZ\xE1\xC9\xF1\xC0;";
    for (int n = 0; n < 5000; ++n) {
        std::string t;
        const std::size_t largo = azar() % 40;
        for (std::size_t k = 0; k < largo; ++k) t += alfabeto[azar() % alfabeto.size()];
        SCOPED_TRACE(t);
        ASSERT_EQ(CodigoAnsiAArchivo(t).bytes, Referencia(t));
    }
}

}  // namespace
}  // namespace celdana
