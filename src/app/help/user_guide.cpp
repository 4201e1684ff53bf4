/*
 * Assembles the Spanish user guide as one Windows-1252 string of nine numbered parts. The menu
 * commands, braille cells, lower digits, blank-key commands, version and recovery seconds are read
 * from the program's own tables and constants, while the prose around them is fixed text to be
 * kept in step by hand. Menu tables are first turned into ComandoDeGuia records, which are then
 * worded one per line and grouped under their main menu. The helpers append to a string owned by
 * the caller and keep no state, so each call builds the guide afresh.
 */
#include "app/help/user_guide.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "app/menu_table.h"
#include "app/moving_text/menu.h"
#include "celdana_version.h"
#include "core/braille/keyboard_cells.h"
#include "core/documents/recovery_schedule.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

using braille::kCeldasTeclado;
using braille::OrdenDeAcorde;

// Linea and Parte take their line ends from here, and the literals of the guide hold none of their
// own. The whole text therefore keeps the CR LF pair that Windows text uses.
constexpr std::string_view kFin = "\r\n";

// The commands of a menu table: every row that no other row names as its
// parent. Both windows' tables have the columns read here (id, parent,
// caption, shortcut), so one reading serves both.
template <class Fila>
std::vector<ComandoDeGuia> ComandosDe(std::span<const Fila> filas) {
    // A row is a menu when some row gives its id as parent, so a submenu left without rows would
    // be listed as a command. Parent 0 stands for the menu bar, which means that a row with id 0
    // also counts as a menu as soon as the table has a top-level row.
    auto esMenu = [&](int id) {
        return std::any_of(filas.begin(), filas.end(), [&](const Fila& f) { return f.parent == id; });
    };
    // Climbs from the parent to the menu bar, putting each caption in front of what it has. For a
    // command in B, itself inside A, the text goes from "B" to "A > B". A parent of 0 gives an
    // empty path.
    auto ruta = [&](int padre) {
        std::string texto;
        // The climb ends at parent 0 or at an id that is not in the table. The parents must
        // therefore not form a loop, or this would not finish.
        while (padre != 0) {
            const auto fila =
                std::find_if(filas.begin(), filas.end(), [&](const Fila& f) { return f.id == padre; });
            // A parent id without a row ends the climb and keeps the path gathered so far. Going
            // on would read through the end iterator.
            if (fila == filas.end()) break;
            // The first caption goes in alone, so no separator is left hanging at the end.
            // ListaDeComandos and LineaDeComando search for this same " > ", so the three places
            // must change together.
            texto = texto.empty() ? CaptionText(fila->caption) : CaptionText(fila->caption) + " > " + texto;
            padre = fila->parent;
        }
        return texto;
    };
    // "Alt+A, I, C": the menu bar's access key with Alt, then each menu's.
    auto letras = [&](const Fila& ultima) {
        std::string texto(1, AccessKey(ultima.caption));
        for (int padre = ultima.parent; padre != 0;) {
            const auto fila =
                std::find_if(filas.begin(), filas.end(), [&](const Fila& f) { return f.id == padre; });
            // Same rule as in ruta: a missing parent closes the list of letters with those already
            // found.
            if (fila == filas.end()) break;
            texto = std::string(1, AccessKey(fila->caption)) + ", " + texto;
            padre = fila->parent;
        }
        // Alt is added once, after the climb, because it goes with the first letter, the one that
        // opens the menu from the bar.
        return "Alt+" + texto;
    };
    std::vector<ComandoDeGuia> comandos;
    // Table order is kept. The guide lists the commands in that order, and the search for a
    // repeated shortcut below depends on it to tell which row came first.
    for (const Fila& fila : filas) {
        if (esMenu(fila.id)) continue;
        // The values are matched to the fields by position: path, name, keys, the command that
        // answers the keys, and letters. The empty braces hold the place of atiende, filled in
        // below. These are text fields, so changing their order in the struct could swap them
        // without a compile error.
        ComandoDeGuia comando{
            ruta(fila.parent), CaptionText(fila.caption), ShortcutText(fila.shortcut), {}, letras(fila)};
        // Looks for an earlier command with the same shortcut. Commands without keys are left out
        // of the comparison, since their empty texts would otherwise match one another.
        for (const ComandoDeGuia& anterior : comandos)
            if (!comando.teclas.empty() && anterior.teclas == comando.teclas) {
                // Stopping at the first match names the row that comes first in the table. If X, Y
                // and Z share one shortcut in that order, both Y and Z name X, and X itself keeps
                // atiende empty.
                comando.atiende = anterior.orden;
                break;
            }
        comandos.push_back(std::move(comando));
    }
    return comandos;
}

// "1-2-4" for a chord's dot keys (the blank key is left out).
std::string Puntos(std::string_view acorde) {
    // A key's position in kTeclasDeAcorde is its dot number, so keys at positions 1, 2 and 4 give
    // "1-2-4". The dots come out in the order the chord lists them, with no sorting.
    std::string puntos;
    for (char tecla : acorde) {
        const std::size_t punto = braille::kTeclasDeAcorde.find(tecla);
        // Position 0 is the blank key, which has no dot. A character that is not in the table is
        // passed over as well, so it leaves neither a number nor a stray hyphen.
        if (punto == 0 || punto == std::string_view::npos) continue;
        if (!puntos.empty()) puntos += '-';
        // Adding to '0' makes a single digit, which holds for dot numbers up to 9.
        puntos += static_cast<char>('0' + punto);
    }
    return puntos;
}

