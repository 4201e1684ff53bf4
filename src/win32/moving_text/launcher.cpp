/*
 * Runs the moving-text window modally, returning once its message loop has ended.
 */
#include "win32/moving_text/form.h"

namespace celdana::win32 {

void MovingTextWindowLauncher::ShowMovingText(const DatosDelEditor& datos) {
    MovingTextForm form(instance_, owner_, sounds_, datos);
    form.Create();
    form.RunModal();
}

}  // namespace celdana::win32
