/*
 * Reads and writes the personal word list as bytes. Reading splits at LF, cleans and converts each
 * line on its own, and adds the result through AnadirALista, so a bad line costs only itself and
 * repeats vanish. Writing turns the words back into UTF-8.
 */
#include "core/spelling/personal_list.h"

#include <algorithm>

#include "core/text/cp1252.h"
#include "core/text/unicode_text.h"

namespace celdana::ortografia {
namespace {

bool EsBlancoAscii(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool EsBlanco(char c) { return EsBlancoAscii(c) || c == '\xA0'; }

std::string_view SinBlancos(std::string_view linea, bool (*blanco)(char)) {
    while (!linea.empty() && blanco(linea.front())) linea.remove_prefix(1);
    while (!linea.empty() && blanco(linea.back())) linea.remove_suffix(1);
    return linea;
}

// The word of one line, or empty when the line holds none that can be read.
// Blanks go first as bytes (so that a UTF-8 sequence stays whole), then as
// characters (the no-break space).
std::string PalabraDeLinea(std::string_view linea) {
    // Byte A0 must stay for now: in UTF-8 it can be the last byte of a letter, as in à (C3 A0).
    linea = SinBlancos(linea, EsBlancoAscii);
    if (linea.empty() || linea.find('\0') != std::string_view::npos) return {};
    std::string palabra;
    if (ComprobarUtf8(linea, false).valido) {
        const TextoUnicode leido = Utf8AWindows(linea);
        if (leido.sinForma > 0) return {};
        palabra = leido.texto;
    } else {
        palabra = std::string(linea);
    }
    // By now one byte is one character, so A0 can only be the no-break space.
    palabra = std::string(SinBlancos(palabra, EsBlanco));
    if (std::any_of(palabra.begin(), palabra.end(), EsBlanco)) return {};
    return palabra;
}

}  // namespace

std::vector<std::string> LeerListaPersonal(std::string_view bytes) {
    if (TieneMarcaUtf8(bytes)) bytes.remove_prefix(3);
    std::vector<std::string> palabras;
    while (!bytes.empty()) {
        const std::size_t fin = bytes.find('\n');
        const std::string_view linea = bytes.substr(0, fin);
        // Without a final LF the rest of the bytes is the last line, and removing all of it ends
        // the loop.
        bytes.remove_prefix(fin == std::string_view::npos ? bytes.size() : fin + 1);
        const std::string palabra = PalabraDeLinea(linea);
        if (!palabra.empty()) AnadirALista(palabras, palabra);
    }
    return palabras;
}

std::string EscribirListaPersonal(const std::vector<std::string>& palabras) {
    std::string bytes;
    for (const std::string& palabra : palabras) {
        bytes += WindowsAUtf8(palabra, false);
        bytes += "\r\n";
    }
    return bytes;
}

bool AnadirALista(std::vector<std::string>& palabras, std::string_view palabra) {
    // Compared byte by byte, so "Casa" and "casa" are two entries; an empty word also gives false.
    if (palabra.empty() || std::find(palabras.begin(), palabras.end(), palabra) != palabras.end())
        return false;
    palabras.emplace_back(palabra);
    return true;
}

}  // namespace celdana::ortografia
