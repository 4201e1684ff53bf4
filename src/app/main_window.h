#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/keys.h"
#include "app/ports/announcer.h"
#include "app/ports/choice_dialog.h"
#include "app/ports/clock.h"
#include "app/ports/device_ports.h"
#include "app/ports/file_dialogs.h"
#include "app/ports/find_dialogs.h"
#include "app/ports/key_prompt.h"
#include "app/ports/menu.h"
#include "app/ports/moving_text_launcher.h"
#include "app/ports/pdf_reader.h"
#include "app/ports/printers.h"
#include "app/ports/prompts.h"
#include "app/ports/recovery_store.h"
#include "app/ports/rich_text.h"
#include "app/ports/shell.h"
#include "app/ports/sound_player.h"
#include "app/ports/spell_checker.h"
#include "app/ports/system.h"
#include "app/ports/system_fonts.h"
#include "app/ports/text_area.h"
#include "app/ports/timer.h"
#include "app/ports/window.h"
#include "app/ports/xml_reader.h"
#include "core/braille/brf.h"
#include "core/braille/cell_rules.h"
#include "core/braille/dot_keys.h"
#include "core/braille/keyboard_cells.h"
#include "core/braille/one_hand.h"
#include "core/documents/file_kind.h"
#include "core/documents/recovery_schedule.h"
#include "core/editing/search.h"

namespace celdana {

struct LineaLeida;
struct DocumentoRecuperado;
class IniDocument;

// How Save turns the document's text back into its file (TipoArchivo): set
// by Open from the file's kind, and by Save As from the format chosen.
enum class TipoDocumento {
    Texto,    // Windows text, as it is
    Dos,      // MS-DOS text, code page 850
    Listado,  // the bytes rebuilt from a code listing
    Utf8,     // UTF-8 (with its mark when the file had one)
    Utf16,    // UTF-16 little-endian with its mark
    Utf16Be,  // UTF-16 big-endian with its mark
    Brf,      // braille pages in North American Braille ASCII
    Word,     // a Word document (.docx), one paragraph a line
};

// The document's font size in points: the settings and the size commands
// keep it in this range.
inline constexpr int kTamanoFuenteMinimo = 8;
inline constexpr int kTamanoFuenteMaximo = 22;

// Everything the main window acts through; the Windows layer passes the real
// ones, tests pass fakes.
struct MainWindowPorts {
    Window& window;
    TextArea& memo1;  // the document
    TextArea& memo2;  // the help text
    Menu& menu;
    Timer& temporizador;
    SoundPlayer& sounds;
    Prompts& prompts;
    SystemInfo& system;
    FileSystem& files;
    FileDialogs& dialogs;
    RichTextReader& richText;  // EditorRTF
    XmlReader& xml;            // the parts of Word, OpenDocument and EPUB files
    MovingTextLauncher& movingText;
    FindDialogs& findDialogs;
    SystemFonts& fonts;
    Clock& clock;
    Shell& shell;
    DevicePorts& devices;
    KeyPrompt& keyPrompt;            // the set-up of the dot keys
    Announcer& announcer;            // the character a chord typed, for screen readers
    RecoveryStore& recovery;         // the recovery copy of unsaved text
    ChoiceDialog& choiceDialog;      // DialogoDeSeleccion
    Printers& printers;              // the system's printers, for braille jobs
    SpellChecker& spelling;          // the dictionary of the chosen language
    SpellingDialog& spellingDialog;  // "Ortografía", one misspelt word at a time
    PdfReader& pdf;                  // the PDF engine: the words of a PDF's pages
};

// The main window: the document, the braille keyboard and every menu command.
class TForm1 {
public:
    explicit TForm1(const MainWindowPorts& ports);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Window events.
    void FormCreate();
    bool FormCloseQuery();  // true when the window may close
    void Repetir1();        // tick of Temporizador, every 50 ms
    // The Windows session is about to end (log-off, shutdown, restart): the
    // recovery copy of unsaved text is brought up to date at once. True when
    // the session may end; false only when the text could not be kept.
    bool FormQueryEndSession();
    // The session ends now (`terminando`), or its end was called off.
    void FormEndSession(bool terminando);

