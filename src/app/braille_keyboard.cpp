// The braille keyboard of Memo1: six-key chords turned into characters and
// editing commands, the braille-writer sounds of every key, and the
// typewriter sounds while the braille keyboard is off.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "app/main_window.h"
#include "app/text_update.h"

namespace celdana {
namespace {

// The chord keys in dot order (blank key first); also the normal order of a chord.
constexpr std::string_view OrdenTeclas = " FDSJKL";
constexpr std::size_t kLargoCadenaCorta = 7;  // TeclasPulsadas and Acorde keep at most this
constexpr int ColumnaTimbre = 35;

constexpr std::size_t kCeldas = 54;
// Chords in normal form and, row by row, the Windows-1252 character of each.
// clang-format off
constexpr std::array<std::string_view, kCeldas> AcordesBraille{
    " ",     "DSK",   "DSL",   "JKL",   "FDSJL", "J",     "FDL",   "SJK",   "DKL",    // rows 1-9
    "D",     "SL",    "S",     "DK",    "DS",    "DSKL",  "SKL",   "DL",    "K",      // rows 10-18
    "F",     "FD",    "FJ",    "FJK",   "FK",    "FDJ",   "FDJK",  "FDK",   "DJ",     // rows 19-27: a to i
    "DJK",   "FS",    "FDS",   "FSJ",   "FSJK",  "FSK",   "FDSJ",  "FDSJK", "FDSK",   // rows 28-36: j to r
    "DSJ",   "DSJK",  "FSL",   "FDSL",  "DJKL",  "FSJL",  "FSJKL", "FSKL",  "FDSJKL", // rows 37-45: s to z
    "L",     "FDJKL", "FDKL",  "FDSKL", "DSJL",  "SJ",    "SJL",   "DSJKL", "SK"};     // rows 46-54
constexpr std::array<unsigned char, kCeldas> CaracteresBraille{
    ' ',  '!',  '"',  '%',  '&',  '\'', '(',  ')',  '/',
    ',',  '-',  '.',  ':',  ';',  '=',  '>',  '?',  '@',
    'a',  'b',  'c',  'd',  'e',  'f',  'g',  'h',  'i',
    'j',  'k',  'l',  'm',  'n',  'o',  'p',  'q',  'r',
    's',  't',  'u',  'v',  'w',  'x',  'y',  'z',  '\\',
    '_',  0xF1, 0xFC, 0xE1, 0xE9, 0xED, 0xF3, 0xFA, '}'};  // _ ñ ü á é í ó ú }
// clang-format on

// The characters of the ten digit cells written in the lower part of the
// cell; position k stands for the digit k.
constexpr std::string_view DigitosInferioresTeclado = ">,;:/?!=\"}";

constexpr unsigned char kAbreExclamacion = 0xA1;    // ¡
constexpr unsigned char kAbreInterrogacion = 0xBF;  // ¿
constexpr unsigned char kAAcento = 0xE1;            // á
constexpr unsigned char kEAcento = 0xE9;            // é
constexpr unsigned char kUAcento = 0xFA;            // ú

// The key codes of the letters are their capitals, the space bar's is 32.
bool EsTeclaDeAcorde(std::uint16_t key) {
    return key < 0x80 && OrdenTeclas.find(static_cast<char>(key)) != std::string_view::npos;
}

bool EsDigito(unsigned char c) { return c >= '0' && c <= '9'; }

// Small letters a capital sign raises: a to z, and á to ú (ñ among them).
bool EsMinusculaElevable(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 225 && c <= 250); }

// The code of text[i]; 0 outside the text, so a missing character is no
// digit, no letter, no line break and counts as a blank.
unsigned char CodigoEn(const std::string& texto, long long i) {
    return i >= 0 && i < static_cast<long long>(texto.size())
               ? static_cast<unsigned char>(texto[static_cast<std::size_t>(i)])
               : 0;
}

// Start of the line holding pos (just after the CR LF before it).
int InicioDeLinea(const std::string& texto, int pos) {
    if (pos < 2) return 0;
    const std::size_t salto = texto.rfind("\r\n", static_cast<std::size_t>(pos - 2));
    return salto == std::string::npos ? 0 : static_cast<int>(salto) + 2;
}

// End of the line holding pos (its CR, or the end of the text).
int FinDeLinea(const std::string& texto, int pos) {
    const std::size_t salto = texto.find("\r\n", static_cast<std::size_t>(pos));
    return salto == std::string::npos ? static_cast<int>(texto.size()) : static_cast<int>(salto);
}

// Just after the nearest CR before pos, and after its LF with it, so that
// the caret lands at a line start; 0 when there is none.
int TrasRetornoAnterior(const std::string& texto, int pos) {
    if (pos <= 0) return 0;
    const std::size_t cr = texto.rfind('\r', static_cast<std::size_t>(pos - 1));
    if (cr == std::string::npos) return 0;
    const auto tras = static_cast<int>(cr) + 1;
    return CodigoEn(texto, tras) == '\n' ? tras + 1 : tras;
}

// LF, VT, FF or CR: what the line scans step over.
bool EsSalto(unsigned char c) { return c >= 10 && c <= 13; }

// Where the word scans stop: a line feed before a printable character, a
// carriage return, or a blank before a printable character.
bool EsFinDePalabra(const std::string& texto, long long i) {
    const unsigned char c = CodigoEn(texto, i);
    const unsigned char siguiente = CodigoEn(texto, i + 1);
    return (c == '\n' && siguiente > 13) || c == '\r' || (c == ' ' && siguiente > 32);
}

void GuardarCorta(std::string& destino, std::string valor) {
    if (valor.size() > kLargoCadenaCorta) valor.resize(kLargoCadenaCorta);
    destino = std::move(valor);
}

}  // namespace