// "F J" for a chord's keys, the blank key named.
std::string Teclas(std::string_view acorde) {
    // Unlike Puntos, this keeps each character of the chord, known or not, in the order given.
    std::string teclas;
    for (char tecla : acorde) {
        if (!teclas.empty()) teclas += ' ';
        // A space printed as itself would be lost between the separators, hence the word. Both
        // branches build a std::string because the two results of the conditional need a common
        // type.
        teclas += tecla == ' ' ? std::string("espacio") : std::string(1, tecla);
    }
    return teclas;
}

// Joins both views of a chord, dots and keys. If Puntos gives "1-4" and Teclas gives "F J", the
// result is "puntos 1-4 (F J)".
std::string DescripcionAcorde(std::string_view acorde) {
    const std::string puntos = Puntos(acorde);
    // Puntos writes a hyphen just between two dots, so finding one means there are at least two
    // and the plural is right. A single dot, or none, takes the singular.
    const std::string clase = puntos.find('-') == std::string::npos ? "punto " : "puntos ";
    return clase + puntos + " (" + Teclas(acorde) + ")";
}

// How the guide names a character of the cell table: the sign itself, and
// for signs a screen reader may skip, its name too.
std::string NombreDeCaracter(unsigned char c) {
    // Pairs a character with its spoken name. The character is unsigned, like the parameter it is
    // compared with, so that Windows-1252 letters above 127 do not turn negative.
    struct Nombre {
        unsigned char c;
        const char* nombre;
    };
    // Being static and constexpr, the table is built once at compile time and shared by the calls.
    // A sign missing from it is still printed, but without a name.
    static constexpr Nombre kNombres[] = {
        {' ', "espacio"},
        {'!', "cierre de exclamación"_cp1252},
        {'"', "comillas"},
        {'%', "por ciento"},
        {'&', "y comercial"},
        {'\'', "apóstrofo"_cp1252},
        {'(', "abrir paréntesis"_cp1252},
        {')', "cerrar paréntesis"_cp1252},
        {'/', "barra"},
        {',', "coma"},
        {'-', "guion"},
        {'.', "punto"},
        {':', "dos puntos"},
        {';', "punto y coma"},
        {'=', "igual"},
        {'>', "mayor que"},
        {'?', "cierre de interrogación"_cp1252},
        {'@', "arroba"},
        {'\\', "barra inversa"},
        {'_', "subrayado"},
        {'}', "cerrar llave"},
    };
    // A comma becomes ", (coma)". The space gives its name alone, because the blank in front of
    // the parentheses would tell the reader nothing.
    for (const Nombre& n : kNombres)
        if (n.c == c)
            return c == ' ' ? std::string(n.nombre)
                            : std::string(1, static_cast<char>(c)) + " (" + n.nombre + ")";
    // Characters without an entry, such as the letters, are returned as their single Windows-1252
    // byte.
    return std::string(1, static_cast<char>(c));
}

// Turns a chord command into the words that end its line in part 2. The switch has no default
// label, so a compiler that checks enum switches can point out a command added without a name.
std::string_view NombreDeOrden(OrdenDeAcorde orden) {
    switch (orden) {
        case OrdenDeAcorde::LineaSiguiente: return "línea siguiente"_cp1252;
        case OrdenDeAcorde::LineaAnterior: return "línea anterior"_cp1252;
        case OrdenDeAcorde::PalabraSiguiente: return "palabra siguiente";
        case OrdenDeAcorde::PalabraAnterior: return "palabra anterior";
        case OrdenDeAcorde::CaracterDerecha:
            return "un carácter a la derecha"_cp1252;
        case OrdenDeAcorde::CaracterIzquierda:
            return "un carácter a la izquierda"_cp1252;
        case OrdenDeAcorde::BorrarAnterior:
            return "borrar el carácter anterior al cursor"_cp1252;
        case OrdenDeAcorde::InicioTexto: return "principio del texto";
        case OrdenDeAcorde::FinTexto: return "final del texto";
        case OrdenDeAcorde::NuevaLinea: return "nueva línea"_cp1252;
    }
    // Reached by a value that has no case above. GuiaDeCeldana would still print its chord, with
    // nothing between the colon and the period.
    return "";
}

// The cell of a character in the keyboard's table, for the lower digits.
std::string_view AcordeDe(char c) {
    // The first cell with the character wins. The cast matters where char is signed: byte 0xE9
    // would be -23 there and would not equal the 233 held by an unsigned field.
    for (const auto& celda : kCeldasTeclado)
        if (celda.caracter == static_cast<unsigned char>(c)) return celda.acorde;
    // With no cell found the chord is empty, and DescripcionAcorde turns that into "punto  ()".
    // The characters in kDigitosInferiores therefore need a cell in the keyboard table.
    return {};
}

// A part of the guide: its number alone on a line (the program's heading
// keys, Ctrl+F3 and Ctrl+May\xFAs+F3, stop at such lines), then its title.
void Parte(std::string& guia, int numero, std::string_view titulo) {
    // The previous text must already end in a line break, as Linea leaves it. This second one then
    // makes the empty line that separates the parts.
    guia += kFin;
    // The number comes from the caller, so inserting a part means renumbering the calls that
    // follow. Nothing else may be added to this line: the title goes on the next one, followed by
    // an empty line.
    guia += "Parte " + std::to_string(numero);
    (guia += kFin) += titulo;
    (guia += kFin) += kFin;
}

// Appends the text and closes its line. An empty text gives a blank line, which is how the guide
// spaces its sections.
void Linea(std::string& guia, std::string_view texto) { (guia += texto) += kFin; }

