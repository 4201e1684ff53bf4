// The saved looks of the moving-text window: one settings-file section per
// name, "Texto en movimiento." followed by the name, with seven keys.
#pragma once

#include <string>
#include <vector>

#include "core/ini.h"
#include "core/moving_text/moving_text.h"

namespace celdana {

inline constexpr const char* kPrefijoConfiguracion = "Texto en movimiento.";

// Whether a name can be stored: "[", "]", "|", the double quotation mark and
// control characters would break the section header or the choice list.
bool NombreDeConfiguracionValido(const std::string& nombre);

// The section of a name, without the blanks around it: the name itself when
// it already begins with the prefix (letters A to Z in any case), otherwise
// the prefix and the name.
std::string SeccionDeConfiguracion(const std::string& nombre);

// The name without the prefix, when it has it.
std::string NombreCorto(const std::string& seccion);

// Every section header of a settings text, by its lines ("[...]"), in file
// order, with the text between the brackets less the blanks around it.
std::vector<std::string> SeccionesDelArchivo(const std::string& texto);

// The look as stored.
struct ValoresDeConfiguracion {
    int nFuente = 0;                    // position in the font list
    int tFuente = 10;                   // font size in points, even, 8 to 100
    int cFondo = kColorDeFondoInicial;  // colour indexes 1 to 16
    int cTexto = kColorDeTextoInicial;
    int vMovimiento = 1;  // speed 1 to 10
    int aTexto = 0;       // the label's top in pixels
    bool negativo = false;
};

// Whether a section holds a configuration (its "TFuente" above 7).
bool ExisteConfiguracion(const IniDocument& ini, const std::string& seccion);

// The seven keys, each brought into its range: values out of range or
// missing get the defaults of a configuration. Colours that are missing or
// the same for text and background give the window's own colours.
ValoresDeConfiguracion LeerConfiguracionGuardada(const IniDocument& ini, const std::string& seccion,
                                                 int numeroDeFuentes, int altoCliente);

void EscribirConfiguracionGuardada(IniDocument& ini, const std::string& seccion,
                                   const ValoresDeConfiguracion& valores);

}  // namespace celdana
