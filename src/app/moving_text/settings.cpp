// The saved presentations of the moving-text window: save, recall and
// delete named sections of the settings file.
#include <string>
#include <vector>

#include "app/choice_dialog.h"
#include "app/moving_text/window.h"
#include "app/sounds/sound_names.h"
#include "core/choice_description.h"
#include "core/ini.h"
#include "core/moving_text/presentation_settings.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

constexpr const char* kCaption = "Texto en movimiento";

}  // namespace

void TForm2::GuardarConfiguracion1Click() {
    std::string nombre;
    if (DialogoDeSeleccion(p_.choiceDialog, "Nombre para la configuración:"_cp1252, "", nombre) != 1) return;
    // The name becomes a section of the file and an entry in a choice list; brackets delimit the
    // first, bars and quotes the second.
    if (!NombreDeConfiguracionValido(nombre)) {
        p_.prompts.ShowMessageBox(
            "El nombre no puede llevar corchetes, barras verticales, comillas ni saltos de línea."_cp1252,
            kCaption, box::Warning);
        Sonar(sound::Negativo);
        return;
    }
    const std::string seccion = SeccionDeConfiguracion(nombre);
    // A read without a result counts as empty text, so the first save starts a new document. The
    // whole file is parsed and written back, so that the other sections go back with it.
    IniDocument ini(p_.files.ReadFile(editor_.rutaConfiguracion).value_or(std::string()));
    if (ExisteConfiguracion(ini, seccion)) {
        p_.prompts.ShowMessageBox("Ya existe una configuración con ese nombre."_cp1252, kCaption,
                                  box::Warning);
        Sonar(sound::Negativo);
        return;
    }
    p_.prompts.ShowMessageBox(seccion, "Celdana", box::Ok);
    // The values go by position and most are plain integers, so a swapped pair would still
    // compile. Colours and speed are stored as their 1-based indices, not as colour values or
    // milliseconds.
    EscribirConfiguracionGuardada(ini, seccion,
                                  {IndiceFuente_, Label1.FontSize(), IndiceColorFondo_, IndiceColorTexto_,
                                   IndiceVelocidad_, Label1.Top(), EnNegativo_});
    p_.files.WriteFile(editor_.rutaConfiguracion, ini.ToText());
}

void TForm2::RecuperarConfiguracion1Click() {
    const std::string texto = p_.files.ReadFile(editor_.rutaConfiguracion).value_or(std::string());
    std::vector<std::string> nombres = SeccionesDelArchivo(texto);
    if (nombres.empty()) {
        p_.prompts.ShowMessageBox("No hay configuraciones guardadas.", kCaption, box::Error);
        return;
    }
    // Shortened in place, so the list keeps the order of the sections. The prefix is put back
    // before the chosen section is read.
    for (std::string& nombre : nombres) nombre = NombreCorto(nombre);
    std::string valor = DescripcionDeLista(nombres);
    if (DialogoDeSeleccion(p_.choiceDialog, "Recuperar esta configuración:"_cp1252, "", valor) != 1) return;
    const int indice = IndiceElegido(valor, nombres.size());
    if (indice < 0) return;

    const IniDocument ini(texto);
    const int alto = p_.client.ClientHeight();
    const ValoresDeConfiguracion v =
        LeerConfiguracionGuardada(ini, kPrefijoConfiguracion + nombres[static_cast<std::size_t>(indice)],
                                  static_cast<int>(Fuentes_.size()), alto);
    IndiceFuente_ = v.nFuente;
    Label1.SetFontSize(v.tFuente);
    IndiceColorFondo_ = v.cFondo;
    // Relies on cFondo, and below on cTexto, being at least 1 and within the table: 1 picks entry
    // 0.
    Label1.SetColor(TablaColores[static_cast<std::size_t>(v.cFondo - 1)]);
    IndiceColorTexto_ = v.cTexto;
    Label1.SetFontColor(TablaColores[static_cast<std::size_t>(v.cTexto - 1)]);
    IndiceVelocidad_ = v.vMovimiento;
    Label1.SetTop(v.aTexto);
    // The height follows the font size, so this comes after SetFontSize and before the bottom
    // check, which needs the new height. In a client height of 600, a top of 560 and a label
    // height of 60 give a top of 539.
    AjustarAlturaYAnchura();
    if (Label1.Top() + Label1.Height() >= alto) Label1.SetTop(alto - Label1.Height() - 1);
    EnNegativo_ = v.negativo;
    EscribirTituloTF();
}

void TForm2::EliminarConfiguracion1Click() {
    const std::string texto = p_.files.ReadFile(editor_.rutaConfiguracion).value_or(std::string());
    // The full section names are offered here, since the chosen one goes to EraseSection
    // unchanged. List and document come from the one text read above, so the index fits both.
    const std::vector<std::string> secciones = SeccionesDelArchivo(texto);
    if (secciones.empty()) {
        p_.prompts.ShowMessageBox("No hay configuraciones guardadas.", kCaption, box::Error);
        return;
    }
    std::string valor = DescripcionDeLista(secciones);
    if (DialogoDeSeleccion(p_.choiceDialog, "Eliminar esta configuración:"_cp1252, "", valor) != 1) return;
    const int indice = IndiceElegido(valor, secciones.size());
    if (indice < 0) return;
    IniDocument ini(texto);
    ini.EraseSection(secciones[static_cast<std::size_t>(indice)]);
    p_.files.WriteFile(editor_.rutaConfiguracion, ini.ToText());
}

}  // namespace celdana