// Writes a heading when the main menu changes from one command to the next. It relies on the table
// keeping the commands of a menu together, as a menu that came back later would get its heading
// twice.
void ListaDeComandos(std::string& guia, const std::vector<ComandoDeGuia>& comandos) {
    std::string menu;
    for (const ComandoDeGuia& comando : comandos) {
        // Takes the part before the first " > ", so "A > B" gives "A". When there is no separator,
        // find returns npos and substr keeps the whole path.
        const std::string principal = comando.ruta.substr(0, comando.ruta.find(" > "));
        // menu starts out empty, so the first command with a path prints its heading. Commands
        // without a path, if they come first, are listed with none.
        if (principal != menu) {
            menu = principal;
            Linea(guia, "Menú "_cp1252 + menu + ":");
        }
        Linea(guia, LineaDeComando(comando));
    }
}

}  // namespace

// ComandosDe deduces its row type from the argument, and deduction does not convert containers.
// The table functions therefore have to return a std::span of constant rows, not a vector or an
// array.
std::vector<ComandoDeGuia> ComandosVentanaPrincipal() { return ComandosDe(MainMenuTable()); }

// Shortcuts are compared within one table at a time. A key combination used in both windows is
// thus not reported as taken by the other window's command.
std::vector<ComandoDeGuia> ComandosTextoEnMovimiento() { return ComandosDe(MenuMovimientoTable()); }

// Words a command in one of three ways: without keys, with its own keys, or with keys that an
// earlier command answers. With path "A > B", name "C", no keys and letters "Alt+A, B, C", the
// line is "  B > C: sin teclas, desde el menú: Alt+A, B, C."
std::string LineaDeComando(const ComandoDeGuia& comando) {
    std::string linea = "  ";
    const std::size_t submenu = comando.ruta.find(" > ");
    // The main menu is dropped because the heading from ListaDeComandos already names it. The 3 is
    // the length of " > ", so "A > B > C" leaves "B > C".
    if (submenu != std::string::npos) linea += comando.ruta.substr(submenu + 3) + " > ";
    linea += comando.orden + ": ";
    // Leaves before atiende is looked at. ComandosDe sets that field just for commands that have
    // keys, so nothing is lost here.
    if (comando.teclas.empty()) return linea + "sin teclas, desde el menú: "_cp1252 + comando.letras + ".";
    linea += comando.teclas + ".";
    // When the shortcut belongs to an earlier command, the line warns the reader and gives the
    // menu letters as the way to reach this one.
    if (!comando.atiende.empty())
        return linea + " Estas teclas ejecutan antes \"" + comando.atiende +
               "\"; esta orden se elige desde el menú: "_cp1252 + comando.letras + ".";
    return linea + " Desde el menú: "_cp1252 + comando.letras + ".";
}

