// The braille page of BRF files: its size in the settings (section "Pagina
// braille") and the dialog that sets it.
#include <optional>
#include <string>

#include "app/choice_dialog.h"
#include "app/main_window.h"
#include "app/sounds/sound_names.h"
#include "core/ini.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

constexpr const char* kSeccionPagina = "Pagina braille";
constexpr const char* kTituloPagina = "Configurar página braille"_cp1252;

// The sizes braille paper and braille software use, with room on both sides.
struct Medida {
    const char* clave;
    int braille::PaginaBraille::*campo;
    int minimo;
    int maximo;
};
constexpr Medida kCeldas{"Celdas", &braille::PaginaBraille::celdas, 10, 100};
constexpr Medida kLineas{"Lineas", &braille::PaginaBraille::lineas, 5, 100};

// A whole number written in digits (blanks around it allowed).
std::optional<int> LeerNumero(const std::string& texto) {
    const std::size_t inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return std::nullopt;
    const std::size_t fin = texto.find_last_not_of(' ') + 1;
    if (fin - inicio > 9) return std::nullopt;
    int n = 0;
    for (std::size_t k = inicio; k < fin; ++k) {
        if (texto[k] < '0' || texto[k] > '9') return std::nullopt;
        n = n * 10 + (texto[k] - '0');
    }
    return n;
}

}  // namespace

// A size out of its range, or no number, keeps the default.
void TForm1::LeerPaginaBraille(const IniDocument& ini) {
    const braille::PaginaBraille porDefecto;
    for (const Medida& m : {kCeldas, kLineas}) {
        const int valor = ini.ReadInteger(kSeccionPagina, m.clave, porDefecto.*m.campo);
        FormatoBraille_.*m.campo = valor >= m.minimo && valor <= m.maximo ? valor : porDefecto.*m.campo;
    }
}

void TForm1::EscribirPaginaBraille(IniDocument& ini) const {
    for (const Medida& m : {kCeldas, kLineas})
        ini.WriteInteger(kSeccionPagina, m.clave, FormatoBraille_.*m.campo);
}

std::optional<int> TForm1::PedirMedidaBraille(const std::string& pregunta, int actual, int minimo,
                                              int maximo) {
    std::string escrito = std::to_string(actual);
    for (;;) {
        std::string valor = "[0]" + escrito;
        if (DialogoDeSeleccion(p_.choiceDialog, kTituloPagina, pregunta, valor) != 1) return std::nullopt;
        const std::optional<int> n = LeerNumero(valor);
        if (n && *n >= minimo && *n <= maximo) return n;
        p_.prompts.ShowMessageBox("\""_cp1252 + valor + "\" no vale: escriba un número entre "_cp1252 +
                                      std::to_string(minimo) + " y " + std::to_string(maximo) + ".",
                                  "Celdana", box::Ok | box::IconWarning);
        escrito = valor;
    }
}

// Two questions, cells per line and lines per page, each showing the value
// in use; a cancel at either leaves the page as it was.
void TForm1::ConfigurarPaginaBrailleClick() {
    const auto pedir = [&](const Medida& m, const char* pregunta) {
        return PedirMedidaBraille(
            pregunta + (" (de " + std::to_string(m.minimo) + " a " + std::to_string(m.maximo) + "):"),
            FormatoBraille_.*m.campo, m.minimo, m.maximo);
    };
    const std::optional<int> celdas = pedir(kCeldas, "Celdas por línea"_cp1252);
    const std::optional<int> lineas = celdas ? pedir(kLineas, "Líneas por página"_cp1252) : std::nullopt;
    if (!celdas || !lineas) {
        SonarSiempre(sound::Negativo);
        return;
    }
    FormatoBraille_.celdas = *celdas;
    FormatoBraille_.lineas = *lineas;
    SonarSiempre(sound::Afirmativo);
}

}  // namespace celdana
