#include "core/commands/calculator.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "core/commands/brackets.h"
#include "core/text/character_classes.h"
#include "core/text/decimal_numbers.h"
#include "core/text/words_and_numbers.h"

namespace celdana {
namespace {

std::string NumeroSinExponente(double valor);

constexpr std::string_view kCorchetes = "()[]{}";

bool EsCorchete(char c) { return kCorchetes.find(c) != std::string_view::npos; }

std::string SinBlancos(const std::string& texto) {
    std::string salida;
    salida.reserve(texto.size());
    for (char c : texto) {
        if (c != ' ') salida += c;
    }
    return salida;
}

bool EsComparacion(const std::string& operador) {
    return operador == "<" || operador == ">" || operador == "<=" || operador == "==" || operador == ">=" ||
           operador == "<>";
}

bool Compara(const std::string& operador, double r, double x) {
    if (operador == "<") return r < x;
    if (operador == ">") return r > x;
    if (operador == "<=") return r <= x;
    if (operador == "==") return r == x;
    if (operador == ">=") return r >= x;
    return r != x;  // "<>"
}

// Applies an arithmetic operator; any other pending operator keeps r.
double Opera(const std::string& operador, double r, double x) {
    if (operador == "+") return r + x;
    if (operador == "-") return r - x;
    if (operador == "*") return r * x;
    if (operador == "/") return x == 0 ? 0 : r / x;
    if (operador == "%") return r * x / 100;
    return r;
}

// Keeps at most `decimales` digits after the comma of a number in the general
// form (in exponent form, of its mantissa) and drops trailing zeros.
std::string CortarDecimales(const std::string& numero, int decimales) {
    const std::size_t e = numero.find('E');
    std::string mantisa = numero.substr(0, e);
    const std::string exponente = e == std::string::npos ? "" : numero.substr(e);
    if (const std::size_t coma = mantisa.find(','); coma != std::string::npos) {
        const auto quedan = static_cast<std::size_t>(decimales > 0 ? decimales : 0);
        if (mantisa.size() - coma - 1 > quedan) mantisa.resize(coma + 1 + quedan);
        mantisa.erase(mantisa.find_last_not_of('0') + 1);
        if (mantisa.back() == ',') mantisa.pop_back();
    }
    if (mantisa == "-0") mantisa = "0";
    return mantisa + exponente;
}

// The square roots: "@" followed by a number becomes the root's value, with a
// "*" in front when a number ends right before the "@". Empty when "@" is
// followed by an operator other than one "+" or the number has no root.
std::optional<std::string> ResolverRaices(const std::string& s) {
    if (s.find('@') == std::string::npos) return s;
    std::string salida;
    salida.reserve(s.size());
    const int largo = static_cast<int>(s.size());
    for (int i = 1; i <= largo; ++i) {  // 1-based, as the number helpers count
        const char c = s[static_cast<std::size_t>(i - 1)];
        if (c != '@') {
            salida += c;
            continue;
        }
        int siguiente = i + 1;
        if (siguiente <= largo && s[static_cast<std::size_t>(siguiente - 1)] == '+') ++siguiente;
        if (siguiente <= largo && EsOperador(s[static_cast<std::size_t>(siguiente - 1)])) return std::nullopt;
        const std::string numero = NumeroEn(siguiente, s);
        if (numero.empty()) {
            salida += '@';
            i = siguiente - 1;  // a deleted "+" stays deleted
            continue;
        }
        if (!salida.empty() && EsDigito(salida.back())) salida += '*';
        const auto valor = TextoANumero(numero);
        if (!valor) return std::nullopt;
        const std::string raiz = NumeroSinExponente(std::sqrt(*valor));
        if (raiz.empty()) return std::nullopt;
        salida += raiz;
        i = siguiente + static_cast<int>(numero.size()) - 1;
    }
    return salida;
}

std::string Evaluar(const std::string& expresion, int decimales, bool sinExponente);

// A number as the calculator writes it back into an expression: at most 15
// significant digits, the decimal comma, never an exponent, so that it reads
// back as one number. "" for values that are not finite.
std::string NumeroSinExponente(double valor) {
    if (!std::isfinite(valor)) return {};
    if (valor == 0) return "0";
    char buffer[40];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific, 14);
    const std::string_view sci(buffer, static_cast<std::size_t>(r.ptr - buffer));
    const std::size_t e = sci.find('e');
    std::string digitos;
    for (char c : sci.substr(0, e)) {
        if (EsDigito(c)) digitos += c;
    }
    digitos.erase(digitos.find_last_not_of('0') + 1);
    int exponente = 0;
    const char* inicioExp = sci.data() + e + 1;
    if (*inicioExp == '+') ++inicioExp;
    std::from_chars(inicioExp, sci.data() + sci.size(), exponente);

