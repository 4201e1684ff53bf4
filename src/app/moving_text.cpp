// The moving-text window for low-vision reading, opened from the main window.
#include "app/main_window.h"

namespace celdana {

void TForm1::TextoEnMovimientoClick() {
    p_.movingText.ShowMovingText(DatosDelEditor{Memo1.Text(), OpenDialogFileName_, Memo1.FontName(),
                                                Memo1.FontSize(), RutaConfiguracion()});
}

}  // namespace celdana
