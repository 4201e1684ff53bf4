// The braille font: installation on first start, switching and sizes.
#include "app/main_window.h"

namespace celdana {

// Leaves RutaFuente empty until the font asset is carried by the program.
void TForm1::InstalarFuenteBraille() { RutaFuente_.clear(); }

void TForm1::CambiarFuenteClick() {}
void TForm1::AumentarTamanoFuenteClick() {}
void TForm1::DisminuirTamanoFuenteClick() {}

}  // namespace celdana
