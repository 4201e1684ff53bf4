/*
 * Turns configuration names into section names and moves the seven values between a section and a
 * ValoresDeConfiguracion. SeccionDeConfiguracion builds the section name the reading and writing
 * functions take, without checking its characters; that is the job of NombreDeConfiguracionValido.
 * Limits are applied on reading, while writing stores the values as given. Only the IniDocument in
 * memory changes.
 */
#include "core/moving_text/presentation_settings.h"

#include <cstring>

namespace celdana {
namespace {

// Folds a to z only, so accented letters must match byte for byte.
char MayusculaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool EmpiezaSinMayusculas(const std::string& texto, const char* prefijo) {
    const std::size_t n = std::strlen(prefijo);
    if (texto.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (MayusculaAscii(texto[i]) != MayusculaAscii(prefijo[i])) return false;
    return true;
}

// The name without the blanks and tabs around it, as the settings-file
// routines read section names: "Lectura " and "Lectura" are one section.
std::string SinBlancosAlrededor(const std::string& nombre) {
    const std::size_t a = nombre.find_first_not_of(" \t");
    // A name of blanks alone gives an empty one; substr would throw on npos.
    if (a == std::string::npos) return {};
    return nombre.substr(a, nombre.find_last_not_of(" \t") - a + 1);
}

// Replaces an outside value instead of clamping it: a speed of 12 becomes 1, not 10.
int EnRango(int valor, int minimo, int maximo, int fuera) {
    return valor < minimo || valor > maximo ? fuera : valor;
}

}  // namespace

bool NombreDeConfiguracionValido(const std::string& nombre) {
    for (const char c : nombre) {
        // As a signed char, an accented letter would be negative and fail the test for control
        // characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127 || c == '[' || c == ']' || c == '|' || c == '"') return false;
    }
    return true;
}

std::string SeccionDeConfiguracion(const std::string& nombre) {
    // Trimming comes first so that blanks before the prefix don't hide it and cause a second one
    // to be added.
    const std::string limpio = SinBlancosAlrededor(nombre);
    return EmpiezaSinMayusculas(limpio, kPrefijoConfiguracion) ? limpio : kPrefijoConfiguracion + limpio;
}

std::string NombreCorto(const std::string& seccion) {
    return EmpiezaSinMayusculas(seccion, kPrefijoConfiguracion)
               ? seccion.substr(std::strlen(kPrefijoConfiguracion))
               : seccion;
}

std::vector<std::string> SeccionesDelArchivo(const std::string& texto) {
    std::vector<std::string> secciones;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos) fin = texto.size();
        std::string linea = texto.substr(inicio, fin - inicio);
        // The CR has to go before the bracket test, since the trimming removes only blanks and
        // tabs.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        linea = SinBlancosAlrededor(linea);
        if (linea.size() >= 2 && linea.front() == '[' && linea.back() == ']')
            secciones.push_back(SinBlancosAlrededor(linea.substr(1, linea.size() - 2)));
        inicio = fin + 1;
    }
    return secciones;
}

bool ExisteConfiguracion(const IniDocument& ini, const std::string& seccion) {
    // A missing section or key reads as 0 and so counts as absent.
    return ini.ReadInteger(seccion, "TFuente", 0) > 7;
}

ValoresDeConfiguracion LeerConfiguracionGuardada(const IniDocument& ini, const std::string& seccion,
                                                 int numeroDeFuentes, int altoCliente) {
    ValoresDeConfiguracion v;
    // The count itself is the default because it lies just past the last index: with 5 fonts, a
    // missing key reads 5, exceeds 4 and becomes 0.
    v.nFuente = EnRango(ini.ReadInteger(seccion, "NFuente", numeroDeFuentes), 0, numeroDeFuentes - 1, 0);
    const int tamano = ini.ReadInteger(seccion, "TFuente", 0);
    v.tFuente = tamano % 2 != 0 || tamano < 8 || tamano > 100 ? 10 : tamano;
    // A missing colour reads as 0 and becomes 1, so two missing ones come out equal and take the
    // window's colours below.
    v.cFondo = EnRango(ini.ReadInteger(seccion, "CFondo", 0), 1, 16, 1);
    v.cTexto = EnRango(ini.ReadInteger(seccion, "CTexto", 0), 1, 16, 1);
    // Missing colours, or one colour for both, would show nothing at all:
    // the window's own colours instead.
    if (v.cFondo == v.cTexto) {
        v.cFondo = kColorDeFondoInicial;
        v.cTexto = kColorDeTextoInicial;
    }
    v.vMovimiento = EnRango(ini.ReadInteger(seccion, "VMovimiento", 0), 1, 10, 1);
    // A missing key leaves the top at 0, while a value outside the client area becomes its height.
    v.aTexto = EnRango(ini.ReadInteger(seccion, "ATexto", 0), 0, altoCliente, altoCliente);
    v.negativo = ini.ReadBool(seccion, "Negativo", false);
    return v;
}

void EscribirConfiguracionGuardada(IniDocument& ini, const std::string& seccion,
                                   const ValoresDeConfiguracion& valores) {
    // The key names must stay the same as those LeerConfiguracionGuardada reads.
    ini.WriteInteger(seccion, "NFuente", valores.nFuente);
    ini.WriteInteger(seccion, "TFuente", valores.tFuente);
    ini.WriteInteger(seccion, "CFondo", valores.cFondo);
    ini.WriteInteger(seccion, "CTexto", valores.cTexto);
    ini.WriteInteger(seccion, "VMovimiento", valores.vMovimiento);
    ini.WriteInteger(seccion, "ATexto", valores.aTexto);
    ini.WriteBool(seccion, "Negativo", valores.negativo);
}

}  // namespace celdana