    // Key events of Memo1 (and Memo1KeyPress of Memo2). A handler may set the
    // key to 0 to keep the text area from acting on it.
    void Memo1KeyDown(std::uint16_t& key, ShiftState shift);
    void Memo1KeyPress(char& key);
    void Memo1KeyUp(std::uint16_t& key, ShiftState shift);
    // A cell from a braille display (a Unicode braille character the screen
    // reader typed): dots 1 to 6 as bits 0 to 5. It is written as the braille
    // keyboard writes the chord of that cell, in either mode.
    void Memo1Celda(unsigned char puntos);
    // Any other character a program sent with no key behind it: typed in
    // typewriter mode; in braille mode it never joins a chord.
    void Memo1CaracterEnviado(char& key);

    // A menu command chosen by menu or shortcut: toggles a self-checking item,
    // then runs the item's handler.
    void MenuCommand(int id);

    // Menu handlers.
    void NewClick();
    void FileOpenClick();
    void Save1Click();
    void SaveAs1Click();
    void EnviarCorreoClick();
    void Ejecutar1Click();
    void TextoEnMovimientoClick();
    void PortaThielComClick();
    void PortaThielLPTClick();
    // Embossing on a braille printer of the system (system_printer.cpp).
    void ImpresoraBrailleClick();
    void ElegirImpresoraBrailleClick();
    void ConfigurarPaginaBrailleClick();
    void EditUndo();
    void EditCopy();
    void EditCut();
    void EditPaste();
    void EditSelectAll();
    void Find1Click();
    void FindNext1Click();
    void CabeceraAnteriorClick();
    void CabeceraSiguienteClick();
    void Replace1Click();
    // The find event of either dialog, and the replace dialog's replace
    // event (one replacement, or all of them).
    void Find(FindDialogKind dialogo);
    void Replace(bool todo);
    void FiltroClick();
    void Celdana1Click();
    // The braille keyboard's own keys and ways (dot_keys.cpp, one_hand.cpp,
    // keyboard_check.cpp).
    void ConfigurarTecladoClick();
    void TecladoPorDefectoClick();
    void ProbarTecladoClick();
    void UnaManoNoClick();
    void UnaManoIzquierdaClick();
    void UnaManoDerechaClick();
    void CambiarFuenteClick();
    void AumentarTamanoFuenteClick();
    void DisminuirTamanoFuenteClick();
    void AyudaClick();
    void AcercaDeClick();
    // Spelling (spelling/spelling.cpp).
    void RevisarOrtografiaClick();
    void SiguienteErrorOrtograficoClick();
    void DiccionarioPersonalClick();
    void IdiomaOrtografiaClick();

    // The save-changes step of New, Open and closing; sets RespuestaGuardar.
    void Exit1Click();
    // The open dialog's selection moved: tells by a sound whether the file
    // will open as text. Never throws.
    void OpenDialog1SelChange(const std::string& path) noexcept;

    // Read by the Windows layer and tests.
    const std::string& CarpetaDeTrabajo() const { return CarpetaDeTrabajo_; }
    const std::string& NombreArchivo() const { return NombreArchivo_; }
    // The settings file: beside the executable in portable use, otherwise in
    // the user's application-data folder. Chosen by FormCreate.
    const std::string& RutaConfiguracion() const { return RutaConfiguracion_; }
    int Pulsos() const { return Pulsos_; }
    // The caret's line as seen at the last braille-mode key-down (or as the
    // heading commands set it), counted when first read. A caret at the
    // very start of line k (from 0) gives k, anywhere else in it k + 1.
    int LineaActual() const;
    int HoraAviso() const { return HoraAviso_; }
    bool ImpresoraConfigurada() const { return ImpresoraConfigurada_; }
    int ColumnaActual() const { return ColumnaActual_; }
    Signo SignoPendiente() const { return SignoPendiente_; }
    int CuentaMayusculas() const { return CuentaMayusculas_; }
    const std::string& Acorde() const { return Acorde_; }
    const std::string& TeclasPulsadas() const { return TeclasPulsadas_; }
    const braille::TeclasDePuntos& TeclasDePuntos() const { return TeclasDePuntos_; }
    braille::Mano UnaMano() const { return UnaMano_; }
    bool MediaCeldaPendiente() const { return PrimeraMitad_.has_value(); }