void TForm1::EscribirEnMemo(const std::string& nuevo) { ReplaceTextMinimally(Memo1, nuevo); }

// ---------------------------------------------------------------------------
// Key events

void TForm1::Memo1KeyDown(std::uint16_t& key, ShiftState shift) {
    if (Memo2.Visible() || !BrailleActivado()) return;
    // Chord keys with a modifier are menu shortcuts (Ctrl+F...), not braille.
    if (EsTeclaDeAcorde(key) && shift != shift::None) return;
    TeclaAbajoBraille(key, shift);
}

void TForm1::Memo1KeyPress(char& key) {
    if (key == '\x1B') {
        if (Memo2.Visible()) SalirDeAyuda();
        return;
    }
    if (Memo2.Visible()) return;  // the help is read with native keys only
    if (BrailleActivado())
        TeclaPulsadaBraille(key);
    else
        TeclaPulsadaMaquina(key);
}

void TForm1::Memo1KeyUp(std::uint16_t& key, ShiftState shift) {
    if (Memo2.Visible()) return;
    if (BrailleActivado())
        TeclaArribaBraille(key, shift);
    else
        TeclaArribaMaquina(key, shift);
}

void TForm1::Celdana1Click() {
    const bool activado = BrailleActivado();
    // Read-only keeps the text area from typing the chord letters itself.
    Memo1.SetReadOnly(activado);
    if (activado) {
        SonarSiempre("Alto");
        CuentaMayusculas_ = 0;
        Acorde_.clear();
        TeclasPulsadas_.clear();
        Caracter_.reset();
        SignoPendiente_ = Signo::Ninguno;
    } else {
        SonarSiempre("Bajo");
    }
}

// ---------------------------------------------------------------------------
// Chord capture

