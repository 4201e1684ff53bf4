// The line under the caret as a command, and the reminder it can arm.
#include "app/app_error.h"
#include "app/main_window.h"
#include "app/sounds/sound_names.h"
#include "core/commands/calculator.h"
#include "core/commands/line_command.h"
#include "core/text/cp1252_literal.h"

namespace celdana {

void TForm1::Ejecutar1Click() {
    const LineaLeida linea = LineaDelCursor(Memo1.Text(), static_cast<std::size_t>(Memo1.SelStart()));
    const auto [comando, parametros] = DividirComando(LimpiarLinea(linea.texto));
    switch (TipoDe(comando, p_.clock.TimeSeparator(), p_.clock.DateSeparator())) {
        case TipoDeComando::Aviso: ArmarAviso(comando); break;
        case TipoDeComando::Fecha: DecirDiaDeLaSemana(comando); break;
        case TipoDeComando::Calculo: EscribirCalculo(linea, comando); break;
        case TipoDeComando::Programa:
            if (p_.shell.Open(comando, parametros)) {
                Sonar(sound::Afirmativo);
            } else {
                p_.prompts.ShowMessageBox("Error: no es posible ejecutar.", p_.window.Caption(), box::Error);
            }
            break;
    }
}

void TForm1::ArmarAviso(const std::string& comando) {
    if (comando.empty()) throw AppError("La línea actual está vacía."_cp1252);
    const auto hora = LeerHoraAviso(comando, p_.clock.TimeSeparator());
    if (!hora) throw AppError("'" + comando + "' no es una hora válida."_cp1252);
    const TimeOfDay ahora = p_.clock.Now();
    // Values no minute of the day can reach, and 0 (which means "none"),
    // are refused like a time already gone.
    if (!HoraAvisoPosible(*hora) || HoraComoNumero(ahora.hours, ahora.minutes) > *hora) {
        HoraAviso_ = 0;
        Informar("Hora no válida para el día de hoy."_cp1252);
        return;
    }
    HoraAviso_ = *hora;
    Informar("Aviso activado.");
}

void TForm1::DecirDiaDeLaSemana(const std::string& comando) {
    const auto fecha = LeerFecha(comando, p_.clock.DateSeparator(), p_.clock.ShortDateFormat());
    if (!fecha) throw AppError("'" + comando + "' no es una fecha válida."_cp1252);
    Informar(std::string(DiasDeLaSemana[static_cast<std::size_t>(DiaDeLaSemana(*fecha))]) + ", " + comando +
             ".");
}

// The result replaces the very line the command was read from.
void TForm1::EscribirCalculo(const LineaLeida& linea, const std::string& comando) {
    const std::string expresion = ResolverParentesis(comando);
    const std::string nueva = expresion + "=" + Calcular(expresion, 12);
    Memo1.SetSelStart(static_cast<int>(linea.inicio));
    Memo1.SetSelLength(static_cast<int>(linea.largo));
    Memo1.ReplaceSelection(nueva);
    Informar(nueva);
}

// Run by every timer tick: fires the reminder armed in HoraAviso. The
// reminder is cleared before the box is shown, so the ticks that keep coming
// while it is open find none.
void TForm1::RevisarAviso() {
    if (HoraAviso_ <= 0) return;
    const TimeOfDay ahora = p_.clock.Now();
    if (HoraComoNumero(ahora.hours, ahora.minutes) < HoraAviso_) return;
    HoraAviso_ = 0;
    Informar("Es la hora.");
}

void TForm1::Informar(const std::string& texto) {
    p_.prompts.ShowMessageBox(texto, "Celdana", box::Information);
}

}  // namespace celdana
