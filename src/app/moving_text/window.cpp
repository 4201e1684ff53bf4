// The moving-text window: creation, preparation, stepping, progress, start,
// pause, stop, keys and help.
#include "app/moving_text/window.h"

#include <algorithm>

#include "app/moving_text/menu.h"
#include "app/sounds/sound_names.h"
#include "core/documents/paths.h"
#include "core/text/cp1252_literal.h"
#include "core/text/words_and_numbers.h"

namespace celdana {
namespace {

constexpr const char* kTitulo = " - Texto en movimiento";

// Case-insensitive order of the font list, as the system's list shows it.
bool AntesSinMayusculas(const std::string& a, const std::string& b) {
    // Only A to Z are lowered, by adding 32. Bytes are compared as unsigned because char may be
    // signed, which would sort accented letters before the plain ones.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto baja = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return static_cast<unsigned char>(baja(x)) < static_cast<unsigned char>(baja(y));
    });
}

}  // namespace

TForm2::TForm2(const MovingTextPorts& ports, DatosDelEditor editor)
    : p_(ports), editor_(std::move(editor)), Label1(ports.label1) {}

// The item's check mark is the only place where the form keeps the mode, so each caller sees a
// toggle at once.
bool TForm2::ModoLineaBraille() { return p_.menu.Item(ModoLineaBrailleActivo1).Checked(); }

void TForm2::Sonar(const char* nombre) { p_.sounds.Play(nombre, SoundMode::Async); }

void TForm2::Enfocar(TextArea& control) {
    // A tick while a dialog or message box of the window is open must not
    // take the keyboard away from it.
    if (p_.client.MayTakeFocus()) control.SetFocus();
}

// Resets the state before EnviarTextoAEtiqueta, which relies on empty marks and valid indices.
// DarFuenteDelEditor belongs after this, because the face and size set here would replace the
// editor's.
void TForm2::FormCreate() {
    LineasBraille_.clear();
    InicioParrafos_.clear();
    TextoParrafo_.clear();
    PalabrasRecorridas_ = IndiceParrafo_ = IndiceLineaBraille_ = 0;
    IndiceVelocidad_ = 1;
    EnNegativo_ = false;
    CaracteresPorLinea_ = 20;
    MilisegundosPorPalabra_ = 4000;

    IntervaloMovimiento_ = TablaVelocidades[0];
    p_.temporizadorMovimiento.Stop();
    // Runs from creation on, once a second; Repetir2 returns at once while the text is not moving.
    p_.temporizadorProgreso.Start(1000, [this] { Repetir2(); });

    p_.memo2.SetReadOnly(true);
    IndiceColorFondo_ = kColorDeFondoInicial;
    IndiceColorTexto_ = kColorDeTextoInicial;

    // Ten bytes or fewer count as no text and bring the demonstration; eleven are enough.
    if (editor_.texto.size() > 10) {
        NombreTexto_ = ExtractFileName(editor_.nombreArchivo);
        TextoCompleto_ = editor_.texto;
    } else {
        NombreTexto_ = "(Texto demostración)"_cp1252;
        TextoCompleto_ = TextoDemostracion;
    }
    editor_.texto.clear();  // a megabyte is not kept twice

    Fuentes_ = p_.fontList.Fonts();
    std::stable_sort(Fuentes_.begin(), Fuentes_.end(), AntesSinMayusculas);
    const auto verdana = std::find(Fuentes_.begin(), Fuentes_.end(), "Verdana");
    // Without Verdana the first face is taken; with an empty list the label's face is not set and
    // CambiarFuente does nothing.
    IndiceFuente_ = verdana == Fuentes_.end() ? 0 : static_cast<int>(verdana - Fuentes_.begin());
    if (!Fuentes_.empty()) Label1.SetFontName(Fuentes_[static_cast<std::size_t>(IndiceFuente_)]);
    Label1.SetFontSize(10);

    EnviarTextoAEtiqueta();
}

void TForm2::DarFuenteDelEditor() {
    Label1.SetFontName(editor_.fuente);
    Label1.SetFontSize(editor_.tamanoFuente);
    Label1.FitToText();
    EscribirTituloTF();
}

void TForm2::EscribirTituloTF() {
    p_.window.SetCaption("TF" + std::to_string(Label1.FontSize()) + " V" + std::to_string(IndiceVelocidad_) +
                         " " + NombreTexto_ + kTitulo);
}

