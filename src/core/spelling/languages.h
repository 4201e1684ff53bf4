// The dictionaries as the user sees them: a pair NAME.aff and NAME.dic in
// the folder "diccionarios" beside the program.
#pragma once
#include <string>
#include <vector>

namespace celdana::ortografia {

inline constexpr const char* kCarpetaDiccionarios = "diccionarios";
inline constexpr const char* kDiccionarioPorDefecto = "es_ES";

// The name a dictionary is shown by: "Español" and "English" for the two the
// program carries, the file name for any pair the user adds.
std::string NombreDeIdioma(const std::string& archivo);

// The dictionaries of a folder, from the names of its files (any case of
// ".aff"/".dic"): those with both files, by file name without the ending,
// the program's own two first, then the others in alphabetical order.
std::vector<std::string> DiccionariosDe(const std::vector<std::string>& archivos);

}  // namespace celdana::ortografia
