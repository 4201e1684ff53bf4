// The caret's line as the braille keyboard keeps it (LineaActual), and the
// program's whole-text writes into Memo1.
#include "app/main_window.h"
#include "app/text_update.h"
#include "core/text/lines.h"

namespace celdana {

void TForm1::EscribirEnMemo(const std::string& nuevo) { ReplaceTextMinimally(Memo1, nuevo); }

// The lines are the text's own (split at CR LF, as the document reads), not
// the wrapped screen lines: counted in the cached text this costs a
// memchr-speed scan, where asking the control line by line costs seconds on
// a long document.
int TForm1::CalcularLinea(int caret) const { return LineaDeCaret(Memo1.Text(), caret); }

// Counting on every key would slow typing down on a long text: the caret is
// kept, and its line counted when a reader asks or just before the text
// changes before it (Memo1 tells of every change, see the constructor).
void TForm1::AnotarLineaActual(int caret) { CaretDeLineaActual_ = caret; }

int TForm1::LineaActual() const {
    FijarLineaActual(0);
    return LineaActual_;
}

void TForm1::FijarLineaActual(int desde) const {
    if (!CaretDeLineaActual_ || desde >= *CaretDeLineaActual_) return;
    LineaActual_ = CalcularLinea(*CaretDeLineaActual_);
    CaretDeLineaActual_.reset();
}

void TForm1::PonerLineaActual(int linea) {
    CaretDeLineaActual_.reset();
    LineaActual_ = linea;
}

}  // namespace celdana
