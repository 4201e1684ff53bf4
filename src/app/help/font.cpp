// The braille font: installation on first start, switching and sizes.
#include <algorithm>
#include <string>

#include "app/app_error.h"
#include "app/main_window.h"
#include "app/menu_table.h"
#include "app/sounds/sound_names.h"
#include "core/text/ansi_case.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

constexpr const char* kCaraBraille = "ZavarirOVA6";
constexpr const char* kArchivoFuente = "\\ZavarirOVA6.ttf";

bool MismoNombre(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return MinusculaAnsi(x) == MinusculaAnsi(y);
           });
}

}  // namespace

// Writes the font into the system's fonts folder and registers it for the
// machine; where this account may not write there, installs it for the
// current user instead. The restart question comes only once the font is
// written and registered; the font is also loaded for this session, so
// that it can be used before any restart.
void TForm1::InstalarFuenteBraille() {
    SystemFonts& fuentes = p_.fonts;
    RutaFuente_.clear();
    const std::optional<std::string> carpeta = fuentes.SystemFolder();
    if (!carpeta) return;
    RutaFuente_ = *carpeta;
    if (!fuentes.FolderExists(RutaFuente_)) return;
    RutaFuente_ += kArchivoFuente;
    if (fuentes.FileExists(RutaFuente_)) return;

    // Installed for this user at an earlier start.
    const std::optional<std::string> carpetaUsuario = fuentes.UserFolder();
    const std::string rutaUsuario = carpetaUsuario ? *carpetaUsuario + kArchivoFuente : std::string();
    if (!rutaUsuario.empty() && fuentes.FileExists(rutaUsuario)) {
        RutaFuente_ = rutaUsuario;
        return;
    }

    auto registrar = [&](bool maquina, const std::string& ruta) {
        const std::optional<std::string> valor = fuentes.RegisteredFont(maquina, kCaraBraille);
        if (valor && MismoNombre(*valor, ruta)) return true;
        return fuentes.RegisterFont(maquina, kCaraBraille, ruta);
    };

    const std::string datos = fuentes.BrailleFontData();
    bool registrada = false;
    try {
        fuentes.WriteFileAtomically(RutaFuente_, datos);
        registrada = registrar(true, RutaFuente_) || registrar(false, RutaFuente_);
    } catch (const AppError& errorSistema) {
        // No right to write the system's folder: the user's own fonts.
        if (rutaUsuario.empty()) {
            p_.prompts.ShowMessageBox(errorSistema.what(), "Celdana", box::Error);
            return;
        }
        try {
            fuentes.WriteFileAtomically(rutaUsuario, datos);
        } catch (const AppError& error) {
            p_.prompts.ShowMessageBox(error.what(), "Celdana", box::Error);
            return;
        }
        RutaFuente_ = rutaUsuario;
        registrada = registrar(false, RutaFuente_);
    }
    if (!registrada) return;

    fuentes.LoadForSession(RutaFuente_);
    const Answer respuesta = p_.prompts.ShowMessageBox(
        "\"Celdana\" necesita reiniciar su equipo para que la fuente Braille pueda ser utilizada. ¿Reiniciar ahora?"_cp1252,
        "Celdana", box::QuestionOrCancel);
    if (respuesta == Answer::Yes) fuentes.RequestRestart();
}

void TForm1::CambiarFuenteClick() {
    MenuItem& item = p_.menu.Item(QueFuente1);
    if (CaptionText(item.Caption()).find("Fuente B") != std::string::npos) {
        for (const std::string& cara : p_.fonts.ScreenFonts()) {
            if (!MismoNombre(cara, kCaraBraille)) continue;
            Memo1.SetFontName(cara);
            item.SetCaption("&Fuente por defecto");
            SonarSiempre(sound::Alto);
            return;
        }
        return;  // not installed yet: nothing happens
    }
    Memo1.SetFontName("Courier New");
    item.SetCaption("&Fuente Braille");
    SonarSiempre(sound::Bajo);
}

void TForm1::AumentarTamanoFuenteClick() {
    int tamano = Memo1.FontSize() + 1;
    if (tamano > kTamanoFuenteMaximo) {
        p_.prompts.Beep(beep::Information);
        tamano = kTamanoFuenteMinimo;
    }
    Memo1.SetFontSize(tamano);
}

void TForm1::DisminuirTamanoFuenteClick() {
    int tamano = Memo1.FontSize() - 1;
    if (tamano < kTamanoFuenteMinimo) {
        p_.prompts.Beep(beep::Information);
        tamano = kTamanoFuenteMaximo;
    }
    Memo1.SetFontSize(tamano);
}

}  // namespace celdana