void TForm1::TeclaPulsadaBraille(char key) {
    if (!Memo1.ReadOnly()) Memo1.SetReadOnly(true);
    // Backspace and Enter act natively: the area is made writable for them.
    if (key == '\b') {
        if (Memo1.SelStart() == 0) Sonar("Negativo");
        Memo1.SetReadOnly(false);
        return;
    }
    if (key == '\r') {
        Memo1.SetReadOnly(false);
        Sonar("Ent_p");
        return;
    }

    const char letra = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
    // A held letter repeats its character: only its first counts. Every
    // blank counts, so that a held space bar shows as two blanks in a row.
    const bool entra = letra == ' ' || (OrdenTeclas.find(letra) != std::string_view::npos &&
                                        TeclasPulsadas_.find(letra) == std::string::npos);
    if (!entra) return;

    if (TeclasPulsadas_.empty()) {
        TextoTrabajo_ = Memo1.Text();
        PosicionInsercion_ = Memo1.SelStart() + 1;
    }
    GuardarCorta(TeclasPulsadas_, TeclasPulsadas_ + letra);
    if (TeclasPulsadas_.size() > Acorde_.size()) Acorde_ = TeclasPulsadas_;

    // Keys going down within two ticks of the last press sound or release
    // share one press sound.
    if (TeclasPulsadas_.size() == 1 || Pulsos_ > 1) {
        Sonar("Let_p");
        Pulsos_ = 0;
    }
}

void TForm1::TeclaArribaBraille(std::uint16_t key, ShiftState shift) {
    if (EsTeclaDeAcorde(key) && shift != shift::None) return;
    // A held, repeating space bar: the chord completes at this key-up with
    // what Acorde has collected.
    if (TeclasPulsadas_.find("  ") != std::string::npos) TeclasPulsadas_.clear();
    if (Memo1.Text().empty()) Memo1.SetModified(false);

    const bool flecha = key == vk::Left || key == vk::Up || key == vk::Right || key == vk::Down;
    if (flecha && FlechaArriba(key, shift)) return;

    if (EsTeclaDeAcorde(key)) std::erase(TeclasPulsadas_, static_cast<char>(key));
    if (TeclasPulsadas_.empty() && !Acorde_.empty())
        CompletarAcorde();
    else if (Pulsos_ > 2 && EsTeclaDeAcorde(key))
        Sonar("Puntos_s");
    Pulsos_ = 0;

    TimbreCarro(key);
    if (key == vk::Return) EnterBraille();
}

void TForm1::CompletarAcorde() {
    std::string normal;
    for (char tecla : OrdenTeclas)
        if (Acorde_.find(tecla) != std::string::npos) normal += tecla;
    TeclasPulsadas_ = normal;
    Acorde_ = normal;

    struct Orden {
        std::string_view acorde;
        void (TForm1::*accion)();
    };
    static constexpr std::array<Orden, 12> kOrdenes{{
        {"SJKL", &TForm1::SignoNumero},
        {"JL", &TForm1::SignoMayuscula},
        {" J", &TForm1::LineaSiguiente},
        {" F", &TForm1::LineaAnterior},
        {" K", &TForm1::PalabraSiguiente},
        {" D", &TForm1::PalabraAnterior},
        {" L", &TForm1::CaracterDerecha},
        {" S", &TForm1::CaracterIzquierda},
        {" FD", &TForm1::BorrarAnterior},
        {" FDS", &TForm1::InicioTexto},
        {" JKL", &TForm1::FinTexto},
        {" JL", &TForm1::NuevaLinea},
    }};
    bool hecho = false;
    for (const Orden& orden : kOrdenes) {
        if (orden.acorde == normal) {
            (this->*orden.accion)();
            hecho = true;
            break;
        }
    }
    if (!hecho) Celda(normal);

    Acorde_.clear();
    TeclasPulsadas_.clear();
}

// ---------------------------------------------------------------------------
// Signs and cells

void TForm1::SignoNumero() {
    if (SignoPendiente_ != Signo::Numero) {
        SignoPendiente_ = Signo::Numero;
        return;
    }
    // A second number sign types "#" itself.
    std::string texto = Memo1.Text();
    const int caret = Memo1.SelStart();
    texto.insert(static_cast<std::size_t>(caret), "#");
    EscribirEnMemo(texto);
    Memo1.SetSelStart(caret + 1);
    Memo1.SetModified(true);
    SignoPendiente_ = Signo::Ninguno;
}

