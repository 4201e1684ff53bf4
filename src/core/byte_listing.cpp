/*
 * Converts bytes to a listing of decimal codes, optionally with letters left as themselves, and
 * reads such a listing back. Writing puts one blank between items. Reading walks the text once,
 * deciding at each position from the current and previous characters whether a number, a word or
 * unusable text starts there, and counts what yields no byte.
 */
#include "core/byte_listing.h"

#include <string>

#include "core/text_helpers.h"

namespace celdana {
namespace {

using U = unsigned char;

bool EsLetraComun(U c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || EsVocalAcentuadaMinuscula(static_cast<char>(c)) ||
           EsVocalAcentuadaMayuscula(static_cast<char>(c));
}

bool Digito(U c) { return c >= '0' && c <= '9'; }
bool Separador(U c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

std::string ArchivoACodigoAnsi(std::string_view bytes, bool letras) {
    std::string r;
    r.reserve(bytes.size() * 4);
    for (char c : bytes) {
        const U b = static_cast<U>(c);
        if (!r.empty()) r += ' ';
        if (letras && EsLetraComun(b)) {
            r += c;
        } else {
            // Leading zeros are left out but inner ones stay: 7 gives "7", 105 gives "105".
            if (b >= 100) r += static_cast<char>('0' + b / 100);
            if (b >= 10) r += static_cast<char>('0' + b / 10 % 10);
            r += static_cast<char>('0' + b % 10);
        }
    }
    return r;
}

// Runs of blanks do not change where numbers and words start, so they are
// read as they stand.
BytesDeListado CodigoAnsiAArchivo(std::string_view listado) {
    BytesDeListado r;
    r.bytes.reserve(listado.size() / 3 + 1);
    const std::size_t n = listado.size();
    // Past the end this reads as 0, which is no digit, so the look-ahead below needs no bounds
    // test.
    auto en = [&](std::size_t k) -> U { return k < n ? static_cast<U>(listado[k]) : 0; };
    bool enBasura = false;  // inside a run of characters that give nothing
    std::size_t k = 0;
    while (k < n) {
        const U c = en(k);
        const U antes = k > 0 ? en(k - 1) : 0;
        if (Digito(c) && !Digito(antes) && antes != ',') {
            // A number: digits, a comma followed by a digit continuing it.
            std::size_t fin = k;
            unsigned valor = 0;
            bool entero = true;
            while (true) {
                if (Digito(en(fin))) {
                    // Growth stops once the value passes 255, so a long run of digits cannot
                    // overflow.
                    if (valor <= 255) valor = valor * 10 + (en(fin) - '0');
                    ++fin;
                } else if (en(fin) == ',' && Digito(en(fin + 1))) {
                    entero = false;
                    ++fin;
                } else {
                    break;
                }
            }
            if (entero && valor <= 255) {
                r.bytes += static_cast<char>(valor);
            } else {
                ++r.descartados;
            }
            enBasura = false;
            k = fin;
        } else if (EsLetraDePalabra(static_cast<char>(c)) && !EsLetraDePalabra(static_cast<char>(antes))) {
            r.bytes += static_cast<char>(c);  // a word gives its first letter
            enBasura = false;
            ++k;
        } else {
            if (Separador(c)) {
                enBasura = false;
            } else if (!enBasura) {
                // A run counts once, however long; the tail of a word falls here too, so "hola"
                // gives h and one discard.
                ++r.descartados;
                enBasura = true;
            }
            ++k;
        }
    }
    return r;
}

}  // namespace celdana
