// Opening a text file for a caller that reads or writes it through a stream.
// Kept apart from the pure text functions of the core: this one touches the
// disk.
#pragma once

#include <fstream>
#include <string>

namespace celdana {

// Opens the file named by `ruta` (Windows-1252) in binary mode; the caller
// handles line ends, reads or writes, and closes it.
//   Mode 2: creates or empties the file and opens it for writing.
//   Any other mode: when the file does not exist returns -1 and opens nothing;
//   otherwise opens it for reading.
// Returns 0 when the file was opened. A failure of the open itself (missing
// folder, locked file) throws std::system_error whose message names the file.
int EscribirTexto(std::fstream& archivo, const std::string& ruta, int modo);

}  // namespace celdana
