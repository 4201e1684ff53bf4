/*
 * Assembles the Spanish user guide as one string of CR LF lines, appended from first to last, so
 * the order of the calls in GuiaDeCeldana is the order of the text. The lists of dot keys, cells,
 * chord commands and menu commands are generated from the braille tables and the two menu tables,
 * and follow changes made there; the prose between them is literal and has to be kept in step by
 * hand. A menu table is first flattened into ComandoDeGuia records, which ListaDeComandos groups
 * under menu headings and LineaDeComando turns into sentences. Accented literals are in the
 * Windows-1252 code page. Nothing is kept between calls.
 */
#include "app/user_guide.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "app/menu_table.h"
#include "app/moving_text_menu.h"
#include "celdana_version.h"
#include "core/braille/keyboard_cells.h"
#include "core/cp1252_literal.h"

namespace celdana {
namespace {

using braille::kCeldasTeclado;
using braille::OrdenDeAcorde;

// CR LF, the line end of Windows text; Linea and Parte both use it, so the guide has one kind of
// line break.
constexpr std::string_view kFin = "\r\n";

// The commands of a menu table: every row that no other row names as its
// parent. Both windows' tables have the columns read here (id, parent,
// caption, shortcut), so one reading serves both.
template <class Fila>
std::vector<ComandoDeGuia> ComandosDe(std::span<const Fila> filas) {
    // A row is a menu when some row has its id as parent, so a submenu without children would be
    // listed as a command. A row with id 0 is left out as soon as the table has a top-level row,
    // because parent 0 marks the top level.
    auto esMenu = [&](int id) {
        return std::any_of(filas.begin(), filas.end(), [&](const Fila& f) { return f.parent == id; });
    };
    // Builds the path of menus above a command, outermost first, by climbing from the given parent
    // id until it reaches 0. A command at the top level gets an empty path.
    auto ruta = [&](int padre) {
        std::string texto;
        // The parents must form a chain that ends at 0 or at an id not in the table; a cycle among
        // them would keep this loop running forever.
        while (padre != 0) {
            // The first row with the id wins, so the id of a menu has to be unique within its
            // table.
            const auto fila =
                std::find_if(filas.begin(), filas.end(), [&](const Fila& f) { return f.id == padre; });
            // An unknown parent ends the climb and leaves the path gathered so far.
            if (fila == filas.end()) break;
            // The climb goes from the inside out, so each caption goes in front: "B" first, then
            // "A > B". ListaDeComandos and LineaDeComando split the path at this same " > ", so
            // the three places must change together.
            texto = texto.empty() ? std::string(fila->caption) : std::string(fila->caption) + " > " + texto;
            padre = fila->parent;
        }
        return texto;
    };
    std::vector<ComandoDeGuia> comandos;
    // Table order is kept, both for the grouping under menu headings and for deciding which of two
    // commands with equal keys comes first.
    for (const Fila& fila : filas) {
        if (esMenu(fila.id)) continue;
        // The last field, atiende, starts empty and is filled below when an earlier command
        // already has these keys.
        ComandoDeGuia comando{ruta(fila.parent), fila.caption, ShortcutText(fila.shortcut), {}};
        // Looks for an earlier command with the same shortcut text. Commands without keys are
        // excluded, since their empty texts would otherwise all match one another.
        for (const ComandoDeGuia& anterior : comandos)
            if (!comando.teclas.empty() && anterior.teclas == comando.teclas) {
                // The search starts at the front, so if three commands share a shortcut, the
                // second and the third both name the first one.
                comando.atiende = anterior.orden;
                break;
            }
        comandos.push_back(std::move(comando));
    }
    return comandos;
}

// "1-2-4" for a chord's dot keys (the blank key is left out).
std::string Puntos(std::string_view acorde) {
    // Dots come out in the order of the chord's keys, without sorting, so the tables must hold
    // their chords in the order the guide should show.
    std::string puntos;
    for (char tecla : acorde) {
        // A key's position in kTeclasDeAcorde is its dot number, and position 0 is the blank key.
        // Keys at positions 1, 2 and 4 therefore give "1-2-4".
        const std::size_t punto = braille::kTeclasDeAcorde.find(tecla);
        // Characters that are no chord key are skipped like the blank key, without leaving a stray
        // hyphen.
        if (punto == 0 || punto == std::string_view::npos) continue;
        if (!puntos.empty()) puntos += '-';
        // Adding the position to '0' gives a single digit, which holds for positions up to 9.
        puntos += static_cast<char>('0' + punto);
    }
    return puntos;
}

// "F J" for a chord's keys, the blank key named.
std::string Teclas(std::string_view acorde) {
    // Unlike Puntos, this keeps the blank key and any character outside the key table, so the two
    // results can differ in length.
    std::string teclas;
    for (char tecla : acorde) {
        if (!teclas.empty()) teclas += ' ';
        teclas += tecla == ' ' ? std::string("espacio") : std::string(1, tecla);
    }
    return teclas;
}

std::string DescripcionAcorde(std::string_view acorde) {
    // The hyphen decides between singular and plural: "1" has none and takes "punto ", "1-2" has
    // one and takes "puntos ". A chord without dots also counts as singular and shows no number.
    const std::string puntos = Puntos(acorde);
    const std::string clase = puntos.find('-') == std::string::npos ? "punto " : "puntos ";
    return clase + puntos + " (" + Teclas(acorde) + ")";
}

// How the guide names a character of the cell table: the sign itself, and
// for signs a screen reader may skip, its name too.
std::string NombreDeCaracter(unsigned char c) {
    struct Nombre {
        unsigned char c;
        const char* nombre;
    };
    // Signs missing here, like letters and digits, are shown without a name. The names describe
    // what the cell writes by itself, which is why '!' and '?' are the closing signs; their
    // opening forms depend on context and are explained in part 2.
    static constexpr Nombre kNombres[] = {
        {' ', "espacio"},
        {'!', "cierre de exclamaci\xF3n"},
        {'"', "comillas"},
        {'%', "por ciento"},
        {'&', "y comercial"},
        {'\'', "ap\xF3strofo"},
        {'(', "abrir par\xE9ntesis"},
        {')', "cerrar par\xE9ntesis"},
        {'/', "barra"},
        {',', "coma"},
        {'-', "guion"},
        {'.', "punto"},
        {':', "dos puntos"},
        {';', "punto y coma"},
        {'=', "igual"},
        {'>', "mayor que"},
        {'?', "cierre de interrogaci\xF3n"},
        {'@', "arroba"},
        {'\\', "barra inversa"},
        {'_', "subrayado"},
        {'}', "cerrar llave"},
    };
    // A comma becomes ", (coma)", but the space is given by name alone, since the sign itself
    // would be invisible in the line.
    for (const Nombre& n : kNombres)
        if (n.c == c)
            return c == ' ' ? std::string(n.nombre)
                            : std::string(1, static_cast<char>(c)) + " (" + n.nombre + ")";
    return std::string(1, static_cast<char>(c));
}

std::string_view NombreDeOrden(OrdenDeAcorde orden) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new command that still needs its name here.
    switch (orden) {
        case OrdenDeAcorde::LineaSiguiente: return "l\xEDnea siguiente";
        case OrdenDeAcorde::LineaAnterior: return "l\xEDnea anterior";
        case OrdenDeAcorde::PalabraSiguiente: return "palabra siguiente";
        case OrdenDeAcorde::PalabraAnterior: return "palabra anterior";
        case OrdenDeAcorde::CaracterDerecha:
            // The literal is split because a \x escape takes in every hexadecimal digit that
            // follows: the "c" of "cter" would become part of the character code. The same split
            // appears in the guide's prose wherever a letter from a to f comes after an escape.
            return "un car\xE1"
                   "cter a la derecha";
        case OrdenDeAcorde::CaracterIzquierda:
            return "un car\xE1"
                   "cter a la izquierda";
        case OrdenDeAcorde::BorrarAnterior:
            return "borrar el car\xE1"
                   "cter anterior al cursor";
        case OrdenDeAcorde::InicioTexto: return "principio del texto";
        case OrdenDeAcorde::FinTexto: return "final del texto";
        case OrdenDeAcorde::NuevaLinea: return "nueva l\xEDnea";
    }
    // Reached for a value that is none of the cases above; its guide line would then end with
    // nothing after the colon.
    return "";
}

// The cell of a character in the keyboard's table, for the lower digits.
std::string_view AcordeDe(char c) {
    // The cast matters where char is signed: a character above 127 would otherwise be negative and
    // never equal the table's unsigned value. The first matching cell wins.
    for (const auto& celda : kCeldasTeclado)
        if (celda.caracter == static_cast<unsigned char>(c)) return celda.acorde;
    // Without a matching cell the chord is empty, and the description made from it has neither
    // dots nor keys.
    return {};
}

// A part of the guide: its number alone on a line (the program's heading
// keys, Ctrl+F3 and Ctrl+May\xFAs+F3, stop at such lines), then its title.
void Parte(std::string& guia, int numero, std::string_view titulo) {
    // The text so far must already end with a line break, as Linea and Parte leave it. This break
    // then makes a blank line before the heading, and "Parte" with its number starts a line of its
    // own.
    guia += kFin;
    guia += "Parte " + std::to_string(numero);
    (guia += kFin) += titulo;
    (guia += kFin) += kFin;
}

// Breaks no long lines: a whole paragraph is passed as one text and becomes one line. An empty
// text gives a blank line.
void Linea(std::string& guia, std::string_view texto) { (guia += texto) += kFin; }

void ListaDeComandos(std::string& guia, const std::vector<ComandoDeGuia>& comandos) {
    // Holds the top menu of the last heading written. A heading appears when it changes, so
    // commands of one menu must be adjacent in the table or their heading is repeated.
    std::string menu;
    for (const ComandoDeGuia& comando : comandos) {
        // The part before the first " > " is the top menu: "A > B" gives "A". Without a separator
        // find returns npos and substr takes the whole path.
        const std::string principal = comando.ruta.substr(0, comando.ruta.find(" > "));
        if (principal != menu) {
            menu = principal;
            Linea(guia, "Men\xFA " + menu + ":");
        }
        Linea(guia, LineaDeComando(comando));
    }
}

}  // namespace

