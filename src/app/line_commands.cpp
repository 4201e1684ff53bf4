// The line under the caret as a command, and the reminder it can arm.
#include "app/main_window.h"

namespace celdana {

void TForm1::Ejecutar1Click() {}

// Run by every timer tick: fires the reminder armed in HoraAviso.
void TForm1::RevisarAviso() {}

}  // namespace celdana
