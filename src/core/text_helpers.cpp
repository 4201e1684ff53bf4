#include "core/text_helpers.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/cp1252.h"

namespace celdana {
namespace {

// Positions are widened internally so that stepping one past a position
// given as INT_MAX or INT_MIN cannot overflow.
using Pos = long long;

constexpr std::string_view kVocalesMinusculas = "aeiou\xFC";
constexpr std::string_view kAcentuadasMinusculas = "\xE1\xE9\xED\xF3\xFA";
constexpr std::string_view kAcentuadasMayusculas = "\xC1\xC9\xCD\xD3\xDA";
constexpr std::string_view kVocalesSimples = "aeiou";
constexpr std::string_view kOperadores = "+-*/!%<=>";
// Entry k (0 to 2) opens the group that entry k + 3 closes.
constexpr std::string_view kParentesis = "([{)]}";

// The character 0 belongs to no class.
bool Contiene(std::string_view conjunto, char c) {
    return c != 0 && conjunto.find(c) != std::string_view::npos;
}

// The byte at a 1-based position, or 0 outside the text; 0 is neither a word
// letter, a digit nor a comma, so outside positions count as separators.
unsigned char CaracterEn(const std::string& texto, Pos p) {
    return (p >= 1 && p <= static_cast<Pos>(texto.size())) ? static_cast<unsigned char>(texto[p - 1]) : 0;
}

bool Letra(unsigned char c) { return kLetrasDePalabra[c]; }
bool Digito(unsigned char c) { return c >= '0' && c <= '9'; }

bool InicioDePalabra(const std::string& t, Pos p) {
    return Letra(CaracterEn(t, p)) && !Letra(CaracterEn(t, p - 1));
}

bool FinDePalabra(const std::string& t, Pos p) {
    return Letra(CaracterEn(t, p)) && !Letra(CaracterEn(t, p + 1));
}

bool InicioDeNumero(const std::string& t, Pos p) {
    const unsigned char anterior = CaracterEn(t, p - 1);
    return Digito(CaracterEn(t, p)) && !Digito(anterior) && anterior != ',';
}

bool FinDeNumero(const std::string& t, Pos p) {
    if (!Digito(CaracterEn(t, p)) || Digito(CaracterEn(t, p + 1))) return false;
    if (CaracterEn(t, p + 1) != ',') return true;
    return !Digito(CaracterEn(t, p + 2));
}

// The stepping shared by words and numbers. `esInicio` tells a start;
// `buscarInicio` tells whether a forward step must first move on to the next
// start because the position stands outside a run.
template <typename EsInicio>
int Saltar(int n, int posicion, const std::string& texto, EsInicio esInicio, bool buscarInicio) {
    const Pos pos = posicion;
    const Pos L = static_cast<Pos>(texto.size());
    Pos w = 0;
    if (n >= 0) {
        w = pos + 1;
        if (buscarInicio) {
            // Positions before the text are never starts: skip them in one go.
            w = std::max(w, std::min<Pos>(1, L));
            while (!esInicio(texto, w) && w < L) ++w;
        }
    } else {
        w = pos - 1;
        if (!esInicio(texto, pos)) {
            // Positions after the text are never starts: skip them in one go.
            if (w > std::max<Pos>(L, 1)) w = std::max<Pos>(L, 1);
            while (!esInicio(texto, w) && w > 1) --w;
        }
    }
    int k = 0;
    while (w >= 1 && w <= L && k != n) {
        if (n > 0) {
            ++w;
            if (esInicio(texto, w)) ++k;
        } else {
            --w;
            if (esInicio(texto, w)) --k;
        }
    }
    if (w == pos + 1) w = pos;
    return k == n ? static_cast<int>(w) : 0;
}

}  // namespace

bool EsVocalMinuscula(char c) { return Contiene(kVocalesMinusculas, c); }
bool EsVocalAcentuadaMinuscula(char c) { return Contiene(kAcentuadasMinusculas, c); }
bool EsVocalAcentuadaMayuscula(char c) { return Contiene(kAcentuadasMayusculas, c); }

bool EsConsonante(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0xF1 || b == 0xD1) return true;  // ñ, Ñ
    return b >= 'b' && b <= 'z' && !EsVocalMinuscula(c);
}

char QuitarAcento(char c) {
    if (c == 0) return 0;
    if (const auto i = kAcentuadasMinusculas.find(c); i != std::string_view::npos) {
        return kVocalesSimples[i];
    }
    if (const auto i = kAcentuadasMayusculas.find(c); i != std::string_view::npos) {
        return static_cast<char>(kVocalesSimples[i] - 32);
    }
    return 0;
}

bool EsDigito(char c) { return Digito(static_cast<unsigned char>(c)); }
bool EsOperador(char c) { return Contiene(kOperadores, c); }

bool EsInicioDePalabra(int posicion, const std::string& texto) { return InicioDePalabra(texto, posicion); }

bool EsFinDePalabra(int posicion, const std::string& texto) { return FinDePalabra(texto, posicion); }

std::string PalabraEn(int posicion, const std::string& texto) {
    if (!InicioDePalabra(texto, posicion)) return {};
    Pos fin = posicion;
    while (!FinDePalabra(texto, fin)) ++fin;  // a word start always has an end
    return texto.substr(static_cast<std::size_t>(posicion - 1), static_cast<std::size_t>(fin - posicion + 1));
}