// Fila is deduced from the returned table, which has to be a std::span of const rows itself:
// template deduction would not convert a vector or an array into one.
std::vector<ComandoDeGuia> ComandosVentanaPrincipal() { return ComandosDe(MainMenuTable()); }

std::vector<ComandoDeGuia> ComandosTextoEnMovimiento() { return ComandosDe(MenuMovimientoTable()); }

std::string LineaDeComando(const ComandoDeGuia& comando) {
    // With path "A > B", command "C" and keys "F2" the line is "  B > C: F2." The top menu is left
    // out because the heading above the list already gives it.
    std::string linea = "  ";
    const std::size_t submenu = comando.ruta.find(" > ");
    // The 3 is the length of " > ". Deeper levels stay, so "A > B > C" puts "B > C > " before the
    // command.
    if (submenu != std::string::npos) linea += comando.ruta.substr(submenu + 3) + " > ";
    linea += comando.orden + ": ";
    // Returning here skips the note on shared keys, which ComandosDe sets only for commands that
    // have keys.
    if (comando.teclas.empty()) return linea + "sin teclas, desde el men\xFA.";
    linea += comando.teclas + ".";
    // A shared shortcut is still listed, with the name of the command that answers it, so that the
    // reader is not misled into pressing it for this one.
    if (!comando.atiende.empty())
        linea +=
            " Estas teclas ejecutan antes \"" + comando.atiende + "\"; esta orden se elige desde el men\xFA.";
    return linea;
}