void TForm1::SignoMayuscula() {
    SignoPendiente_ = Signo::Mayuscula;
    if (++CuentaMayusculas_ == 3) CuentaMayusculas_ = 0;
}

void TForm1::Celda(const std::string& acorde) {
    std::size_t fila = 0;
    while (fila < kCeldas && AcordesBraille[fila] != acorde) ++fila;
    if (fila == kCeldas) return;
    unsigned char c = CaracteresBraille[fila];

    // The copy was taken when the chord's first key went down. If the text
    // changed while the chord was held (Backspace, Enter or Delete act
    // natively, a menu command may paste), writing the copy back would undo
    // that change: take a fresh copy at the caret instead.
    if (Memo1.Text() != TextoTrabajo_) {
        TextoTrabajo_ = Memo1.Text();
        PosicionInsercion_ = Memo1.SelStart() + 1;
    }
    // PosicionInsercion is 1-based: the character goes at index P - 1 (or at
    // the end), the preceding one is at P - 2 (-1: none).
    auto donde = [this] {
        return std::min(static_cast<std::size_t>(PosicionInsercion_ - 1), TextoTrabajo_.size());
    };
    auto previo = [this] { return static_cast<long long>(PosicionInsercion_) - 2; };

    if (SignoPendiente_ == Signo::Mayuscula || (CuentaMayusculas_ > 1 && SignoPendiente_ != Signo::Numero)) {
        if (EsMinusculaElevable(c)) c = static_cast<unsigned char>(c - 32);
        SignoPendiente_ = Signo::Ninguno;
    } else if (CuentaMayusculas_ == 1) {
        CuentaMayusculas_ = 0;
    }

    if (SignoPendiente_ == Signo::Numero) {
        const std::size_t inferior = DigitosInferioresTeclado.find(static_cast<char>(c));
        if (c >= 'a' && c <= 'j') {
            c = c == 'j' ? '0' : static_cast<unsigned char>('1' + (c - 'a'));
            if (CodigoEn(TextoTrabajo_, previo()) == kAbreExclamacion)
                TextoTrabajo_[static_cast<std::size_t>(previo())] = '+';
            if (NumeroInferior_) {
                // A number begun with lower digits goes on with upper ones as a fraction.
                NumeroInferior_ = false;
                TextoTrabajo_.insert(donde(), "/");
                ++PosicionInsercion_;
            }
        } else if (inferior != std::string_view::npos) {
            if (TextoTrabajo_.empty() || !EsDigito(CodigoEn(TextoTrabajo_, previo()))) NumeroInferior_ = true;
            if (NumeroInferior_) c = static_cast<unsigned char>('0' + inferior);
        } else if (PosicionInsercion_ > 1 && !EsDigito(CodigoEn(TextoTrabajo_, previo())) && c != ',' &&
                   c != '.') {
            NumeroInferior_ = false;
            SignoPendiente_ = Signo::Ninguno;
        }
    }

    // Context rules on the character before the insertion point.
    const long long i = previo();
    const unsigned char antes = CodigoEn(TextoTrabajo_, i);
    if (c == '!') {
        if (EsDigito(antes) || (antes == ')' && EsDigito(CodigoEn(TextoTrabajo_, i - 1))))
            c = '+';
        else if (antes <= 32)  // a blank, a line break, or the start of the text
            c = kAbreExclamacion;
    }
    if (c == '?' && antes <= 32) c = kAbreInterrogacion;
    if (c == kUAcento && antes == kAAcento) {
        TextoTrabajo_[static_cast<std::size_t>(i)] = '[';
        c = ']';
    }
    if (c == '"' && EsDigito(antes)) c = '*';
    if (c == kEAcento && EsDigito(antes)) c = '$';
    if (c == '>' && antes == '"') TextoTrabajo_[static_cast<std::size_t>(i)] = '<';
    if (c == '}' && antes == '}') TextoTrabajo_[static_cast<std::size_t>(i)] = '{';

    TextoTrabajo_.insert(donde(), 1, static_cast<char>(c));

    // Digits, the period and the comma keep a number going.
    if (SignoPendiente_ == Signo::Numero && !EsDigito(c) && c != '.' && c != ',')
        SignoPendiente_ = Signo::Ninguno;

    ++ColumnaActual_;
    EscribirEnMemo(TextoTrabajo_);
    Memo1.SetSelStart(PosicionInsercion_);
    if (!Memo1.Modified()) Memo1.SetModified(true);
    Caracter_ = static_cast<char>(c);
    Sonar("Let_s");
}

