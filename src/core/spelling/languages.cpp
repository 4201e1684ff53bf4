/*
 * Pairs the .aff and .dic files of a folder listing and gives a dictionary the name shown to the
 * user. One table, kIdiomasPropios, serves both jobs: it holds the display names, and its order
 * decides which dictionaries lead the list.
 */
#include "core/spelling/languages.h"

#include <algorithm>
#include <set>

#include "core/text/ansi_case.h"
#include "core/text/cp1252_literal.h"

namespace celdana::ortografia {
namespace {

struct IdiomaPropio {
    const char* archivo;
    const char* nombre;
};
const IdiomaPropio kIdiomasPropios[] = {
    {"es_ES", "Español"_cp1252},
    {"en_US", "English"},
};

// The name without an ending of that kind (".aff" or ".dic", any case), or
// empty for another file.
std::string SinTerminacion(const std::string& archivo, std::string_view terminacion) {
    // A file named just ".aff" has no base name and counts as another file; shorter names must
    // stop here too, or the subtraction below would wrap.
    if (archivo.size() <= terminacion.size()) return {};
    const std::string_view final = std::string_view(archivo).substr(archivo.size() - terminacion.size());
    return IgualesSinMayusculas(final, terminacion) ? archivo.substr(0, archivo.size() - terminacion.size())
                                                    : std::string{};
}

// Position in the table, or its size for the others, which so tie behind the program's own: es_ES
// 0, en_US 1, fr_FR 2.
int Orden(const std::string& archivo) {
    for (std::size_t i = 0; i < std::size(kIdiomasPropios); ++i)
        if (archivo == kIdiomasPropios[i].archivo) return static_cast<int>(i);
    return static_cast<int>(std::size(kIdiomasPropios));
}

}  // namespace

std::string NombreDeIdioma(const std::string& archivo) {
    for (const IdiomaPropio& idioma : kIdiomasPropios)
        if (archivo == idioma.archivo) return idioma.nombre;
    return archivo;
}

std::vector<std::string> DiccionariosDe(const std::vector<std::string>& archivos) {
    std::set<std::string> afijos, diccionarios;
    for (const std::string& archivo : archivos) {
        if (std::string base = SinTerminacion(archivo, ".aff"); !base.empty()) afijos.insert(base);
        if (std::string base = SinTerminacion(archivo, ".dic"); !base.empty()) diccionarios.insert(base);
    }
    std::vector<std::string> pares;
    // Needs both ranges sorted, which the sets give. Base names compare with case: es_ES.AFF pairs
    // with es_ES.dic but not with ES_es.dic.
    std::set_intersection(afijos.begin(), afijos.end(), diccionarios.begin(), diccionarios.end(),
                          std::back_inserter(pares));
    // Stable, so names of equal rank keep the alphabetical order of the sets.
    std::stable_sort(pares.begin(), pares.end(),
                     [](const std::string& a, const std::string& b) { return Orden(a) < Orden(b); });
    return pares;
}

}  // namespace celdana::ortografia
