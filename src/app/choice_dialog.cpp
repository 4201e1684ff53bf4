#include "app/choice_dialog.h"

#include <variant>

#include "app/app_error.h"
#include "core/text/cp1252_literal.h"

namespace celdana {

int DialogoDeSeleccion(ChoiceDialog& dialogo, const std::string& titulo, const std::string& mensaje,
                       std::string& valor) {
    const auto leida = LeerDescripcionDeDialogo(valor);
    if (const auto* error = std::get_if<DescripcionNoValida>(&leida))
        throw AppError("No se puede mostrar el diálogo \""_cp1252 + titulo + "\": " + error->motivo + ".");
    const DescripcionDeDialogo& descripcion = std::get<DescripcionDeDialogo>(leida);
    // Screen readers name a field by the text before it: with no prompt of
    // its own the field takes the question of the title.
    if (auto respuesta = dialogo.Show(titulo, mensaje.empty() ? titulo : mensaje, descripcion)) {
        valor = std::move(*respuesta);
        return 1;
    }
    valor = descripcion.resto;
    return 2;
}

}  // namespace celdana