// ---------------------------------------------------------------------------
// Caret keys, bell and Enter

// The line index of a caret: the smallest n whose first n lines, each with
// its two-character break, reach the caret. The lines are the text's own
// (split at CR LF, as the document reads), not the wrapped screen lines:
// counted in the cached text this costs a memchr-speed scan, where asking
// the control line by line costs seconds on a long document.
int TForm1::CalcularLinea(int caret) const {
    const std::string& texto = Memo1.Text();
    const std::size_t fin = std::min(static_cast<std::size_t>(std::max(caret, 0)), texto.size());
    int saltos = 0;
    std::size_t inicioDeLinea = 0;
    for (std::size_t i = texto.find("\r\n"); i != std::string::npos && i + 2 <= fin;
         i = texto.find("\r\n", i + 2)) {
        ++saltos;
        inicioDeLinea = i + 2;
    }
    // At a line's very start the caret counts as that line, inside or at its
    // end as the line after it.
    if (caret <= 0) return 0;
    return static_cast<std::size_t>(caret) == inicioDeLinea ? saltos : saltos + 1;
}

// Lines of the text as CalcularLinea counts them.
int TForm1::NumeroDeLineas() const {
    const std::string& texto = Memo1.Text();
    int lineas = 1;
    for (std::size_t i = texto.find("\r\n"); i != std::string::npos; i = texto.find("\r\n", i + 2)) ++lineas;
    return lineas;
}

void TForm1::TeclaAbajoBraille(std::uint16_t key, ShiftState shift) {
    const std::string& texto = Memo1.Text();
    const int p = Memo1.SelStart();
    const int largo = Memo1.TextLength();
    const bool conModificador = shift != shift::None;

    if ((key == vk::Left && p == 0) || (key == vk::Right && p >= largo) ||
        ((key == vk::Up || key == vk::Down) && texto.empty())) {
        Sonar("Negativo");
        return;
    }
    LineaActual_ = CalcularLinea(p);

    switch (key) {
        case vk::Delete:
            SignoPendiente_ = Signo::Ninguno;
            if (p >= largo) {
                Sonar("Negativo");
            } else {
                Sonar("Curder_p", SoundMode::Sync);
                Sonar("Curder_s");
            }
            Memo1.SetReadOnly(false);  // the area deletes the character itself
            if (ColumnaActual_ > 0) --ColumnaActual_;
            break;
        case vk::Back:
            SignoPendiente_ = Signo::Ninguno;
            if (ColumnaActual_ > 1) --ColumnaActual_;
            if (p > 0) {
                Sonar("Curder_p", SoundMode::Sync);
                Sonar("CurDer_s");
            }
            // Its character event makes the area writable again.
            Memo1.SetReadOnly(true);
            break;
        case vk::Home:
            SignoPendiente_ = Signo::Ninguno;
            if (conModificador) break;
            if (texto.empty()) {
                Sonar("Negativo");
                break;
            }
            ColumnaActual_ = 0;
            if (p == 0 || CodigoEn(texto, p - 1) == '\n')
                Sonar("Negativo");  // already at the start of the line
            else
                Sonar("Pb_Carr1");
            break;
        case vk::End:
            SignoPendiente_ = Signo::Ninguno;
            if (conModificador) break;
            if (texto.empty()) {
                Sonar("Negativo");
                break;
            }
            ColumnaActual_ = FinDeLinea(texto, p) - InicioDeLinea(texto, p) + 1;
            if (p >= largo || CodigoEn(texto, p) == '\r')
                Sonar("Negativo");  // already at the end of the line
            else
                Sonar("Pb_Carr2");
            break;
        case vk::Right:
            if (conModificador) break;
            if (CodigoEn(texto, p) == '\r') {
                // Crossing the line break: to the start of the next line.
                Sonar(CodigoEn(texto, p - 2) == '\r' ? "Camblin" : "Pb_Carr1");
                ColumnaActual_ = 1;
            } else {
                Sonar("Curder_p", SoundMode::Sync);
                Sonar("Curder_s");
                ++ColumnaActual_;
            }
            break;
        case vk::Left:
            if (conModificador) break;
            if (CodigoEn(texto, p - 2) == '\r') {
                // Crossing the line break: to the end of the previous line.
                if (CodigoEn(texto, p - 3) > 13) {
                    Sonar("Pb_carr2");
                    ColumnaActual_ = (p - 2) - InicioDeLinea(texto, p - 2) + 1;
                } else {
                    Sonar("Camblin");
                }
            } else {
                Sonar("Curizq_p", SoundMode::Sync);
                Sonar("Curizq_s");
                --ColumnaActual_;
            }
            break;
        default: break;
    }
}

