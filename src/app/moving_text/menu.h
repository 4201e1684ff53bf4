// The menu of the moving-text window: one row per item, parents first, in
// display order.
#pragma once

#include <span>

#include "app/menu_row.h"

namespace celdana {

class TForm2;

enum MenuMovimientoId : int {
    SinMenu = 0,
    Varios1 = 700,
    Pegar1,
    AumentarFuente1,
    DisminuirFuente1,
    CambiarFuente1,
    CambiarFuente2,
    CambiarColorDeFondo1,
    CambiarColorDeTexto1,
    AumentarVelocidad1,
    DisminuirVelocidad1,
    ParrafoSiguiente1,
    ParrafoAnterior1,
    SubirTexto1,
    BajarTexto1,
    NegativoNormal1,
    Pausa1,
    Detener1,
    ModoLineaBraille1,
    ModoLineaBrailleActivo1,
    CfgModoLineaBraille1,
    Configuracion1 = 800,
    GuardarConfiguracion1,
    RecuperarConfiguracion1,
    EliminarConfiguracion1,
    AyudaMovimiento1 = 900,
    AyudaMovimiento,
};

std::span<const MenuRow<TForm2>> MenuMovimientoTable();

}  // namespace celdana