int SaltarPalabras(int n, int posicion, const std::string& texto) {
    // The forward pre-step compares with "A" (65), not with the letter set, so
    // "[" or "_" after the position counts like a letter here.
    const bool buscarInicio = CaracterEn(texto, Pos{posicion} + 1) < 'A' && !FinDePalabra(texto, posicion);
    return Saltar(n, posicion, texto, InicioDePalabra, buscarInicio);
}

bool EsInicioDeNumero(int posicion, const std::string& texto) { return InicioDeNumero(texto, posicion); }

bool EsFinDeNumero(int posicion, const std::string& texto) { return FinDeNumero(texto, posicion); }

std::string NumeroEn(int posicion, const std::string& texto) {
    if (!InicioDeNumero(texto, posicion)) return {};
    Pos fin = posicion;
    while (!FinDeNumero(texto, fin)) ++fin;  // a number start always has an end
    return texto.substr(static_cast<std::size_t>(posicion - 1), static_cast<std::size_t>(fin - posicion + 1));
}

int SaltarNumeros(int n, int posicion, const std::string& texto) {
    if (Pos{posicion} + 1 > static_cast<Pos>(texto.size())) return 0;
    const bool buscarInicio = !Digito(CaracterEn(texto, Pos{posicion} + 1)) && !FinDeNumero(texto, posicion);
    return Saltar(n, posicion, texto, InicioDeNumero, buscarInicio);
}

std::string NormalizarEspacios(int inicio, int interior, int final, const std::string& texto) {
    const std::size_t primero = texto.find_first_not_of(' ');
    if (primero == std::string::npos) return {};  // blanks only (or empty)
    if (texto.find(' ') == std::string::npos) return texto;
    const std::size_t ultimo = texto.find_last_not_of(' ');
    const auto limite = [](int n) { return static_cast<std::size_t>(std::max(n, 0)); };

    // The result is never longer than the text: write into a buffer of that
    // size and cut it to length at the end.
    std::string salida(texto.size(), ' ');
    char* out = salida.data() + std::min(primero, limite(inicio));
    const std::size_t interiorMax = limite(interior);
    std::size_t racha = 0;  // blanks of the current inner run seen so far
    for (std::size_t i = primero; i <= ultimo; ++i) {
        const char c = texto[i];
        if (c != ' ') {
            racha = 0;
            *out++ = c;
        } else if (racha++ < interiorMax) {
            *out++ = ' ';
        }
    }
    out += std::min(texto.size() - 1 - ultimo, limite(final));  // already blanks
    salida.resize(static_cast<std::size_t>(out - salida.data()));
    return salida;
}

int ComprobarParentesis(int inicio, const std::string& texto) {
    if (texto.empty()) return 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto abiertos = std::count(texto.begin(), texto.end(), kParentesis[k]);
        const auto cerrados = std::count(texto.begin(), texto.end(), kParentesis[k + 3]);
        if (abiertos != cerrados) return cerrados > abiertos ? -1 : -2;
    }
    const std::size_t desde = inicio > 1 ? static_cast<std::size_t>(inicio - 1) : 0;
    if (desde >= texto.size()) return 0;
    const std::size_t i = texto.find_first_of(kParentesis, desde);
    if (i == std::string::npos) return 0;
    const std::size_t j = texto.find_first_of(kParentesis, i + 1);
    if (j == std::string::npos) return 0;
    const auto a = static_cast<unsigned char>(texto[i]);
    const auto b = static_cast<unsigned char>(texto[j]);
    if (a == b) return kParentesis.find(texto[i]) < 3 ? 1 : 2;
    return b < a ? 3 : 4;
}

int EscribirTexto(std::fstream& archivo, const std::string& ruta, int modo) {
    const std::filesystem::path camino = RutaDesdeTexto(ruta);
    std::ios::openmode apertura = std::ios::binary;
    if (modo == 2) {
        apertura |= std::ios::out | std::ios::trunc;
    } else {
        std::error_code ec;
        const auto estado = std::filesystem::status(camino, ec);
        if (!std::filesystem::exists(estado) || std::filesystem::is_directory(estado)) return -1;
        apertura |= std::ios::in;
    }
    if (archivo.is_open()) archivo.close();
    archivo.clear();
    errno = 0;
    archivo.open(camino, apertura);
    if (!archivo.is_open()) {
        // The stream reports no reason itself; the C library's errno usually does.
        const int codigo = errno != 0 ? errno : EIO;
        throw std::system_error(codigo, std::generic_category(), ruta);
    }
    return 0;
}

std::string NumeroATexto(double valor) {
    if (std::isnan(valor)) return "NAN";
    if (std::isinf(valor)) return valor > 0 ? "INF" : "-INF";
    if (valor == 0) return "0";

    // Rounded to 15 significant digits: "[-]d.dddddddddddddde[+-]x".
    char buffer[40];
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
    if (*inicioExp == '+') ++inicioExp;
    std::from_chars(inicioExp, sci.data() + sci.size(), exponente);

    std::string salida = negativo ? "-" : "";
    if (exponente >= 15 || exponente < -5) {
        salida += digitos[0];
        if (digitos.size() > 1) salida += ',' + digitos.substr(1);
        salida += 'E' + std::to_string(exponente);
    } else if (exponente >= 0) {
        const auto enteros = static_cast<std::size_t>(exponente) + 1;
        if (digitos.size() <= enteros) {
            salida += digitos + std::string(enteros - digitos.size(), '0');
        } else {
            salida += digitos.substr(0, enteros) + ',' + digitos.substr(enteros);
        }
    } else {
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
