// The document's life: new, open, save and the save-changes question.
#include "app/main_window.h"
#include "core/paths.h"

namespace celdana {

void TForm1::NewClick() {}

// Opens the pending document (NombreArchivo) as Windows text. The open
// dialog, file kinds and conversions come with the document commands.
void TForm1::FileOpenClick() {
    if (NombreArchivo_.empty()) return;
    auto contenido = p_.files.ReadFile(NombreArchivo_);
    if (!contenido) return;
    Memo1.SetText(*contenido);
    Memo1.SetModified(false);
    OpenDialogFileName_ = NombreArchivo_;
    TipoArchivo_.clear();
    NombreArchivo_.clear();
    ActualizarTitulo();
}

void TForm1::Save1Click() {}
void TForm1::SaveAs1Click() {}

// The save-changes question; until documents can be saved it has nothing to ask.
void TForm1::Exit1Click() { RespuestaGuardar_ = Answer::None; }

}  // namespace celdana