bool TForm1::FlechaArriba(std::uint16_t key, ShiftState shift) {
    SignoPendiente_ = Signo::Ninguno;
    if (Memo1.Text().empty()) return true;
    if (key == vk::Left || key == vk::Right) return false;  // on to the release step

    if (shift != shift::None) return true;
    const int p = Memo1.SelStart();
    const int n = CalcularLinea(p);
    if (n != LineaActual_) {
        Sonar("Camblin");
    } else if (CodigoEn(Memo1.Text(), p - 1) == '\n' && CodigoEn(Memo1.Text(), p - 2) == '\r' &&
               n < NumeroDeLineas() - 1) {
        Sonar("Camblin");
        ColumnaActual_ = 1;
    } else {
        Sonar("Negativo");  // the caret stayed on its line
    }
    return true;
}

void TForm1::TimbreCarro(std::uint16_t key) {
    if ((key == vk::Space || key > vk::Left) && ColumnaActual_ == ColumnaTimbre) Sonar("Pb_timbr");
}

void TForm1::EnterBraille() {
    if (SignoPendiente_ == Signo::Numero) SignoPendiente_ = Signo::Ninguno;
    SonidoEnter();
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
        Sonar("Ent_s", SoundMode::Sync);
        Sonar("Pb_carr1");
    } else {
        Sonar("Ent_s");
    }
}

// ---------------------------------------------------------------------------
// Chord commands

// To the start of the next line that is not empty, or to the end of the text.
void TForm1::LineaSiguiente() {
    const std::string& texto = Memo1.Text();
    if (texto.empty()) {
        Sonar("Negativo");
        return;
    }
    const int p = Memo1.SelStart();
    if (p >= Memo1.TextLength()) return;
    std::size_t i = texto.find('\r', static_cast<std::size_t>(p));
    if (i == std::string::npos) i = texto.size() - 1;
    while (i + 1 < texto.size() && EsSalto(CodigoEn(texto, static_cast<long long>(i + 1)))) ++i;
    Memo1.SetSelStart(static_cast<int>(i) + 1);
}

// To the start of the previous line that is not empty, or to the start of the text.
void TForm1::LineaAnterior() {
    const std::string& texto = Memo1.Text();
    if (texto.empty()) {
        Sonar("Negativo");
        return;
    }
    int q = TrasRetornoAnterior(texto, Memo1.SelStart());  // start of the caret's line
    while (q > 0 && EsSalto(CodigoEn(texto, q - 1))) --q;  // back over the breaks before it
    Memo1.SetSelStart(TrasRetornoAnterior(texto, q));
}

