// The user's guide, "Guia de Celdana" (accented in the text itself): a Windows-1252 text (CR LF lines) that
// the program itself opens. Its keyboard table and its command lists are
// built from the program's own tables, so the guide always matches the
// program it comes with.
#pragma once

#include <string>
#include <vector>

namespace celdana {

// One menu command as the guide lists it (Windows-1252 text).
struct ComandoDeGuia {
    std::string ruta;     // the menus above it, "Archivo" or "Archivo > Imprimir Braille"
    std::string orden;    // the item's caption
    std::string teclas;   // "Ctrl+Mayus+G" style; empty when the item has no keys
    std::string atiende;  // caption of an earlier item that takes the same keys; else empty
    std::string letras;   // its access keys from the menu bar: "Alt+A, G"
};

// The commands of the main window's menu and of the moving-text window's
// menu, in menu order.
std::vector<ComandoDeGuia> ComandosVentanaPrincipal();
std::vector<ComandoDeGuia> ComandosTextoEnMovimiento();

// The line of the guide that lists a command.
std::string LineaDeComando(const ComandoDeGuia& comando);

// The whole guide.
std::string GuiaDeCeldana();

}  // namespace celdana
