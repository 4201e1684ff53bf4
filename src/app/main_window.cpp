// Start-up, closing, settings, timer and menu dispatch of the main window.
#include "app/main_window.h"

#include <algorithm>

#include "app/app_error.h"
#include "app/menu_table.h"
#include "app/sounds/sound_names.h"
#include "core/documents/paths.h"
#include "core/ini.h"
#include "core/text/cp1252.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

// Whether `texto` starts with `prefijo`, ASCII letters in either case (paths).
bool EmpiezaPor(const std::string& texto, const std::string& prefijo) {
    auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; };
    if (texto.size() < prefijo.size()) return false;
    for (std::size_t i = 0; i < prefijo.size(); ++i)
        if (minuscula(texto[i]) != minuscula(prefijo[i])) return false;
    return true;
}

// Celdana's own folder inside the user's application data (%APPDATA%\Celdana\).
std::string CarpetaCeldanaDe(const std::string& datos) {
    return IncludeTrailingPathDelimiter(datos) + "Celdana\\";
}

constexpr const char* kSeccion = "Celdana";
constexpr int kTamanoFuentePorDefecto = 13;
constexpr int kPulsosMaximo = 32766;  // Pulsos runs through 0..32765
// The window's size as designed; a stored size smaller than the least one
// (a damaged file) gives the designed one.
constexpr WindowPlacement kVentanaPorDefecto{1022, 736, false};
constexpr int kAnchoMinimo = 300;
constexpr int kAltoMinimo = 200;

}  // namespace

TForm1::TForm1(const MainWindowPorts& ports) : p_(ports), Memo1(ports.memo1), Memo2(ports.memo2) {
    // Every change of the document, the program's and the control's own.
    // The recovery copy only notes the time: it is written on a later tick.
    Memo1.SetBeforeChange([this](int desde) {
        ++CambiosDeMemo1_;
        FijarLineaActual(desde);
        PlanDeCopia_.Cambio(p_.clock.SteadyMilliseconds());
    });
}

TForm1::~TForm1() { Memo1.SetBeforeChange(nullptr); }

// Whether the program runs from a folder where programs are installed for
// every user (Program Files), which a normal user may not write to.
bool TForm1::InstaladoParaTodos() const {
    const std::string carpeta = ExtractFilePath(p_.system.ExePath());
    for (const std::string& programas : p_.system.ProgramFilesFolders())
        if (!programas.empty() && EmpiezaPor(carpeta, IncludeTrailingPathDelimiter(programas))) return true;
    return false;
}

// Portable use keeps the settings beside the program, where its folder lets
// the user write or already holds them; a program installed for every user
// (Program Files) keeps each user's settings in that user's own folder, even
// when it was first started with the rights to write beside itself.
std::string TForm1::ElegirRutaConfiguracion() const {
    const std::string exe = p_.system.ExePath();
    const std::string junto = ChangeFileExt(exe, ".ini");
    const std::string datos = p_.system.UserDataFolder();
    if (datos.empty()) return junto;
    const std::string delUsuario = CarpetaCeldanaDe(datos) + ExtractFileName(junto);
    if (InstaladoParaTodos()) return delUsuario;
    if (p_.files.FileExists(junto) || p_.files.CanWriteIn(ExtractFilePath(exe))) return junto;
    return delUsuario;
}

// Documents live beside the program, unless it runs from a drive that may be
// read-only or shared (CD-ROM, network, RAM disk). A program installed for
// every user keeps them in the user's Documents, where the first Save can
// write (the user's application data when the system names no Documents).
std::string TForm1::ElegirCarpetaDeTrabajo() const {
    if (InstaladoParaTodos()) {
        const std::string documentos = p_.system.DocumentsFolder();
        if (!documentos.empty()) return IncludeTrailingPathDelimiter(documentos);
        const std::string datos = p_.system.UserDataFolder();
        if (!datos.empty()) return CarpetaCeldanaDe(datos);
    }
    const std::string exe = p_.system.ExePath();
    const std::string raiz = exe.empty() ? std::string("C:\\") : exe.substr(0, 1) + ":\\";
    switch (p_.system.DriveTypeOf(raiz)) {
        case DriveType::Unknown:
        case DriveType::NoRootDir:
        case DriveType::Removable:
        case DriveType::Fixed: return IncludeTrailingPathDelimiter(ExtractFilePath(exe));
        default: return "c:\\temp\\";
    }
}

