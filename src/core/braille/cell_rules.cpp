#include "core/braille/cell_rules.h"

#include <algorithm>

#include "core/braille/keyboard_cells.h"
#include "core/text/character_classes.h"

namespace celdana::braille {
namespace {

constexpr unsigned char kAbreExclamacion = 0xA1;    // ¡
constexpr unsigned char kAbreInterrogacion = 0xBF;  // ¿
constexpr unsigned char kAAcento = 0xE1;            // á
constexpr unsigned char kEAcento = 0xE9;            // é
constexpr unsigned char kUAcento = 0xFA;            // ú

bool Digito(unsigned char c) { return EsDigito(static_cast<char>(c)); }

// Small letters a capital sign raises: a to z, and á to ú (ñ among them).
bool EsMinusculaElevable(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 225 && c <= 250); }

std::optional<unsigned char> CaracterDeCelda(std::string_view acorde) {
    for (const CeldaTeclado& celda : kCeldasTeclado)
        if (celda.acorde == acorde) return celda.caracter;
    return std::nullopt;
}

// The characters just before the insertion point, as far as the rules look
// back, plus what the rules put after them. Outside the text a character
// reads as 0: no digit, no letter, below 33.
class Ventana {
public:
    Ventana(const std::string& texto, std::size_t donde)
        : inicio_(donde >= 2 ? donde - 2 : 0),
          antes_(texto.substr(inicio_, donde - inicio_)),
          texto_(antes_) {}
    // The character k places before the insertion point (1: the preceding one).
    unsigned char Atras(std::size_t k) const {
        return k <= texto_.size() ? static_cast<unsigned char>(texto_[texto_.size() - k]) : 0;
    }
    void CambiarAnterior(unsigned char c) { texto_.back() = static_cast<char>(c); }
    void Anadir(unsigned char c) { texto_ += static_cast<char>(c); }

    // The edit from the original characters to the new ones, without the
    // leading characters that stayed the same.
    EdicionDeCelda Edicion() const {
        std::size_t igual = 0;
        while (igual < antes_.size() && antes_[igual] == texto_[igual]) ++igual;
        return {inicio_ + igual, antes_.size() - igual, texto_.substr(igual)};
    }

private:
    std::size_t inicio_;
    std::string antes_;
    std::string texto_;
};

}  // namespace

ResultadoDeCelda AplicarAcorde(const std::string& texto, int posicionInsercion, const EstadoDeSignos& estado,
                               std::string_view acorde) {
    ResultadoDeCelda r{std::nullopt, std::nullopt, estado};
    EstadoDeSignos& e = r.estado;
    const std::size_t donde =
        std::min(static_cast<std::size_t>(std::max(posicionInsercion - 1, 0)), texto.size());

    if (acorde == kSignoNumero) {
        if (e.signoPendiente != Signo::Numero) {
            e.signoPendiente = Signo::Numero;
        } else {
            // A second number sign types "#" itself.
            r.edicion = EdicionDeCelda{donde, 0, "#"};
            e.signoPendiente = Signo::Ninguno;
        }
        return r;
    }
    if (acorde == kSignoMayuscula) {
        e.signoPendiente = Signo::Mayuscula;
        if (++e.cuentaMayusculas == 3) e.cuentaMayusculas = 0;
        return r;
    }
    const std::optional<unsigned char> celda = CaracterDeCelda(acorde);
    if (!celda) return r;
    unsigned char c = *celda;
    Ventana v(texto, donde);

    if (e.signoPendiente == Signo::Mayuscula ||
        (e.cuentaMayusculas > 1 && e.signoPendiente != Signo::Numero)) {
        if (EsMinusculaElevable(c)) c = static_cast<unsigned char>(c - 32);
        e.signoPendiente = Signo::Ninguno;
    } else if (e.cuentaMayusculas == 1) {
        e.cuentaMayusculas = 0;
    }

    if (e.signoPendiente == Signo::Numero) {
        const std::size_t inferior = kDigitosInferiores.find(static_cast<char>(c));
        if (c >= 'a' && c <= 'j') {
            c = c == 'j' ? '0' : static_cast<unsigned char>('1' + (c - 'a'));
            if (v.Atras(1) == kAbreExclamacion) v.CambiarAnterior('+');
            if (e.numeroInferior) {
                // A number begun with lower digits goes on with upper ones as a fraction.
                e.numeroInferior = false;
                v.Anadir('/');
            }
        } else if (inferior != std::string_view::npos) {
            if (texto.empty() || !Digito(v.Atras(1))) e.numeroInferior = true;
            if (e.numeroInferior) c = static_cast<unsigned char>('0' + inferior);
        } else if (posicionInsercion > 1 && !Digito(v.Atras(1)) && c != ',' && c != '.') {
            e.numeroInferior = false;
            e.signoPendiente = Signo::Ninguno;
        }
    }

    // Context rules on the character before the insertion point.
    const unsigned char antes = v.Atras(1);
    if (c == '!') {
        if (Digito(antes) || (antes == ')' && Digito(v.Atras(2))))
            c = '+';
        else if (antes <= 32)  // a blank, a line break, or the start of the text
            c = kAbreExclamacion;
    }
    if (c == '?' && antes <= 32) c = kAbreInterrogacion;
    if (c == kUAcento && antes == kAAcento) {
        v.CambiarAnterior('[');
        c = ']';
    }
    if (c == '"' && Digito(antes)) c = '*';
    if (c == kEAcento && Digito(antes)) c = '$';
    if (c == '>' && antes == '"') v.CambiarAnterior('<');
    if (c == '}' && antes == '}') v.CambiarAnterior('{');
    v.Anadir(c);

    // Digits, the period and the comma keep a number going.
    if (e.signoPendiente == Signo::Numero && !Digito(c) && c != '.' && c != ',')
        e.signoPendiente = Signo::Ninguno;

    r.edicion = v.Edicion();
    r.caracter = static_cast<char>(c);
    return r;
}

}  // namespace celdana::braille
