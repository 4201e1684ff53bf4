// Clipboard, undo, find and replace, headings and the space filter.
#include "app/main_window.h"

namespace celdana {

void TForm1::EditUndo() { Memo1.Undo(); }
void TForm1::EditCopy() { Memo1.CopyToClipboard(); }
void TForm1::EditCut() { Memo1.CutToClipboard(); }
void TForm1::EditPaste() { Memo1.PasteFromClipboard(); }
void TForm1::EditSelectAll() { Memo1.SelectAll(); }
void TForm1::Find1Click() {}
void TForm1::FindNext1Click() {}
void TForm1::CabeceraAnteriorClick() {}
void TForm1::CabeceraSiguienteClick() {}
void TForm1::Replace1Click() {}
void TForm1::FiltroClick() {}

}  // namespace celdana