std::string GuiaDeCeldana() {
    std::string guia;
    Linea(guia,
          "Gu\xED"
          "a de Celdana");
    // The std::string is needed because two string literals cannot be joined with +.
    Linea(guia, std::string("Versi\xF3n ") + CELDANA_VERSION);
    Linea(guia, "");
    // The "Parte" lines described here are the ones Parte writes; a change to its heading format
    // must be repeated in this paragraph.
    Linea(guia,
          "Esta gu\xED"
          "a es un texto que Celdana puede abrir. Est\xE1 dividida en partes; cada parte empieza con "
          "una l\xEDnea \"Parte\" y su n\xFAmero. En Celdana, Ctrl+F3 lleva a la parte siguiente y "
          "Ctrl+May\xFAs+F3 "
          "a la anterior.");

    // Part numbers are passed by hand, so inserting a part means renumbering those after it.
    Parte(guia, 1, "Qu\xE9 es Celdana");
    Linea(
        guia,
        "Celdana es un editor de texto para personas ciegas o con baja visi\xF3n. Se escribe con el teclado "
        "normal del ordenador como en una m\xE1quina Perkins de seis puntos, o como en una m\xE1quina de "
        "escribir. Cada acci\xF3n responde con un sonido de m\xE1quina Perkins o de m\xE1quina de escribir y "
        "con "
        "tonos breves, de modo que se puede trabajar sin mirar la pantalla. Todos sus controles son los "
        "normales de Windows, que los lectores de pantalla leen.");
    Linea(guia,
          "Celdana abre y guarda texto de Windows y texto de MS-DOS; abre archivos Braille (los traduce a "
          "texto), documentos de procesadores de texto (de los que toma solo el texto) y cualquier otro "
          "archivo como una lista de c\xF3"
          "digos. Busca y reemplaza, salta entre t\xEDtulos, limpia espacios, "
          "ejecuta la l\xEDnea actual (una hora programa un aviso, una fecha da su d\xED"
          "a de la semana, una "
          "operaci\xF3n se calcula, y lo dem\xE1s se abre como programa, documento o p\xE1gina de Internet), "
          "imprime en Braille en la impresora Thiel Porta, env\xED"
          "a el texto como mensaje de correo y lo "
          "muestra en letra grande en una ventana de texto en movimiento.");
    Linea(guia,
          "El texto se puede ver con la fuente normal o con la fuente Braille \"ZavarirOVA6\", que dibuja "
          "cada car\xE1"
          "cter como una celda Braille (Ctrl+F cambia de una a otra).");

    Parte(guia, 2, "El teclado Braille");
    // The finger positions are spelled out in this paragraph, while the list below reads
    // kTeclasDeAcorde; if the default keys change, this text has to follow.
    Linea(guia,
          "Con la opci\xF3n \"Celdana\" del men\xFA \"Edici\xF3n\" marcada, como est\xE1 al empezar, seis "
          "teclas son las "
          "seis teclas de puntos de una m\xE1quina Perkins y la barra espaciadora es la tecla en blanco (el "
          "espacio). La mano izquierda descansa sobre F, D y S; la derecha, sobre J, K y L:");
    // Starts at 1 because position 0 is the blank key, which gets its own line after the loop.
    for (std::size_t punto = 1; punto < braille::kTeclasDeAcorde.size(); ++punto)
        Linea(guia,
              std::string("  ") + braille::kTeclasDeAcorde[punto] + ": punto " + std::to_string(punto) + ".");
    Linea(guia, "  Barra espaciadora: tecla en blanco.");
    Linea(guia,
          "Las teclas de una celda se pulsan juntas, como un acorde, en cualquier orden; la celda cuenta "
          "cuando se suelta la \xFAltima de ellas. Cada celda escrita suena como en la m\xE1quina, y al "
          "acercarse "
          "al final de la l\xEDnea suena el timbre. Con la opci\xF3n \"Celdana\" desmarcada, el teclado "
          "escribe "
          "de forma normal, con sonidos de m\xE1quina de escribir.");
    Linea(guia, "");
    Linea(guia, "Las celdas y lo que escriben:");
    for (const auto& celda : kCeldasTeclado) {
        // This cell has no dots, so the general form would print "punto" without a number.
        if (celda.acorde == " ") {
            Linea(guia, "  espacio: tecla en blanco.");
            continue;
        }
        Linea(guia, "  " + NombreDeCaracter(celda.caracter) + ": " + DescripcionAcorde(celda.acorde) + ".");
    }
    Linea(guia, "");
    Linea(guia, "Los signos, que no escriben nada y cambian la lectura de las celdas siguientes:");
    Linea(guia,
          "  Signo de may\xFAscula: " + DescripcionAcorde(braille::kSignoMayuscula) +
              ". La letra siguiente se escribe en may\xFAscula; dos signos seguidos ponen en may\xFAsculas "
              "todas las letras hasta un tercer signo.");
    Linea(guia, "  Signo de n\xFAmero: " + DescripcionAcorde(braille::kSignoNumero) +
                    ". Las celdas de la a a la j que le siguen escriben las cifras 1 a 9 y 0; el punto y la "
                    "coma no cortan el n\xFAmero. Dos signos de n\xFAmero seguidos escriben \"#\".");
    Linea(guia,
          "Tras el signo de n\xFAmero tambi\xE9n valen las cifras escritas en la parte baja de la celda:");
    // The index is the digit and the character stored there is the one whose ordinary cell also
    // writes that digit after the number sign. Each of these characters needs an entry in
    // kCeldasTeclado, or its line shows no dots.
    for (std::size_t cifra = 0; cifra < braille::kDigitosInferiores.size(); ++cifra)
        Linea(guia, "  " + std::to_string(cifra) + ": " +
                        DescripcionAcorde(AcordeDe(braille::kDigitosInferiores[cifra])) + ".");
    // In the example dot 2 is the lowered 1 and the cell of b is the upper 2, hence "1/2".
    Linea(guia,
          "Una cifra de la parte baja seguida de una de la parte alta escribe una fracci\xF3n: signo de "
          "n\xFAmero, "
          "punto 2 y la celda de la b dan \"1/2\".");
    Linea(guia, "");
    // These context rules are prose and come from no table, so a change in how the keyboard reads
    // cells must be carried over here.
    Linea(guia,
          "Algunas celdas cambian seg\xFAn el car\xE1"
          "cter anterior:");
    Linea(guia, "  La exclamaci\xF3n al principio de una palabra escribe \"\xA1\", y tras una cifra, \"+\".");
    Linea(guia, "  La interrogaci\xF3n al principio de una palabra escribe \"\xBF\".");
    Linea(
        guia,
        "  \"\xE1\" seguida de \"\xFA\" escribe \"[]\"; comillas seguidas de \"mayor que\" escriben \"<>\"; "
        "dos \"cerrar llave\" escriben \"{}\".");
    Linea(guia, "  Tras una cifra, las comillas escriben \"*\" y la \"\xE9\" escribe \"$\".");
    Linea(guia, "");
    Linea(guia, "La tecla en blanco con puntos mueve el cursor y edita:");
    // substr(1) drops the leading blank key, already named in the line's opening words. Each chord
    // in this table must therefore begin with it, and an empty one would make substr throw
    // std::out_of_range.
    for (const auto& orden : braille::kOrdenesDeAcorde)
        Linea(guia, "  Tecla en blanco y " + DescripcionAcorde(orden.acorde.substr(1)) + ": " +
                        std::string(NombreDeOrden(orden.orden)) + ".");
    Linea(guia,
          "Las flechas, Inicio, Fin, Retroceso, Suprimir e Intro funcionan como siempre, cada una con su "
          "sonido. La opci\xF3n \"Sonido\" del men\xFA \"Edici\xF3n\" apaga y enciende los sonidos.");

    Linea(guia, "");
    Linea(guia, "Teclas a su medida:");
    // Accents are typed directly in this literal, so it needs the _cp1252 suffix, which applies to
    // all the adjacent pieces joined together. Literals with \x escapes hold the final bytes
    // already and go without it.
    Linea(
        guia,
        "  \"Configurar teclado braille...\", en el menú \"Edición\", pide en orden la tecla de cada punto "
        "y la de la tecla en blanco: una letra de la A a la Z, una cifra o la barra espaciadora. Cada tecla "
        "aceptada suena \"Afirmativo\"; una tecla ya elegida o que el programa necesita (flechas, Intro, "
        "Retroceso, Tabulador, Escape, teclas de función) suena \"Negativo\" y se pide otra. Escape deja "
        "las teclas como estaban. \"Teclado braille por defecto\" vuelve a F D S J K L y la barra "
        "espaciadora. Las teclas se guardan en la sección \"Teclado\" de la configuración (Punto1 a "
        "Punto6 y Blanco)."_cp1252);
    Linea(guia,
          "  \"Probar teclado braille...\" pide pulsar a la vez las seis teclas de puntos y la tecla en "
          "blanco, y dice cuáles llegaron. Muchos teclados no reciben más de tres o cuatro teclas a la vez: "
          "si falta alguna, ese teclado no puede escribir todas las celdas con esas teclas, y \"Configurar "
          "teclado braille\" permite elegir otras. Si lo desea, la prueba sigue con las letras de la a a la "
          "z y nombra las que no llegaron completas."_cp1252);
    // For example, dots 1-2-4 with the left hand are the keys of dots 1 and 2 together, then the
    // key of dot 1 again, which now stands for dot 4.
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
    Linea(guia,
          "  El texto ocupa toda la ventana y la sigue al cambiar su tamaño o al maximizarla; Celdana "
          "recuerda el tamaño de la ventana al cerrarse."_cp1252);

    Parte(guia, 3, "Los men\xFAs y sus teclas");
    Linea(guia, "Todas las \xF3rdenes de la ventana principal, men\xFA por men\xFA, con sus teclas:");
    // Shortcuts in this list follow the menu table, but those mentioned in prose, such as Ctrl+F,
    // Ctrl+M or Ctrl+1, are literal and must be updated separately.
    ListaDeComandos(guia, ComandosVentanaPrincipal());
    Linea(guia,
          "La ayuda (F1) se muestra en lugar del documento y se cierra con Escape. Al cerrar Celdana con un "
          "texto cambiado, el programa pregunta si se guardan los cambios.");

    Parte(guia, 4, "La ventana de texto en movimiento");
    Linea(
        guia,
        "Ctrl+May\xFAs+X abre una ventana que muestra el documento en una sola l\xEDnea de letra grande que "
        "avanza de derecha a izquierda, palabra a palabra, para leer con poca visi\xF3n. Si el documento "
        "est\xE1 vac\xEDo, muestra un texto de demostraci\xF3n.");
    Linea(
        guia,
        "La barra espaciadora inicia, detiene un momento y contin\xFA"
        "a el movimiento; Escape lo para. Las "
        "flechas arriba y abajo cambian el tama\xF1o de la letra, y las flechas izquierda y derecha la "
        "velocidad. Con Ctrl, las flechas arriba y abajo suben y bajan el texto, y las flechas izquierda "
        "y derecha van al p\xE1rrafo anterior y al siguiente. Con May\xFAsculas, las flechas arriba y abajo "
        "cambian de fuente. F1 muestra la ayuda de la ventana; Alt+F4 la cierra.");
    Linea(guia,
          "El modo L\xEDnea Braille muestra el texto en l\xEDneas de 20, 40 u 80 caracteres, una tras otra, "
          "para "
          "leerlo en una l\xEDnea Braille. El aspecto de la ventana (fuente, tama\xF1o, colores, velocidad, "
          "posici\xF3n) se puede guardar con un nombre y recuperar despu\xE9s (men\xFA "
          "\"Configuraci\xF3n\"); se guarda en la configuraci\xF3n de "
          "Celdana.");
    Linea(guia, "Las \xF3rdenes de esta ventana:");
    ListaDeComandos(guia, ComandosTextoEnMovimiento());

    Parte(guia, 5, "Imprimir en Braille");
    Linea(guia,
          "Celdana imprime el documento en la impresora Braille Thiel Porta conectada a un puerto serie "
          "(COM, Ctrl+1) o paralelo (LPT, Ctrl+2). No hace falta elegir el puerto: Celdana prueba del "
          "n\xFAmero 10 al 1 y env\xED"
          "a el trabajo al primero que responde. La primera vez que se imprime tras "
          "abrir Celdana, configura la impresora (y el puerto, si es serie, con el archivo CfgPrts.bat de "
          "su carpeta de trabajo). El texto se transcribe al Braille de la impresora, que se encarga de "
          "las l\xEDneas y las p\xE1ginas.");

    Parte(guia, 6, "Enviar el texto como mensaje de correo");
    Linea(guia,
          "Ctrl+M entrega el documento al programa de correo predeterminado como un mensaje nuevo, listo "
          "para enviar; Celdana no env\xED"
          "a nada por s\xED mismo. Las l\xEDneas que empiezan por \"Para:\", "
          "\"CC:\" y \"Asunto:\" dan el destinatario, la copia y el asunto; el resto es el cuerpo del "
          "mensaje. Por ejemplo:");
    // The sample goes out one line at a time so that "Para:", "CC:" and "Asunto:" each begin a
    // line, as the paragraph above requires.
    for (std::string_view linea : {"---", "Para: ana.garcia@ejemplo.es", "CC: luis.perez@ejemplo.es",
                                   "Asunto: Prueba", "Este es el cuerpo del mensaje...", "---"})
        Linea(guia, linea);

    Parte(guia, 7, "D\xF3nde se guarda la configuraci\xF3n");
    // %APPDATA% is printed as it stands, not expanded: the guide states the rule for finding the
    // settings, not the folder in use on the reader's computer.
    Linea(
        guia,
        "Celdana guarda sus opciones (teclado Braille, sonido, fuente y tama\xF1o) y las presentaciones "
        "guardadas de la ventana de texto en movimiento en el archivo celdana.ini. Con Celdana instalado en "
        "Archivos de programa (la instalaci\xF3n para todos los usuarios), ese archivo est\xE1 siempre en la "
        "carpeta Celdana de los datos de programa de cada usuario (%APPDATA%\\Celdana). En cualquier otra "
        "carpeta (la copia port\xE1til, la instalaci\xF3n para un solo usuario), est\xE1 junto al programa "
        "cuando su carpeta admite escritura o ya lo contiene, y si no, en %APPDATA%\\Celdana. Se lee al "
        "abrir Celdana y se escribe al cerrarlo.");
    Linea(guia,
          "Sin un documento indicado, Celdana abre o crea texto.txt en su carpeta de trabajo. Con Celdana "
          "instalado en Archivos de programa, es la carpeta Documentos del usuario. En cualquier otra "
          "carpeta, es la carpeta del programa, o c:\\temp cuando el programa est\xE1 en un CD o en una "
          "unidad de red.");

    Parte(guia, 8, "Instalar y desinstalar");
    // CELDANA_VERSION must be a string literal, since it is joined here by placing it next to
    // other literals; a variable or a number would not compile.
    Linea(guia,
          "El programa de instalaci\xF3n celdana-setup-" CELDANA_VERSION
          ".exe instala Celdana para todos los usuarios cuando se ejecuta con permisos de administrador "
          "(en Archivos de programa, con la fuente Braille para todos) y, si no, solo para el usuario "
          "actual, sin pedir permisos (en su carpeta de programas, con la fuente para ese usuario). La "
          "fuente queda instalada antes del primer inicio, as\xED que Celdana no pide reiniciar el equipo.");
    Linea(guia,
          "La instalaci\xF3n crea el acceso \"Celdana\" en el men\xFA Inicio, que tambi\xE9n se abre con "
          "Ctrl+Alt+C, y, si se elige, un acceso en el escritorio. A\xF1"
          "ade Celdana a \"Abrir con\" para los "
          "archivos .txt, .brl, .bra y .brf sin cambiar el programa predeterminado de ning\xFAn tipo de "
          "archivo. Instalar una versi\xF3n nueva encima de otra conserva la configuraci\xF3n y las "
          "presentaciones "
          "guardadas. Para instalar sin preguntas en muchos equipos: celdana-setup-" CELDANA_VERSION
          ".exe /S (con /CurrentUser o /AllUsers para elegir para qui\xE9n).");
    Linea(guia,
          "La copia port\xE1til, celdana-" CELDANA_VERSION
          "-portable.zip, se descomprime en cualquier carpeta, por ejemplo en una memoria USB, y se usa "
          "abriendo celdana.exe; guarda su configuraci\xF3n junto al programa. La primera vez que se abre en "
          "un equipo instala la fuente Braille y ofrece reiniciar.");
    Linea(guia,
          "Para desinstalar Celdana, el\xEDjalo en la lista de programas instalados de Windows "
          "(Configuraci\xF3n, Aplicaciones; o Panel de control, Programas y caracter\xEDsticas), o abra "
          "desinstalar.exe en la carpeta del programa. El desinstalador quita el programa, sus accesos, "
          "sus registros y la fuente Braille si la instal\xF3 el programa de instalaci\xF3n y nada m\xE1s la "
          "necesita. Sus documentos y su configuraci\xF3n se quedan, salvo que marque \"Configuraci\xF3n y "
          "presentaciones guardadas\" en el desinstalador. Sin preguntas: desinstalar.exe /S, que tambi\xE9n "
          "los conserva. La copia port\xE1til se quita borrando su carpeta.");
    return guia;
}

}  // namespace celdana
