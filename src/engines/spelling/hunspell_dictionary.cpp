/*
 * Checks the two dictionary files before handing them to Hunspell, then answers spelling questions
 * through it. The constructor settles the encoding once, and both Check and Suggest depend on that
 * choice for the form in which words reach the library. Verdicts are kept for the life of the
 * object in a map without a lock, so calls must not overlap.
 */
#include "engines/spelling/hunspell_dictionary.h"

#include <hunspell.hxx>

#include <cstdio>
#include <cstring>
#include <optional>

#include "core/text/cp1252.h"
#include "core/text/cp1252_literal.h"
#include "core/text/unicode_text.h"

namespace celdana {
namespace {

// The first line of a file, as the C library reads it (so that the same
// path works on both systems); nullopt when it cannot be opened.
std::optional<std::string> PrimeraLinea(const std::string& ruta) {
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f) return std::nullopt;
    char linea[256] = {};
    const bool leida = std::fgets(linea, sizeof linea, f) != nullptr;
    std::fclose(f);
    // An empty file gives "" and not nullopt, so the constructor reports it as damaged, not as
    // missing.
    return leida ? std::string(linea) : std::string();
}

}  // namespace

HunspellDictionary::HunspellDictionary(const std::string& aff, const std::string& dic,
                                       const std::string& nombre) {
    const auto afijos = PrimeraLinea(aff);
    const auto palabras = PrimeraLinea(dic);
    if (!afijos || !palabras)
        throw DiccionarioNoValido("No se encuentran los archivos del diccionario \"" + nombre + "\".");
    // A dictionary's word list starts with the number of its words.
    std::string_view cuenta = *palabras;
    // The UTF-8 mark takes three bytes, which would otherwise hide the first digit of the count.
    if (TieneMarcaUtf8(cuenta)) cuenta.remove_prefix(3);
    // Only the first byte is tested: "57000" passes, while "SET" or an empty line is refused.
    if (cuenta.empty() || cuenta[0] < '0' || cuenta[0] > '9')
        throw DiccionarioNoValido("Los archivos del diccionario \"" + nombre + "\" están dañados."_cp1252);
    hunspell_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    const std::string codificacion = hunspell_->get_dict_encoding();
    // Any other encoding name makes words pass to and from Hunspell byte for byte.
    utf8_ = codificacion == "UTF-8" || codificacion == "utf-8";
}

// Defined here because the header only declares Hunspell, and unique_ptr needs the complete type
// to delete it.
HunspellDictionary::~HunspellDictionary() = default;

std::string HunspellDictionary::ALaBiblioteca(std::string_view palabra) const {
    // Windows-1252 and ISO 8859-1 share every letter the program types.
    return utf8_ ? WindowsAUtf8(palabra, false) : std::string(palabra);
}

std::string HunspellDictionary::DeLaBiblioteca(const std::string& palabra, bool& representable) const {
    if (!utf8_) {
        representable = true;
        return palabra;
    }
    const TextoUnicode texto = Utf8AWindows(palabra);
    representable = texto.sinForma == 0;
    return texto.texto;
}

bool HunspellDictionary::Check(std::string_view palabra) {
    // The key is the word as the caller gave it, so a repeated word skips both the conversion and
    // Hunspell.
    const std::string clave(palabra);
    if (const auto hallado = veredictos_.find(clave); hallado != veredictos_.end()) return hallado->second;
    const bool correcta = hunspell_->spell(ALaBiblioteca(palabra));
    veredictos_.emplace(clave, correcta);
    return correcta;
}

std::vector<std::string> HunspellDictionary::Suggest(std::string_view palabra) {
    std::vector<std::string> sugerencias;
    for (const std::string& s : hunspell_->suggest(ALaBiblioteca(palabra))) {
        bool representable = false;
        std::string texto = DeLaBiblioteca(s, representable);
        // A suggestion reported as not representable is left out, so the list can be shorter than
        // Hunspell's.
        if (representable) sugerencias.push_back(std::move(texto));
    }
    return sugerencias;
}

}  // namespace celdana
