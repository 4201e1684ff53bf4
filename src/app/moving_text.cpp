// The moving-text window for low-vision reading.
#include "app/main_window.h"

namespace celdana {

void TForm1::TextoEnMovimientoClick() {}

}  // namespace celdana