    std::string salida = sci.front() == '-' ? "-" : "";
    if (exponente < 0) {
        salida += "0," + std::string(static_cast<std::size_t>(-exponente - 1), '0') + digitos;
    } else {
        const auto enteros = static_cast<std::size_t>(exponente) + 1;
        if (digitos.size() <= enteros) {
            salida += digitos + std::string(enteros - digitos.size(), '0');
        } else {
            salida += digitos.substr(0, enteros) + ',' + digitos.substr(enteros);
        }
    }
    return salida;
}

}  // namespace

std::string ResolverParentesis(const std::string& expresion) {
    if (expresion.empty()) return {};
    std::string e = SinBlancos(expresion);
    for (std::size_t i = 0; i + 1 < e.size(); ++i) {
        if (e[i] == ')' && EsDigito(e[i + 1])) return {};
    }
    if (ComprobarParentesis(1, e) < 0) return {};

    // One scan from the left. Replacing a group can only make the bracket
    // just before it an innermost group, or put a digit before a "(", so the
    // scan goes back to that bracket (or one character) instead of to the
    // start: the outcome is the same as starting over, in linear passes.
    std::vector<std::size_t> corchetes;  // brackets already passed, in order
    std::size_t i = 0;
    while (i < e.size()) {
        if (EsDigito(e[i]) && i + 1 < e.size() && e[i + 1] == '(') e.insert(i + 1, 1, '*');
        if (e[i] != '(') {
            if (EsCorchete(e[i])) corchetes.push_back(i);
            ++i;
            continue;
        }
        const std::size_t cierre = e.find_first_of(kCorchetes, i + 1);
        if (cierre == std::string::npos || e[cierre] == '(') {  // not innermost
            corchetes.push_back(i);
            ++i;
            continue;
        }
        const std::string contenido = e.substr(i + 1, cierre - i - 1);
        if (contenido.empty()) {  // "()" stays where it is
            corchetes.push_back(i);
            ++i;
            continue;
        }
        if (EsOperador(contenido.back())) {
            bool soloOperadores = true;
            for (char c : contenido) soloOperadores = soloOperadores && EsOperador(c);
            if (!soloOperadores) return {};
        }
        const bool comparacion = contenido.find_first_of("<=>") != std::string::npos;
        const bool cierreRedondo = e[cierre] == ')';
        e.replace(i, cierre - i + 1, comparacion ? contenido : Evaluar(contenido, 12, true));
        if (!cierreRedondo && ComprobarParentesis(1, e) < 0) return {};

        if (!corchetes.empty() && e[corchetes.back()] == '(') {
            i = corchetes.back();
            corchetes.pop_back();
        } else if (i > 0 && !EsCorchete(e[i - 1])) {
            --i;
        }
    }
    return e;
}

std::string Calcular(const std::string& expresion, int decimales) {
    return Evaluar(expresion, decimales, false);
}

namespace {

// Calcular, writing the value in the general form or, for a value put back
// into an expression, without exponent.
std::string Evaluar(const std::string& expresion, int decimales, bool sinExponente) {
    if (expresion.empty()) return {};
    const auto conRaices = ResolverRaices(SinBlancos(expresion));
    if (!conRaices) return {};
    const std::string& s = *conRaices;
    if (s.empty()) return {};
    if (NumeroEn(1, s) == s) return s;

    std::optional<double> r;
    std::string pendiente;
    const int largo = static_cast<int>(s.size());
    for (int i = 1; i <= largo; ++i) {
        const char c = s[static_cast<std::size_t>(i - 1)];
        if (EsOperador(c)) {
            if (i > 1 && EsOperador(s[static_cast<std::size_t>(i - 2)])) {
                if (pendiente.size() < 2) pendiente += c;
            } else {
                pendiente = c;
            }
            continue;
        }
        const std::string numero = NumeroEn(i, s);
        if (numero.empty()) continue;  // stray characters are skipped
        i += static_cast<int>(numero.size()) - 1;
        const auto leido = TextoANumero(numero);
        if (!leido) return {};
        double x = *leido;
        if (!r) {
            r = s.front() == '-' ? -x : x;
            continue;
        }
        std::string operador = pendiente;
        if (operador.size() == 2 && (operador[1] == '+' || operador[1] == '-')) {
            if (operador[1] == '-') x = -x;
            operador.pop_back();
        }
        if (EsComparacion(operador)) return Compara(operador, *r, x) ? "True" : "False";
        if (!operador.empty() && operador.front() == '=') return {};
        r = Opera(operador, *r, x);
    }
    if (!r || !std::isfinite(*r)) return {};
    return CortarDecimales(sinExponente ? NumeroSinExponente(*r) : NumeroATexto(*r), decimales);
}

}  // namespace

}  // namespace celdana
