/*
 * Holds the command table of the moving-text window as constant data and hands it out as a view.
 * TForm2::MenuCommand passes that view, the menu and its own form to RunMenuCommand, which runs
 * the command for an id through the row's pointer to a TForm2 method. Rows without a handler are
 * popups, and each of the other rows names one of them as its parent. The braille line popup
 * itself sits under Varios1, so popups nest. Row order matters twice: parents come before their
 * children, and of two rows with one shortcut the earlier gets the key.
 */
#include "app/moving_text/menu.h"

#include <array>

#include "app/keys.h"
#include "app/moving_text/window.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

using namespace shortcut_keys;

// Ctrl+Shift+R is given twice: the key goes to the earlier row, "Párrafo
// anterior"; "Recuperar configuración" is reached through the menu.
// clang-format off
const std::array<MenuRow<TForm2>, 26> kMenu{{
    {.id = Varios1, .caption = "&Varios"},
    {.id = Pegar1, .parent = Varios1, .caption = "&Pegar texto del portapapeles", .shortcut = Ctrl('V'), .handler = &TForm2::Pegar1Click},
    {.id = AumentarFuente1, .parent = Varios1, .caption = "&Aumentar tamaño de fuente"_cp1252, .shortcut = Ctrl('F'), .handler = &TForm2::AumentarFuente1Click},
    {.id = DisminuirFuente1, .parent = Varios1, .caption = "&Disminuir tamaño de fuente"_cp1252, .shortcut = CtrlShift('F'), .handler = &TForm2::DisminuirFuente1Click},
    {.id = CambiarFuente1, .parent = Varios1, .caption = "&Cambiar fuente (+)", .shortcut = Ctrl('U'), .handler = &TForm2::CambiarFuente1Click},
    {.id = CambiarFuente2, .parent = Varios1, .caption = "Cambiar &fuente (-)", .shortcut = CtrlShift('U'), .handler = &TForm2::CambiarFuente2Click},
    {.id = CambiarColorDeFondo1, .parent = Varios1, .caption = "Cambiar co&lor de fondo", .shortcut = CtrlShift('O'), .handler = &TForm2::CambiarColorDeFondo1Click},
    {.id = CambiarColorDeTexto1, .parent = Varios1, .caption = "Cambiar color de &texto", .shortcut = CtrlShift('X'), .handler = &TForm2::CambiarColorDeTexto1Click},
    {.id = AumentarVelocidad1, .parent = Varios1, .caption = "Aumentar &velocidad", .shortcut = Ctrl('L'), .handler = &TForm2::AumentarVelocidad1Click},
    {.id = DisminuirVelocidad1, .parent = Varios1, .caption = "Dismin&uir velocidad", .shortcut = CtrlShift('L'), .handler = &TForm2::DisminuirVelocidad1Click},
    {.id = ParrafoSiguiente1, .parent = Varios1, .caption = "Párraf&o siguiente"_cp1252, .shortcut = Ctrl('R'), .handler = &TForm2::ParrafoSiguiente1Click},
    {.id = ParrafoAnterior1, .parent = Varios1, .caption = "Párrafo ant&erior"_cp1252, .shortcut = CtrlShift('R'), .handler = &TForm2::ParrafoAnterior1Click},
    {.id = SubirTexto1, .parent = Varios1, .caption = "&Subir texto", .shortcut = CtrlShift('T'), .handler = &TForm2::SubirTexto1Click},
    {.id = BajarTexto1, .parent = Varios1, .caption = "&Bajar texto", .shortcut = Ctrl('T'), .handler = &TForm2::BajarTexto1Click},
    {.id = NegativoNormal1, .parent = Varios1, .caption = "&Negativo/Normal", .shortcut = Ctrl('N'), .handler = &TForm2::NegativoNormal1Click},
    {.id = Pausa1, .parent = Varios1, .caption = "&Iniciar/Pausa/Continuar", .shortcut = Ctrl('P'), .handler = &TForm2::Pausa1Click},
    {.id = Detener1, .parent = Varios1, .caption = "Detene&r", .shortcut = Ctrl('D'), .handler = &TForm2::Detener1Click},
    {.id = ModoLineaBraille1, .parent = Varios1, .caption = "&Modo Línea Braille"_cp1252},
    {.id = ModoLineaBrailleActivo1, .parent = ModoLineaBraille1, .caption = "&Activo", .shortcut = Ctrl('I'), .handler = &TForm2::ModoLineaBraille1Click, .autoCheck = true},
    {.id = CfgModoLineaBraille1, .parent = ModoLineaBraille1, .caption = "&Configuración del modo Línea Braille"_cp1252, .shortcut = CtrlShift('I'), .handler = &TForm2::CfgModoLineaBraille1Click, .startsEnabled = false, .startsVisible = false},
    {.id = Configuracion1, .caption = "&Configuración"_cp1252},
    {.id = GuardarConfiguracion1, .parent = Configuracion1, .caption = "&Guardar configuración"_cp1252, .shortcut = CtrlShift('G'), .handler = &TForm2::GuardarConfiguracion1Click},
    {.id = RecuperarConfiguracion1, .parent = Configuracion1, .caption = "&Recuperar configuración"_cp1252, .shortcut = CtrlShift('R'), .handler = &TForm2::RecuperarConfiguracion1Click},
    {.id = EliminarConfiguracion1, .parent = Configuracion1, .caption = "&Eliminar configuración"_cp1252, .shortcut = CtrlShift('E'), .handler = &TForm2::EliminarConfiguracion1Click},
    {.id = AyudaMovimiento1, .caption = "Ay&uda"},
    {.id = AyudaMovimiento, .parent = AyudaMovimiento1, .caption = "&Ayuda", .shortcut = Alone(vk::F1), .handler = &TForm2::AyudaClick},
}};
// clang-format on

}  // namespace

// The span points into kMenu, which lives until the program ends, so callers copy nothing and may
// keep it. A new command needs an id in MenuMovimientoId, a row after its parent's, a larger array
// size and a public TForm2 method, since a private one cannot be named from the table.
// ModoLineaBrailleActivo1 is toggled before its handler runs, and the handler reads the new state.
// CfgModoLineaBraille1 starts disabled and hidden because ModoLineaBraille1Click shows and enables
// it only while the mode is on.
std::span<const MenuRow<TForm2>> MenuMovimientoTable() { return kMenu; }

}  // namespace celdana