    // The document's path (the open dialog's file name) and the name Save As
    // proposes (the save dialog's), UTF-8.
    const std::string& OpenDialogFileName() const { return OpenDialogFileName_; }
    const std::string& SaveDialogFileName() const { return SaveDialogFileName_; }
    int SaveDialogFilterIndex() const { return SaveDialogFilterIndex_; }
    TipoDocumento TipoArchivo() const { return TipoArchivo_; }
    // The braille page of BRF saves (section "Pagina braille").
    const braille::PaginaBraille& FormatoBraille() const { return FormatoBraille_; }
    Answer RespuestaGuardar() const { return RespuestaGuardar_; }

private:
    // Start-up and closing.
    void InstalarFuenteBraille();     // installs the braille font if missing; sets RutaFuente
    void RevisarAviso();              // the reminder check run by every tick
    bool InstaladoParaTodos() const;  // under Program Files
    std::string ElegirCarpetaDeTrabajo() const;
    std::string ElegirRutaConfiguracion() const;
    void CrearCarpetaDeConfiguracion();  // the settings' folder, when it is missing
    // The settings, read once at start-up: the window and the font before
    // the document is opened, the rest after it.
    std::string LeerArchivoDeConfiguracion(std::optional<std::string>& error);
    void AplicarVentanaYFuente(const IniDocument& ini);
    void AplicarConfiguracion(const IniDocument& ini);
    void EscribirConfiguracion();  // throws AppError when the file cannot be read or written
    // The recovery copy of unsaved text (recovery_copy.cpp): each running
    // window holds a numbered slot (a copy and its lock file) of its own.
    std::string RutaDeRecuperacion(int numero) const;
    std::string RutaDeCerrojo(int numero) const;
    bool TomarRanura();          // a free slot for this window; false when none is left
    void OfrecerRecuperacion();  // at start-up: the copies of programs no longer running
    void ApartarCopiaIncompleta(const std::string& ruta, const std::string& bytes);
    void RevisarRecuperacion();  // every tick and command: the copy written or removed as due
    DocumentoRecuperado CopiaDelDocumento(std::string texto) const;  // the document as its copy keeps it
    void DescartarRecuperacion();  // closing: the copy removed, the slot given up
    void ActualizarTitulo();

    // Sounds: Sonar obeys the "Sonido" switch, SonarSiempre plays in any case.
    bool SonidoActivado();
    bool BrailleActivado();
    void Sonar(const char* name, SoundMode mode = SoundMode::Async);
    // A pair: the first sound synchronously, then the second asynchronously.
    void SonarPar(const char* sincrono, const char* asincrono);
    void SonarSiempre(const char* name, SoundMode mode = SoundMode::Async);

    // Braille keyboard.
    void TeclaAbajoBraille(std::uint16_t key, ShiftState shift);
    void TeclaPulsadaBraille(char key);
    void TeclaArribaBraille(std::uint16_t key, ShiftState shift);
    bool FlechaArriba(std::uint16_t key, ShiftState shift);  // true when the key-up ends there
    void CompletarAcorde();
    // The physical key (key code, or typed character in upper case) as a
    // chord letter of kTeclasDeAcorde; 0 for a key that is no chord key.
    char LetraDeAcorde(std::uint16_t key) const;
    // A completed chord in normal form: to the keyboard check, joined with
    // its other half when typed with one hand, then to its receiver.
    void EntregarAcorde(const std::string& acorde);
    void EjecutarAcorde(const std::string& acorde);  // a command, a sign or a cell
    // One-handed typing: false when the chord is the first half of a cell.
    bool UnirMitad(std::string& acorde);
    bool DescartarMitad();                  // Backspace: true when a pending half was dropped
    void OlvidarAcorde();                   // drops the keys held and a pending half
    void CaducarMitad();                    // timer tick: drops a half left too long
    void PonerUnaMano(braille::Mano mano);  // the setting and its menu marks, silently
    // The keyboard check; true when it took the chord.
    bool ProbarTodasLasTeclas(const std::string& acorde);
    bool ProbarLetra(const std::string& acorde);
    void TerminarPruebaDeLetras();
    // With `errorOrtografico` the announcement also says the word it ended
    // is misspelt.
    void AnunciarCaracter(char caracter, bool errorOrtografico = false);
    // Settings of the keyboard's section.
    void LeerTeclado(const IniDocument& ini);
    void EscribirTeclado(IniDocument& ini);
    // Settings of the braille page (braille_page.cpp).
    void LeerPaginaBraille(const IniDocument& ini);
    void EscribirPaginaBraille(IniDocument& ini) const;
    // A number of the braille page asked in DialogoDeSeleccion until it is
    // in range; nothing when cancelled.
    std::optional<int> PedirMedidaBraille(const std::string& pregunta, int actual, int minimo, int maximo);
    void OrdenDeAcorde(braille::OrdenDeAcorde orden);
    void Celda(const std::string& acorde);  // a sign or a cell
    // A sign or a cell applied to the text with its rules, as one undoable
    // edit: the character it typed (none for a sign or a second number sign).
    std::optional<char> AplicarCelda(const std::string& acorde);
    // A character written from a cell: announced, and followed by the
    // misspelt-word sound when it ends a misspelt word.
    void AvisarCaracterEscrito(char caracter);
    int CalcularLinea(int caret) const;  // LineaActual's rule for any caret
    // Caret keys going down: sounds and column.
    void TeclaSuprimir(const std::string& texto, int caret);
    void TeclaRetroceso(const std::string& texto, int caret);
    void TeclaInicio(const std::string& texto, int caret);
    void TeclaFin(const std::string& texto, int caret);
    void TeclaDerecha(const std::string& texto, int caret);
    void TeclaIzquierda(const std::string& texto, int caret);
    void TimbreCarro(std::uint16_t key);
    void Timbre();  // the bell at the bell's column
    void EnterBraille();
    void SonidoEnter();
    // Typewriter mode.
    void TeclaPulsadaMaquina(char key);
    void TeclaArribaMaquina(std::uint16_t key, ShiftState shift);
    // Escape while the help is shown: back to the document (empty until the help is built).
    void SalirDeAyuda();