void TForm1::CrearCarpetaDeConfiguracion() {
    std::string carpeta = ExtractFilePath(RutaConfiguracion_);
    if (carpeta.size() > 3) carpeta.pop_back();  // a drive root keeps its separator
    if (!carpeta.empty()) p_.files.CreateFolder(carpeta);
}

void TForm1::FormCreate() {
    CarpetaDeTrabajo_ = ElegirCarpetaDeTrabajo();
    RutaConfiguracion_ = ElegirRutaConfiguracion();
    try {
        CrearCarpetaDeConfiguracion();  // the moving-text window may write there first
    } catch (const AppError&) {
        // Reported when the settings are written.
    }

    ImpresoraConfigurada_ = false;
    InstalarFuenteBraille();
    p_.menu.Item(QueFuente1).SetEnabled(!RutaFuente_.empty() && p_.fonts.FileExists(RutaFuente_));
    Memo1.SetFontName("Courier New");
    if (!p_.temporizador.Running()) p_.temporizador.Start(50, [this] { Repetir1(); });

    // A name typed at a command prompt is relative to the folder the program
    // was started in; kept in full, Save writes where the file was read.
    const auto args = p_.system.Arguments();
    const std::string argumento =
        args.empty() || args.front().empty() ? "" : p_.system.FullPath(args.front());
    if (!argumento.empty() && p_.files.FileExists(argumento))
        NombreArchivo_ = argumento;
    else
        NombreArchivo_ = CarpetaDeTrabajo_ + "texto.txt";
    CambiosDelTrabajo_ = CambiosDeMemo1_;

    OpenDialogFileName_ = SaveDialogFileName_ = NombreArchivo_;
    ColumnaActual_ = 0;
    AbrirSinDialogo_ = true;
    // The window's size and the document's font come before the text: each
    // change of them lays a long document out again, seconds under Wine.
    std::optional<std::string> errorDeConfiguracion;
    const IniDocument ini(LeerArchivoDeConfiguracion(errorDeConfiguracion));
    AplicarVentanaYFuente(ini);
    // Opened before the rest of the settings is taken, so with braille and
    // sound on. A file that cannot be read is reported and the program
    // starts without it.
    if (p_.files.FileExists(NombreArchivo_)) {
        try {
            FileOpenClick();
        } catch (const AppError& error) {
            p_.prompts.ShowError(error.what());
        }
    }

    if (errorDeConfiguracion)
        p_.prompts.ShowMessageBox("No se puede leer la configuración de Celdana:\r\n"_cp1252 +
                                      *errorDeConfiguracion +
                                      "\r\nCeldana empieza con la configuración por defecto."_cp1252,
                                  "Celdana", box::Ok | box::IconWarning);
    AplicarConfiguracion(ini);
    IniciarOrtografia();
    OfrecerRecuperacion();

    if (SonidoActivado()) SonarSiempre(BrailleActivado() ? sound::Ponpapel : sound::me_Ponp);
    ActualizarTitulo();
}

// A file that cannot be read (locked, a folder in its place, no permission)
// gives the defaults, as a missing one does; `error` says why, for the user.
std::string TForm1::LeerArchivoDeConfiguracion(std::optional<std::string>& error) {
    try {
        return p_.files.ReadFile(RutaConfiguracion_).value_or(std::string());
    } catch (const AppError& e) {
        error = e.what();
        return {};
    }
}

void TForm1::AplicarVentanaYFuente(const IniDocument& ini) {
    if (ini.ReadInteger(kSeccion, "FuenteBraille", 0) == 1) CambiarFuenteClick();
    int tamano = ini.ReadInteger(kSeccion, "TFuente", 0);
    if (tamano < kTamanoFuenteMinimo || tamano > kTamanoFuenteMaximo) tamano = kTamanoFuentePorDefecto;
    Memo1.SetFontSize(tamano);

    WindowPlacement ventana{ini.ReadInteger(kSeccion, "Ancho", 0), ini.ReadInteger(kSeccion, "Alto", 0),
                            ini.ReadBool(kSeccion, "Maximizada", false)};
    if (ventana.width < kAnchoMinimo || ventana.height < kAltoMinimo) {
        ventana.width = kVentanaPorDefecto.width;
        ventana.height = kVentanaPorDefecto.height;
    }
    p_.window.SetPlacement(ventana);
}

