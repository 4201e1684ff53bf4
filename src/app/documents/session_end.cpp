// The end of the Windows session (log-off, shutdown, restart) with unsaved
// text: the recovery copy is brought up to date at once, and the next start
// offers it back.
#include "app/app_error.h"
#include "app/main_window.h"
#include "core/documents/recovery_record.h"

namespace celdana {

// The system waits only a few seconds and then ends the program whatever it
// answers, so nothing is asked here: the text goes to disk at once, on this
// thread. Only when it cannot be kept is the end held back, for the user to
// save by hand.
bool TForm1::FormQueryEndSession() {
    if (!Memo1.Modified() || Memo1.Text().empty()) return true;
    if (!RanuraDeCopia_ && !TomarRanura()) return false;
    const std::string datos = TextoDeRecuperacion(CopiaDelDocumento(Memo1.Text()));
    try {
        // A copy the worker is still writing must not land after this one.
        p_.recovery.Flush();
        p_.files.WriteFile(RutaDeRecuperacion(RanuraDeCopia_), datos);
    } catch (const AppError&) {
        return false;  // nowhere to keep the text: the end is held back
    }
    CopiaEscrita_ = true;
    PlanDeCopia_.Hecha();
    return true;
}

// When the end is called off, the copy stays as the running program's own,
// kept up to date as before and removed when the text is saved or closed.
void TForm1::FormEndSession(bool terminando) {
    if (!terminando) return;
    // Nobody could read a message now: a failure is only left unsaved.
    try {
        EscribirConfiguracion();
    } catch (const AppError&) {
    }
}

}  // namespace celdana
