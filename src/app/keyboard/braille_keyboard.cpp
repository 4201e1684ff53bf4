// The braille keyboard of Memo1: six-key chords turned into characters and
// editing commands, the braille-writer sounds of every key, and the
// typewriter sounds while the braille keyboard is off.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "app/main_window.h"
#include "app/sounds/sound_names.h"
#include "app/text_update.h"
#include "core/braille/cell_rules.h"
#include "core/braille/keyboard_cells.h"
#include "core/braille/unicode_cells.h"
#include "core/editing/caret_moves.h"
#include "core/spelling/words.h"
#include "core/text/lines.h"

namespace celdana {
namespace {

using braille::kTeclasDeAcorde;
constexpr std::size_t kLargoCadenaCorta = 7;  // TeclasPulsadas and Acorde keep at most this
constexpr int ColumnaTimbre = 35;

void GuardarCorta(std::string& destino, std::string valor) {
    if (valor.size() > kLargoCadenaCorta) valor.resize(kLargoCadenaCorta);
    destino = std::move(valor);
}

}  // namespace

// ---------------------------------------------------------------------------
// Key events

void TForm1::Memo1KeyDown(std::uint16_t& key, ShiftState shift) {
    // A character sent by a program has no key: it leaves the chord keys,
    // the chord and the caret's line as they are.
    if (key == vk::Packet) return;
    if (Memo2.Visible() || !BrailleActivado()) return;
    // Chord keys with a modifier are menu shortcuts (Ctrl+F...), not braille.
    if (LetraDeAcorde(key) && shift != shift::None) return;
    // Backspace after the first half of a one-handed cell drops that half.
    if (key == vk::Back && DescartarMitad()) {
        RetrocesoDescartado_ = true;
        return;
    }
    TeclaAbajoBraille(key, shift);
}

void TForm1::Memo1KeyPress(char& key) {
    if (key == '\x1B') {
        if (Memo2.Visible())
            SalirDeAyuda();
        else if (Prueba_ == Prueba::Letras)
            TerminarPruebaDeLetras();
        return;
    }
    if (Memo2.Visible()) return;  // the help is read with native keys only
    PrepararOrtografia();
    if (BrailleActivado())
        TeclaPulsadaBraille(key);
    else
        TeclaPulsadaMaquina(key);
}

void TForm1::Memo1KeyUp(std::uint16_t& key, ShiftState shift) {
    if (Memo2.Visible() || key == vk::Packet) return;
    if (BrailleActivado())
        TeclaArribaBraille(key, shift);
    else
        TeclaArribaMaquina(key, shift);
}

// A braille display's cell takes the path of a chord whose keys were just
// released: the same signs, rules, sounds and single undo step. It is not a
// key: the chord being typed on the keyboard meanwhile, the keyboard check
// and a pending one-handed half are left alone, and no cell is an editing
// command (those need the blank key with dots).
void TForm1::Memo1Celda(unsigned char puntos) {
    if (Memo2.Visible()) return;
    PrepararOrtografia();
    const std::string acorde = braille::AcordeDePuntos(puntos);
    // The cell goes in at the caret, as a chord's first key takes it.
    CambiosDelTrabajo_ = CambiosDeMemo1_;
    PosicionInsercion_ = Memo1.SelStart() + 1;
    if (BrailleActivado()) {
        Sonar(sound::Let_p);
        Celda(acorde);
        Timbre();
        // A chord held meanwhile writes at the caret, after the cell.
        if (!TeclasPulsadas_.empty()) PosicionInsercion_ = Memo1.SelStart() + 1;
        return;
    }
    // Typewriter mode: the key struck, and the character the braille
    // keyboard would write; the column stays as typewriter keys leave it.
    Sonar(puntos == 0 ? sound::ME_E_P : sound::ME_T_P);
    if (const auto caracter = AplicarCelda(acorde)) AvisarCaracterEscrito(*caracter);
}

void TForm1::Memo1CaracterEnviado(char& key) {
    if (BrailleActivado() && !Memo2.Visible()) {
        key = 0;
        return;
    }
    Memo1KeyPress(key);
}

void TForm1::Celdana1Click() {
    const bool activado = BrailleActivado();
    // Read-only keeps the text area from typing the chord letters itself.
    Memo1.SetReadOnly(activado);
    if (activado) {
        SonarSiempre(sound::Alto);
        CuentaMayusculas_ = 0;
        OlvidarAcorde();
        Caracter_.reset();
        SignoPendiente_ = Signo::Ninguno;
    } else {
        SonarSiempre(sound::Bajo);
    }
}

// ---------------------------------------------------------------------------
// Chord capture

void TForm1::TeclaPulsadaBraille(char key) {
    if (!Memo1.ReadOnly()) Memo1.SetReadOnly(true);
    // Backspace and Enter act natively: the area is made writable for them.
    if (key == '\b') {
        if (std::exchange(RetrocesoDescartado_, false)) return;  // it dropped a half cell
        if (Memo1.SelStart() == 0) Sonar(sound::Negativo);
        Memo1.SetReadOnly(false);
        return;
    }
    if (key == '\r') {
        Memo1.SetReadOnly(false);
        Sonar(sound::Ent_p);
        // The line break goes in natively; its sound, and the word's, at the key-up.
        ErrorOrtograficoPendiente_ = ErrorAlEscribir(Memo1.Text(), Memo1.SelStart());
        return;
    }

    const char letra = LetraDeAcorde(
        static_cast<unsigned char>(key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key));
    // A held letter repeats its character: only its first counts. Every
    // blank counts, so that a held space bar shows as two blanks in a row.
    const bool entra = letra == ' ' || (letra && TeclasPulsadas_.find(letra) == std::string::npos);
    if (!entra) return;

    if (TeclasPulsadas_.empty()) {
        CambiosDelTrabajo_ = CambiosDeMemo1_;
        PosicionInsercion_ = Memo1.SelStart() + 1;
    }
    GuardarCorta(TeclasPulsadas_, TeclasPulsadas_ + letra);
    if (TeclasPulsadas_.size() > Acorde_.size()) Acorde_ = TeclasPulsadas_;

    // Keys going down within two ticks of the last press sound or release
    // share one press sound.
    if (TeclasPulsadas_.size() == 1 || Pulsos_ > 1) {
        Sonar(sound::Let_p);
        Pulsos_ = 0;
    }
}

void TForm1::TeclaArribaBraille(std::uint16_t key, ShiftState shift) {
    const char letra = LetraDeAcorde(key);
    if (letra && shift != shift::None) return;
    // A held, repeating space bar: the chord completes at this key-up with
    // what Acorde has collected.
    if (TeclasPulsadas_.find("  ") != std::string::npos) TeclasPulsadas_.clear();
    if (Memo1.Text().empty()) Memo1.SetModified(false);

    const bool flecha = key == vk::Left || key == vk::Up || key == vk::Right || key == vk::Down;
    if (flecha && FlechaArriba(key, shift)) return;

    if (letra) std::erase(TeclasPulsadas_, letra);
    if (TeclasPulsadas_.empty() && !Acorde_.empty())
        CompletarAcorde();
    else if (Pulsos_ > 2 && letra)
        Sonar(sound::Puntos_s);
    Pulsos_ = 0;

    TimbreCarro(key);
    if (key == vk::Return) EnterBraille();
}

void TForm1::CompletarAcorde() {
    std::string normal;
    for (char tecla : kTeclasDeAcorde)
        if (Acorde_.find(tecla) != std::string::npos) normal += tecla;
    TeclasPulsadas_ = normal;
    Acorde_ = normal;
    EntregarAcorde(normal);
    Acorde_.clear();
    TeclasPulsadas_.clear();
}

// A chord begun before a change of keys, mode or test means nothing after it.
void TForm1::OlvidarAcorde() {
    Acorde_.clear();
    TeclasPulsadas_.clear();
    PrimeraMitad_.reset();
}

void TForm1::EjecutarAcorde(const std::string& acorde) {
    const auto orden = std::find_if(braille::kOrdenesDeAcorde.begin(), braille::kOrdenesDeAcorde.end(),
                                    [&](const braille::AcordeDeOrden& o) { return o.acorde == acorde; });
    if (orden != braille::kOrdenesDeAcorde.end())
        OrdenDeAcorde(orden->orden);
    else
        Celda(acorde);
}

void TForm1::OrdenDeAcorde(braille::OrdenDeAcorde orden) {
    using enum braille::OrdenDeAcorde;
    struct Accion {
        braille::OrdenDeAcorde orden;
        void (TForm1::*accion)();
        bool negativoSinTexto;  // refused with "Negativo" on an empty text
    };
    static constexpr std::array<Accion, 10> kAcciones{{
        {LineaSiguiente, &TForm1::LineaSiguiente, true},
        {LineaAnterior, &TForm1::LineaAnterior, true},
        {PalabraSiguiente, &TForm1::PalabraSiguiente, true},
        {PalabraAnterior, &TForm1::PalabraAnterior, true},
        {CaracterDerecha, &TForm1::CaracterDerecha, true},
        {CaracterIzquierda, &TForm1::CaracterIzquierda, true},
        {BorrarAnterior, &TForm1::BorrarAnterior, false},
        {InicioTexto, &TForm1::InicioTexto, false},
        {FinTexto, &TForm1::FinTexto, false},
        {NuevaLinea, &TForm1::NuevaLinea, false},
    }};
    for (const Accion& a : kAcciones) {
        if (a.orden != orden) continue;
        if (a.negativoSinTexto && Memo1.Text().empty())
            Sonar(sound::Negativo);
        else
            (this->*a.accion)();
        return;
    }
}

// ---------------------------------------------------------------------------
// Signs and cells

void TForm1::Celda(const std::string& acorde) {
    const std::optional<char> caracter = AplicarCelda(acorde);
    if (!caracter) return;
    ++ColumnaActual_;
    Caracter_ = *caracter;
    Sonar(sound::Let_s);
    AvisarCaracterEscrito(*caracter);
}

void TForm1::AvisarCaracterEscrito(char caracter) {
    // The character typed stands just before the caret: a blank or a sign
    // there ends the word before it.
    const bool error =
        ortografia::TerminaPalabra(caracter) && ErrorAlEscribir(Memo1.Text(), PosicionInsercion_ - 1);
    AnunciarCaracter(caracter, error);
    if (error) SonarErrorOrtografico();
}

std::optional<char> TForm1::AplicarCelda(const std::string& acorde) {
    // The number sign's "#" goes at the caret of the text as it is now.
    if (acorde == braille::kSignoNumero && SignoPendiente_ == Signo::Numero) {
        CambiosDelTrabajo_ = CambiosDeMemo1_;
        PosicionInsercion_ = Memo1.SelStart() + 1;
    }
    // The insertion point was taken when the chord's first key went down.
    // If the text changed while the chord was held (Backspace, Enter or
    // Delete act natively, a menu command may paste), it may point elsewhere
    // now: take the caret instead. Counting changes spares a copy and a
    // comparison of the whole text on every chord.
    if (CambiosDeMemo1_ != CambiosDelTrabajo_) {
        CambiosDelTrabajo_ = CambiosDeMemo1_;
        PosicionInsercion_ = Memo1.SelStart() + 1;
    }
    const braille::ResultadoDeCelda r = braille::AplicarAcorde(
        Memo1.Text(), PosicionInsercion_, {SignoPendiente_, CuentaMayusculas_, NumeroInferior_}, acorde);
    SignoPendiente_ = r.estado.signoPendiente;
    CuentaMayusculas_ = r.estado.cuentaMayusculas;
    NumeroInferior_ = r.estado.numeroInferior;
    if (!r.edicion) return std::nullopt;

    const braille::EdicionDeCelda& e = *r.edicion;
    // The caret goes after the edit; PosicionInsercion then names the
    // inserted character (1-based), as the next cell of the chord expects.
    PosicionInsercion_ = static_cast<int>(e.inicio + e.insertados.size());
    // The edit is known: applied as it is, not found again by comparing
    // texts (which, typing a character equal to the one after the caret,
    // would place it after that one and move the caret twice).
    ReplaceRange(Memo1, static_cast<int>(e.inicio), static_cast<int>(e.borrados), e.insertados);
    CambiosDelTrabajo_ = CambiosDeMemo1_;
    Memo1.SetSelStart(PosicionInsercion_);
    if (!Memo1.Modified()) Memo1.SetModified(true);
    return r.caracter;  // none for the "#" of a second number sign: no sound, no column
}

// ---------------------------------------------------------------------------
// Caret keys, bell and Enter

void TForm1::TeclaAbajoBraille(std::uint16_t key, ShiftState shift) {
    // The caret keys of braille mode: when each is refused before anything
    // else, whether it ends a pending sign, whether a modifier makes it do
    // nothing here, whether it is refused on an empty text, and the handler
    // with its sounds and column rule.
    enum class Rechazo { Nunca, AlInicio, AlFinal, SinTexto };
    struct TeclaDeCaret {
        std::uint16_t tecla;
        Rechazo rechazo;          // "Negativo" before the caret's line is counted
        bool borraSigno;          // the key ends a pending sign
        bool nadaConModificador;  // with Shift, Ctrl or Alt the key does nothing here
        bool negativoSinTexto;    // "Negativo" on an empty text, after the sign is gone
        void (TForm1::*accion)(const std::string& texto, int caret);
    };
    // clang-format off
    static constexpr std::array<TeclaDeCaret, 8> kTeclasDeCaret{{
        // key       refused before     sign   mod    empty  sounds and column
        {vk::Delete, Rechazo::Nunca,    true,  false, false, &TForm1::TeclaSuprimir},
        {vk::Back,   Rechazo::Nunca,    true,  false, false, &TForm1::TeclaRetroceso},
        {vk::Home,   Rechazo::Nunca,    true,  true,  true,  &TForm1::TeclaInicio},
        {vk::End,    Rechazo::Nunca,    true,  true,  true,  &TForm1::TeclaFin},
        {vk::Right,  Rechazo::AlFinal,  false, true,  false, &TForm1::TeclaDerecha},
        {vk::Left,   Rechazo::AlInicio, false, true,  false, &TForm1::TeclaIzquierda},
        {vk::Up,     Rechazo::SinTexto, false, false, false, nullptr},
        {vk::Down,   Rechazo::SinTexto, false, false, false, nullptr},
    }};
    // clang-format on

    const std::string& texto = Memo1.Text();
    const int p = Memo1.SelStart();
    const auto fila = std::find_if(kTeclasDeCaret.begin(), kTeclasDeCaret.end(),
                                   [key](const TeclaDeCaret& t) { return t.tecla == key; });
    const TeclaDeCaret* tecla = fila == kTeclasDeCaret.end() ? nullptr : &*fila;

    if (tecla) {
        const bool rechazada = (tecla->rechazo == Rechazo::AlInicio && p == 0) ||
                               (tecla->rechazo == Rechazo::AlFinal && p >= Memo1.TextLength()) ||
                               (tecla->rechazo == Rechazo::SinTexto && texto.empty());
        if (rechazada) {
            Sonar(sound::Negativo);
            return;
        }
    }
    // Counted when a reader asks (arrow keys, line and heading commands):
    // scanning a long text on every key would slow typing down.
    AnotarLineaActual(p);
    if (!tecla) return;

    if (tecla->borraSigno) SignoPendiente_ = Signo::Ninguno;
    if (tecla->nadaConModificador && shift != shift::None) return;
    if (tecla->negativoSinTexto && texto.empty()) {
        Sonar(sound::Negativo);
        return;
    }
    if (tecla->accion) (this->*tecla->accion)(texto, p);
}

void TForm1::TeclaSuprimir(const std::string& texto, int p) {
    if (p >= static_cast<int>(texto.size()))
        Sonar(sound::Negativo);
    else
        SonarPar(sound::Curder_p, sound::Curder_s);
    Memo1.SetReadOnly(false);  // the area deletes the character itself
    if (ColumnaActual_ > 0) --ColumnaActual_;
}

void TForm1::TeclaRetroceso(const std::string&, int p) {
    if (ColumnaActual_ > 1) --ColumnaActual_;
    if (p > 0) SonarPar(sound::Curder_p, sound::Curder_s);
    // Its character event makes the area writable again.
    Memo1.SetReadOnly(true);
}

void TForm1::TeclaInicio(const std::string& texto, int p) {
    ColumnaActual_ = 0;
    if (p == 0 || CodigoEn(texto, p - 1) == '\n')
        Sonar(sound::Negativo);  // already at the start of the line
    else
        Sonar(sound::Pb_Carr1);
}

void TForm1::TeclaFin(const std::string& texto, int p) {
    ColumnaActual_ = FinDeLinea(texto, p) - InicioDeLinea(texto, p) + 1;
    if (p >= static_cast<int>(texto.size()) || CodigoEn(texto, p) == '\r')
        Sonar(sound::Negativo);  // already at the end of the line
    else
        Sonar(sound::Pb_Carr2);
}

void TForm1::TeclaDerecha(const std::string& texto, int p) {
    if (CodigoEn(texto, p) == '\r') {
        // Crossing the line break: to the start of the next line.
        Sonar(CodigoEn(texto, p - 2) == '\r' ? sound::Camblin : sound::Pb_Carr1);
        ColumnaActual_ = 1;
    } else {
        SonarPar(sound::Curder_p, sound::Curder_s);
        ++ColumnaActual_;
    }
}

void TForm1::TeclaIzquierda(const std::string& texto, int p) {
    if (CodigoEn(texto, p - 2) == '\r') {
        // Crossing the line break: to the end of the previous line.
        if (CodigoEn(texto, p - 3) > 13) {
            Sonar(sound::Pb_Carr2);
            ColumnaActual_ = (p - 2) - InicioDeLinea(texto, p - 2) + 1;
        } else {
            Sonar(sound::Camblin);
        }
    } else {
        SonarPar(sound::Curizq_p, sound::Curizq_s);
        --ColumnaActual_;
    }
}

bool TForm1::FlechaArriba(std::uint16_t key, ShiftState shift) {
    SignoPendiente_ = Signo::Ninguno;
    if (Memo1.Text().empty()) return true;
    if (key == vk::Left || key == vk::Right) return false;  // on to the release step

    if (shift != shift::None) return true;
    const int p = Memo1.SelStart();
    const int n = CalcularLinea(p);
    if (n != LineaActual()) {
        Sonar(sound::Camblin);
    } else if (CodigoEn(Memo1.Text(), p - 1) == '\n' && CodigoEn(Memo1.Text(), p - 2) == '\r' &&
               n < NumeroDeLineas(Memo1.Text()) - 1) {
        Sonar(sound::Camblin);
        ColumnaActual_ = 1;
    } else {
        Sonar(sound::Negativo);  // the caret stayed on its line
    }
    return true;
}

void TForm1::TimbreCarro(std::uint16_t key) {
    if (key == vk::Space || key > vk::Left) Timbre();
}

void TForm1::Timbre() {
    if (ColumnaActual_ == ColumnaTimbre) Sonar(sound::Pb_timbr);
}

void TForm1::EnterBraille() {
    if (SignoPendiente_ == Signo::Numero) SignoPendiente_ = Signo::Ninguno;
    SonidoEnter();
    if (std::exchange(ErrorOrtograficoPendiente_, false)) SonarErrorOrtografico();
    Memo1.SetReadOnly(true);
    if (Caracter_ == ' ') SignoPendiente_ = Signo::Ninguno;
    Caracter_.reset();
}

// The line-space key; the carriage runs back only when the line just ended
// holds text.
void TForm1::SonidoEnter() {
    const std::string& texto = Memo1.Text();
    const int p = Memo1.SelStart();
    if (!texto.empty() && CodigoEn(texto, p - 1) == '\n' && CodigoEn(texto, p - 3) != '\n') {
        SonarPar(sound::Ent_s, sound::Pb_Carr1);
    } else {
        Sonar(sound::Ent_s);
    }
}

// ---------------------------------------------------------------------------
// Chord commands

// The moves themselves are worked out on the text; here the caret goes
// there and the stops at a line end sound.
void TForm1::LineaSiguiente() { Memo1.SetSelStart(InicioLineaSiguiente(Memo1.Text(), Memo1.SelStart())); }

void TForm1::LineaAnterior() { Memo1.SetSelStart(InicioLineaAnterior(Memo1.Text(), Memo1.SelStart())); }

void TForm1::PalabraSiguiente() {
    const int destino = TrasPalabraSiguiente(Memo1.Text(), Memo1.SelStart());
    Memo1.SetSelStart(destino);
    if (CodigoEn(Memo1.Text(), destino - 1) == '\r') SonarSiempre(sound::Bajo);  // stopped at a line end
}

void TForm1::PalabraAnterior() {
    const int destino = TrasPalabraAnterior(Memo1.Text(), Memo1.SelStart());
    Memo1.SetSelStart(destino);
    if (CodigoEn(Memo1.Text(), destino - 1) == '\r') SonarSiempre(sound::Bajo);
}

void TForm1::CaracterDerecha() {
    const int p = Memo1.SelStart();
    if (CodigoEn(Memo1.Text(), p) == '\r') SonarSiempre(sound::Bajo);
    Memo1.SetSelStart(CaracterALaDerecha(Memo1.Text(), p));
}

void TForm1::CaracterIzquierda() {
    const int p = Memo1.SelStart();
    if (CodigoEn(Memo1.Text(), p - 1) == '\n') SonarSiempre(sound::Bajo);
    Memo1.SetSelStart(CaracterALaIzquierda(Memo1.Text(), p));
}

void TForm1::BorrarAnterior() {
    const int p = Memo1.SelStart();
    if (p == 0) {
        Sonar(sound::Negativo);
        return;
    }
    // One character only: at a line start that is the line feed alone.
    std::string texto = Memo1.Text();
    texto.erase(static_cast<std::size_t>(p - 1), 1);
    EscribirEnMemo(texto);
    Memo1.SetSelStart(p - 1);
    if (ColumnaActual_ > 1) --ColumnaActual_;
    Memo1.SetModified(true);
}

void TForm1::InicioTexto() {
    if (Memo1.SelStart() > 0) {
        Memo1.SetSelStart(0);
        SonarSiempre(sound::Pb_Carr1);
    } else {
        Sonar(sound::Negativo);
    }
}

void TForm1::FinTexto() {
    if (Memo1.SelStart() < Memo1.TextLength()) {
        Memo1.SetSelStart(Memo1.TextLength());
        SonarSiempre(sound::Pb_Carr2);
    } else {
        Sonar(sound::Negativo);
    }
}

void TForm1::NuevaLinea() {
    std::string texto = Memo1.Text();
    const int p = Memo1.SelStart();
    const bool error = ErrorAlEscribir(texto, p);
    texto.insert(static_cast<std::size_t>(p), "\r\n");
    EscribirEnMemo(texto);
    Memo1.SetSelStart(p + 2);
    SonidoEnter();
    if (error) SonarErrorOrtografico();
    Memo1.SetModified(true);
    if (SignoPendiente_ == Signo::Numero) SignoPendiente_ = Signo::Ninguno;
}

// ---------------------------------------------------------------------------
// Typewriter mode

void TForm1::TeclaPulsadaMaquina(char key) {
    const auto codigo = static_cast<unsigned char>(key);
    if (codigo > 32)
        Sonar(sound::ME_T_P);
    else if (codigo == 32)
        Sonar(sound::ME_E_P);
    // The character goes in after this event: the word before the caret
    // is the one it ends. Its sound comes after the key's release sound.
    if (key != '\b' && ortografia::TerminaPalabra(key) && Memo1.SelLength() == 0)
        ErrorOrtograficoPendiente_ = ErrorAlEscribir(Memo1.Text(), Memo1.SelStart());
}

void TForm1::TeclaArribaMaquina(std::uint16_t key, ShiftState shift) {
    const bool teclaQueSuena = !(key >= vk::Prior && key <= vk::Down) && key != vk::Delete &&
                               ((key >= vk::Space && key <= 'Z') ||
                                (key >= vk::OemComma && key <= vk::OemPeriod) || key == vk::Oem3);
    if (teclaQueSuena && shift != shift::Ctrl && SonidoActivado()) {
        Sonar(key == vk::Space ? sound::ME_E_s : sound::ME_T_s);
    } else if (key == vk::Return && !Memo1.Text().empty()) {
        // A line feed alone when the line just ended is empty.
        const bool lineaVacia = CodigoEn(Memo1.Text(), Memo1.SelStart() - 3) == '\n';
        Sonar(lineaVacia ? sound::ME_linea : sound::ME_carro);
    }
    if (std::exchange(ErrorOrtograficoPendiente_, false)) SonarErrorOrtografico();
}

}  // namespace celdana
