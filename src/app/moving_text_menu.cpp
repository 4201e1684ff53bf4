/*
 * Builds the constant table that describes the moving-text window's menu, and hands it out as a
 * read-only view. Each row ties a command id to a caption and, where it is a command, to a
 * shortcut and a TForm2 member function. The tree is flat data: a row names its parent by id, and
 * a row without a parent is a top-level menu. Parents stand before their children, as Varios1,
 * then ModoLineaBraille1, then ModoLineaBrailleActivo1. Rows that only open a submenu carry
 * neither shortcut nor handler.
 */
#include "app/moving_text_menu.h"

#include <array>

#include "app/keys.h"
#include "app/moving_text_window.h"

namespace celdana {
namespace {

// The flags after the key are Ctrl, then Shift. Letters must be upper case, because Windows
// virtual-key codes for letters equal their capitals: 'P' is 0x50, while 'p' is 0x70, the code of
// F1.
constexpr Shortcut Ctrl(std::uint16_t key) { return {key, true, false}; }
// Often the counterpart of the same letter with Ctrl alone: 'F' gives {0x46, true, true} to shrink
// the font and {0x46, true, false} to enlarge it, so only the last flag tells the two rows apart.
constexpr Shortcut CtrlMayus(std::uint16_t key) { return {key, true, true}; }
// For a key pressed with neither Ctrl nor Shift, as F1 for the help.
constexpr Shortcut Tecla(std::uint16_t key) { return {key, false, false}; }

// Ctrl+Shift+R is given twice: the key goes to the earlier row, "Párrafo
// anterior"; "Recuperar configuración" is reached through the menu.
// clang-format off
const std::array<MenuMovimientoEntry, 26> kMenu{{
    {.id = Varios1, .caption = "Varios"},
    {.id = Pegar1, .parent = Varios1, .caption = "Pegar texto del portapapeles", .shortcut = Ctrl('V'), .handler = &TForm2::Pegar1Click},
    {.id = AumentarFuente1, .parent = Varios1, .caption = "Aumentar tama\xF1o de fuente", .shortcut = Ctrl('F'), .handler = &TForm2::AumentarFuente1Click},
    {.id = DisminuirFuente1, .parent = Varios1, .caption = "Disminuir tama\xF1o de fuente", .shortcut = CtrlMayus('F'), .handler = &TForm2::DisminuirFuente1Click},
    {.id = CambiarFuente1, .parent = Varios1, .caption = "Cambiar fuente (+)", .shortcut = Ctrl('U'), .handler = &TForm2::CambiarFuente1Click},
    {.id = CambiarFuente2, .parent = Varios1, .caption = "Cambiar fuente (-)", .shortcut = CtrlMayus('U'), .handler = &TForm2::CambiarFuente2Click},
    {.id = CambiarColorDeFondo1, .parent = Varios1, .caption = "Cambiar color de fondo", .shortcut = CtrlMayus('O'), .handler = &TForm2::CambiarColorDeFondo1Click},
    {.id = CambiarColorDeTexto1, .parent = Varios1, .caption = "Cambiar color de texto", .shortcut = CtrlMayus('X'), .handler = &TForm2::CambiarColorDeTexto1Click},
    {.id = AumentarVelocidad1, .parent = Varios1, .caption = "Aumentar velocidad", .shortcut = Ctrl('L'), .handler = &TForm2::AumentarVelocidad1Click},
    {.id = DisminuirVelocidad1, .parent = Varios1, .caption = "Disminuir velocidad", .shortcut = CtrlMayus('L'), .handler = &TForm2::DisminuirVelocidad1Click},
    {.id = ParrafoSiguiente1, .parent = Varios1, .caption = "P\xE1rrafo siguiente", .shortcut = Ctrl('R'), .handler = &TForm2::ParrafoSiguiente1Click},
    {.id = ParrafoAnterior1, .parent = Varios1, .caption = "P\xE1rrafo anterior", .shortcut = CtrlMayus('R'), .handler = &TForm2::ParrafoAnterior1Click},
    {.id = SubirTexto1, .parent = Varios1, .caption = "Subir texto", .shortcut = CtrlMayus('T'), .handler = &TForm2::SubirTexto1Click},
    {.id = BajarTexto1, .parent = Varios1, .caption = "Bajar texto", .shortcut = Ctrl('T'), .handler = &TForm2::BajarTexto1Click},
    {.id = NegativoNormal1, .parent = Varios1, .caption = "Negativo/Normal", .shortcut = Ctrl('N'), .handler = &TForm2::NegativoNormal1Click},
    {.id = Pausa1, .parent = Varios1, .caption = "Iniciar/Pausa/Continuar", .shortcut = Ctrl('P'), .handler = &TForm2::Pausa1Click},
    {.id = Detener1, .parent = Varios1, .caption = "Detener", .shortcut = Ctrl('D'), .handler = &TForm2::Detener1Click},
    {.id = ModoLineaBraille1, .parent = Varios1, .caption = "Modo L\xEDnea Braille"},
    {.id = ModoLineaBrailleActivo1, .parent = ModoLineaBraille1, .caption = "Activo", .shortcut = Ctrl('I'), .handler = &TForm2::ModoLineaBraille1Click, .autoCheck = true},
    {.id = CfgModoLineaBraille1, .parent = ModoLineaBraille1, .caption = "Configuraci\xF3n del modo L\xEDnea Braille", .shortcut = CtrlMayus('I'), .handler = &TForm2::CfgModoLineaBraille1Click, .startsEnabled = false, .startsVisible = false},
    {.id = Configuracion1, .caption = "Configuraci\xF3n"},
    {.id = GuardarConfiguracion1, .parent = Configuracion1, .caption = "Guardar configuraci\xF3n", .shortcut = CtrlMayus('G'), .handler = &TForm2::GuardarConfiguracion1Click},
    {.id = RecuperarConfiguracion1, .parent = Configuracion1, .caption = "Recuperar configuraci\xF3n", .shortcut = CtrlMayus('R'), .handler = &TForm2::RecuperarConfiguracion1Click},
    {.id = EliminarConfiguracion1, .parent = Configuracion1, .caption = "Eliminar configuraci\xF3n", .shortcut = CtrlMayus('E'), .handler = &TForm2::EliminarConfiguracion1Click},
    {.id = AyudaMovimiento1, .caption = "Ayuda"},
    {.id = AyudaMovimiento, .parent = AyudaMovimiento1, .caption = "Ayuda", .shortcut = Tecla(vk::F1), .handler = &TForm2::AyudaClick},
}};
// clang-format on

}  // namespace

// The span points into kMenu without copying it; the array has static storage, so callers may keep
// the view. Its size is the array's declared 26: when adding a row, raise that number too, or the
// extra initializer won't compile, and when removing one, lower it, or an empty row is left at the
// end.
std::span<const MenuMovimientoEntry> MenuMovimientoTable() { return kMenu; }

}  // namespace celdana
