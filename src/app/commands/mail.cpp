// Sending the document to the default e-mail program.
#include "app/main_window.h"
#include "core/commands/mailto.h"
#include "core/text/lines.h"

namespace celdana {

void TForm1::EnviarCorreoClick() { EnviarPorCorreo(LineasDelTexto(Memo1.Text())); }

// Hands a new message to the e-mail program; a working copy of the lines is
// marked, the document never changes.
void TForm1::EnviarPorCorreo(std::vector<std::string> lineas) {
    if (!p_.shell.Open(DireccionDeCorreo(lineas), "")) {
        p_.prompts.ShowMessageBox("Error: el texto no puede ser enviado al correo predeterminado.",
                                  p_.window.Caption(), box::Error);
    }
}

}  // namespace celdana
