// The bracketed description at the front of the value of the input and
// choice dialog, for example [2 i 0 "Muy baja 20|Baja 20"]: a text field
// ([0], [0 r] read-only, [0 c] hiding what is typed), a number field with arrows ([1 mn1mx5in1]) or a
// list shown one item at a time ([2 i INDEX "a|b|c"]). A value that does not
// begin with "[" is the initial text of a plain text field.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace celdana {

struct DescripcionDeDialogo {
    enum class Forma { Texto, Numero, Lista };
    Forma forma = Forma::Texto;
    bool soloLectura = false;
    // A text field whose characters are not shown ([0 c]): a password.
    bool oculto = false;
    // What the text field holds at first (a number field shows its position).
    std::string texto;
    // Number field: range and step; the arrows wrap from one end to the other.
    int minimo = 0;
    int maximo = 100;
    int incremento = 1;
    // List: its items and the one selected at first. A list description whose
    // items are missing or whose index is past the last item shows the text
    // field instead (with the whole value), and `elementos` is empty.
    std::vector<std::string> elementos;
    int indice = 0;
    // The value left once the description is read: what a cancelled dialog
    // gives back (the initial text of a field, nothing for a list).
    std::string resto;

    bool MuestraLista() const { return !elementos.empty(); }
};

// A description that begins with "[" but is none of the three forms (no "]",
// an unknown form) is refused with the reason, in Spanish.
struct DescripcionNoValida {
    std::string motivo;
};

std::variant<DescripcionDeDialogo, DescripcionNoValida> LeerDescripcionDeDialogo(const std::string& valor);

// The list description of a set of choices, the one at `seleccionado` (from
// 0) selected. The characters that would end an item or the list early
// ('|', '"' and ']') are shown as '/', '\'' and ')': a choice is answered by
// its index, so its item need only read the same.
std::string DescripcionDeLista(const std::vector<std::string>& elementos, std::size_t seleccionado = 0);

}  // namespace celdana
