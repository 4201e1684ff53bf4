/*
 * Turns doubles into text with a decimal comma and back, through std::to_chars and
 * std::from_chars, which ignore the locale. Writing takes the digits and the exponent from a
 * scientific rendering and lays them out again; reading checks the shape by hand while building a
 * copy with a point, and only that copy is parsed. The words NAN, INF and -INF that writing can
 * give are not read back.
 */
#include "core/text/decimal_numbers.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "core/text/character_classes.h"

namespace celdana {

std::string NumeroATexto(double valor) {
    if (std::isnan(valor)) return "NAN";
    if (std::isinf(valor)) return valor > 0 ? "INF" : "-INF";
    // Catches -0.0 as well, so "-0" never appears, and leaves a nonzero first digit for the
    // trimming below.
    if (valor == 0) return "0";

    // Rounded to 15 significant digits: "[-]d.dddddddddddddde[+-]x".
    char buffer[40];
    // Rounding happens here, before a form is chosen, so a carry already shows in the exponent:
    // 999999999999999.9 becomes 1.00000000000000e+15 and comes out as "1E15".
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific, 14);
    const std::string_view sci(buffer, static_cast<std::size_t>(r.ptr - buffer));
    const bool negativo = sci.front() == '-';
    const std::size_t e = sci.find('e');
    std::string digitos;
    for (char c : sci.substr(0, e)) {
        if (EsDigito(c)) digitos += c;
    }
    digitos.erase(digitos.find_last_not_of('0') + 1);  // the first digit is never 0
    int exponente = 0;
    const char* inicioExp = sci.data() + e + 1;
    // std::from_chars accepts a minus sign but not a plus.
    if (*inicioExp == '+') ++inicioExp;
    std::from_chars(inicioExp, sci.data() + sci.size(), exponente);

    std::string salida = negativo ? "-" : "";
    if (exponente >= 15 || exponente < -5) {
        salida += digitos[0];
        if (digitos.size() > 1) salida += ',' + digitos.substr(1);
        salida += 'E' + std::to_string(exponente);
    } else if (exponente >= 0) {
        // 1234.5 has digits "12345" and exponent 3, so four go before the comma: "1234,5". 1200
        // has only "12" and is filled up to "1200".
        const auto enteros = static_cast<std::size_t>(exponente) + 1;
        if (digitos.size() <= enteros) {
            salida += digitos + std::string(enteros - digitos.size(), '0');
        } else {
            salida += digitos.substr(0, enteros) + ',' + digitos.substr(enteros);
        }
    } else {
        // 0.00012 has digits "12" and exponent -4, so three zeros follow the comma.
        salida += "0," + std::string(static_cast<std::size_t>(-exponente - 1), '0') + digitos;
    }
    return salida;
}

std::optional<double> TextoANumero(const std::string& texto) {
    const std::size_t a = texto.find_first_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    const std::size_t b = texto.find_last_not_of(' ');
    std::string_view s(texto.data() + a, b - a + 1);

    bool negativo = false;
    if (s.front() == '+' || s.front() == '-') {
        negativo = s.front() == '-';
        s.remove_prefix(1);
    }
    // Check the whole shape here: from_chars would also take "inf", "nan" and
    // hexadecimal forms, and knows only the decimal point.
    std::string conPunto;
    std::size_t i = 0;
    std::size_t cifras = 0;
    for (; i < s.size() && EsDigito(s[i]); ++i, ++cifras) conPunto += s[i];
    if (i < s.size() && s[i] == ',') {
        conPunto += '.';
        for (++i; i < s.size() && EsDigito(s[i]); ++i, ++cifras) conPunto += s[i];
    }
    // Digits on both sides of the comma are counted together, so "5," and ",5" pass but "," alone
    // does not.
    if (cifras == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        conPunto += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) conPunto += s[i++];
        std::size_t cifrasExp = 0;
        for (; i < s.size() && EsDigito(s[i]); ++i, ++cifrasExp) conPunto += s[i];
        if (cifrasExp == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    double valor = 0;
    const auto r = std::from_chars(conPunto.data(), conPunto.data() + conPunto.size(), valor);
    if (r.ec != std::errc() || r.ptr != conPunto.data() + conPunto.size()) return std::nullopt;
    return negativo ? -valor : valor;
}

}  // namespace celdana
