// Clipboard, undo, find and replace, headings and the space filter.
#include <algorithm>
#include <string>

#include "app/app_error.h"
#include "app/main_window.h"
#include "app/sounds/sound_names.h"
#include "core/editing/headings.h"
#include "core/editing/search.h"
#include "core/editing/space_filter.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

// "^p" in a search or replacement text stands for a line break.
std::string ConMarcasDeParrafo(std::string texto) {
    for (std::size_t i = texto.find("^p"); i != std::string::npos; i = texto.find("^p", i + 2))
        texto.replace(i, 2, "\r\n");
    return texto;
}

OpcionesBusqueda Opciones(const FindDialogOptions& o) { return {o.down, o.matchCase, o.wholeWord}; }

}  // namespace

// ---------------------------------------------------------------------------
// Clipboard and undo

void TForm1::EditUndo() { Memo1.Undo(); }

void TForm1::EditCopy() {
    if (Memo1.SelLength() == 0) {
        Sonar(sound::Negativo);
        return;
    }
    Memo1.CopyToClipboard();
    Sonar(sound::Afirmativo);
}

void TForm1::EditCut() {
    const int largo = Memo1.TextLength();
    Memo1.SetReadOnly(false);
    Memo1.CutToClipboard();
    if (BrailleActivado()) Memo1.SetReadOnly(true);
    Sonar(Memo1.TextLength() != largo ? sound::Afirmativo : sound::Negativo);
}

void TForm1::EditPaste() {
    const int largo = Memo1.TextLength();
    Memo1.SetReadOnly(false);
    Memo1.PasteFromClipboard();
    Sonar(Memo1.TextLength() != largo ? sound::Afirmativo : sound::Negativo);
    if (BrailleActivado()) Memo1.SetReadOnly(true);
}

void TForm1::EditSelectAll() {
    if (Memo1.Text().empty()) {
        Sonar(sound::Negativo);
        return;
    }
    Memo1.SelectAll();
    Sonar(sound::Afirmativo);
}

// ---------------------------------------------------------------------------
// Find and replace

bool TForm1::FindInMemo(const std::string& texto, const OpcionesBusqueda& opciones) {
    if (texto.empty() || Memo1.Text().empty()) return false;
    const std::optional<int> m =
        FindInBuffer(Memo1.Text(), Memo1.SelStart(), Memo1.SelLength(), texto, opciones);
    if (!m) return false;
    Memo1.SetSelStart(*m);
    Memo1.SetSelLength(static_cast<int>(texto.size()));
    return true;
}

// The selection is one occurrence of the search text, as a search with these
// options selects it.
bool TForm1::SeleccionEs(const std::string& texto, const OpcionesBusqueda& opciones) const {
    return !texto.empty() && Memo1.SelLength() == static_cast<int>(texto.size()) &&
           CoincideEn(Memo1.Text(), Memo1.SelStart(), texto, opciones);
}

void TForm1::Find1Click() {
    const std::string& texto = Memo1.Text();
    if (texto.empty()) {
        SonarSiempre(sound::Negativo);
        return;
    }
    // At a word start, the rest of the line becomes the text to look for.
    const auto caret = static_cast<std::size_t>(std::clamp(Memo1.SelStart(), 0, Memo1.TextLength()));
    if (caret == 0 || static_cast<unsigned char>(texto[caret - 1]) <= ' ') {
        std::size_t fin = caret;
        while (fin < texto.size() && static_cast<unsigned char>(texto[fin]) >= ' ') ++fin;
        if (fin > caret) p_.findDialogs.SetSearchText(FindDialogKind::Find, texto.substr(caret, fin - caret));
    }
    p_.findDialogs.Show(FindDialogKind::Find);
}

void TForm1::FindNext1Click() {
    if (Memo1.Text().empty()) {
        SonarSiempre(sound::Negativo);
        return;
    }
    Find(FindDialogKind::Find);
}

void TForm1::Replace1Click() {
    if (Memo1.Text().empty() || Memo2.Visible()) {
        SonarSiempre(sound::Negativo);
        return;
    }
    p_.findDialogs.Show(FindDialogKind::Replace);
}

