// The walk of the spelling review: from the caret to the end of the text,
// then from its start back to the caret, stopping at each misspelt word.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/spelling/words.h"

namespace celdana::ortografia {

// Says whether a word (Windows-1252) is spelt right.
using Verificador = std::function<bool(std::string_view palabra)>;

class Recorrido {
public:
    // The walk starts at the start of the word the caret stands in (or at
    // the caret between words), and ends there after wrapping round. Not
    // `desdeLaPalabra`: it starts at the caret itself, so that a word the
    // caret ends or stands in comes last (the next error after a selection).
    Recorrido(std::string_view texto, int caret, bool desdeLaPalabra = true);

    // The next word `correcta` refuses, from where the walk stands; nothing
    // when the walk has come back to its start.
    std::optional<Palabra> Siguiente(std::string_view texto, const Verificador& correcta);

    // What the user did with the word Siguiente gave: left it (the walk goes
    // on after it), or replaced it with `largoNuevo` characters.
    void Omitida(const Palabra& palabra);
    void Cambiada(const Palabra& palabra, int largoNuevo);
    // Every word at `inicios` (positions before the change, in order), each
    // `largoViejo` characters long, now has `largoNuevo`: "Cambiar todas".
    // The walk goes on after the word it stands at when that is one of them.
    void CambiadasTodas(const std::vector<int>& inicios, int largoViejo, int largoNuevo);

    int Origen() const { return origen_; }
    bool DioLaVuelta() const { return vuelta_; }
    // Whether Siguiente found any word during the whole walk.
    bool HuboErrores() const { return errores_; }

private:
    int Desplazar(int posicion, const std::vector<int>& inicios, int largoViejo, int largoNuevo) const;

    int origen_ = 0;    // where the walk started and ends
    int posicion_ = 0;  // where the next search starts
    bool vuelta_ = false;
    bool errores_ = false;
};

// Replaces every word of `texto` equal to `palabra` (same letters, same
// case) with `reemplazo`; the starts of the words replaced, as they were
// before the change.
std::vector<int> CambiarTodas(std::string& texto, std::string_view palabra, std::string_view reemplazo);

}  // namespace celdana::ortografia