void TForm1::AplicarConfiguracion(const IniDocument& ini) {
    // Setting the check marks directly does not run Celdana1Click: Memo1
    // stays writable until the first key in braille mode.
    p_.menu.Item(Celdana1).SetChecked(ini.ReadBool(kSeccion, "Celdana", true));
    p_.menu.Item(Sound1).SetChecked(ini.ReadBool(kSeccion, "Sonido", true));
    LeerTeclado(ini);
    LeerImpresoraBraille(ini);
    LeerPaginaBraille(ini);
    LeerOrtografia(ini);
}

bool TForm1::FormCloseQuery() {
    Exit1Click();
    if (Memo1.Text().empty()) RespuestaGuardar_ = Answer::No;
    if (RespuestaGuardar_ == Answer::Cancel) return false;

    // Settings that cannot be written never keep the window open.
    try {
        EscribirConfiguracion();
    } catch (const AppError& error) {
        p_.prompts.ShowMessageBox(
            "No se pudo guardar la configuración de Celdana:\r\n"_cp1252 + std::string(error.what()),
            "Celdana", box::Ok | box::IconWarning);
    }
    DescartarRecuperacion();
    // The paper comes out even with sound off, and the window waits for it.
    SonarSiempre(BrailleActivado() ? sound::Qpapel : sound::me_Qpap, SoundMode::Sync);
    return true;
}

void TForm1::EscribirConfiguracion() {
    const std::string& ruta = RutaConfiguracion_;
    // Other sections of the file (saved presentations) are kept as they are:
    // a file that cannot be read is not written over.
    IniDocument ini(p_.files.ReadFile(ruta).value_or(std::string()));
    ini.WriteBool(kSeccion, "Celdana", BrailleActivado());
    ini.WriteBool(kSeccion, "Sonido", SonidoActivado());
    ini.WriteInteger(kSeccion, "FuenteBraille",
                     CaptionText(p_.menu.Item(QueFuente1).Caption()) == "Fuente por defecto" ? 1 : 0);
    ini.WriteInteger(kSeccion, "TFuente", Memo1.FontSize());
    const WindowPlacement ventana = p_.window.Placement();
    ini.WriteInteger(kSeccion, "Ancho", ventana.width);
    ini.WriteInteger(kSeccion, "Alto", ventana.height);
    ini.WriteBool(kSeccion, "Maximizada", ventana.maximized);
    EscribirTeclado(ini);
    EscribirImpresoraBraille(ini);
    EscribirPaginaBraille(ini);
    EscribirOrtografia(ini);
    CrearCarpetaDeConfiguracion();
    p_.files.WriteFile(ruta, ini.ToText());
}

// Paths are UTF-8; the caption is Windows-1252 text like every other.
void TForm1::ActualizarTitulo() {
    std::string nombre = ExtractFileName(OpenDialogFileName_);
    if (nombre.empty()) nombre = ExtractFileName(NombreArchivo_);
    p_.window.SetCaption(Utf8ACp1252(nombre) + " - Celdana");
}

void TForm1::Repetir1() {
    if (++Pulsos_ >= kPulsosMaximo) Pulsos_ = 0;
    RevisarAviso();
    CaducarMitad();
    RevisarRecuperacion();
    RevisarDiccionario();
}

// A saved text loses its recovery copy at once, not at the next tick.
void TForm1::MenuCommand(int id) {
    RunMenuCommand(MainMenuTable(), p_.menu, *this, id);
    RevisarRecuperacion();
}

// The moving-text window for low-vision reading, over this one, with the
// document and the editor's font.
void TForm1::TextoEnMovimientoClick() {
    p_.movingText.ShowMovingText(DatosDelEditor{Memo1.Text(), OpenDialogFileName_, Memo1.FontName(),
                                                Memo1.FontSize(), RutaConfiguracion()});
}

bool TForm1::SonidoActivado() { return p_.menu.Item(Sound1).Checked(); }
bool TForm1::BrailleActivado() { return p_.menu.Item(Celdana1).Checked(); }

void TForm1::Sonar(const char* name, SoundMode mode) {
    if (SonidoActivado()) p_.sounds.Play(name, mode);
}

void TForm1::SonarPar(const char* sincrono, const char* asincrono) {
    Sonar(sincrono, SoundMode::Sync);
    Sonar(asincrono);
}

void TForm1::SonarSiempre(const char* name, SoundMode mode) { p_.sounds.Play(name, mode); }

}  // namespace celdana
