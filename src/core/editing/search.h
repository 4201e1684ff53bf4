// Finding text in a document, forward or backward, with case folding, whole
// words, word patterns; and the replace-all pass built on the same search.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace celdana {

struct OpcionesBusqueda {
    bool abajo = true;             // toward the end of the text
    bool mayusculas = false;       // match case
    bool palabraCompleta = false;  // whole words only
};

// Looks for `texto` in `buffer` starting from the selection [selInicio,
// selInicio + selLargo): downward from its end, upward so that the match ends
// no later than its start. Returns the 0-based position of the match.
//
// Without match case both sides compare in Windows-1252 capitals. Whole-word
// mode tries only word starts: downward the words after the one at the
// starting point, upward the word the starting point is in and those before;
// a match must be followed by a delimiter or the buffer's end. A pattern text
// matches where its first character matches and the word starting there
// fits the text as a file-name mask (see Mascara); in whole-word mode that
// word must then end at a delimiter. An empty buffer or text never matches.
std::optional<int> FindInBuffer(std::string_view buffer, int selInicio, int selLargo, std::string_view texto,
                                const OpcionesBusqueda& opciones);

// Whether `texto` matches at `pos` itself, as FindInBuffer would accept a
// match there with the same options (case, whole word, pattern).
bool CoincideEn(std::string_view buffer, int pos, std::string_view texto, const OpcionesBusqueda& opciones);

struct ResultadoReemplazo {
    std::string texto;  // the whole text after the replacements
    int reemplazos = 0;
};

// Replace-all downward from `desde`: each match found by FindInBuffer (as
// many characters as the search text holds) becomes `nuevo`, and the search
// goes on after the inserted text, so a replacement holding the search text
// is never searched again. One pass over the text. In whole-word mode a
// word at `desde` itself counts too (the search proper would pass over it).
// `opciones.abajo` is ignored.
ResultadoReemplazo ReemplazarTodo(std::string_view texto, int desde, std::string_view buscado,
                                  std::string_view nuevo, const OpcionesBusqueda& opciones);

}  // namespace celdana
