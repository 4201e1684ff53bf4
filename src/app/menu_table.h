#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace celdana {

class TForm1;

// Command ids of the main window's menu items; popups have ids too, so that
// the table can name an item's parent.
enum MenuId : int {
    NoMenu = 0,
    File1 = 100,
    New1,
    Open1,
    Save1,
    SaveAs1,
    EnviarCorreo1,
    Ejecutar1,
    TextoEnMovimiento1,
    ImprimirBraille1,
    PortaThiel1,
    PortaThiel2,
    Edit1 = 200,
    Undo1,
    Copy1,
    Cut1,
    Paste1,
    SelectAll1,
    Find1,
    FindNext1,
    CabeceraAnterior,
    CabeceraSiguiente,
    Replace1,
    Filtro1,
    Sound1,
    Celdana1,
    ConfigurarTeclado1,
    TecladoPorDefecto1,
    ProbarTeclado1,
    UnaMano1,
    UnaManoNo,
    UnaManoIzquierda,
    UnaManoDerecha,
    AnunciarCaracter1,
    Fuente1 = 300,
    QueFuente1,
    TamanoFuente1,
    TamanoFuente2,
    Ayuda1 = 400,
    Ayuda,
    AcercaDe,
};

// A key combination that runs a menu command.
struct Shortcut {
    std::uint16_t key = 0;  // virtual-key code; 0 for none
    bool ctrl = false;
    bool shift = false;
};

// One row of the menu table; rows name the fields they set (designated
// initialisers) and leave the others at these defaults.
struct MenuEntry {
    MenuId id = NoMenu;
    MenuId parent = NoMenu;    // NoMenu for the menu bar's own popups
    const char* caption = "";  // Windows-1252
    Shortcut shortcut{};
    void (TForm1::*handler)() = nullptr;  // nullptr for popups and items without one
    bool autoCheck = false;               // checks and unchecks itself before its handler runs
    bool startsChecked = false;
    bool startsEnabled = true;
};

// The main window's menu tree, parents before children, in display order.
std::span<const MenuEntry> MainMenuTable();

// "Ctrl+Mayús+G" style text of a shortcut, as shown beside the caption.
std::string ShortcutText(const Shortcut& shortcut);

}  // namespace celdana