    // Chord commands.
    void LineaSiguiente();
    void LineaAnterior();
    void PalabraSiguiente();
    void PalabraAnterior();
    void CaracterDerecha();
    void CaracterIzquierda();
    void BorrarAnterior();
    void InicioTexto();
    void FinTexto();
    void NuevaLinea();

    // Documents (documents.cpp).
    struct Documento;
    Documento CargarPaquete(const std::string& ruta, TipoDetectado tipo, const std::string& bytes);
    // The kind of a file: a ZIP package by its directory, anything else by its first bytes.
    TipoDetectado TipoDelArchivo(const std::string& ruta) const;
    std::string DocumentoPorDefecto() const;
    Documento CargarDocumento(const std::string& ruta);
    Documento CargarListado(const std::string& ruta);
    Documento CargarPdf(const std::string& ruta, const std::string& bytes);
    void AnunciarApertura(const std::string& ruta, std::uint64_t caracteres);
    bool Guardar();      // Save; false when nothing was written
    bool GuardarComo();  // Save As; false when nothing was written
    void EscribirDocumento(const std::string& ruta, TipoDocumento tipo, bool marca);
    void AvisarSinSigno(int sinSigno);  // after a BRF save: characters with no braille sign

    // Selects the next match in Memo1 from its selection; false leaves it.
    bool FindInMemo(const std::string& texto, const OpcionesBusqueda& opciones);
    bool SeleccionEs(const std::string& texto, const OpcionesBusqueda& opciones) const;
    void MoverATitulo(bool abajo);
    // Line commands, embossing and mail.
    void Informar(const std::string& texto);  // information box "Celdana"
    void ArmarAviso(const std::string& comando);
    void DecirDiaDeLaSemana(const std::string& comando);
    void EscribirCalculo(const LineaLeida& linea, const std::string& comando);
    void ImprimirBraille(const std::string& prefijo);
    void PortaThiel(const std::string& prefijo, const std::string& texto);
    // The printer and its cell code, chosen by the user; false when cancelled.
    bool ElegirImpresoraBraille(const std::vector<std::string>& impresoras);
    void LeerImpresoraBraille(const IniDocument& ini);
    void EscribirImpresoraBraille(IniDocument& ini);
    void EnviarPorCorreo(std::vector<std::string> lineas);

    // Spelling (spelling/spelling.cpp).
    void LeerOrtografia(const IniDocument& ini);
    void EscribirOrtografia(IniDocument& ini) const;
    std::string CarpetaDeDiccionarios() const;  // "diccionarios" beside the program
    std::string RutaListaPersonal() const;      // beside the settings
    void IniciarOrtografia();                   // start-up: the user's words
    void CargarDiccionario();
    void PrepararOrtografia();    // the first key typed: the dictionary starts loading
    bool DiccionarioCargado();    // loads it, or waits for its load, when it has not come yet
    void RevisarDiccionario();    // every tick: a failed load is told once
    bool OrtografiaDisponible();  // for a command; tells the user when not
    bool EnListaPersonal(std::string_view palabra) const;
    bool PalabraCorrecta(std::string_view palabra);
    // Whether the word that ends at `fin` of `texto` (a blank, a sign or a
    // line break typed at `fin`) is misspelt and the user wants to hear it.
    bool ErrorAlEscribir(const std::string& texto, int fin);
    void SonarErrorOrtografico();
    void AnadirAlDiccionario(const std::string& palabra);
    void GuardarListaPersonal();