// Appends the parts in reading order to a local string and returns it. Literals with accents or
// other characters beyond ASCII carry the _cp1252 suffix, which keeps the text in one encoding. A
// new literal with such characters needs it too.
std::string GuiaDeCeldana() {
    std::string guia;
    Linea(guia,
          "Guía de Celdana"_cp1252);
    // The version comes from CELDANA_VERSION, the same macro that completes the installer and
    // portable file names in part 9, so the three cannot disagree.
    Linea(guia, std::string("Versión "_cp1252) + CELDANA_VERSION);
    Linea(guia, "");
    // Describes the line that Parte writes. If the wording of that heading changes, this
    // explanation has to change with it.
    Linea(guia,
          "Esta guía es un texto que Celdana puede abrir. Está dividida en partes; cada parte empieza con "
          "una línea \"Parte\" y su número. En Celdana, Ctrl+F3 lleva a la parte siguiente y "
          "Ctrl+Mayús+F3 "
          "a la anterior."_cp1252);

    // Part 1 is fixed prose with no table behind it. A change in the formats the program opens or
    // saves has to be carried into these paragraphs by hand.
    Parte(guia, 1, "Qué es Celdana"_cp1252);
    Linea(
        guia,
        "Celdana es un editor de texto para personas ciegas o con baja visión. Se escribe con el teclado "
        "normal del ordenador como en una máquina Perkins de seis puntos, o como en una máquina de "
        "escribir. Cada acción responde con un sonido de máquina Perkins o de máquina de escribir y "
        "con "
        "tonos breves, de modo que se puede trabajar sin mirar la pantalla. Todos sus controles son los "
        "normales de Windows, que los lectores de pantalla leen."_cp1252);
    Linea(guia,
          "Celdana abre y guarda texto de Windows y texto de MS-DOS; abre archivos Braille (los traduce a "
          "texto), documentos de procesadores de texto (de los que toma solo el texto) y cualquier otro "
          "archivo como una lista de códigos. Busca y reemplaza, salta entre títulos, limpia espacios, "
          "ejecuta la línea actual (una hora programa un aviso, una fecha da su día de la semana, una "
          "operación se calcula, y lo demás se abre como programa, documento o página de Internet), "
          "imprime en Braille en la impresora Thiel Porta, envía el texto como mensaje de correo y lo "
          "muestra en letra grande en una ventana de texto en movimiento."_cp1252);
    // Shortcuts named inside the prose, like this one, are typed in. Part 3 reads them from the
    // menu table, so moving a shortcut updates that list but not these sentences.
    Linea(guia,
          "En \"Guardar como\" (Ctrl+Mayús+G) basta con escribir el nombre con la extensión del formato "
          "deseado, por ejemplo carta.txt: el formato se elige por la extensión escrita, sin recorrer la "
          "lista de tipos."_cp1252);
    Linea(guia,
          "Archivos BRF: son libros y notas en Braille de bibliotecas, anotadores Braille y programas de "
          "transcripción, con una celda por carácter en el código Braille ASCII norteamericano y páginas "
          "separadas por saltos de página. Un archivo .brf (o un .brl que no esté en el código Braille "
          "propio de Celdana) se abre como su texto en castellano: mayúsculas, números, vocales con "
          "tilde, ñ, ü y signos de puntuación; las líneas de cada párrafo se unen, las palabras cortadas "
          "con guion al final de línea se juntan y los números de página y saltos de página "
          "desaparecen. El texto se guarda después junto al archivo, como texto con la extensión .txt."_cp1252);
    // The page of 40 cells by 25 lines is typed here, again in part 6 as the starting values, and
    // once more in the short help. A new default has to be changed in the three texts.
    Linea(guia,
          "Para guardar en BRF, elija \"Braille BRF (*.brf)\" en \"Guardar como\" o escriba un nombre "
          "terminado en .brf. El texto se transcribe al Braille español de grado 1 y se reparte en "
          "páginas: líneas de 40 celdas como mucho, 25 líneas por página, la primera línea de cada párrafo "
          "con dos celdas de sangría, y una palabra solo se corta (con guion) si no cabe en una línea. "
          "Después, Ctrl+G vuelve a guardar en BRF. Los caracteres que no tienen signo en Braille (como "
          "# o las letras de otros idiomas) se escriben como la celda llena, puntos 1 2 3 4 5 6 (el "
          "signo = en el archivo), y Celdana dice cuántos hubo."_cp1252);
    Linea(guia,
          "Los documentos de Word (.docx) y de OpenDocument (.odt, los de LibreOffice) y los libros EPUB "
          "se abren como texto: sus párrafos en orden, las tablas fila a fila con las celdas separadas "
          "por un tabulador, las listas con su viñeta o su número y las notas al final. Al guardar, el "
          "texto va a un archivo de texto de Windows con el mismo nombre y la extensión .txt; el original "
          "no se toca. \"Guardar como\" ofrece también \"Documento de Word (*.docx)\": basta escribir "
          "el nombre terminado en .docx, y después Ctrl+G vuelve a guardar en Word. Un archivo dañado, "
          "protegido con contraseña o que diga ocupar al descomprimirlo mucho más de lo razonable no se "
          "abre, y Celdana dice por qué."_cp1252);
    // The limit of three password attempts and the quoted prompt are plain text, to be changed
    // together with the dialog they describe.
    Linea(guia,
          "Los documentos PDF (.pdf) se abren como sus párrafos: las páginas en orden, las columnas una "
          "después de otra, las líneas de cada párrafo juntas en una, las palabras cortadas con guion al "
          "final de línea unidas, las tablas fila a fila con las celdas separadas por un tabulador y las "
          "listas con su viñeta o su número. La cabecera, el pie y el número de página que se repiten en "
          "casi todas las páginas no aparecen; las notas al pie quedan con su página. Si el documento pide "
          "contraseña para abrirse, Celdana la pregunta (\"Contraseña del documento:\") hasta tres veces, "
          "sin mostrarla ni guardarla. Un PDF escaneado, cuyas páginas son solo imágenes, no tiene texto "
          "que leer: Celdana lo dice y no lo abre; si solo algunas páginas son imágenes, abre el resto y "
          "dice cuáles faltan. El texto de las imágenes no se reconoce, y un PDF muy dañado no se abre. "
          "Ctrl+G guarda el texto junto al PDF, con la extensión .txt."_cp1252);
    Linea(guia,
          "El texto se puede ver con la fuente normal o con la fuente Braille \"ZavarirOVA6\", que dibuja "
          "cada carácter como una celda Braille (Ctrl+F cambia de una a otra)."_cp1252);

    Parte(guia, 2, "El teclado Braille");
    // The resting keys F, D, S, J, K and L are written into this sentence, while the list below is
    // read from kTeclasDeAcorde. Changing the table calls for a new sentence here.
    Linea(guia,
          "Con la opción \"Celdana\" del menú \"Edición\" marcada, como está al empezar, seis "
          "teclas son las "
          "seis teclas de puntos de una máquina Perkins y la barra espaciadora es la tecla en blanco (el "
          "espacio). La mano izquierda descansa sobre F, D y S; la derecha, sobre J, K y L:"_cp1252);
    // Starts at 1 because position 0 holds the blank key; from there the index is the dot number.
    // The std::string around the two spaces is needed, as adding a char to a plain literal would
    // move its pointer instead of joining text.
    for (std::size_t punto = 1; punto < braille::kTeclasDeAcorde.size(); ++punto)
        Linea(guia,
              std::string("  ") + braille::kTeclasDeAcorde[punto] + ": punto " + std::to_string(punto) + ".");
    // Written apart from the loop because this key's character is a space, which would leave
    // nothing to read in front of the colon.
    Linea(guia, "  Barra espaciadora: tecla en blanco.");
    Linea(guia,
          "Las teclas de una celda se pulsan juntas, como un acorde, en cualquier orden; la celda cuenta "
          "cuando se suelta la última de ellas. Cada celda escrita suena como en la máquina, y al "
          "acercarse "
          "al final de la línea suena el timbre. Con la opción \"Celdana\" desmarcada, el teclado "
          "escribe "
          "de forma normal, con sonidos de máquina de escribir."_cp1252);
    Linea(guia, "");
    Linea(guia, "Las celdas y lo que escriben:");
    // Lists the cells in the order of the keyboard's own table, so a cell added there shows up
    // here with no further change.
    for (const auto& celda : kCeldasTeclado) {
        // The blank cell has no dots, and the general line would describe it as "punto
        // (espacio)". It gets its own wording and the loop moves on.
        if (celda.acorde == " ") {
            Linea(guia, "  espacio: tecla en blanco.");
            continue;
        }
        // For a comma whose chord is dot 2 on the D key, this writes "  , (coma): punto 2 (D)."
        Linea(guia, "  " + NombreDeCaracter(celda.caracter) + ": " + DescripcionAcorde(celda.acorde) + ".");
    }
    Linea(guia, "");
    Linea(guia, "Los signos, que no escriben nada y cambian la lectura de las celdas siguientes:");
    // The chord of each sign comes from its constant, but what the sign does is told in prose. A
    // change in how the signs are read has to be written here as well.
    Linea(guia,
          "  Signo de mayúscula: "_cp1252 + DescripcionAcorde(braille::kSignoMayuscula) +
              ". La letra siguiente se escribe en mayúscula; dos signos seguidos ponen en mayúsculas "
              "todas las letras hasta un tercer signo."_cp1252);
    Linea(guia, "  Signo de número: "_cp1252 + DescripcionAcorde(braille::kSignoNumero) +
                    ". Las celdas de la a a la j que le siguen escriben las cifras 1 a 9 y 0; el punto y la "
                    "coma no cortan el número. Dos signos de número seguidos escriben \"#\"."_cp1252);
    Linea(guia,
          "Tras el signo de número también valen las cifras escritas en la parte baja de la celda:"_cp1252);
    // The position in kDigitosInferiores is the digit, and the character stored there is the one
    // whose cell is pressed for it. For 3, the character at position 3 is looked up with AcordeDe
    // and its chord described. The entries must therefore stay in order from 0.
    for (std::size_t cifra = 0; cifra < braille::kDigitosInferiores.size(); ++cifra)
        Linea(guia, "  " + std::to_string(cifra) + ": " +
                        DescripcionAcorde(AcordeDe(braille::kDigitosInferiores[cifra])) + ".");
    // In this example the lower cell, dot 2, is the numerator 1, and the upper cell of the letter
    // b is the denominator 2.
    Linea(guia,
          "Una cifra de la parte baja seguida de una de la parte alta escribe una fracción: signo de "
          "número, "
          "punto 2 y la celda de la b dan \"1/2\"."_cp1252);
    Linea(guia, "");
    // The context rules from here to the blank-key commands are not read from a table. They have
    // to be compared by hand with the code that applies them whenever that code changes.
    Linea(guia,
          "Algunas celdas cambian según el carácter anterior:"_cp1252);
    Linea(guia, "  La exclamación al principio de una palabra escribe \"¡\", y tras una cifra, \"+\"."_cp1252);
    Linea(guia, "  La interrogación al principio de una palabra escribe \"¿\"."_cp1252);
    Linea(
        guia,
        "  \"á\" seguida de \"ú\" escribe \"[]\"; comillas seguidas de \"mayor que\" escriben \"<>\"; "
        "dos \"cerrar llave\" escriben \"{}\"."_cp1252);
    Linea(guia, "  Tras una cifra, las comillas escriben \"*\" y la \"é\" escribe \"$\"."_cp1252);
    Linea(guia, "");
    Linea(guia, "La tecla en blanco con puntos mueve el cursor y edita:");
    // The first character of these chords is the blank key, already named at the start of the
    // line, so substr(1) leaves just the dots. An empty chord in the table would make substr
    // throw. The name is turned into a std::string because a string_view cannot be joined with +
    // here.
    for (const auto& orden : braille::kOrdenesDeAcorde)
        Linea(guia, "  Tecla en blanco y " + DescripcionAcorde(orden.acorde.substr(1)) + ": " +
                        std::string(NombreDeOrden(orden.orden)) + ".");
    Linea(guia,
          "Las flechas, Inicio, Fin, Retroceso, Suprimir e Intro funcionan como siempre, cada una con su "
          "sonido. La opción \"Sonido\" del menú \"Edición\" apaga y enciende los sonidos."_cp1252);

    Linea(guia, "");
    Linea(guia, "Teclas a su medida:");
    // The section and key names (Punto1 to Punto6 and Blanco) are given for readers who open the
    // settings file, so they must match the names the program writes there.
    Linea(
        guia,
        "  \"Configurar teclado braille...\", en el menú \"Edición\", pide en orden la tecla de cada punto "
        "y la de la tecla en blanco: una letra de la A a la Z, una cifra o la barra espaciadora. Cada tecla "
        "aceptada suena \"Afirmativo\"; una tecla ya elegida o que el programa necesita (flechas, Intro, "
        "Retroceso, Tabulador, Escape, teclas de función) suena \"Negativo\" y se pide otra. Escape deja "
        "las teclas como estaban. \"Teclado braille por defecto\" vuelve a F D S J K L y la barra "
        "espaciadora. Las teclas se guardan en la sección \"Teclado\" de la configuración (Punto1 a "
        "Punto6 y Blanco)."_cp1252);
    // The test is described next to the key setup because its result is what tells a user whether
    // other keys must be chosen.
    Linea(guia,
          "  \"Probar teclado braille...\" pide pulsar a la vez las seis teclas de puntos y la tecla en "
          "blanco, y dice cuáles llegaron. Muchos teclados no reciben más de tres o cuatro teclas a la vez: "
          "si falta alguna, ese teclado no puede escribir todas las celdas con esas teclas, y \"Configurar "
          "teclado braille\" permite elegir otras. Si lo desea, la prueba sigue con las letras de la a a la "
          "z y nombra las que no llegaron completas."_cp1252);
    Linea(guia,
          "  \"Escritura con una mano\", en el menú \"Edición\": con la mano izquierda, las teclas de los "
          "puntos 1, 2 y 3 escriben cada celda en dos pulsaciones: la primera da la columna izquierda "
          "(puntos 1, 2 y 3) y la segunda la derecha (las mismas teclas dan los puntos 4, 5 y 6); la tecla "
          "en blanco sola es una columna vacía. Con la mano derecha, lo mismo con las teclas de los puntos "
          "4, 5 y 6. Un sonido marca la primera mitad; Retroceso la borra, y se borra sola si pasan unos "
          "segundos. Las órdenes de la tecla en blanco con puntos se escriben con la tecla en blanco "
          "pulsada en las dos mitades."_cp1252);
    Linea(guia,
          "  \"Anunciar el carácter escrito\", en el menú \"Edición\": en Windows 10 y posteriores, el "
          "lector de pantalla dice la letra que escribe cada celda, no las teclas pulsadas."_cp1252);
    Linea(guia, "");
    Linea(guia, "Escribir en una línea braille:"_cp1252);
    // The blank-key commands listed above do not apply to a braille display, and this paragraph
    // says what to use in their place. A change to either way of typing has to be checked against
    // it.
    Linea(guia,
          "  Con un lector de pantalla que envía las celdas que se escriben en el teclado de la línea "
          "braille como caracteres braille Unicode (en NVDA, la tabla de entrada \"Unicode braille\"), "
          "cada celda entra en Celdana igual que un acorde de las seis teclas: con los signos de mayúscula "
          "y de número, las mismas reglas, el mismo sonido, el carácter anunciado y un solo paso de "
          "Deshacer. Los puntos 7 y 8 no cuentan. Con la opción \"Celdana\" desmarcada, la celda escribe "
          "el mismo carácter, con el sonido de la máquina de escribir. La línea braille y el teclado del "
          "ordenador se pueden usar a la vez. Las órdenes de la tecla en blanco con puntos no llegan desde "
          "la línea braille: para moverse y borrar valen las teclas de la línea que el lector de pantalla "
          "convierte en flechas, Retroceso o Intro."_cp1252);
    Linea(guia,
          "  Un documento UTF-8 o UTF-16 escrito con caracteres braille Unicode se abre como braille y se "
          "traduce a texto, como un archivo BRF."_cp1252);
    Linea(guia,
          "  El texto ocupa toda la ventana y la sigue al cambiar su tamaño o al maximizarla; Celdana "
          "recuerda el tamaño de la ventana al cerrarse."_cp1252);

    Parte(guia, 3, "Los menús y sus teclas"_cp1252);
    // Kept in a variable because the iterator found next points into it and the full list below
    // uses it again. Searching temporary results instead would compare iterators of different
    // vectors and leave this one dangling.
    const std::vector<ComandoDeGuia> principales = ComandosVentanaPrincipal();
    // The name must match in full, so "Guardar como..." is not taken for "Guardar".
    const auto guardar = std::find_if(principales.begin(), principales.end(),
                                      [](const ComandoDeGuia& c) { return c.orden == "Guardar"; });
    // The letters of the example come from the table, so they follow a change of access keys, but
    // the words "Archivo, Guardar" are fixed. If the command is missing, the example is dropped
    // and the sentence still closes properly. The parentheses are needed because + binds tighter
    // than the conditional.
    Linea(guia,
          "Alt y la letra subrayada del nombre de un menú lo abren; dentro del menú, la letra subrayada de "
          "una orden la elige"_cp1252 +
              (guardar == principales.end() ? std::string() : ": " + guardar->letras + " es Archivo, Guardar") +
              ". Todas las órdenes de la ventana principal, menú por menú, con sus teclas y sus letras:"_cp1252);
    ListaDeComandos(guia, principales);
    Linea(guia,
          "La ayuda (F1) se muestra en lugar del documento y se cierra con Escape. Al cerrar Celdana con un "
          "texto cambiado, el programa pregunta si se guardan los cambios.");
    // The figure is inserted from kSegundosEnRiesgo, so 5 prints as "los últimos 5 segundos" and
    // follows the constant. The short help has the same figure in words and needs a manual change.
    Linea(
        guia,
        "Mientras el documento tiene cambios sin guardar, Celdana guarda una copia de recuperación junto a "
        "su configuración: un momento después de cada pausa al escribir, y cada pocos segundos mientras se "
        "escribe sin parar. Si el programa termina sin cerrarse (se cuelga, se va la luz, se termina desde "
        "el administrador de tareas o se acaba la sesión de Windows), al abrirlo de nuevo pregunta si se "
        "recupera el texto, con el nombre del documento y la hora de la copia; Sí lo trae, sin guardar y "
        "con su nombre, y No borra la copia. Como mucho se pierden los últimos "_cp1252 +
            std::to_string(kSegundosEnRiesgo) +
            " segundos de trabajo. Al guardar, o al cerrar sin guardar, la copia se borra. Cada ventana de "
            "Celdana abierta a la vez guarda su propia copia y nunca ofrece la de otra. Una copia que no se "
            "puede leer entera no se ofrece: Celdana avisa y la aparta con otro nombre."_cp1252);

    Parte(guia, 4, "La ortografía"_cp1252);
    Linea(guia,
          "Celdana revisa la ortografía con el diccionario de español (o el que elija) mientras escribe: "
          "al terminar una palabra mal escrita con un espacio, un signo de puntuación o Intro, suena el "
          "aviso \"Ortografía\" justo después del sonido de la tecla, con el teclado braille y con la "
          "máquina de escribir. Con \"Anunciar el carácter escrito\" marcado, el lector de pantalla dice "
          "además \"error ortográfico\". La opción \"Avisar de errores al escribir\", en el menú "
          "\"Ortografía\", quita el aviso; Celdana la recuerda. No se revisan las palabras con cifras, los "
          "ordinales como 1º o 21ª ni las direcciones de Internet o de correo."_cp1252);
    // The button names, messages and keys quoted here are what a screen reader user will look for,
    // so they have to match the spelling dialog word for word.
    Linea(guia,
          "F7 (\"Revisar ortografía...\") revisa el texto desde el cursor hasta el final y después desde el "
          "principio hasta el cursor. Cada palabra mal escrita queda seleccionada en el texto y se abre el "
          "diálogo \"Ortografía\": la palabra (\"No está en el diccionario\"), la frase en que está y la "
          "lista de sugerencias, con la primera elegida. \"Cambiar\" (Intro) pone la sugerencia elegida; "
          "\"Cambiar todas\" la pone en todo el texto; \"Omitir\" deja la palabra; \"Omitir todas\" la "
          "deja en todo el texto hasta cerrar Celdana; \"Añadir al diccionario\" la guarda en su "
          "diccionario personal; \"Cerrar\" (Escape) termina la revisión. Cada cambio, y cada \"Cambiar "
          "todas\" entero, se deshace con un solo Ctrl+Z. Al terminar, Celdana dice \"La revisión "
          "ortográfica ha terminado.\", o \"No hay errores ortográficos.\" si no encontró ninguno."_cp1252);
    Linea(guia,
          "Alt+F7 (\"Siguiente error ortográfico\") selecciona el siguiente error sin abrir el diálogo y "
          "suena el aviso; si no hay ninguno, lo dice."_cp1252);
    // The dictionary file name and the "diccionarios" folder are typed into the text, and a user
    // will look for exactly these names on disk.
    Linea(guia,
          "El diccionario personal es el archivo Celdana-diccionario.txt, junto a la configuración: una "
          "palabra por línea, en UTF-8. \"Diccionario personal...\" muestra sus palabras y quita la que "
          "elija. \"Idioma de la ortografía...\" elige el diccionario: Español, English o cualquier par "
          "de archivos .aff y .dic de Hunspell que copie en la carpeta \"diccionarios\" del programa, "
          "con el nombre de sus archivos. El diccionario se carga al abrir Celdana sin hacerle esperar; si "
          "falta o está dañado, Celdana lo dice una vez y todo lo demás funciona igual."_cp1252);

    Parte(guia, 5, "La ventana de texto en movimiento");
    // These keys work in the moving text window and are told in prose. The commands of its menus
    // follow at the end of the part, read from that window's own table.
    Linea(
        guia,
        "Ctrl+Mayús+X abre una ventana que muestra el documento en una sola línea de letra grande que "
        "avanza de derecha a izquierda, palabra a palabra, para leer con poca visión. Si el documento "
        "está vacío, muestra un texto de demostración."_cp1252);
    Linea(
        guia,
        "La barra espaciadora inicia, detiene un momento y continúa el movimiento; Escape lo para. Las "
        "flechas arriba y abajo cambian el tamaño de la letra, y las flechas izquierda y derecha la "
        "velocidad. Con Ctrl, las flechas arriba y abajo suben y bajan el texto, y las flechas izquierda "
        "y derecha van al párrafo anterior y al siguiente. Con Mayúsculas, las flechas arriba y abajo "
        "cambian de fuente. F1 muestra la ayuda de la ventana; Alt+F4 la cierra."_cp1252);
    Linea(guia,
          "El modo Línea Braille muestra el texto en líneas de 20, 40 u 80 caracteres, una tras otra, "
          "para "
          "leerlo en una línea Braille. El aspecto de la ventana (fuente, tamaño, colores, velocidad, "
          "posición) se puede guardar con un nombre y recuperar después (menú "
          "\"Configuración\"); se guarda en la configuración de "
          "Celdana."_cp1252);
    Linea(guia, "Las órdenes de esta ventana:"_cp1252);
    // The temporary vector lives until the call returns, so passing it directly is enough. The
    // menu headings start afresh, because the last menu printed is a local variable of
    // ListaDeComandos.
    ListaDeComandos(guia, ComandosTextoEnMovimiento());

    Parte(guia, 6, "Imprimir en Braille");
    Linea(guia,
          "Celdana imprime el documento en la impresora Braille Thiel Porta conectada a un puerto serie "
          "(COM, Ctrl+1) o paralelo (LPT, Ctrl+2). No hace falta elegir el puerto: Celdana prueba del "
          "número 10 al 1 y envía el trabajo al primero que responde. La primera vez que se imprime tras "
          "abrir Celdana, configura la impresora (y el puerto, si es serie, con el archivo CfgPrts.bat de "
          "su carpeta de trabajo). El texto se transcribe al Braille de la impresora, que se encarga de "
          "las líneas y las páginas."_cp1252);
    // The limits, 10 to 100 cells and 5 to 100 lines, and the starting values 40 and 25 are plain
    // text. They have to be edited along with the checks made by the page setup.
    Linea(guia,
          "\"Configurar página braille...\", en este mismo menú, fija el tamaño de las páginas de los "
          "archivos BRF: primero las celdas por línea (de 10 a 100; 40 al principio) y después las líneas "
          "por página (de 5 a 100; 25 al principio). Cada pregunta muestra el valor actual; un número "
          "fuera de límites se avisa y se vuelve a preguntar, y Escape deja la página como estaba. El "
          "tamaño se guarda en la configuración, en la sección \"Pagina braille\"."_cp1252);
    Linea(guia,
          "\"Impresora braille del sistema...\" (Ctrl+3) imprime en cualquier impresora braille que "
          "Windows conozca: por USB, por la red o en un puerto, la que aparece entre las impresoras del "
          "sistema. La primera vez, y siempre que la impresora recordada ya no esté, Celdana muestra la "
          "lista de impresoras del sistema para elegir la impresora braille (flechas arriba y abajo, Intro "
          "para aceptar) y después el código de sus celdas: Braille ASCII norteamericano, el de los "
          "archivos BRF, que entienden casi todas las impresoras braille (es el que se propone), o el "
          "código braille español de la impresora serie Thiel Porta. La elección se guarda en la "
          "configuración, en la sección \"Impresora braille\"; \"Elegir impresora braille del "
          "sistema...\" la cambia."_cp1252);
    // Page layout is described by pointing to the BRF settings, so the page limits are not
    // repeated for this printer.
    Linea(guia,
          "El documento se reparte en páginas braille igual que al guardarlo como BRF (las celdas por "
          "línea y las líneas por página de \"Configurar página braille...\") y se envía a la impresora "
          "tal cual, en un solo trabajo, sin pasar por su controlador. Celdana dice cuántas páginas ha "
          "enviado. Si la impresora rechaza el trabajo, un mensaje da el nombre de la impresora y la "
          "razón que da el sistema; el documento no cambia."_cp1252);

    Parte(guia, 7, "Enviar el texto como mensaje de correo");
    Linea(guia,
          "Ctrl+M entrega el documento al programa de correo predeterminado como un mensaje nuevo, listo "
          "para enviar; Celdana no envía nada por sí mismo. Las líneas que empiezan por \"Para:\", "
          "\"CC:\" y \"Asunto:\" dan el destinatario, la copia y el asunto; el resto es el cuerpo del "
          "mensaje. Por ejemplo:"_cp1252);
    // The list holds plain C strings, each converted to a string_view as the loop reaches it. The
    // lines have no indent, unlike the command lists, because the paragraph above says that the
    // labels count when a line starts with them.
    for (std::string_view linea : {"---", "Para: ana.garcia@ejemplo.es", "CC: luis.perez@ejemplo.es",
                                   "Asunto: Prueba", "Este es el cuerpo del mensaje...", "---"})
        Linea(guia, linea);

    Parte(guia, 8, "Dónde se guarda la configuración"_cp1252);
    // The doubled backslash prints as one. %APPDATA% reaches the reader as written, without being
    // expanded, so the same text fits any user's computer.
    Linea(
        guia,
        "Celdana guarda sus opciones (teclado Braille, sonido, fuente y tamaño, página braille) y las presentaciones "
        "guardadas de la ventana de texto en movimiento en el archivo celdana.ini. Con Celdana instalado en "
        "Archivos de programa (la instalación para todos los usuarios), ese archivo está siempre en la "
        "carpeta Celdana de los datos de programa de cada usuario (%APPDATA%\\Celdana). En cualquier otra "
        "carpeta (la copia portátil, la instalación para un solo usuario), está junto al programa "
        "cuando su carpeta admite escritura o ya lo contiene, y si no, en %APPDATA%\\Celdana. Se lee al "
        "abrir Celdana y se escribe al cerrarlo."_cp1252);
    // The default document name and the folders are fixed text, to be kept in line with the code
    // that chooses the working folder at startup.
    Linea(guia,
          "Sin un documento indicado, Celdana abre o crea texto.txt en su carpeta de trabajo. Con Celdana "
          "instalado en Archivos de programa, es la carpeta Documentos del usuario. En cualquier otra "
          "carpeta, es la carpeta del programa, o c:\\temp cuando el programa está en un CD o en una "
          "unidad de red."_cp1252);

    Parte(guia, 9, "Instalar y desinstalar");
    // CELDANA_VERSION sits between literals without a plus sign, so it must itself be a string
    // literal. The compiler joins the pieces and the suffix covers the whole text. A version "X"
    // gives "celdana-setup-X.exe", which has to be the real name of the installer.
    Linea(guia,
          "El programa de instalación celdana-setup-"_cp1252 CELDANA_VERSION
          ".exe instala Celdana para todos los usuarios cuando se ejecuta con permisos de administrador "
          "(en Archivos de programa, con la fuente Braille para todos) y, si no, solo para el usuario "
          "actual, sin pedir permisos (en su carpeta de programas, con la fuente para ese usuario). La "
          "fuente queda instalada antes del primer inicio, así que Celdana no pide reiniciar el equipo."_cp1252);
    // The version is joined in again for the silent install command, so a reader can copy the line
    // with the right file name. The switches after it are typed by hand.
    Linea(guia,
          "La instalación crea el acceso \"Celdana\" en el menú Inicio, que también se abre con "
          "Ctrl+Alt+C, y, si se elige, un acceso en el escritorio. Añade Celdana a \"Abrir con\" para los "
          "archivos .txt, .brl, .bra y .brf sin cambiar el programa predeterminado de ningún tipo de "
          "archivo. Instalar una versión nueva encima de otra conserva la configuración y las "
          "presentaciones "
          "guardadas. Para instalar sin preguntas en muchos equipos: celdana-setup-"_cp1252 CELDANA_VERSION
          ".exe /S (con /CurrentUser o /AllUsers para elegir para quién)."_cp1252);
    // The portable copy follows another pattern, with the version in the middle: "X" gives
    // "celdana-X-portable.zip". The name of the packaged file has to follow the same pattern.
    Linea(guia,
          "La copia portátil, celdana-"_cp1252 CELDANA_VERSION
          "-portable.zip, se descomprime en cualquier carpeta, por ejemplo en una memoria USB, y se usa "
          "abriendo celdana.exe; guarda su configuración junto al programa. La primera vez que se abre en "
          "un equipo instala la fuente Braille y ofrece reiniciar."_cp1252);
    // The quoted checkbox text and the /S switch belong to the uninstaller, so a change there has
    // to be repeated in this paragraph.
    Linea(guia,
          "Para desinstalar Celdana, elíjalo en la lista de programas instalados de Windows "
          "(Configuración, Aplicaciones; o Panel de control, Programas y características), o abra "
          "desinstalar.exe en la carpeta del programa. El desinstalador quita el programa, sus accesos, "
          "sus registros y la fuente Braille si la instaló el programa de instalación y nada más la "
          "necesita. Sus documentos y su configuración se quedan, salvo que marque \"Configuración y "
          "presentaciones guardadas\" en el desinstalador. Sin preguntas: desinstalar.exe /S, que también "
          "los conserva. La copia portátil se quita borrando su carpeta."_cp1252);
    // The last text was added by Linea, so the guide ends in a line break and more lines could be
    // appended directly.
    return guia;
}

}  // namespace celdana
