/*
 * Turns the line at a caret into a command and its parameters, tells the kind of command from its
 * characters alone, and reads the number or date it holds. The functions share no state: the text
 * of LineaDelCursor suits LimpiarLinea, whose result DividirComando expects. TipoDe looks at
 * characters and not at values, so a command it calls a reminder or a date can still be refused by
 * LeerHoraAviso, HoraAvisoPosible or LeerFecha.
 */
#include "core/commands/line_command.h"

#include <charconv>
#include <string_view>

#include "core/text/character_classes.h"

namespace celdana {
namespace {

constexpr std::string_view kCaracteresDeCalculo = "+-*/@%<=>";

// An empty set contains no character, so an empty separator leaves just the digits accepted.
bool Contiene(const std::string& conjunto, char c) { return conjunto.find(c) != std::string::npos; }

// True for an empty text, which is why TipoDe calls an empty command a reminder; LeerHoraAviso
// then finds no digits and gives no value.
bool SoloDigitosY(const std::string& texto, const std::string& separador) {
    for (char c : texto) {
        if (!EsDigito(c) && !Contiene(separador, c)) return false;
    }
    return true;
}

bool EsDeCalculo(char c) {
    return EsDigito(c) || c == ' ' || c == '(' || c == ')' ||
           kCaracteresDeCalculo.find(c) != std::string_view::npos;
}

// Whether every character belongs to a calculation. The results are written
// with a decimal comma, so a comma between two digits is one, once per
// number; "1,2,3" or a comma beside a sign is no number of a calculation.
bool EsCalculo(const std::string& comando) {
    bool comaEnNumero = false;
    for (std::size_t i = 0; i < comando.size(); ++i) {
        const char c = comando[i];
        if (c == ',') {
            const bool entreCifras =
                i > 0 && EsDigito(comando[i - 1]) && i + 1 < comando.size() && EsDigito(comando[i + 1]);
            if (!entreCifras || comaEnNumero) return false;
            comaEnNumero = true;
            continue;
        }
        if (!EsDeCalculo(c)) return false;
        // A sign, blank or bracket ends the number, so the next one may have its own comma:
        // "1,5+2,5" passes.
        if (!EsDigito(c)) comaEnNumero = false;
    }
    return true;
}

// The whole text has to be used up: from_chars stops without an error at the first character that
// is no digit, so the end pointer is compared too. A value too large for an int gives no value.
std::optional<int> LeerEntero(std::string_view cifras) {
    if (cifras.empty()) return std::nullopt;
    int valor = 0;
    const auto r = std::from_chars(cifras.data(), cifras.data() + cifras.size(), valor);
    if (r.ec != std::errc() || r.ptr != cifras.data() + cifras.size()) return std::nullopt;
    return valor;
}

bool EsBisiesto(int anio) { return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; LeerFecha checks it before calling.
int DiasDelMes(int mes, int anio) {
    constexpr int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes == 2 && EsBisiesto(anio) ? 29 : dias[mes - 1];
}

}  // namespace

LineaLeida LineaDelCursor(const std::string& texto, std::size_t caret) {
    const std::size_t largo = texto.size();
    // p counts from 1, as a position just after the caret.
    std::size_t p = std::min(caret, largo) + 1;
    const auto en = [&](std::size_t pos) { return static_cast<unsigned char>(texto[pos - 1]); };
    // On an empty line the caret sits just after a line feed; stepping back over it makes the loop
    // below walk through the previous line. For "ab\r\n" with the caret at 4, p goes from 5 to 4
    // and then to 1, giving "ab". The test p > largo comes first because en(p) would read past the
    // text.
    if (p > 2 && (p > largo || en(p) < 32) && en(p - 1) == '\n') --p;
    while (p > 1 && en(p - 1) != '\n') --p;
    const std::size_t inicio = p - 1;
    std::size_t fin = texto.find('\r', inicio);
    if (fin == std::string::npos) fin = largo;
    return {inicio, fin - inicio, texto.substr(inicio, fin - inicio)};
}

// Blanks at the end are cut to one, not removed: "  a   b  " becomes "a b ".
std::string LimpiarLinea(const std::string& linea) {
    const std::size_t primero = linea.find_first_not_of(' ');
    if (primero == std::string::npos) return {};
    std::string salida;
    salida.reserve(linea.size() - primero);
    for (std::size_t i = primero; i < linea.size(); ++i) {
        if (linea[i] == ' ' && !salida.empty() && salida.back() == ' ') continue;
        salida += linea[i];
    }
    return salida;
}

ComandoYParametros DividirComando(const std::string& linea) {
    std::size_t corte = linea.find("\" ");
    if (corte != std::string::npos) {
        // Moves from the quote to the blank, so that the closing quote stays with the command: "a
        // b" c, with its quotes, splits into "a b" and c.
        ++corte;
    } else if (linea.find('"') == std::string::npos) {
        corte = linea.find(' ');
    }
    if (corte == std::string::npos) return {linea, {}};
    return {linea.substr(0, corte), linea.substr(corte + 1)};
}

TipoDeComando TipoDe(const std::string& comando, const std::string& separadorHora,
                     const std::string& separadorFecha) {
    // The order of the tests matters, since the kinds overlap: "1405" would also pass as a
    // calculation, and so would "01/02/2024" with "/" as the date separator.
    if (SoloDigitosY(comando, separadorHora)) return TipoDeComando::Aviso;
    if (comando.size() == 10 && SoloDigitosY(comando, separadorFecha)) return TipoDeComando::Fecha;
    return EsCalculo(comando) ? TipoDeComando::Calculo : TipoDeComando::Programa;
}

// Dropping the separators joins hours and minutes into one number: "14:05" becomes 1405 and
// "09:05" becomes 905.
std::optional<int> LeerHoraAviso(const std::string& comando, const std::string& separadorHora) {
    std::string cifras;
    for (char c : comando) {
        if (!Contiene(separadorHora, c)) cifras += c;
    }
    return LeerEntero(cifras);
}

bool HoraAvisoPosible(int hora) { return hora > 0 && hora <= 2359; }

std::optional<Fecha> LeerFecha(const std::string& comando, const std::string& separadorFecha,
                               const std::string& formatoCorto) {
    // The order of the parts: the first letters d, M and y of the format.
    std::string orden;
    for (char c : formatoCorto) {
        const char l = c == 'D' ? 'd' : c == 'Y' ? 'y' : c == 'm' ? 'M' : c;
        if ((l == 'd' || l == 'M' || l == 'y') && orden.find(l) == std::string::npos) orden += l;
    }
    // A format that lacks one of the three letters falls back to day, month, year.
    if (orden.size() != 3) orden = "dMy";

    std::optional<int> partes[3];
    std::size_t cuenta = 0;
    std::string actual;
    // Runs one step past the last character, so that the end of the text closes the third number
    // as a separator would.
    for (std::size_t i = 0; i <= comando.size(); ++i) {
        if (i == comando.size() || Contiene(separadorFecha, comando[i])) {
            if (cuenta == 3) return std::nullopt;
            if (actual.size() > 4) return std::nullopt;
            // An empty part, as between two separators in a row, is stored without a value and
            // refused further down.
            partes[cuenta++] = LeerEntero(actual);
            actual.clear();
        } else {
            actual += comando[i];
        }
    }
    if (cuenta != 3) return std::nullopt;
    Fecha fecha;
    // Part k goes to the field named by letter k of the order: with "yMd", "2024-03-01" fills
    // year, month and day in turn.
    for (std::size_t k = 0; k < 3; ++k) {
        if (!partes[k]) return std::nullopt;
        (orden[k] == 'd' ? fecha.dia : orden[k] == 'M' ? fecha.mes : fecha.anio) = *partes[k];
    }
    if (fecha.anio < 100) fecha.anio += 2000;
    if (fecha.mes < 1 || fecha.mes > 12 || fecha.anio > 9999) return std::nullopt;
    if (fecha.dia < 1 || fecha.dia > DiasDelMes(fecha.mes, fecha.anio)) return std::nullopt;
    return fecha;
}

// Needs a month from 1 to 12. January and February count as part of the year before, so that a
// leap day comes last in its year. For 1 March 2024: 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518
// % 7 = 5, a Friday.
int DiaDeLaSemana(const Fecha& fecha) {
    // Sakamoto's method for the Gregorian calendar.
    constexpr int t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int y = fecha.anio;
    if (fecha.mes < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[fecha.mes - 1] + fecha.dia) % 7;
}

}  // namespace celdana
