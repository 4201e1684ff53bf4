#include "core/documents/byte_listing.h"

#include <array>
#include <cstring>
#include <string>

#include "core/text/character_classes.h"

namespace celdana {
namespace {

using U = unsigned char;

bool EsLetraComun(U c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           EsVocalAcentuadaMinuscula(static_cast<char>(c)) || EsVocalAcentuadaMayuscula(static_cast<char>(c));
}

bool Digito(U c) { return c >= '0' && c <= '9'; }
bool Separador(U c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

std::string ArchivoACodigoAnsi(std::string_view bytes, bool letras) {
    // Each byte's item, with the blank that follows it, and its length.
    struct Elemento {
        char texto[4];
        unsigned char largo;
    };
    std::array<Elemento, 256> elementos{};
    for (int b = 0; b < 256; ++b) {
        Elemento& e = elementos[b];
        if (letras && EsLetraComun(static_cast<U>(b))) {
            e.texto[e.largo++] = static_cast<char>(b);
        } else {
            if (b >= 100) e.texto[e.largo++] = static_cast<char>('0' + b / 100);
            if (b >= 10) e.texto[e.largo++] = static_cast<char>('0' + b / 10 % 10);
            e.texto[e.largo++] = static_cast<char>('0' + b % 10);
        }
        e.texto[e.largo++] = ' ';
    }
    std::size_t total = 0;
    for (char c : bytes) total += elementos[static_cast<U>(c)].largo;
    std::string r(total + 3, ' ');  // room for the last item's four-byte copy
    char* p = r.data();
    for (char c : bytes) {
        const Elemento& e = elementos[static_cast<U>(c)];
        std::memcpy(p, e.texto, 4);  // the blank after the item, or part of the next item
        p += e.largo;
    }
    r.resize(total == 0 ? 0 : total - 1);  // no blank at the end
    return r;
}

// Runs of blanks do not change where numbers and words start, so they are
// read as they stand.
BytesDeListado CodigoAnsiAArchivo(std::string_view listado) {
    BytesDeListado r;
    r.bytes.reserve(listado.size() / 3 + 1);
    const std::size_t n = listado.size();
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
                ++r.descartados;
                enBasura = true;
            }
            ++k;
        }
    }
    return r;
}

}  // namespace celdana