void TForm2::EnviarTextoAEtiqueta() {
    // The marks are positions in the ordered text, so ordering comes first. They are kept when
    // present, so ordering an already ordered text must not change it.
    TextoCompleto_ = OrdenarTexto(TextoCompleto_);
    if (InicioParrafos_.empty()) InicioParrafos_ = MarcarParrafos(TextoCompleto_);

    Label1.SetText(TextoParrafo_.empty() ? TextoCompleto_ : TextoParrafo_);
    // The remembered position belongs to the previous text and must go before the next word step.
    Recorrido_.Olvidar();
    p_.memo1.SetText("");
    Label1.SetColor(TablaColores[static_cast<std::size_t>(IndiceColorFondo_ - 1)]);
    Label1.SetFontColor(TablaColores[static_cast<std::size_t>(IndiceColorTexto_ - 1)]);
    Label1.SetLeft(p_.client.ClientWidth());
    PalabrasRecorridas_ = 0;
    AjustarAlturaYAnchura();
    TextoParaModoLineaBraille1Click(Label1.Text());
    EscribirTituloTF();
    MostrarSegunModo();
}

// Multiplies before dividing: 10 pixels at 144 dpi give 15, and at 120 dpi 12, with the fraction
// dropped.
std::int64_t TForm2::Escalar(std::int64_t pixeles) const { return pixeles * p_.client.Dpi() / 96; }

void TForm2::AjustarAlturaYAnchura() {
    Label1.SetHeight(static_cast<int>(Escalar(2 * Label1.FontSize())));
    // An estimate of one font size per character, which PasoDelTexto uses to tell when the text
    // has left the window. It needs 64 bits: 1,000,000 characters at size 100 and 144 dpi reach
    // 14,400,000,000 before the division.
    Label1.SetWidth(Escalar(static_cast<std::int64_t>(Label1.Text().size()) * Label1.FontSize()));
}

void TForm2::MostrarSegunModo() {
    const bool modo = ModoLineaBraille();
    Label1.SetVisible(!modo);
    Label1.SetEnabled(!modo);
    p_.memo1.SetVisible(!modo);
    p_.memo1.SetEnabled(!modo);
    p_.menu.Item(ParrafoAnterior1).SetEnabled(!modo);
    p_.menu.Item(ParrafoSiguiente1).SetEnabled(!modo);
    p_.memoModoLineaBraille.SetVisible(modo);
    p_.memoModoLineaBraille.SetEnabled(modo);
    // Comes last, since a hidden or disabled control cannot take the focus.
    Enfocar(modo ? p_.memoModoLineaBraille : p_.memo1);
}

TextExtent TForm2::MedirTexto(const std::string& texto) {
    return p_.measure.Measure(Label1.FontName(), Label1.FontSize(), texto);
}

// One timer serves both modes and the mode is read at each tick, so a toggle works from the next
// tick without a restart.
void TForm2::Repetir1() {
    if (ModoLineaBraille())
        MostrarLineaBraille();
    else
        PasoDelTexto();
}

void TForm2::PasoDelTexto() {
    // There are two ends: the label has wholly passed the left edge, or no further step is left.
    // Otherwise the label moves left by the width of the step: from 300 with a width of 120 to
    // 180.
    if (Label1.Left() + Label1.Width() < 0) return FinDelTexto();
    const std::string& t = Label1.Text();
    const int p = Recorrido_.Posicion(PalabrasRecorridas_, t);
    const std::string avance = PasoDePalabra(PalabrasRecorridas_, p, t);
    if (avance.empty()) return FinDelTexto();
    Label1.SetLeft(Label1.Left() - MedirTexto(avance).width);
    ++PalabrasRecorridas_;
}

// The timer keeps running, so the text starts over by itself, and from the whole document even if
// a paragraph was chosen.
void TForm2::FinDelTexto() {
    Sonar(sound::Alto);
    TextoParrafo_.clear();
    IndiceParrafo_ = 0;
    PalabrasRecorridas_ = 0;
    EnviarTextoAEtiqueta();
}

void TForm2::Repetir2() {
    if (!p_.temporizadorMovimiento.Running() || TextoCompleto_.empty()) return;
    long long porcentaje = 0;
    if (ModoLineaBraille()) {
        if (LineasBraille_.empty()) return;
        // Index 5 of 20 lines gives 25. The 100LL makes the product 64-bit, and the empty check
        // above prevents a division by zero.
        porcentaje = IndiceLineaBraille_ * 100LL / static_cast<long long>(LineasBraille_.size());
    } else {
        const std::string& t = Label1.Text();
        if (t.empty()) return;
        porcentaje = Recorrido_.Posicion(PalabrasRecorridas_, t) * 100LL / static_cast<long long>(t.size());
    }
    p_.window.SetCaption(std::to_string(porcentaje) + "% " + NombreTexto_ + kTitulo);
}

void TForm2::ArrancarMovimiento() {
    // The callback keeps this, so the form must exist as long as the timer can tick.
    p_.temporizadorMovimiento.Start(IntervaloMovimiento_, [this] { Repetir1(); });
}

