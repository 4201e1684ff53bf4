#!/usr/bin/env bash
# Every menu of both windows opens with Alt and its underlined letter, and a
# letter inside it runs an item. Another process cannot read a Wine program's
# menus, so each menu is proven open by an item whose effect the probe sees.
# The braille keyboard is on: the letters chosen inside the menus (F among
# them, a dot key) never reach the document.
source "$(dirname "$0")/e2e_lib.sh"

printf 'Hola, mundo.' >"$E2E_DIR/texto.txt"
start_celdana
wait_ready "texto.txt - Celdana"

caption2_is() { [ "$(probe caption2 | tr -d '\r\n')" = "$1" ]; }
# Alt and the menu's letter, then the item's letter once the menu is shown
# (a menu opening takes a moment; a letter typed before it is shown would go
# to the window).
menu() {
  xdotool key "alt+$1"
  poll 10 probe menushown || fail "Alt+$1 opened no menu"
  xdotool key "$2"
}

# Archivo > Abrir...: the open dialog.
menu a a
probe dialog 10000 >/dev/null || fail "Alt+A, A showed no open dialog"
xdotool key Escape
probe nodialog 10000 || fail "the open dialog did not close"

# Edición > Seleccionar todo.
menu e o
selected() { [ "$(probe selection | tr -d '\r\n')" = "0 12" ]; }
poll 10 selected || fail "Alt+E, O selected '$(probe selection)', not the whole text"

# Fuente > Aumentar tamaño de fuente: the size the settings keep at closing.
menu f a

# Ayuda > Ayuda, and Ayuda > Acerca de.
menu u a
poll 10 caption_is "Ayuda - Celdana" || fail "Alt+U, A showed '$(probe caption)', not the help"
xdotool key Escape
poll 10 caption_is "texto.txt - Celdana" || fail "Escape did not leave the help"
poll 10 probe focused || fail "the document did not get the focus back"
menu u c
about=$(probe okbox 10000) || fail "Alt+U, C showed no about box"
case "$about" in *Celdana*) ;; *) fail "Alt+U, C showed '$about'" ;; esac
poll 10 probe focused || fail "the document did not get the focus back after the about box"

# The moving-text window: Varios, Configuración, Ayuda.
xdotool key ctrl+shift+x
probe wait2 "" 15000 || fail "no moving-text window"
read -r _ size < <(probe label)
menu v a
bigger() { read -r _ now < <(probe label) && [ "$now" -gt "$size" ]; }
poll 10 bigger || fail "Alt+V, A left the moving text at $size points"
menu c g
probe dialogtitled "Nombre para la configuraci" 10000 || fail "Alt+C, G showed no name dialog"
xdotool key Escape
probe nodialog 10000 || fail "the name dialog did not close"
menu u a
poll 10 caption2_is "Ayuda - Texto en movimiento" || fail "Alt+U, A showed '$(probe caption2)'"
xdotool key Escape
probe close2
moving_closed() { ! probe caption2 >/dev/null 2>&1; }
poll 10 moving_closed || fail "the moving-text window did not close"

text_is "Hola, mundo." || fail "letters of the menus reached the document: '$(probe text)'"
probe close
wait_exit 60 || fail "the program did not end"
grep -q '^TFuente=14' "$E2E_DIR/celdana.ini" || fail "Alt+F, A did not enlarge the font: $(grep TFuente "$E2E_DIR/celdana.ini")"
echo "PASS: Archivo, Edición, Fuente, Ayuda and the moving-text window's menus open with Alt and their letters"
