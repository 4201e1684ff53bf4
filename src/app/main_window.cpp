// Start-up, closing, settings, timer and menu dispatch of the main window.
#include "app/main_window.h"

#include <algorithm>

#include "app/app_error.h"
#include "app/menu_table.h"
#include "app/sound_names.h"
#include "core/cp1252.h"
#include "core/ini.h"
#include "core/paths.h"

namespace celdana {
namespace {

constexpr const char* kSeccion = "Celdana";
constexpr int kTamanoFuentePorDefecto = 13;
constexpr int kPulsosMaximo = 32766;  // Pulsos runs through 0..32765

}  // namespace

TForm1::TForm1(const MainWindowPorts& ports) : p_(ports), Memo1(ports.memo1), Memo2(ports.memo2) {}

std::string TForm1::RutaConfiguracion() const { return ChangeFileExt(p_.system.ExePath(), ".ini"); }

void TForm1::FormCreate() {
    // Documents live beside the program, unless it runs from a drive that may
    // be read-only or shared (CD-ROM, network, RAM disk).
    const std::string exe = p_.system.ExePath();
    const std::string raiz = exe.empty() ? std::string("C:\\") : exe.substr(0, 1) + ":\\";
    switch (p_.system.DriveTypeOf(raiz)) {
        case DriveType::Unknown:
        case DriveType::NoRootDir:
        case DriveType::Removable:
        case DriveType::Fixed: CarpetaDeTrabajo_ = IncludeTrailingPathDelimiter(ExtractFilePath(exe)); break;
        default: CarpetaDeTrabajo_ = "c:\\temp\\"; break;
    }

    ImpresoraConfigurada_ = false;
    InstalarFuenteBraille();
    p_.menu.Item(QueFuente1).SetEnabled(!RutaFuente_.empty() && p_.fonts.FileExists(RutaFuente_));
    Memo1.SetFontName("Courier New");
    if (!p_.temporizador.Running()) p_.temporizador.Start(50, [this] { Repetir1(); });

    const auto args = p_.system.Arguments();
    if (!args.empty() && !args.front().empty() && p_.files.FileExists(args.front()))
        NombreArchivo_ = args.front();
    else
        NombreArchivo_ = CarpetaDeTrabajo_ + "texto.txt";
    TextoTrabajo_.clear();

    OpenDialogFileName_ = SaveDialogFileName_ = NombreArchivo_;
    ColumnaActual_ = 0;
    AbrirSinDialogo_ = true;
    // Opened before the settings are read, so with braille and sound on. A
    // file that cannot be read is reported and the program starts without it.
    if (p_.files.FileExists(NombreArchivo_)) {
        try {
            FileOpenClick();
        } catch (const AppError& error) {
            p_.prompts.ShowError(error.what());
        }
    }

    LeerConfiguracion();

    if (SonidoActivado()) SonarSiempre(BrailleActivado() ? sound::Ponpapel : sound::me_Ponp);
    ActualizarTitulo();
}

void TForm1::LeerConfiguracion() {
    IniDocument ini(p_.files.ReadFile(RutaConfiguracion()).value_or(std::string()));
    // Setting the check marks directly does not run Celdana1Click: Memo1
    // stays writable until the first key in braille mode.
    p_.menu.Item(Celdana1).SetChecked(ini.ReadBool(kSeccion, "Celdana", true));
    p_.menu.Item(Sound1).SetChecked(ini.ReadBool(kSeccion, "Sonido", true));
    if (ini.ReadInteger(kSeccion, "FuenteBraille", 0) == 1) CambiarFuenteClick();
    int tamano = ini.ReadInteger(kSeccion, "TFuente", 0);
    if (tamano < kTamanoFuenteMinimo || tamano > kTamanoFuenteMaximo) tamano = kTamanoFuentePorDefecto;
    Memo1.SetFontSize(tamano);
}

bool TForm1::FormCloseQuery() {
    Exit1Click();
    if (Memo1.Text().empty()) RespuestaGuardar_ = Answer::No;
    if (RespuestaGuardar_ == Answer::Cancel) return false;

    EscribirConfiguracion();
    // The paper comes out even with sound off, and the window waits for it.
    SonarSiempre(BrailleActivado() ? sound::Qpapel : sound::me_Qpap, SoundMode::Sync);
    return true;
}

void TForm1::EscribirConfiguracion() {
    const std::string ruta = RutaConfiguracion();
    // Other sections of the file (saved presentations) are kept as they are.
    IniDocument ini(p_.files.ReadFile(ruta).value_or(std::string()));
    ini.WriteBool(kSeccion, "Celdana", BrailleActivado());
    ini.WriteBool(kSeccion, "Sonido", SonidoActivado());
    ini.WriteInteger(kSeccion, "FuenteBraille",
                     p_.menu.Item(QueFuente1).Caption() == "Fuente por defecto" ? 1 : 0);
    ini.WriteInteger(kSeccion, "TFuente", Memo1.FontSize());
    p_.files.WriteFile(ruta, ini.ToText());
}

// Paths are UTF-8; the caption is Windows-1252 text like every other.
void TForm1::ActualizarTitulo() {
    p_.window.SetCaption(Utf8ACp1252(ExtractFileName(OpenDialogFileName_)) + " - Celdana");
}

void TForm1::Repetir1() {
    if (++Pulsos_ >= kPulsosMaximo) Pulsos_ = 0;
    RevisarAviso();
}

void TForm1::MenuCommand(int id) {
    FijarLineaActual(0);  // a command may change the text anywhere
    RunMenuCommand(MainMenuTable(), p_.menu, *this, id);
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
