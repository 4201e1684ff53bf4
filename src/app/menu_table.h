// The main window's menu: its command ids and its table.
#pragma once
#include <span>

#include "app/menu_row.h"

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
    ImpresoraBraille2,
    ElegirImpresoraBraille1,
    PaginaBraille1,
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
    Ortografia1 = 250,
    RevisarOrtografia1,
    SiguienteErrorOrtografico1,
    AvisarErroresAlEscribir1,
    DiccionarioPersonal1,
    IdiomaOrtografia1,
    Fuente1 = 300,
    QueFuente1,
    TamanoFuente1,
    TamanoFuente2,
    Ayuda1 = 400,
    Ayuda,
    AcercaDe,
};

// The main window's menu tree, parents before children, in display order.
std::span<const MenuRow<TForm1>> MainMenuTable();

}  // namespace celdana
