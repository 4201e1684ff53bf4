// The user's own words: a UTF-8 file beside the settings, one word a line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace celdana::ortografia {

// The file name of the list, in the settings' folder.
inline constexpr const char* kArchivoListaPersonal = "Celdana-diccionario.txt";

// The words of the file, Windows-1252, in file order, each once. Lines end
// in LF or CR LF; a leading mark, blanks around a word and empty lines are
// dropped. A damaged file loses only the lines that cannot be read as a
// word: a line that is not UTF-8 is read as Windows-1252 (a list saved by
// an older editor), a line with a NUL byte, a character Windows-1252 cannot
// hold or a blank inside is left out.
std::vector<std::string> LeerListaPersonal(std::string_view bytes);

// The file's bytes for these words: UTF-8 without a mark, one word a line,
// CR LF after each.
std::string EscribirListaPersonal(const std::vector<std::string>& palabras);

// Adds a word not in the list yet; false when it was there already.
bool AnadirALista(std::vector<std::string>& palabras, std::string_view palabra);

}  // namespace celdana::ortografia
