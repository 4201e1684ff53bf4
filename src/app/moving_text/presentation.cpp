// The presentation commands of the moving-text window: size, face, colours,
// speed, position, negative view, paragraphs and paste.
#include <string>

#include "app/moving_text/menu.h"
#include "app/moving_text/window.h"
#include "app/sounds/sound_names.h"

namespace celdana {
namespace {

// The moving text's font size in points; past one end it starts at the other.
constexpr int kTamanoEtiquetaMinimo = 8;
constexpr int kTamanoEtiquetaMaximo = 100;

}  // namespace

// Steps by two points and wraps past the top end: 98 gives 100, and 100 gives 102, which becomes 8
// with a sound.
void TForm2::AumentarFuente1Click() {
    int tamano = Label1.FontSize() + 2;
    if (tamano > kTamanoEtiquetaMaximo) {
        tamano = kTamanoEtiquetaMinimo;
        Sonar(sound::Afirmativo);
    }
    Label1.SetFontSize(tamano);
    AjustarAlturaYAnchura();
    // Up until the label's bottom is above the client area's.
    const int alto = p_.client.ClientHeight();
    // With a client height of 400, a top of 360 and a label height of 60, the bottom would be at
    // 420, so the top moves to 339 and the bottom to 399.
    if (Label1.Top() + Label1.Height() >= alto) Label1.SetTop(alto - Label1.Height() - 1);
    EscribirTituloTF();
}

void TForm2::DisminuirFuente1Click() {
    int tamano = Label1.FontSize() - 2;
    if (tamano < kTamanoEtiquetaMinimo) {
        tamano = kTamanoEtiquetaMaximo;
        Sonar(sound::Afirmativo);
    }
    Label1.SetFontSize(tamano);
    AjustarAlturaYAnchura();
    EscribirTituloTF();
}

void TForm2::CambiarFuente(int paso) {
    if (Fuentes_.empty()) return;
    const int ultimo = static_cast<int>(Fuentes_.size()) - 1;
    // The size is read before the face changes and set again after it, so that the new face keeps
    // it.
    const int tamano = Label1.FontSize();
    IndiceFuente_ += paso;
    if (IndiceFuente_ > ultimo || IndiceFuente_ < 0) {
        IndiceFuente_ = IndiceFuente_ > ultimo ? 0 : ultimo;
        Sonar(sound::Afirmativo);
    }
    Label1.SetFontName(Fuentes_[static_cast<std::size_t>(IndiceFuente_)]);
    Label1.SetFontSize(tamano);
    Label1.FitToText();
}

void TForm2::CambiarFuente1Click() { CambiarFuente(1); }
void TForm2::CambiarFuente2Click() { CambiarFuente(-1); }

void TForm2::CambiarColorDeFondo1Click() {
    // The colour indices count from 1 to 16 and the table from 0, hence the minus one below; after
    // 16 comes 1.
    if (++IndiceColorFondo_ > 16) {
        IndiceColorFondo_ = 1;
        Sonar(sound::Afirmativo);
    }
    Label1.SetColor(TablaColores[static_cast<std::size_t>(IndiceColorFondo_ - 1)]);
}

void TForm2::CambiarColorDeTexto1Click() {
    if (++IndiceColorTexto_ > 16) {
        IndiceColorTexto_ = 1;
        Sonar(sound::Afirmativo);
    }
    Label1.SetFontColor(TablaColores[static_cast<std::size_t>(IndiceColorTexto_ - 1)]);
}

void TForm2::NegativoNormal1Click() {
    // Held first, because SetColor overwrites it. The caption set below names the view that the
    // next use of the command brings.
    const std::uint32_t fondo = Label1.Color();
    Label1.SetColor(Label1.FontColor());
    Label1.SetFontColor(fondo);
    EnNegativo_ = !EnNegativo_;
    p_.menu.Item(NegativoNormal1).SetCaption(EnNegativo_ ? "&Normal" : "&Negativo");
}

void TForm2::CambiarVelocidad(int paso) {
    IndiceVelocidad_ += paso;
    if (IndiceVelocidad_ > 10 || IndiceVelocidad_ < 1) {
        IndiceVelocidad_ = IndiceVelocidad_ > 10 ? 1 : 10;
        Sonar(sound::Afirmativo);
    }
    EscribirTituloTF();
    const bool enMarcha = p_.temporizadorMovimiento.Running();
    // The timer gets its interval when it starts, so a running one is stopped and started again to
    // take the new speed. A paused text stays paused, and Pausa1Click looks the speed up again.
    p_.temporizadorMovimiento.Stop();
    IntervaloMovimiento_ = TablaVelocidades[static_cast<std::size_t>(IndiceVelocidad_ - 1)];
    if (enMarcha) ArrancarMovimiento();
}

void TForm2::AumentarVelocidad1Click() { CambiarVelocidad(1); }
void TForm2::DisminuirVelocidad1Click() { CambiarVelocidad(-1); }

void TForm2::SubirTexto1Click() {
    const int paso = static_cast<int>(Escalar(10));
    if (Label1.Top() - paso >= 0) {
        Label1.SetTop(Label1.Top() - paso);
    } else {
        Sonar(sound::Afirmativo);
        // There is no room for a full step above, so the text goes to the bottom, its lower edge
        // one pixel above the client area's. BajarTexto1Click does the reverse.
        Label1.SetTop(p_.client.ClientHeight() - Label1.Height() - 1);
    }
}

void TForm2::BajarTexto1Click() {
    const int paso = static_cast<int>(Escalar(10));
    if (Label1.Top() + Label1.Height() + paso < p_.client.ClientHeight()) {
        Label1.SetTop(Label1.Top() + paso);
    } else {
        Sonar(sound::Afirmativo);
        Label1.SetTop(0);
    }
}

void TForm2::CambiarParrafo(int paso) {
    if (InicioParrafos_.empty()) return;
    const int ultimo = static_cast<int>(InicioParrafos_.size()) - 1;
    IndiceParrafo_ += paso;
    if (IndiceParrafo_ > ultimo || IndiceParrafo_ < 0) {
        IndiceParrafo_ = IndiceParrafo_ > ultimo ? 0 : ultimo;
        Sonar(sound::Afirmativo);
    }
    // From the start, or after the sentence end and its "|"; past the end of
    // the text (the final sentence end) nothing is left.
    const std::size_t p = static_cast<std::size_t>(InicioParrafos_[static_cast<std::size_t>(IndiceParrafo_)]);
    const std::size_t desde = p == 1 ? 0 : p + 1;
    // Holds everything from the chosen paragraph to the end, not that paragraph alone. A mark of
    // 40 starts at offset 41, while a mark of 1 starts at 0. An empty result makes
    // EnviarTextoAEtiqueta show the whole text.
    TextoParrafo_ = desde < TextoCompleto_.size() ? TextoCompleto_.substr(desde) : std::string();
    EnviarTextoAEtiqueta();
}

void TForm2::ParrafoSiguiente1Click() { CambiarParrafo(1); }
void TForm2::ParrafoAnterior1Click() { CambiarParrafo(-1); }

void TForm2::Pegar1Click() {
    std::string texto = p_.clipboard.Text();
    if (texto.empty()) return;
    // Stopping first clears TextoParrafo_, which would otherwise be shown in place of the pasted
    // text. The marks are emptied below because EnviarTextoAEtiqueta builds them only when there
    // are none.
    Detener1Click();
    NombreTexto_ = "(Portapapeles)";
    TextoCompleto_ = std::move(texto);
    InicioParrafos_.clear();
    IndiceParrafo_ = 0;
    EnviarTextoAEtiqueta();
}

}  // namespace celdana