    // Writes a new whole text into Memo1 as the smallest undoable change.
    void EscribirEnMemo(const std::string& nuevo);

    // LineaActual (current_line.cpp): the caret of a braille-mode key-down is
    // kept, and its line counted when a reader asks, in the text of that
    // key-down. Memo1 calls FijarLineaActual before every change of its text
    // from index `desde` on (set up by the constructor), since a change
    // before the caret would alter the count.
    void AnotarLineaActual(int caret);
    void FijarLineaActual(int desde) const;
    void PonerLineaActual(int linea);  // for the commands that set it

    MainWindowPorts p_;
    TextArea& Memo1;
    TextArea& Memo2;

    std::string CarpetaDeTrabajo_;
    std::string RutaConfiguracion_;
    int RanuraDeCopia_ = 0;      // the recovery slot this window holds, from 1; 0 for none
    bool CopiaEscrita_ = false;  // the slot holds (or is about to hold) a copy of the document
    PlanDeCopia PlanDeCopia_;    // when the copy is next due
    std::string OpenDialogFileName_;
    std::string SaveDialogFileName_;
    int SaveDialogFilterIndex_ = 1;
    // Open takes NombreArchivo without a dialog only once after start-up or New.
    bool AbrirSinDialogo_ = false;
    // The file Open read while the document is named after it with ".txt";
    // the first save asks before replacing another file of that name.
    std::string ArchivoAbierto_;
    bool MarcaUtf8_ = false;  // a "utf8" document is written back with its mark
    braille::PaginaBraille FormatoBraille_;

    int Pulsos_ = 0;
    // Memo1's changes so far, as it tells of them, and their count when the
    // chord's insertion point was taken: a chord writes there only while
    // the text is as it was then.
    std::uint64_t CambiosDeMemo1_ = 0;
    std::uint64_t CambiosDelTrabajo_ = 0;
    std::string NombreArchivo_;
    TipoDocumento TipoArchivo_ = TipoDocumento::Texto;
    std::string RutaFuente_;
    int PosicionInsercion_ = 0;
    mutable int LineaActual_ = 0;
    mutable std::optional<int> CaretDeLineaActual_;  // caret of a key-down whose line is not counted yet
    std::string Acorde_;
    std::string TeclasPulsadas_;
    Signo SignoPendiente_ = Signo::Ninguno;
    std::optional<char> Caracter_;
    bool NumeroInferior_ = false;
    int CuentaMayusculas_ = 0;
    int HoraAviso_ = 0;
    int ColumnaActual_ = 0;
    Answer RespuestaGuardar_ = Answer::None;
    bool ImpresoraConfigurada_ = false;
    // The system's braille printer (its name, Windows-1252) and the code of
    // its cells; no name until the user chooses one.
    std::string ImpresoraBraille_;
    braille::CodigoDeCeldas CodigoImpresora_ = braille::CodigoDeCeldas::Brf;

    // The braille keyboard's keys and one-handed typing.
    braille::TeclasDePuntos TeclasDePuntos_;
    braille::Mano UnaMano_ = braille::Mano::Ninguna;
    std::optional<braille::MediaCelda> PrimeraMitad_;
    int PulsosMitad_ = 0;               // ticks since the first half was typed
    bool RetrocesoDescartado_ = false;  // the Backspace that dropped a half types nothing
    // The keyboard check: waiting for all the keys at once, then (if the
    // user wants) for the letters a to z in turn.
    enum class Prueba { Ninguna, Teclas, Letras };
    Prueba Prueba_ = Prueba::Ninguna;
    std::size_t LetraProbada_ = 0;
    std::string LetrasFallidas_;

    // Spelling: the dictionary's language (its file name), the user's own
    // words, those omitted until the program closes, a failed load told,
    // and a misspelt word ended by a key whose sound is still to come.
    std::string IdiomaOrtografia_;
    std::vector<std::string> ListaPersonal_;
    std::set<std::string, std::less<>> OmitidasTodas_;
    bool FalloDeDiccionarioAvisado_ = false;
    bool ErrorOrtograficoPendiente_ = false;
};

}  // namespace celdana