void TForm2::Pausa1Click() {
    if (p_.temporizadorMovimiento.Running()) {
        p_.temporizadorMovimiento.Stop();
        Sonar(sound::Bajo);
        return;
    }
    Sonar(sound::Alto);
    const bool modo = ModoLineaBraille();
    // In braille mode the first line comes after one second; MostrarLineaBraille then sets an
    // interval for each line. The position counters are untouched, so a paused text resumes in
    // place.
    IntervaloMovimiento_ = modo ? 1000 : TablaVelocidades[static_cast<std::size_t>(IndiceVelocidad_ - 1)];
    Label1.SetVisible(!modo);
    Label1.SetEnabled(!modo);
    p_.memoModoLineaBraille.SetVisible(modo);
    p_.memoModoLineaBraille.SetEnabled(modo);
    Enfocar(modo ? p_.memoModoLineaBraille : p_.memo1);
    ArrancarMovimiento();
}

void TForm2::Detener1Click() {
    if (p_.memo2.Visible()) {
        p_.prompts.Beep(beep::Notice);
        p_.memo2.SetVisible(false);
        p_.memo2.SetEnabled(false);
        p_.memo1.SetVisible(true);
        p_.memo1.SetEnabled(true);
        Enfocar(p_.memo1);
    }
    p_.temporizadorMovimiento.Stop();
    Label1.SetVisible(false);
    Label1.SetLeft(p_.client.ClientWidth());
    TextoParrafo_.clear();
    IndiceParrafo_ = IndiceLineaBraille_ = PalabrasRecorridas_ = 0;
    if (ModoLineaBraille())
        p_.window.SetCaption(NombreTexto_ + kTitulo);
    else
        EscribirTituloTF();
}

void TForm2::AyudaClick() {
    if (p_.memo2.Visible()) {
        Sonar(sound::Negativo);
        return;
    }
    // Comes before the help is shown, because stopping hides a visible memo2 and rewrites the
    // title.
    Detener1Click();
    p_.memo2.SetText(
        "  El menú de la ventana contiene opciones para controlar la velocidad de desplazamiento del texto en pantalla, color de fondo y del texto, tamaño de fuente, etc.\r\n  Puede cambiar la velocidad con flecha izquierda/derecha y el tamaño de fuente con flecha arriba/abajo.\r\nPara salir de esta ayuda, pulse Escape.\r\n"_cp1252);
    p_.memo1.SetVisible(false);
    p_.memo1.SetEnabled(false);
    p_.memo2.SetVisible(true);
    p_.memo2.SetEnabled(true);
    Enfocar(p_.memo2);
    p_.memo2.SetSelStart(0);
    p_.window.SetCaption("Ayuda - Texto en movimiento");
    p_.prompts.Beep(beep::Notice);
}

void TForm2::Memo2KeyDown(std::uint16_t& key, ShiftState) {
    if (key != vk::Escape) return;
    p_.memo2.SetVisible(false);
    p_.memo2.SetEnabled(false);
    MostrarSegunModo();
    p_.window.SetCaption("Texto en movimiento");
    p_.prompts.Beep(beep::Information);
}

// Escape on a paused or stopped text changes nothing and plays the negative sound.
void TForm2::TeclaDeEscape() {
    if (p_.temporizadorMovimiento.Running()) {
        Detener1Click();
        Sonar(sound::Afirmativo);
    } else {
        Sonar(sound::Negativo);
    }
}

void TForm2::Memo1KeyDown(std::uint16_t& key, ShiftState shift) {
    const bool sinModificadores = shift == shift::None;
    const bool soloCtrl = shift == shift::Ctrl;
    switch (key) {
        case vk::Down:
            // Without modifiers the arrow changes the size, with Ctrl alone the position, and with
            // anything else, such as Shift, the face. Right and Left treat everything but Ctrl
            // alone as a speed change.
            sinModificadores ? AumentarFuente1Click() : soloCtrl ? BajarTexto1Click() : CambiarFuente1Click();
            break;
        case vk::Up:
            sinModificadores ? DisminuirFuente1Click()
            : soloCtrl       ? SubirTexto1Click()
                             : CambiarFuente2Click();
            break;
        case vk::Right: soloCtrl ? ParrafoSiguiente1Click() : AumentarVelocidad1Click(); break;
        case vk::Left: soloCtrl ? ParrafoAnterior1Click() : DisminuirVelocidad1Click(); break;
        case vk::Space: Pausa1Click(); break;
        case vk::Escape: TeclaDeEscape(); break;
        default: break;
    }
}

void TForm2::MenuCommand(int id) { RunMenuCommand(MenuMovimientoTable(), p_.menu, *this, id); }

}  // namespace celdana
