// Spelling: the sound after a misspelt word as the user writes, the review
// of the whole text (F7) with its dialog, the next error (Alt+F7), the
// user's own words and the dictionary's language.
#include <algorithm>
#include <string>
#include <string_view>

#include "app/app_error.h"
#include "app/choice_dialog.h"
#include "app/main_window.h"
#include "app/menu_table.h"
#include "app/sounds/sound_names.h"
#include "core/choice_description.h"
#include "core/documents/paths.h"
#include "core/ini.h"
#include "core/spelling/languages.h"
#include "core/spelling/personal_list.h"
#include "core/spelling/review_walk.h"
#include "core/text/ansi_case.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

constexpr const char* kSeccionOrtografia = "Ortografia";
const std::string kTituloOrtografia = "Ortografía"_cp1252;

}  // namespace

// ---------------------------------------------------------------------------
// Start-up, settings and the dictionary's state

void TForm1::LeerOrtografia(const IniDocument& ini) {
    p_.menu.Item(AvisarErroresAlEscribir1)
        .SetChecked(ini.ReadBool(kSeccionOrtografia, "AvisarAlEscribir", true));
    IdiomaOrtografia_ = ini.ReadString(kSeccionOrtografia, "Idioma", ortografia::kDiccionarioPorDefecto);
    if (IdiomaOrtografia_.empty()) IdiomaOrtografia_ = ortografia::kDiccionarioPorDefecto;
}

void TForm1::EscribirOrtografia(IniDocument& ini) const {
    ini.WriteBool(kSeccionOrtografia, "AvisarAlEscribir", p_.menu.Item(AvisarErroresAlEscribir1).Checked());
    ini.WriteString(kSeccionOrtografia, "Idioma", IdiomaOrtografia_);
}

std::string TForm1::CarpetaDeDiccionarios() const {
    return ExtractFilePath(p_.system.ExePath()) + ortografia::kCarpetaDiccionarios;
}

std::string TForm1::RutaListaPersonal() const {
    return ExtractFilePath(RutaConfiguracion_) + ortografia::kArchivoListaPersonal;
}

// The user's words are read once. The dictionary (megabytes of memory, a
// fraction of a second of work) waits until something needs it: a session
// spent reading never loads it.
void TForm1::IniciarOrtografia() {
    try {
        ListaPersonal_ = ortografia::LeerListaPersonal(p_.files.ReadFile(RutaListaPersonal()).value_or(""));
    } catch (const AppError& error) {
        p_.prompts.ShowMessageBox("No se puede leer el diccionario personal:\r\n" + std::string(error.what()),
                                  kTituloOrtografia, box::Warning);
    }
}

void TForm1::CargarDiccionario() {
    FalloDeDiccionarioAvisado_ = false;
    p_.spelling.Load(CarpetaDeDiccionarios(), IdiomaOrtografia_);
}

// With the check as you write on, the first key typed starts the load on the
// dictionary's own thread: it is ready long before the first word ends.
void TForm1::PrepararOrtografia() {
    if (p_.spelling.Current() == SpellChecker::State::None &&
        p_.menu.Item(AvisarErroresAlEscribir1).Checked())
        CargarDiccionario();
}

// Whatever needs the dictionary has it from here on, or its failure: a load
// not asked for yet starts now, one still running is waited for.
bool TForm1::DiccionarioCargado() {
    if (p_.spelling.Current() == SpellChecker::State::None) CargarDiccionario();
    if (p_.spelling.Current() == SpellChecker::State::Loading) p_.spelling.WaitForLoad();
    return p_.spelling.Current() == SpellChecker::State::Ready;
}

// Every tick: a dictionary that could not be loaded is told once, and the
// rest of the program goes on without it.
void TForm1::RevisarDiccionario() {
    if (FalloDeDiccionarioAvisado_ || p_.spelling.Current() != SpellChecker::State::Unavailable) return;
    FalloDeDiccionarioAvisado_ = true;
    p_.prompts.ShowMessageBox(p_.spelling.Failure() +
                                  "\r\nLa ortografía no está disponible; el resto de Celdana funciona con "
                                  "normalidad."_cp1252,
                              kTituloOrtografia, box::Warning);
}

