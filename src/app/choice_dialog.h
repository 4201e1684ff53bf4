// The program's input and choice dialog: a text field, a number field with
// arrows or a list, chosen by the bracketed description at the front of the
// value (see core/choice_description.h).
#pragma once

#include <string>

#include "app/ports/choice_dialog.h"

namespace celdana {

// Shows the dialog for `valor`. Returns 1 when accepted, with the answer in
// `valor` (a list's selected index as digits, or the field's text); 2 when
// cancelled, with what was left of the value once its description was read.
// A malformed description is a fault of the caller: it raises AppError.
int DialogoDeSeleccion(ChoiceDialog& dialogo, const std::string& titulo, const std::string& mensaje,
                       std::string& valor);

}  // namespace celdana
