// Sending the document to the default e-mail program.
#include "app/main_window.h"

namespace celdana {

void TForm1::EnviarCorreoClick() {}

}  // namespace celdana
