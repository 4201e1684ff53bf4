// The help text shown in place of the document, and the about box.
#include <array>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "app/sounds/sound_names.h"
#include "celdana_version.h"
#include "core/documents/paths.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

// The help paragraphs, one line each unless they hold line breaks
// (Windows-1252 text).
constexpr std::array<std::string_view, 19> TextosAyuda{
    "  \"Celdana\" es un Celdana de 6 puntos, con el que se escribe texto ANSI.",
    "  Independientemente de su extensión, los archivos Braille, DOC, RTF o Texto MS-DOS, se abren como texto ANSI. El texto MS-DOS se guarda como texto MS-DOS, los demás, como texto ANSI."_cp1252,
    "  Los documentos de Word (DOCX) y de OpenDocument (ODT) y los libros EPUB también se abren como texto, y se guardan como texto ANSI. \"Guardar como\" guarda además como documento de Word: escriba el nombre terminado en .docx."_cp1252,
    "  Los documentos PDF se abren como sus párrafos, sin la cabecera, el pie ni los números de página que se repiten; si piden contraseña, Celdana la pregunta. Las páginas escaneadas son imágenes y no tienen texto que leer. Ctrl+G guarda el texto junto al PDF con la extensión .txt."_cp1252,
    "  Caracteres como [!], [?], [+], etc., son tratados de forma apropiada.",
    "  Una [á] seguida de una [ú], hará que ambas sean interpretadas como abrir y cerrar corchete."_cp1252,
    "  [\"] seguido de [>], hará que [\"] sea interpretado como [<]."_cp1252,
    "  Pulse Ctrl+f para conmutar entre fuente por defecto y \"ZavarirOVA6\".",
    "  Para ejecutar el contenido de la línea seleccionada, Ctrl+Shift+e.\r\n(Hora, fecha, páginas de Internet, calculadora, programas...)"_cp1252,
    "Cada vez que se ejecuta \"Celdana\", la primera vez que se imprima Braille (se utilizará LPT o COM de número más alto), se configurará automáticamente la impresora (y el puerto, si es \"COM\")."_cp1252,
    "  Para enviar el texto como mensaje a su correo predeterminado, pulse Ctrl+m.\r\n"
    "Ejemplo mensaje:\r\n"
    "---\r\n"
    "Para: ana.garcia@ejemplo.es\r\n"
    "CC:luis.perez@ejemplo.es\r\n"
    "Asunto: Prueba\r\n"
    "  Este es el cuerpo del mensaje...\r\n"
    "---",
    "  Teclas braille: en el menú Edición, \"Configurar teclado braille...\" pide la tecla de cada "
    "punto y la de la tecla blanca (una letra, un número o Espacio); Escape deja las teclas como estaban. "
    "\"Teclado braille por defecto\" vuelve a F D S J K L y Espacio."_cp1252,
    "  \"Probar teclado braille...\" comprueba si el teclado recibe a la vez todas las teclas de un acorde "
    "y, "
    "si lo desea, los acordes de las letras de la a a la z.",
    "  Archivos BRF (Braille de bibliotecas, anotadores y programas de transcripción): un archivo .brf se "
    "abre como su texto en castellano. Para guardar en BRF, elija \"Braille BRF (*.brf)\" en \"Guardar "
    "como...\" o escriba un nombre terminado en .brf: el texto se transcribe al Braille español en páginas "
    "de 40 celdas por 25 líneas, que se cambian en \"Configurar página braille...\" (menú Imprimir "
    "Braille). Los caracteres sin signo Braille se escriben como la celda llena (=) y Celdana dice "
    "cuántos hubo."_cp1252,
    "  Escritura con una mano (menú Edición): con la mano izquierda, las teclas de los puntos 1, 2 y 3 "
    "escriben cada celda en dos pulsaciones: primero la columna izquierda (puntos 1, 2 y 3) y después la "
    "derecha (puntos 4, 5 y 6); la tecla blanca sola es una columna vacía. Con la mano derecha, lo mismo "
    "con las teclas de los puntos 4, 5 y 6. Un tono marca la primera mitad, y Retroceso la borra. Las "
    "órdenes "
    "de la tecla blanca con puntos se escriben con la tecla blanca pulsada en las dos mitades."_cp1252,
    "  Mientras hay cambios sin guardar, Celdana guarda cada pocos segundos una copia de recuperación. "
    "Si el programa termina sin cerrarse (se cuelga, se va la luz, se termina desde el administrador de "
    "tareas o se acaba la sesión de Windows), al abrirlo de nuevo ofrece recuperar el texto: como mucho "
    "se pierden los últimos cinco segundos de trabajo."_cp1252,
    "  Línea braille: las celdas escritas en el teclado de una línea braille, que el lector de pantalla "
    "envía como caracteres braille Unicode (en NVDA, la tabla de entrada \"Unicode braille\"), escriben "
    "lo mismo que los acordes de las seis teclas, en los dos modos. Los puntos 7 y 8 no cuentan. Un "
    "documento UTF-8 o UTF-16 escrito con caracteres braille se abre traducido a texto."_cp1252,
    "  Para imprimir en una impresora braille del sistema (USB, red), pulse Ctrl+3. La primera vez se "
    "elige la impresora en la lista de impresoras del sistema y el código de sus celdas (Braille ASCII, "
    "el de los archivos BRF, o el de la impresora serie Thiel Porta); \"Elegir impresora braille del "
    "sistema...\" lo cambia. Las páginas son las de \"Configurar página braille...\"."_cp1252,
    "  Ortografía: al terminar una palabra mal escrita (con un espacio, un signo o Intro) suena un aviso "
    "después de la tecla; \"Avisar de errores al escribir\" (menú Ortografía) lo apaga. F7 revisa el "
    "texto desde el cursor: cada error queda seleccionado y el diálogo \"Ortografía\" ofrece "
    "sugerencias para cambiarlo, omitirlo o añadirlo al diccionario personal. Alt+F7 va al siguiente "
    "error sin diálogo. \"Idioma de la ortografía...\" elige entre Español, English y los diccionarios "
    "que añada a la carpeta \"diccionarios\"."_cp1252,
};
// The recovery paragraph spells the figure out as "cinco segundos" inside a constant array, where
// no number can be inserted at run time. Changing kSegundosEnRiesgo stops the build here until
// that sentence is reworded and this 5 is changed with it.
static_assert(kSegundosEnRiesgo == 5, "the help tells the seconds a kill may cost in words");
// AyudaClick appends this after the loop over TextosAyuda, so it stays the closing line however
// many paragraphs the array gains.
constexpr std::string_view TextoSalirAyuda = "Para salir de esta ayuda, pulse Escape.";