// Just after the next word end: a blank before a word, or either half of a
// line break (the caret stops at the line end first).
void TForm1::PalabraSiguiente() {
    const std::string& texto = Memo1.Text();
    if (texto.empty()) {
        Sonar("Negativo");
        return;
    }
    const auto largo = static_cast<long long>(texto.size());
    long long i = Memo1.SelStart();
    while (i < largo && !EsFinDePalabra(texto, i)) ++i;
    const int destino = static_cast<int>(i < largo ? i + 1 : largo);
    Memo1.SetSelStart(destino);
    if (CodigoEn(texto, destino - 1) == '\r') SonarSiempre("Bajo");  // stopped at a line end
}

void TForm1::PalabraAnterior() {
    const std::string& texto = Memo1.Text();
    if (texto.empty()) {
        Sonar("Negativo");
        return;
    }
    // From two places back, so that the blank before the caret's own word
    // does not stop the scan.
    long long i = static_cast<long long>(Memo1.SelStart()) - 2;
    while (i >= 0 && !EsFinDePalabra(texto, i)) --i;
    const int destino = static_cast<int>(i + 1);
    Memo1.SetSelStart(destino);
    if (CodigoEn(texto, destino - 1) == '\r') SonarSiempre("Bajo");
}

void TForm1::CaracterDerecha() {
    const std::string& texto = Memo1.Text();
    if (texto.empty()) {
        Sonar("Negativo");
        return;
    }
    int p = Memo1.SelStart();
    if (CodigoEn(texto, p) == '\r') {
        SonarSiempre("Bajo");
        p += 2;
    } else {
        p += 1;
    }
    Memo1.SetSelStart(std::min(p, Memo1.TextLength()));
}

void TForm1::CaracterIzquierda() {
    const std::string& texto = Memo1.Text();
    if (texto.empty()) {
        Sonar("Negativo");
        return;
    }
    const int p = Memo1.SelStart();
    if (CodigoEn(texto, p - 1) == '\n') {
        SonarSiempre("Bajo");
        Memo1.SetSelStart(std::max(p - 2, 0));
    } else if (p > 0) {
        Memo1.SetSelStart(p - 1);
    }
}

void TForm1::BorrarAnterior() {
    const int p = Memo1.SelStart();
    if (p == 0) {
        Sonar("Negativo");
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
        SonarSiempre("Pb_Carr1");
    } else {
        Sonar("Negativo");
    }
}

void TForm1::FinTexto() {
    if (Memo1.SelStart() < Memo1.TextLength()) {
        Memo1.SetSelStart(Memo1.TextLength());
        SonarSiempre("Pb_Carr2");
    } else {
        Sonar("Negativo");
    }
}

void TForm1::NuevaLinea() {
    std::string texto = Memo1.Text();
    const int p = Memo1.SelStart();
    texto.insert(static_cast<std::size_t>(p), "\r\n");
    EscribirEnMemo(texto);
    Memo1.SetSelStart(p + 2);
    SonidoEnter();
    Memo1.SetModified(true);
    if (SignoPendiente_ == Signo::Numero) SignoPendiente_ = Signo::Ninguno;
}

// ---------------------------------------------------------------------------
// Typewriter mode

void TForm1::TeclaPulsadaMaquina(char key) {
    const auto codigo = static_cast<unsigned char>(key);
    if (codigo > 32)
        Sonar("ME_T_P");
    else if (codigo == 32)
        Sonar("ME_E_P");
}

void TForm1::TeclaArribaMaquina(std::uint16_t key, ShiftState shift) {
    const bool teclaQueSuena = !(key >= vk::Prior && key <= vk::Down) && key != vk::Delete &&
                               ((key >= vk::Space && key <= 'Z') ||
                                (key >= vk::OemComma && key <= vk::OemPeriod) || key == vk::Oem3);
    if (teclaQueSuena && shift != shift::Ctrl && SonidoActivado()) {
        Sonar(key == vk::Space ? "ME_E_s" : "ME_T_s");
        return;
    }
    if (key == vk::Return && !Memo1.Text().empty()) {
        // A line feed alone when the line just ended is empty.
        const bool lineaVacia = CodigoEn(Memo1.Text(), Memo1.SelStart() - 3) == '\n';
        Sonar(lineaVacia ? "ME_linea" : "ME_carro");
    }
}

}  // namespace celdana
