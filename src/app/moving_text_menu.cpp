#include "app/moving_text_menu.h"

#include <array>

#include "app/keys.h"
#include "app/moving_text_window.h"

namespace celdana {
namespace {

constexpr Shortcut Ninguno{};
constexpr Shortcut Ctrl(std::uint16_t key) { return {key, true, false}; }
constexpr Shortcut CtrlMayus(std::uint16_t key) { return {key, true, true}; }

// Ctrl+Shift+R is given twice: the key goes to the earlier row, "Párrafo
// anterior"; "Recuperar configuración" is reached through the menu.
// Columns: id, parent, component, caption, keys, handler, auto-check, enabled, visible.
// clang-format off
const std::array<MenuMovimientoEntry, 26> kMenu{{
    {Varios1, SinMenu, "Varios1", "Varios", Ninguno, nullptr, false, true, true},
    {Pegar1, Varios1, "Pegar1", "Pegar texto del portapapeles", Ctrl('V'), &TForm2::Pegar1Click, false, true, true},
    {AumentarFuente1, Varios1, "AumentarFuente1", "Aumentar tama\xF1o de fuente", Ctrl('F'), &TForm2::AumentarFuente1Click, false, true, true},
    {DisminuirFuente1, Varios1, "DisminuirFuente1", "Disminuir tama\xF1o de fuente", CtrlMayus('F'), &TForm2::DisminuirFuente1Click, false, true, true},
    {CambiarFuente1, Varios1, "CambiarFuente1", "Cambiar fuente (+)", Ctrl('U'), &TForm2::CambiarFuente1Click, false, true, true},
    {CambiarFuente2, Varios1, "CambiarFuente2", "Cambiar fuente (-)", CtrlMayus('U'), &TForm2::CambiarFuente2Click, false, true, true},
    {CambiarColorDeFondo1, Varios1, "CambiarColorDeFondo1", "Cambiar color de fondo", CtrlMayus('O'), &TForm2::CambiarColorDeFondo1Click, false, true, true},
    {CambiarColorDeTexto1, Varios1, "CambiarColorDeTexto1", "Cambiar color de texto", CtrlMayus('X'), &TForm2::CambiarColorDeTexto1Click, false, true, true},
    {AumentarVelocidad1, Varios1, "AumentarVelocidad1", "Aumentar velocidad", Ctrl('L'), &TForm2::AumentarVelocidad1Click, false, true, true},
    {DisminuirVelocidad1, Varios1, "DisminuirVelocidad1", "Disminuir velocidad", CtrlMayus('L'), &TForm2::DisminuirVelocidad1Click, false, true, true},
    {ParrafoSiguiente1, Varios1, "ParrafoSiguiente1", "P\xE1rrafo siguiente", Ctrl('R'), &TForm2::ParrafoSiguiente1Click, false, true, true},
    {ParrafoAnterior1, Varios1, "ParrafoAnterior1", "P\xE1rrafo anterior", CtrlMayus('R'), &TForm2::ParrafoAnterior1Click, false, true, true},
    {SubirTexto1, Varios1, "SubirTexto1", "Subir texto", CtrlMayus('T'), &TForm2::SubirTexto1Click, false, true, true},
    {BajarTexto1, Varios1, "BajarTexto1", "Bajar texto", Ctrl('T'), &TForm2::BajarTexto1Click, false, true, true},
    {NegativoNormal1, Varios1, "NegativoNormal1", "Negativo/Normal", Ctrl('N'), &TForm2::NegativoNormal1Click, false, true, true},
    {Pausa1, Varios1, "Pausa1", "Iniciar/Pausa/Continuar", Ctrl('P'), &TForm2::Pausa1Click, false, true, true},
    {Detener1, Varios1, "Detener1", "Detener", Ctrl('D'), &TForm2::Detener1Click, false, true, true},
    {ModoLineaBraille1, Varios1, "ModoLineaBraille1", "Modo L\xEDnea Braille", Ninguno, nullptr, false, true, true},
    {ModoLineaBrailleActivo1, ModoLineaBraille1, "ModoLineaBrailleActivo1", "Activo", Ctrl('I'), &TForm2::ModoLineaBraille1Click, true, true, true},
    {CfgModoLineaBraille1, ModoLineaBraille1, "CfgModoLineaBraille1", "Configuraci\xF3n del modo L\xEDnea Braille", CtrlMayus('I'), &TForm2::CfgModoLineaBraille1Click, false, false, false},
    {Configuracion1, SinMenu, "Configuracion1", "Configuraci\xF3n", Ninguno, nullptr, false, true, true},
    {GuardarConfiguracion1, Configuracion1, "GuardarConfiguracion1", "Guardar configuraci\xF3n", CtrlMayus('G'), &TForm2::GuardarConfiguracion1Click, false, true, true},
    {RecuperarConfiguracion1, Configuracion1, "RecuperarConfiguracion1", "Recuperar configuraci\xF3n", CtrlMayus('R'), &TForm2::RecuperarConfiguracion1Click, false, true, true},
    {EliminarConfiguracion1, Configuracion1, "EliminarConfiguracion1", "Eliminar configuraci\xF3n", CtrlMayus('E'), &TForm2::EliminarConfiguracion1Click, false, true, true},
    {AyudaMovimiento1, SinMenu, "Ayuda1", "Ayuda", Ninguno, nullptr, false, true, true},
    {AyudaMovimiento, AyudaMovimiento1, "Ayuda", "Ayuda", Shortcut{vk::F1, false, false}, &TForm2::AyudaClick, false, true, true},
}};
// clang-format on

}  // namespace

std::span<const MenuMovimientoEntry> MenuMovimientoTable() { return kMenu; }

}  // namespace celdana
