#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace celdana {

// The dictionary of one language: it loads away from the user-interface
// thread and then answers for single words. Words and suggestions are
// Windows-1252; dictionaries are named by their file name without ending
// ("es_ES", Windows-1252 as well) and found in the folder given to Load.
class SpellChecker {
public:
    enum class State { None, Loading, Ready, Unavailable };

    virtual ~SpellChecker() = default;
    // Starts loading the dictionary `name` of `folder` (UTF-8), dropping the
    // one loaded before; returns at once.
    virtual void Load(const std::string& folder, const std::string& name) = 0;
    // Blocks until the load started last has ended (at once when none runs).
    virtual void WaitForLoad() = 0;
    virtual State Current() const = 0;
    // Why the last Load failed (Spanish), once Current() is Unavailable.
    virtual std::string Failure() const = 0;
    // Only while Ready: whether the word is spelt right, and the words the
    // dictionary suggests for it, best first.
    virtual bool Check(std::string_view word) = 0;
    virtual std::vector<std::string> Suggest(std::string_view word) = 0;
    // The names of the dictionaries of `folder` (UTF-8), as DiccionariosDe
    // orders them.
    virtual std::vector<std::string> Dictionaries(const std::string& folder) const = 0;
};

// The spelling review's dialog: one misspelt word, its sentence and the
// suggestions; what the user chose.
struct PreguntaOrtografica {
    std::string palabra;
    std::string frase;
    std::vector<std::string> sugerencias;
};

struct RespuestaOrtografica {
    enum class Accion { Cambiar, CambiarTodas, Omitir, OmitirTodas, Anadir, Cerrar };
    Accion accion = Accion::Cerrar;
    std::string reemplazo;  // Cambiar and CambiarTodas: the suggestion chosen
};

class SpellingDialog {
public:
    virtual ~SpellingDialog() = default;
    virtual RespuestaOrtografica Ask(const PreguntaOrtografica& pregunta) = 0;
};

}  // namespace celdana