// For the commands: true when the dictionary answers; otherwise the user
// is told why not.
bool TForm1::OrtografiaDisponible() {
    if (DiccionarioCargado()) return true;
    SonarSiempre(sound::Negativo);
    p_.prompts.ShowMessageBox("El diccionario no está disponible. "_cp1252 + p_.spelling.Failure(),
                              kTituloOrtografia, box::Information);
    return false;
}

// ---------------------------------------------------------------------------
// Words

bool TForm1::EnListaPersonal(std::string_view palabra) const {
    for (const std::string& propia : ListaPersonal_) {
        if (palabra == propia) return true;
        // As the dictionary does: a capital at the start of a sentence, or
        // the whole word in capitals.
        if (palabra.size() != propia.size()) continue;
        const bool todoMayusculas =
            std::all_of(palabra.begin(), palabra.end(), [](char c) { return MayusculaAnsi(c) == c; });
        if (todoMayusculas && IgualesSinMayusculas(palabra, propia)) return true;
        if (MinusculaAnsi(palabra[0]) == propia[0] && palabra.substr(1) == std::string_view(propia).substr(1))
            return true;
    }
    return false;
}

bool TForm1::PalabraCorrecta(std::string_view palabra) {
    return OmitidasTodas_.contains(palabra) || EnListaPersonal(palabra) || p_.spelling.Check(palabra);
}

bool TForm1::ErrorAlEscribir(const std::string& texto, int fin) {
    if (!p_.menu.Item(AvisarErroresAlEscribir1).Checked()) return false;
    if (!DiccionarioCargado()) return false;
    const auto palabra = ortografia::PalabraTerminadaEn(texto, fin);
    return palabra &&
           !PalabraCorrecta(std::string_view(texto).substr(static_cast<std::size_t>(palabra->inicio),
                                                           static_cast<std::size_t>(palabra->largo)));
}

// Right after the key's own sound, without waiting for it.
void TForm1::SonarErrorOrtografico() { Sonar(sound::Ortografia, SoundMode::Queued); }

void TForm1::AnadirAlDiccionario(const std::string& palabra) {
    if (!ortografia::AnadirALista(ListaPersonal_, palabra)) return;
    GuardarListaPersonal();
}

void TForm1::GuardarListaPersonal() {
    try {
        CrearCarpetaDeConfiguracion();
        p_.files.WriteFile(RutaListaPersonal(), ortografia::EscribirListaPersonal(ListaPersonal_));
    } catch (const AppError& error) {
        p_.prompts.ShowError("No se pudo guardar el diccionario personal:\r\n" + std::string(error.what()));
    }
}

// ---------------------------------------------------------------------------
// Commands

void TForm1::RevisarOrtografiaClick() {
    if (!OrtografiaDisponible()) return;
    ortografia::Recorrido recorrido(Memo1.Text(), Memo1.SelStart());
    const ortografia::Verificador correcta = [this](std::string_view p) { return PalabraCorrecta(p); };
    for (;;) {
        const std::string texto = Memo1.Text();
        const auto hallada = recorrido.Siguiente(texto, correcta);
        if (!hallada) break;
        const std::string palabra =
            texto.substr(static_cast<std::size_t>(hallada->inicio), static_cast<std::size_t>(hallada->largo));
        // Selected in the text, so that a screen reader reads it there too.
        Memo1.SetSelStart(hallada->inicio);
        Memo1.SetSelLength(hallada->largo);
        Sonar(sound::Ortografia);
        const RespuestaOrtografica respuesta = p_.spellingDialog.Ask(
            {palabra, ortografia::FraseDe(texto, *hallada), p_.spelling.Suggest(palabra)});
        using Accion = RespuestaOrtografica::Accion;
        const bool cambio = respuesta.accion == Accion::Cambiar || respuesta.accion == Accion::CambiarTodas;
        if (cambio && respuesta.reemplazo.empty()) {
            SonarSiempre(sound::Negativo);  // nothing to change to: asked again
            continue;
        }
        const int largoNuevo = static_cast<int>(respuesta.reemplazo.size());
        switch (respuesta.accion) {
            case Accion::Cambiar:
                Memo1.ReplaceSelection(respuesta.reemplazo);
                Memo1.SetModified(true);
                recorrido.Cambiada(*hallada, largoNuevo);
                break;
            case Accion::CambiarTodas: {
                std::string nuevo = texto;
                const auto inicios = ortografia::CambiarTodas(nuevo, palabra, respuesta.reemplazo);
                EscribirEnMemo(nuevo);  // one undo step for all of them
                Memo1.SetModified(true);
                recorrido.CambiadasTodas(inicios, hallada->largo, largoNuevo);
                break;
            }
            case Accion::OmitirTodas:
                OmitidasTodas_.insert(palabra);
                recorrido.Omitida(*hallada);
                break;
            case Accion::Anadir:
                AnadirAlDiccionario(palabra);
                recorrido.Omitida(*hallada);
                break;
            case Accion::Omitir: recorrido.Omitida(*hallada); break;
            case Accion::Cerrar: return;  // the word stays selected
        }
    }
    Memo1.SetSelStart(std::min(recorrido.Origen(), Memo1.TextLength()));
    SonarSiempre(sound::Afirmativo);
    p_.prompts.ShowMessageBox(recorrido.HuboErrores() ? "La revisión ortográfica ha terminado."_cp1252
                                                      : "No hay errores ortográficos."_cp1252,
                              kTituloOrtografia, box::Information);
}