// The about text's 21 characters, kept in reverse order.
constexpr std::string_view kAcercaDeInvertido = "sotp 6 elliarB rotidE";

}  // namespace

// Fills Memo2 with the help and swaps it for Memo1. Memo1's text is not touched, so the document
// is still there when SalirDeAyuda swaps the two back.
void TForm1::AyudaClick() {
    // Memo2's visibility is the one record that the help is open. Without this return a second
    // call would rebuild the text and send the cursor back to the top while the user is reading.
    if (Memo2.Visible()) {  // the help is already shown
        Sonar(sound::Negativo);
        return;
    }
    std::string ayuda;
    // The inner += gives back ayuda itself, so the line break lands on the same string right after
    // the paragraph. Since a paragraph is closed this way, the closing sentence starts on a line
    // of its own.
    for (std::string_view parrafo : TextosAyuda) (ayuda += parrafo) += "\r\n";
    ayuda += TextoSalirAyuda;
    // The text goes in while Memo2 is still hidden, so it is complete by the time the control is
    // shown and takes the focus.
    Memo2.SetText(ayuda);

    // These four calls are mirrored in SalirDeAyuda. A property changed here for one of the memos
    // has to be restored there, or the document comes back in a different state.
    Memo1.SetVisible(false);
    Memo1.SetEnabled(false);
    Memo2.SetVisible(true);
    Memo2.SetEnabled(true);
    // Focus comes after the control is shown and enabled, because Windows does not give the
    // keyboard to a disabled control.
    Memo2.SetFocus();
    // Puts the cursor before the first paragraph, so that reading starts at the top of the newly
    // set text.
    Memo2.SetSelStart(0);
    // This fixed caption replaces the document's title, which is why SalirDeAyuda has to call
    // ActualizarTitulo.
    p_.window.SetCaption("Ayuda - Celdana");
    p_.prompts.Beep(beep::Notice);
}

// Undoes AyudaClick in the same order: one memo is hidden and disabled, then the other is shown,
// enabled and focused. It does not test whether the help is open, so a call at another moment
// would still move the focus, refresh the title and beep.
void TForm1::SalirDeAyuda() {
    // Hiding Memo2 is also what lets AyudaClick run again, as that method tests this visibility.
    // The old help text stays in the hidden control until the next opening overwrites it.
    Memo2.SetVisible(false);
    Memo2.SetEnabled(false);
    Memo1.SetVisible(true);
    Memo1.SetEnabled(true);
    Memo1.SetFocus();
    ActualizarTitulo();
    p_.prompts.Beep(beep::Notice);
}

// Builds the message in order: an empty first line, the stored text turned round, the version,
// then the licence and the notices. The pieces after the first bring their own leading line break,
// so one can be removed without leaving a gap.
void TForm1::AcercaDeClick() {
    std::string texto = "\r\n";
    // Reverse iterators take the last stored character first, so a stored "cba" would come out as
    // "abc". New text for the constant must therefore be written backwards, without the period,
    // which is added after the loop.
    for (auto c = kAcercaDeInvertido.rbegin(); c != kAcercaDeInvertido.rend(); ++c) texto += *c;
    texto += ".";
    // The version the program carries, so that a user can tell which one
    // is installed.
    texto += "\r\nVersión "_cp1252 CELDANA_VERSION;
    // The licence the program is given under, and where the notices of the
    // components shipped with it are.
    texto +=
        "\r\nCeldana es software libre bajo la Licencia Pública General de GNU, versión 3 o "
        "posterior, sin garantía alguna.\r\nLos avisos de los componentes de terceros están en "
        "\"Avisos de terceros.txt\", junto al programa."_cp1252;
    p_.prompts.ShowMessageBox(texto, "Celdana", box::Information);
}

}  // namespace celdana
