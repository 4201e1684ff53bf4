// The rules by which the keyboard's chords become text: the number and
// capital signs, capitals, upper and lower digits, and the context rules of
// ¡ ¿ [] <> {} * $ and + that look at the character before the insertion
// point. Pure: the caller applies the edit and plays the sounds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace celdana {

// The sign typed last and not yet used up by a braille cell.
enum class Signo { Ninguno, Numero, Mayuscula };

namespace braille {

// What the signs typed so far mean for the next cell.
struct EstadoDeSignos {
    Signo signoPendiente = Signo::Ninguno;
    int cuentaMayusculas = 0;     // capital signs in a row: 1 raises one letter, 2 every letter
    bool numeroInferior = false;  // a number begun with lower-cell digits is being typed
    bool operator==(const EstadoDeSignos&) const = default;
};

// Replace `borrados` characters of the text from the 0-based `inicio` by
// `insertados`; the caret then goes after the insertion.
struct EdicionDeCelda {
    std::size_t inicio = 0;
    std::size_t borrados = 0;
    std::string insertados;
    bool operator==(const EdicionDeCelda&) const = default;
};

struct ResultadoDeCelda {
    std::optional<EdicionDeCelda> edicion;  // none: nothing to write
    std::optional<char> caracter;           // the character a cell typed; none for a sign
    EstadoDeSignos estado;
};

// A completed chord in normal form that is no editing command: a sign or a
// cell. `texto` is the working text and `posicionInsercion` the 1-based
// position where a character goes (the caret plus one). A chord of no cell
// changes nothing.
ResultadoDeCelda AplicarAcorde(const std::string& texto, int posicionInsercion, const EstadoDeSignos& estado,
                               std::string_view acorde);

}  // namespace braille
}  // namespace celdana
