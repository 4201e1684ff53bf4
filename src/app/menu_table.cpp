#include "app/menu_table.h"

#include <array>

#include "app/keys.h"
#include "app/main_window.h"

namespace celdana {
namespace {

constexpr Shortcut None{};
constexpr Shortcut Ctrl(std::uint16_t key) { return {key, true, false}; }
constexpr Shortcut CtrlShift(std::uint16_t key) { return {key, true, true}; }
constexpr Shortcut Key(std::uint16_t key) { return {key, false, false}; }

// Captions are Windows-1252 text.
// clang-format off
const std::array<MenuEntry, 32> kMainMenu{{
    {File1, NoMenu, "File1", "Archivo", None, nullptr, false, false, true},
    {New1, File1, "New1", "Nuevo", Ctrl('U'), &TForm1::NewClick, false, false, true},
    {Open1, File1, "Open1", "Abrir...", Ctrl('A'), &TForm1::FileOpenClick, false, false, true},
    {Save1, File1, "Save1", "Guardar", Ctrl('G'), &TForm1::Save1Click, false, false, true},
    {SaveAs1, File1, "SaveAs1", "Guardar como...", CtrlShift('G'), &TForm1::SaveAs1Click, false, false, true},
    {EnviarCorreo1, File1, "EnviarCorreo1", "Enviar texto como mensaje", Ctrl('M'), &TForm1::EnviarCorreoClick, false, false, true},
    {Ejecutar1, File1, "Ejecutar1", "Ejecutar l\xEDnea actual", CtrlShift('E'), &TForm1::Ejecutar1Click, false, false, true},
    {TextoEnMovimiento1, File1, "TextoEnMovimiento1", "Texto en movimiento", CtrlShift('X'), &TForm1::TextoEnMovimientoClick, false, false, true},
    {ImprimirBraille1, File1, "ImprimirBraille1", "Imprimir Braille", None, nullptr, false, false, true},
    {PortaThiel1, ImprimirBraille1, "PortaThiel1", "\"PortaThiel\" (COM)", Ctrl('1'), &TForm1::PortaThielComClick, false, false, true},
    {PortaThiel2, ImprimirBraille1, "PortaThiel2", "\"PortaThiel\" (LPT)", Ctrl('2'), &TForm1::PortaThielLPTClick, false, false, true},
    {Edit1, NoMenu, "Edit1", "Edici\xF3n", None, nullptr, false, false, true},
    {Undo1, Edit1, "Undo1", "Deshacer", Ctrl('Z'), &TForm1::EditUndo, false, false, true},
    {Copy1, Edit1, "Copy1", "Copiar al portapapeles", Ctrl('C'), &TForm1::EditCopy, false, false, true},
    {Cut1, Edit1, "Cut1", "Cortar", Ctrl('X'), &TForm1::EditCut, false, false, true},
    {Paste1, Edit1, "Paste1", "Pegar del portapapeles", Ctrl('V'), &TForm1::EditPaste, false, false, true},
    {SelectAll1, Edit1, "SelectAll1", "Seleccionar todo", Ctrl('E'), &TForm1::EditSelectAll, false, false, true},
    {Find1, Edit1, "Find1", "Buscar...", Ctrl('B'), &TForm1::Find1Click, false, false, true},
    {FindNext1, Edit1, "FindNext1", "Buscar Siguiente", Key(vk::F3), &TForm1::FindNext1Click, false, false, true},
    {CabeceraAnterior, Edit1, "CabeceraAnterior", "T\xEDtulo anterior", CtrlShift(vk::F3), &TForm1::CabeceraAnteriorClick, false, false, true},
    {CabeceraSiguiente, Edit1, "CabeceraSiguiente", "T\xEDtulo siguiente", Ctrl(vk::F3), &TForm1::CabeceraSiguienteClick, false, false, true},
    {Replace1, Edit1, "Replace1", "Reemplazar...", Ctrl('R'), &TForm1::Replace1Click, false, false, true},
    {Filtro1, Edit1, "Filtro1", "Filtrar espacios", CtrlShift('F'), &TForm1::FiltroClick, false, false, true},
    {Sound1, Edit1, "Sound1", "Sonido", None, nullptr, true, true, true},
    {Celdana1, Edit1, "Celdana1", "Celdana", None, &TForm1::Celdana1Click, true, true, true},
    {Fuente1, NoMenu, "Fuente1", "Fuente", None, nullptr, false, false, true},
    {QueFuente1, Fuente1, "QueFuente1", "Fuente Braille", Ctrl('F'), &TForm1::CambiarFuenteClick, false, false, false},
    {TamanoFuente1, Fuente1, "TamanoFuente1", "Aumentar tama\xF1o de fuente", Ctrl('T'), &TForm1::AumentarTamanoFuenteClick, false, false, true},
    {TamanoFuente2, Fuente1, "TamanoFuente2", "Disminuir tama\xF1o de fuente", CtrlShift('T'), &TForm1::DisminuirTamanoFuenteClick, false, false, true},
    {Ayuda1, NoMenu, "Ayuda1", "Ayuda", None, nullptr, false, false, true},
    {Ayuda, Ayuda1, "Ayuda", "Ayuda", Key(vk::F1), &TForm1::AyudaClick, false, false, true},
    {AcercaDe, Ayuda1, "AcercaDe", "Acerca de \"Celdana\"", None, &TForm1::AcercaDeClick, false, false, true},
}};
// clang-format on

std::string KeyName(std::uint16_t key) {
    if (key >= vk::F1 && key < vk::F1 + 24) return "F" + std::to_string(key - vk::F1 + 1);
    return std::string(1, static_cast<char>(key));
}

}  // namespace

std::span<const MenuEntry> MainMenuTable() { return kMainMenu; }

std::string ShortcutText(const Shortcut& shortcut) {
    if (shortcut.key == 0) return {};
    std::string text;
    if (shortcut.ctrl) text += "Ctrl+";
    if (shortcut.shift) text += "May\xFAs+";
    return text + KeyName(shortcut.key);
}

}  // namespace celdana
