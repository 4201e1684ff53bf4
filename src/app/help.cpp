// The help text shown in place of the document, and the about box.
#include "app/main_window.h"

namespace celdana {

void TForm1::AyudaClick() {}
void TForm1::AcercaDeClick() {}

}  // namespace celdana