void TForm1::SiguienteErrorOrtograficoClick() {
    if (!OrtografiaDisponible()) return;
    const std::string& texto = Memo1.Text();
    ortografia::Recorrido recorrido(texto, Memo1.SelStart() + Memo1.SelLength(), false);
    const auto hallada =
        recorrido.Siguiente(texto, [this](std::string_view p) { return PalabraCorrecta(p); });
    if (!hallada) {
        SonarSiempre(sound::Negativo);
        p_.prompts.ShowMessageBox("No hay errores ortográficos."_cp1252, kTituloOrtografia, box::Information);
        return;
    }
    Memo1.SetSelStart(hallada->inicio);
    Memo1.SetSelLength(hallada->largo);
    SonarSiempre(sound::Ortografia);
}

void TForm1::DiccionarioPersonalClick() {
    if (ListaPersonal_.empty()) {
        p_.prompts.ShowMessageBox(
            "El diccionario personal está vacío. Las palabras se añaden con \"Añadir al diccionario\" en la "
            "revisión ortográfica (F7)."_cp1252,
            kTituloOrtografia, box::Information);
        return;
    }
    std::vector<std::string> palabras = ListaPersonal_;
    std::string valor = DescripcionDeLista(palabras);
    if (DialogoDeSeleccion(p_.choiceDialog, "Diccionario personal",
                           "Palabras propias (Intro quita la elegida):", valor) != 1)
        return;
    const std::size_t elegida = static_cast<std::size_t>(std::stoul(valor));
    if (elegida >= ListaPersonal_.size()) return;
    const std::string palabra = ListaPersonal_[elegida];
    if (p_.prompts.ShowMessageBox("¿Quitar \""_cp1252 + palabra + "\" del diccionario personal?",
                                  kTituloOrtografia, box::Question) != Answer::Yes)
        return;
    ListaPersonal_.erase(ListaPersonal_.begin() + static_cast<std::ptrdiff_t>(elegida));
    GuardarListaPersonal();
    SonarSiempre(sound::Afirmativo);
}

void TForm1::IdiomaOrtografiaClick() {
    const std::vector<std::string> diccionarios = p_.spelling.Dictionaries(CarpetaDeDiccionarios());
    if (diccionarios.empty()) {
        SonarSiempre(sound::Negativo);
        p_.prompts.ShowMessageBox(
            "No hay ningún diccionario en la carpeta \"diccionarios\" de Celdana."_cp1252, kTituloOrtografia,
            box::Information);
        return;
    }
    std::vector<std::string> nombres;
    std::size_t actual = 0;
    for (const std::string& d : diccionarios) {
        if (d == IdiomaOrtografia_) actual = nombres.size();
        nombres.push_back(ortografia::NombreDeIdioma(d));
    }
    std::string valor = DescripcionDeLista(nombres, actual);
    if (DialogoDeSeleccion(p_.choiceDialog, "Idioma de la ortografía"_cp1252, "Diccionario:", valor) != 1)
        return;
    const std::size_t elegido = static_cast<std::size_t>(std::stoul(valor));
    if (elegido >= diccionarios.size()) return;
    IdiomaOrtografia_ = diccionarios[elegido];
    OmitidasTodas_.clear();
    CargarDiccionario();
    SonarSiempre(sound::Afirmativo);
}

}  // namespace celdana
