// The moving-text window: the document as one line of large text that
// travels across the window word by word, its presentation commands, the
// braille line mode and the saved presentations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/ports/choice_dialog.h"
#include "app/ports/client_area.h"
#include "app/ports/clipboard.h"
#include "app/ports/font_list.h"
#include "app/ports/label.h"
#include "app/ports/menu.h"
#include "app/ports/moving_text_launcher.h"
#include "app/ports/prompts.h"
#include "app/ports/sound_player.h"
#include "app/ports/system.h"
#include "app/ports/text_area.h"
#include "app/ports/text_measure.h"
#include "app/ports/timer.h"
#include "app/ports/window.h"
#include "core/moving_text/moving_text.h"

namespace celdana {

// Everything the window acts through; the Windows layer passes the real
// ones, tests pass fakes.
struct MovingTextPorts {
    Window& window;
    ClientArea& client;
    Label& label1;
    TextArea& memo1;                 // zero-size, holds the focus and the keys
    TextArea& memoModoLineaBraille;  // the braille line
    TextArea& memo2;                 // the help
    Menu& menu;
    Timer& temporizadorMovimiento;
    Timer& temporizadorProgreso;
    SoundPlayer& sounds;
    Prompts& prompts;
    TextMeasure& measure;
    FontList& fontList;
    Clipboard& clipboard;
    ChoiceDialog& choiceDialog;
    FileSystem& files;
};

class TForm2 {
public:
    TForm2(const MovingTextPorts& ports, DatosDelEditor editor);

    // Creation, then the editor's font for the label with the title.
    void FormCreate();
    void DarFuenteDelEditor();

    // A menu command chosen by menu or shortcut: toggles a self-checking item,
    // then runs the item's handler; disabled items do nothing.
    void MenuCommand(int id);

    // Key events.
    void Memo1KeyDown(std::uint16_t& key, ShiftState shift);
    void MemoModoLineaBrailleKeyDown(std::uint16_t& key, ShiftState shift);
    void Memo2KeyDown(std::uint16_t& key, ShiftState shift);

    // Timer ticks.
    void Repetir1();
    void Repetir2();

    // Prepares the text and puts it at its starting position.
    void EnviarTextoAEtiqueta();
    void TextoParaModoLineaBraille1Click(const std::string& texto);
    TextExtent MedirTexto(const std::string& texto);

    // Menu handlers.
    void Pegar1Click();
    void AumentarFuente1Click();
    void DisminuirFuente1Click();
    void CambiarFuente1Click();
    void CambiarFuente2Click();
    void CambiarColorDeFondo1Click();
    void CambiarColorDeTexto1Click();
    void AumentarVelocidad1Click();
    void DisminuirVelocidad1Click();
    void ParrafoSiguiente1Click();
    void ParrafoAnterior1Click();
    void SubirTexto1Click();
    void BajarTexto1Click();
    void NegativoNormal1Click();
    void Pausa1Click();
    void Detener1Click();
    void ModoLineaBraille1Click();
    void CfgModoLineaBraille1Click();
    void GuardarConfiguracion1Click();
    void RecuperarConfiguracion1Click();
    void EliminarConfiguracion1Click();
    void AyudaClick();

    // State, read by tests and the Windows layer.
    const std::string& TextoCompleto() const { return TextoCompleto_; }
    const std::string& NombreTexto() const { return NombreTexto_; }
    const std::string& TextoParrafo() const { return TextoParrafo_; }
    int PalabrasRecorridas() const { return PalabrasRecorridas_; }
    const std::vector<int>& InicioParrafos() const { return InicioParrafos_; }
    int IndiceParrafo() const { return IndiceParrafo_; }
    int IndiceVelocidad() const { return IndiceVelocidad_; }
    int IndiceColorFondo() const { return IndiceColorFondo_; }
    int IndiceColorTexto() const { return IndiceColorTexto_; }
    int IndiceFuente() const { return IndiceFuente_; }
    bool EnNegativo() const { return EnNegativo_; }
    const std::vector<std::string>& LineasBraille() const { return LineasBraille_; }
    int CaracteresPorLinea() const { return CaracteresPorLinea_; }
    int MilisegundosPorPalabra() const { return MilisegundosPorPalabra_; }
    int IndiceLineaBraille() const { return IndiceLineaBraille_; }
    int IntervaloMovimiento() const { return IntervaloMovimiento_; }

private:
    bool ModoLineaBraille();
    void Sonar(const char* nombre);
    void EscribirTituloTF();
    void PasoDelTexto();
    void MostrarLineaBraille();
    void FinDelTexto();
    // Which of the label and the braille line is on screen, and the focus.
    void MostrarSegunModo();
    void Enfocar(TextArea& control);
    void CambiarVelocidad(int paso);
    void CambiarFuente(int paso);
    void CambiarParrafo(int paso);
    void AjustarAlturaYAnchura();
    void ArrancarMovimiento();
    void TeclaDeEscape();
    // The dialog's list answer as an index below `cuantos`, or -1.
    // Pixel sizes of the layout grow with the monitor's pixel density.
    std::int64_t Escalar(std::int64_t pixeles) const;
    static int IndiceElegido(const std::string& valor, std::size_t cuantos);

    MovingTextPorts p_;
    DatosDelEditor editor_;
    Label& Label1;

    std::string TextoCompleto_;
    std::string NombreTexto_;
    std::string TextoParrafo_;
    int PalabrasRecorridas_ = 0;
    std::vector<int> InicioParrafos_;
    int IndiceParrafo_ = 0;
    int IndiceVelocidad_ = 1;
    int IndiceColorFondo_ = kColorDeFondoInicial;
    int IndiceColorTexto_ = kColorDeTextoInicial;
    int IndiceFuente_ = 0;
    bool EnNegativo_ = false;
    std::vector<std::string> LineasBraille_;
    int CaracteresPorLinea_ = 20;
    int MilisegundosPorPalabra_ = 4000;
    int IndiceLineaBraille_ = 0;

    int IntervaloMovimiento_ = TablaVelocidades[0];
    std::vector<std::string> Fuentes_;
    // The position of the last word step, so that a step never walks the
    // whole text again.
    RecorridoDePalabras Recorrido_;
};

}  // namespace celdana
