// Embossing the document on a Thiel Porta over a serial or parallel port.
#include "app/main_window.h"

namespace celdana {

void TForm1::PortaThielComClick() {}
void TForm1::PortaThielLPTClick() {}

}  // namespace celdana
