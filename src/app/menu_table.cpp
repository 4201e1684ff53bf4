/*
 * Holds the main window's whole menu as one constant table: the tree, the captions, the shortcuts,
 * the starting states and the TForm1 method behind each command. A row hangs from its parent by
 * id, and a row without a parent is a popup of the menu bar. A chosen id goes to RunMenuCommand,
 * which finds its row, stops if the item is disabled, toggles an autoCheck item and then calls the
 * handler. Ctrl+G, for example, belongs to Save1 and ends in Save1Click. A new command needs its
 * id, a public TForm1 method without parameters and a row placed after its parent.
 */
#include "app/menu_table.h"

#include <array>

#include "app/keys.h"
#include "app/main_window.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

using namespace shortcut_keys;

// Captions are Windows-1252 text.
// clang-format off
const std::array<MenuRow<TForm1>, 49> kMainMenu{{
    {.id = File1, .caption = "&Archivo"},
    {.id = New1, .parent = File1, .caption = "&Nuevo", .shortcut = Ctrl('U'), .handler = &TForm1::NewClick},
    {.id = Open1, .parent = File1, .caption = "&Abrir...", .shortcut = Ctrl('A'), .handler = &TForm1::FileOpenClick},
    {.id = Save1, .parent = File1, .caption = "&Guardar", .shortcut = Ctrl('G'), .handler = &TForm1::Save1Click},
    {.id = SaveAs1, .parent = File1, .caption = "Guardar &como...", .shortcut = CtrlShift('G'), .handler = &TForm1::SaveAs1Click},
    {.id = EnviarCorreo1, .parent = File1, .caption = "&Enviar texto como mensaje", .shortcut = Ctrl('M'), .handler = &TForm1::EnviarCorreoClick},
    {.id = Ejecutar1, .parent = File1, .caption = "Ejecutar &línea actual"_cp1252, .shortcut = CtrlShift('E'), .handler = &TForm1::Ejecutar1Click},
    {.id = TextoEnMovimiento1, .parent = File1, .caption = "&Texto en movimiento", .shortcut = CtrlShift('X'), .handler = &TForm1::TextoEnMovimientoClick},
    {.id = ImprimirBraille1, .parent = File1, .caption = "&Imprimir Braille"},
    {.id = PortaThiel1, .parent = ImprimirBraille1, .caption = "\"PortaThiel\" (&COM)", .shortcut = Ctrl('1'), .handler = &TForm1::PortaThielComClick},
    {.id = PortaThiel2, .parent = ImprimirBraille1, .caption = "\"PortaThiel\" (&LPT)", .shortcut = Ctrl('2'), .handler = &TForm1::PortaThielLPTClick},
    {.id = ImpresoraBraille2, .parent = ImprimirBraille1, .caption = "&Impresora braille del sistema...", .shortcut = Ctrl('3'), .handler = &TForm1::ImpresoraBrailleClick},
    {.id = ElegirImpresoraBraille1, .parent = ImprimirBraille1, .caption = "&Elegir impresora braille del sistema...", .handler = &TForm1::ElegirImpresoraBrailleClick},
    {.id = PaginaBraille1, .parent = ImprimirBraille1, .caption = "Configurar &página braille..."_cp1252, .handler = &TForm1::ConfigurarPaginaBrailleClick},
    {.id = Edit1, .caption = "&Edición"_cp1252},
    {.id = Undo1, .parent = Edit1, .caption = "&Deshacer", .shortcut = Ctrl('Z'), .handler = &TForm1::EditUndo},
    {.id = Copy1, .parent = Edit1, .caption = "&Copiar al portapapeles", .shortcut = Ctrl('C'), .handler = &TForm1::EditCopy},
    {.id = Cut1, .parent = Edit1, .caption = "Cor&tar", .shortcut = Ctrl('X'), .handler = &TForm1::EditCut},
    {.id = Paste1, .parent = Edit1, .caption = "&Pegar del portapapeles", .shortcut = Ctrl('V'), .handler = &TForm1::EditPaste},
    {.id = SelectAll1, .parent = Edit1, .caption = "Seleccionar t&odo", .shortcut = Ctrl('E'), .handler = &TForm1::EditSelectAll},
    {.id = Find1, .parent = Edit1, .caption = "&Buscar...", .shortcut = Ctrl('B'), .handler = &TForm1::Find1Click},
    {.id = FindNext1, .parent = Edit1, .caption = "Buscar &Siguiente", .shortcut = Alone(vk::F3), .handler = &TForm1::FindNext1Click},
    {.id = CabeceraAnterior, .parent = Edit1, .caption = "Título &anterior"_cp1252, .shortcut = CtrlShift(vk::F3), .handler = &TForm1::CabeceraAnteriorClick},
    {.id = CabeceraSiguiente, .parent = Edit1, .caption = "Título si&guiente"_cp1252, .shortcut = Ctrl(vk::F3), .handler = &TForm1::CabeceraSiguienteClick},
    {.id = Replace1, .parent = Edit1, .caption = "Reempla&zar...", .shortcut = Ctrl('R'), .handler = &TForm1::Replace1Click},
    {.id = Filtro1, .parent = Edit1, .caption = "&Filtrar espacios", .shortcut = CtrlShift('F'), .handler = &TForm1::FiltroClick},
    {.id = Sound1, .parent = Edit1, .caption = "So&nido", .autoCheck = true, .startsChecked = true},
    {.id = Celdana1, .parent = Edit1, .caption = "C&eldana", .handler = &TForm1::Celdana1Click, .autoCheck = true, .startsChecked = true},
    {.id = ConfigurarTeclado1, .parent = Edit1, .caption = "Config&urar teclado braille...", .handler = &TForm1::ConfigurarTecladoClick},
    {.id = TecladoPorDefecto1, .parent = Edit1, .caption = "Tec&lado braille por defecto", .handler = &TForm1::TecladoPorDefectoClick},
    {.id = ProbarTeclado1, .parent = Edit1, .caption = "P&robar teclado braille...", .handler = &TForm1::ProbarTecladoClick},
    {.id = UnaMano1, .parent = Edit1, .caption = "Escritura con una &mano"},
    {.id = UnaManoNo, .parent = UnaMano1, .caption = "&No", .handler = &TForm1::UnaManoNoClick, .startsChecked = true},
    {.id = UnaManoIzquierda, .parent = UnaMano1, .caption = "Mano &izquierda", .handler = &TForm1::UnaManoIzquierdaClick},
    {.id = UnaManoDerecha, .parent = UnaMano1, .caption = "Mano &derecha", .handler = &TForm1::UnaManoDerechaClick},
    {.id = AnunciarCaracter1, .parent = Edit1, .caption = "Anunc&iar el carácter escrito"_cp1252, .autoCheck = true, .startsChecked = true},
    {.id = Ortografia1, .caption = "&Ortografía"_cp1252},
    {.id = RevisarOrtografia1, .parent = Ortografia1, .caption = "&Revisar ortografía..."_cp1252, .shortcut = Alone(vk::F7), .handler = &TForm1::RevisarOrtografiaClick},
    {.id = SiguienteErrorOrtografico1, .parent = Ortografia1, .caption = "&Siguiente error ortográfico"_cp1252, .shortcut = Alt(vk::F7), .handler = &TForm1::SiguienteErrorOrtograficoClick},
    {.id = AvisarErroresAlEscribir1, .parent = Ortografia1, .caption = "&Avisar de errores al escribir", .autoCheck = true, .startsChecked = true},
    {.id = DiccionarioPersonal1, .parent = Ortografia1, .caption = "&Diccionario personal...", .handler = &TForm1::DiccionarioPersonalClick},
    {.id = IdiomaOrtografia1, .parent = Ortografia1, .caption = "&Idioma de la ortografía..."_cp1252, .handler = &TForm1::IdiomaOrtografiaClick},
    {.id = Fuente1, .caption = "&Fuente"},
    {.id = QueFuente1, .parent = Fuente1, .caption = "&Fuente Braille", .shortcut = Ctrl('F'), .handler = &TForm1::CambiarFuenteClick, .startsEnabled = false},
    {.id = TamanoFuente1, .parent = Fuente1, .caption = "&Aumentar tamaño de fuente"_cp1252, .shortcut = Ctrl('T'), .handler = &TForm1::AumentarTamanoFuenteClick},
    {.id = TamanoFuente2, .parent = Fuente1, .caption = "&Disminuir tamaño de fuente"_cp1252, .shortcut = CtrlShift('T'), .handler = &TForm1::DisminuirTamanoFuenteClick},
    {.id = Ayuda1, .caption = "Ay&uda"},
    {.id = Ayuda, .parent = Ayuda1, .caption = "&Ayuda", .shortcut = Alone(vk::F1), .handler = &TForm1::AyudaClick},
    {.id = AcercaDe, .parent = Ayuda1, .caption = "A&cerca de \"Celdana\"", .handler = &TForm1::AcercaDeClick},
}};
// clang-format on

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
// The array's size is written by hand: with more rows than 49 it does not compile, with fewer it
// ends in blank rows of id 0. Sound1, AnunciarCaracter1 and AvisarErroresAlEscribir1 have no
// handler, so choosing them only flips their check mark, and the mark itself is the setting.
// Celdana1Click runs after its mark has changed and sees the new state. The three one-hand items
// are not autoCheck, so RunMenuCommand leaves their marks alone. QueFuente1 starts disabled, and
// Ctrl+F does nothing until it is enabled.
std::span<const MenuRow<TForm1>> MainMenuTable() { return kMainMenu; }

}  // namespace celdana
