/*
 * Keeps the place of a spelling review as offsets into a text it does not own; the caller passes
 * the text to each search. Siguiente finds a word, and the caller then reports what became of it
 * through Omitida, Cambiada or CambiadasTodas, which keep the offsets in step with the text.
 * CambiarTodas edits the text and returns the starts that CambiadasTodas takes.
 */
#include "core/spelling/review_walk.h"

#include <algorithm>

namespace celdana::ortografia {

Recorrido::Recorrido(std::string_view texto, int caret, bool desdeLaPalabra) {
    const int n = static_cast<int>(texto.size());
    int inicio = std::clamp(caret, 0, n);
    while (desdeLaPalabra && inicio > 0 && EsLetra(texto[static_cast<std::size_t>(inicio - 1)])) --inicio;
    origen_ = inicio;
    posicion_ = inicio;
}

std::optional<Palabra> Recorrido::Siguiente(std::string_view texto, const Verificador& correcta) {
    std::optional<Palabra> hallada;
    auto buscar = [&](int desde, int hasta) {
        RecorrerPalabras(texto, desde, hasta, [&](const Palabra& p) {
            if (correcta(texto.substr(static_cast<std::size_t>(p.inicio), static_cast<std::size_t>(p.largo))))
                return true;
            hallada = p;
            return false;
        });
    };
    if (!vuelta_) {
        buscar(posicion_, -1);
        if (!hallada) {
            vuelta_ = true;
            posicion_ = 0;
        }
    }
    // Runs in the same call that wrapped round. It takes only words starting before origen_, so
    // the one at origen_ is not met twice.
    if (!hallada && vuelta_ && posicion_ < origen_) buscar(posicion_, origen_);
    if (hallada) {
        errores_ = true;
        // Standing at the word, not after it, makes another call without a report give the same
        // word again.
        posicion_ = hallada->inicio;
    }
    return hallada;
}

void Recorrido::Omitida(const Palabra& palabra) { posicion_ = palabra.Fin(); }

void Recorrido::Cambiada(const Palabra& palabra, int largoNuevo) {
    posicion_ = palabra.inicio;
    CambiadasTodas({palabra.inicio}, palabra.largo, largoNuevo);
}

int Recorrido::Desplazar(int posicion, const std::vector<int>& inicios, int largoViejo,
                         int largoNuevo) const {
    int resultado = posicion;
    // Strictly before: a word replaced at the position itself leaves its start in place.
    for (int inicio : inicios)
        if (inicio < posicion) resultado += largoNuevo - largoViejo;
    return resultado;
}

void Recorrido::CambiadasTodas(const std::vector<int>& inicios, int largoViejo, int largoNuevo) {
    // The word the walk stands at, when it was one of them, is passed over.
    const bool actual = std::find(inicios.begin(), inicios.end(), posicion_) != inicios.end();
    origen_ = Desplazar(origen_, inicios, largoViejo, largoNuevo);
    // With starts 2 and 10, lengths 4 to 6 and posicion_ 10, the first change shifts it to 12 and
    // the word passed over adds 6, giving 18.
    posicion_ = Desplazar(posicion_, inicios, largoViejo, largoNuevo) + (actual ? largoNuevo : 0);
}

std::vector<int> CambiarTodas(std::string& texto, std::string_view palabra, std::string_view reemplazo) {
    std::vector<int> inicios;
    RecorrerPalabras(texto, 0, -1, [&](const Palabra& p) {
        if (std::string_view(texto).substr(static_cast<std::size_t>(p.inicio),
                                           static_cast<std::size_t>(p.largo)) == palabra)
            inicios.push_back(p.inicio);
        return true;
    });
    std::string nuevo;
    nuevo.reserve(texto.size());
    std::size_t desde = 0;
    // The starts refer to the old text, so the stretches between are copied from it: "la" to "una"
    // in "la casa la" has starts 0 and 8 and gives "una casa una".
    for (int inicio : inicios) {
        nuevo.append(texto, desde, static_cast<std::size_t>(inicio) - desde);
        nuevo.append(reemplazo);
        desde = static_cast<std::size_t>(inicio) + palabra.size();
    }
    nuevo.append(texto, desde);
    texto = std::move(nuevo);
    return inicios;
}

}  // namespace celdana::ortografia
