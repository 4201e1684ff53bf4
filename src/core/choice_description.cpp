#include "core/choice_description.h"

#include <algorithm>

#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

constexpr int kNumeroMaximo = 1000000000;

bool EsCifra(char c) { return c >= '0' && c <= '9'; }

// Drops the blanks that stand before the first `hasta` (or all of them when
// there is none).
void QuitarBlancosAntesDe(std::string& v, char hasta) {
    const std::size_t fin = std::min(v.find(hasta), v.size());
    std::string cabeza = v.substr(0, fin);
    cabeza.erase(std::remove(cabeza.begin(), cabeza.end(), ' '), cabeza.end());
    v = cabeza + v.substr(fin);
}

// Reads the digits at `desde` (no sign), removing them; `porDefecto` when
// there are none. Long runs saturate instead of overflowing.
int TomarNumero(std::string& v, std::size_t desde, int porDefecto) {
    std::size_t fin = desde;
    long long valor = 0;
    while (fin < v.size() && EsCifra(v[fin])) {
        valor = std::min<long long>(valor * 10 + (v[fin] - '0'), kNumeroMaximo);
        ++fin;
    }
    if (fin == desde) return porDefecto;
    v.erase(desde, fin - desde);
    return static_cast<int>(valor);
}

bool EmpiezaPor(const std::string& v, const char* prefijo) { return v.rfind(prefijo, 0) == 0; }

}  // namespace

std::variant<DescripcionDeDialogo, DescripcionNoValida> LeerDescripcionDeDialogo(const std::string& valor) {
    std::string v = valor.empty() || valor[0] != '[' ? "[0]" + valor : valor;
    DescripcionDeDialogo d;
    d.texto = v;  // the field holds the whole value until a form says otherwise

    const std::size_t cierre = v.find(']');
    if (cierre == std::string::npos || cierre < 2)
        return DescripcionNoValida{"la descripción del diálogo no tiene su corchete de cierre"_cp1252};
    const char forma = v[1];
    if (forma != '0' && forma != '1' && forma != '2')
        return DescripcionNoValida{
            std::string("la descripción del diálogo tiene la forma desconocida \""_cp1252) + forma + "\""};
    v.erase(0, 2);

    if (forma == '0') {
        QuitarBlancosAntesDe(v, ']');
        d.soloLectura = !v.empty() && v[0] == 'r';
        d.oculto = !v.empty() && v[0] == 'c';
        v.erase(0, v.find(']') + 1);
        d.texto = v;
        d.resto = v;
        return d;
    }

    if (forma == '1') {
        d.forma = DescripcionDeDialogo::Forma::Numero;
        QuitarBlancosAntesDe(v, ']');
        if (!v.empty() && v[0] == 'r') {
            d.soloLectura = true;
            v.erase(0, 1);
        }
        if (EmpiezaPor(v, "mn")) {
            d.minimo = TomarNumero(v, 2, 0);
            v.erase(0, 2);
        }
        if (EmpiezaPor(v, "mx")) {
            d.maximo = TomarNumero(v, 2, 100);
            v.erase(0, 2);
        }
        if (EmpiezaPor(v, "in")) {
            d.incremento = TomarNumero(v, 2, 1);
            v.erase(0, std::min(v.find(']'), v.size() - 1) + 1);
        }
        // The arrows start at 0, or at the nearer end when 0 is out of range.
        const int bajo = std::min(d.minimo, d.maximo);
        const int alto = std::max(d.minimo, d.maximo);
        d.texto = std::to_string(std::clamp(0, bajo, alto));
        d.resto = v;
        return d;
    }

    d.forma = DescripcionDeDialogo::Forma::Lista;
    QuitarBlancosAntesDe(v, '"');
    if (!v.empty()) {
        d.indice = TomarNumero(v, 1, 0);
        v.erase(0, 1);  // the one-character tag
    }
    // The list runs from the opening quotation mark to the next one, which
    // must stand before the description's "]".
    if (!v.empty() && v[0] == '"') {
        const std::size_t comillas = v.find('"', 1);
        if (comillas != std::string::npos && comillas < v.find(']')) {
            std::vector<std::string> elementos;
            std::size_t inicio = 1;
            for (;;) {
                const std::size_t fin = v.find_first_of("|\"", inicio);
                elementos.push_back(v.substr(inicio, fin - inicio));
                if (v[fin] == '"') break;
                inicio = fin + 1;
            }
            if (d.indice < static_cast<int>(elementos.size())) d.elementos = std::move(elementos);
        }
    }
    d.resto.clear();
    return d;
}

std::string DescripcionDeLista(const std::vector<std::string>& elementos, std::size_t seleccionado) {
    std::string d = "[2 i " + std::to_string(seleccionado) + " \"";
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        if (i) d += '|';
        for (char c : elementos[i]) d += c == '|' ? '/' : c == '"' ? '\'' : c == ']' ? ')' : c;
    }
    return d + "\"]";
}

}  // namespace celdana
