// The braille line mode of the moving-text window: the text in lines of 20,
// 40 or 80 characters shown one after the other.
#include <string>

#include "app/choice_dialog.h"
#include "app/moving_text/menu.h"
#include "app/moving_text/window.h"
#include "app/sounds/sound_names.h"
#include "core/text/cp1252_literal.h"

namespace celdana {

// MenuCommand toggles the self-checking item before it runs this handler, so modo is the mode just
// chosen. Only menu items change here; the label and the braille line are swapped by
// MostrarSegunModo or Pausa1Click.
void TForm2::ModoLineaBraille1Click() {
    const bool modo = ModoLineaBraille();
    p_.menu.Item(ParrafoAnterior1).SetEnabled(!modo);
    p_.menu.Item(ParrafoSiguiente1).SetEnabled(!modo);
    p_.menu.Item(CfgModoLineaBraille1).SetVisible(modo);
    p_.menu.Item(CfgModoLineaBraille1).SetEnabled(modo);
}

void TForm2::CfgModoLineaBraille1Click() {
    std::string valor =
        "[2 i 0 \"Muy baja 20|Baja 20|Normal 20|Alta 20|Muy alta 20|Muy baja 40|Baja 40|Normal 40|Alta 40|"
        "Muy alta 40|Muy baja 80|Baja 80|Normal 80|Alta 80|Muy alta 80\"]";
    if (DialogoDeSeleccion(p_.choiceDialog,
                           "Seleccione una configuración (velocidad y caracteres por línea):"_cp1252, "",
                           valor) != 1)
        return;
    // valor went in as the list and comes back as the answer. The 15 must match the entries above,
    // five speeds for each of three line lengths.
    const int indice = IndiceElegido(valor, 15);
    if (indice < 0) return;
    const ConfiguracionLineaBraille eleccion = ConfiguracionDeLineaBraille(indice);
    CaracteresPorLinea_ = eleccion.caracteresPorLinea;
    MilisegundosPorPalabra_ = eleccion.milisegundosPorPalabra;
    EnviarTextoAEtiqueta();
}

void TForm2::TextoParaModoLineaBraille1Click(const std::string& texto) {
    LineasBraille_ = ConstruirLineasBraille(texto, CaracteresPorLinea_);
    p_.memoModoLineaBraille.SetText("");
    p_.client.PlaceBrailleLine(1, Label1.Top(), p_.client.ClientWidth() - 1, static_cast<int>(Escalar(20)));
}

void TForm2::MostrarLineaBraille() {
    Sonar(sound::Afirmativo);
    if (LineasBraille_.empty()) return;
    // The index outlives a rebuild of the lines: at index 30 of 40 lines, a longer line length may
    // leave 20 lines, and 30 would lie past the end.
    if (IndiceLineaBraille_ >= static_cast<int>(LineasBraille_.size())) IndiceLineaBraille_ = 0;
    const std::string& linea = LineasBraille_[static_cast<std::size_t>(IndiceLineaBraille_)];
    p_.memoModoLineaBraille.SetText(linea);
    p_.temporizadorMovimiento.Stop();
    // The interval depends on the line, so the timer is restarted for each one: at 4000 ms per
    // word, a count of 3 words gives 12000 ms.
    IntervaloMovimiento_ = MilisegundosPorPalabra_ * PalabrasDeLinea(linea);
    ArrancarMovimiento();
    if (++IndiceLineaBraille_ >= static_cast<int>(LineasBraille_.size())) IndiceLineaBraille_ = 0;
}

void TForm2::MemoModoLineaBrailleKeyDown(std::uint16_t& key, ShiftState) {
    switch (key) {
        case vk::Up:
            if (IndiceLineaBraille_ > 0) --IndiceLineaBraille_;
            break;
        case vk::Down:
            // With no lines the signed size minus one is -1, so 0 < -1 fails and the index stays
            // at 0.
            if (IndiceLineaBraille_ < static_cast<int>(LineasBraille_.size()) - 1) ++IndiceLineaBraille_;
            break;
        case vk::Space: Pausa1Click(); break;
        case vk::Escape: TeclaDeEscape(); break;
        default: break;
    }
}

int TForm2::IndiceElegido(const std::string& valor, std::size_t cuantos) {
    // At most nine digits reach stoul, so it can neither throw nor overflow. With cuantos 15, "14"
    // gives 14, while "15" and "-1" give -1.
    if (valor.empty() || valor.size() > 9 || valor.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const std::size_t indice = std::stoul(valor);
    return indice < cuantos ? static_cast<int>(indice) : -1;
}

}  // namespace celdana