void TForm1::Find(FindDialogKind dialogo) {
    std::string texto = p_.findDialogs.SearchText(dialogo);
    if (texto.empty()) {
        Find1Click();
        return;
    }
    // The options as the button was pressed: the system's dialog clears
    // them from its flags when its text is changed (seen under Wine).
    const OpcionesBusqueda opciones = Opciones(p_.findDialogs.Options(dialogo));
    if (texto.find("^p") != std::string::npos) {
        texto = ConMarcasDeParrafo(texto);
        p_.findDialogs.SetSearchText(dialogo, texto);
    }
    if (FindInMemo(texto, opciones)) {
        p_.findDialogs.SetSearchText(FindDialogKind::Replace, texto);
        SonarSiempre(sound::Afirmativo);
    } else {
        p_.prompts.ShowMessageBox("Finalizó la búsqueda de \""_cp1252 + texto + "\"", "Celdana",
                                  box::Information);
    }
}

void TForm1::Replace(bool todo) {
    const int caret = Memo1.SelStart();
    if (todo) Memo1.SetSelStart(0);

    OpcionesBusqueda opciones = Opciones(p_.findDialogs.Options(FindDialogKind::Replace));
    opciones.abajo = true;
    const std::string buscadoOriginal = p_.findDialogs.SearchText(FindDialogKind::Replace);
    const std::string nuevoOriginal = p_.findDialogs.ReplacementText();
    const std::string buscado = ConMarcasDeParrafo(buscadoOriginal);
    const std::string nuevo = ConMarcasDeParrafo(nuevoOriginal);
    p_.findDialogs.SetSearchText(FindDialogKind::Replace, buscado);
    p_.findDialogs.SetReplacementText(nuevo);
    if (buscado == nuevo) throw AppError("Error: textos en reemplazo y búsqueda son iguales"_cp1252);

    int reemplazos = 0;
    bool encontrado = false;
    if (todo) {
        // The whole replacement is worked out on the text in one pass and
        // given to the area as one undoable edit.
        if (!buscado.empty() && !Memo1.Text().empty()) {
            ResultadoReemplazo r = ReemplazarTodo(Memo1.Text(), 0, buscado, nuevo, opciones);
            reemplazos = r.reemplazos;
            if (reemplazos > 0) EscribirEnMemo(r.texto);
        }
        p_.prompts.ShowMessageBox("Se efectuaron " + std::to_string(reemplazos) + " reemplazos", "Celdana",
                                  box::Information);
        Memo1.SetSelStart(std::min(caret, Memo1.TextLength()));
    } else {
        // The occurrence the user has selected (a Find just before, or the
        // previous replacement) is the one replaced; otherwise the next one
        // is looked for first. Then the next occurrence is selected, so
        // that each press replaces the one the user was told of.
        if (!SeleccionEs(buscado, opciones)) encontrado = FindInMemo(buscado, opciones);
        if (SeleccionEs(buscado, opciones)) {
            Memo1.ReplaceSelection(nuevo);
            encontrado = FindInMemo(buscado, opciones);
        }
        if (!encontrado)
            p_.prompts.ShowMessageBox("No se encontró \""_cp1252 + buscado + "\"", "Celdana", box::Information);
        else
            SonarSiempre(sound::Afirmativo);
    }

    if (buscadoOriginal.find("^p") != std::string::npos)
        p_.findDialogs.SetSearchText(FindDialogKind::Replace, buscadoOriginal);
    if (nuevoOriginal.find("^p") != std::string::npos) p_.findDialogs.SetReplacementText(nuevoOriginal);
}

// ---------------------------------------------------------------------------
// Headings

void TForm1::MoverATitulo(bool abajo) {
    const int caret = Memo1.SelStart();
    if (const auto destino = BuscarTitulo(Memo1.Text(), caret, abajo)) {
        Sonar(sound::Afirmativo);
        Memo1.SetSelStart(destino->caret);
        PonerLineaActual(destino->linea);
    }
    if (Memo1.SelStart() == caret) Sonar(sound::Negativo);
}

void TForm1::CabeceraAnteriorClick() { MoverATitulo(false); }
void TForm1::CabeceraSiguienteClick() { MoverATitulo(true); }

// ---------------------------------------------------------------------------
// Space filter

void TForm1::FiltroClick() {
    const int caret = Memo1.SelStart();
    const ResultadoFiltro r = FiltrarEspacios(Memo1.Text());
    if (r.cambiado) EscribirEnMemo(r.texto);
    Memo1.SetSelStart(std::min(caret, Memo1.TextLength()));
    SonarSiempre(r.cambiado ? sound::Afirmativo : sound::Negativo);
}

}  // namespace celdana
