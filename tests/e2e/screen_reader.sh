#!/usr/bin/env bash
# Each window and dialog of the program as a screen reader reads it, through
# MSAA from another process, as NVDA and JAWS do: the window's name is its
# caption; every control that takes the focus has its Spanish name and the
# role of its kind; the text area's value is the document; Tab reaches every
# control of a dialog, Escape cancels it and Enter confirms it. The open,
# save, find and font dialogs are the system's own and are left out.
#
# One block a window or dialog: how it is opened, what is read in it
# (expect_view), then the keys. A new dialog gets a block of its own.
source "$(dirname "$0")/e2e_lib.sh"

: "${CELDANA_SCREEN_READER:?}"
# The reader's answer and its complaint, in UTF-8. Its complaint is read
# from a file once it has ended: a pipe to a converter would keep it until
# every process holding the pipe ended (Wine's helper processes, started by
# a first COM call, inherit it), and a test stopping meanwhile would end
# without it.
reader() {
  local status=0
  WINEDEBUG=-all "$WINE" "$CELDANA_SCREEN_READER" "$@" >"$E2E_DIR/reader.out" 2>"$E2E_DIR/reader.err" || status=$?
  iconv -f CP1252 -t UTF-8 <"$E2E_DIR/reader.err" >&2
  iconv -f CP1252 -t UTF-8 <"$E2E_DIR/reader.out"
  return "$status"
}
caption2_is() { [ "$(probe caption2 | tr -d '\r\n')" = "$1" ]; }

# What the reader reads in the active window equals the lines given on
# stdin; the reader's own complaint (a control without a name) is shown.
# With --message-box: the buttons are the system's, named in its language,
# and read as 'push button (the system's)' once the reader found a name.
expect_view() {
  local expected system=""
  [ "${1:-}" = --message-box ] && system=1
  expected=$(cat)
  read_view() {
    if [ -n "$system" ]; then
      reader view | sed 's/^push button ".*"$/push button (the system'"'"'s)/'
    else
      reader view
    fi
  }
  view_is() { [ "$(read_view 2>/dev/null)" = "$expected" ]; }
  poll 10 view_is && return 0
  fail "a screen reader reads:
$(read_view 2>&1)
and should read:
$expected"
}

# Tab moves the focus around every control the window has, in as many steps.
expect_tab_reaches_all() {
  local view controls n i focus="" seen=""
  view=$(reader view) || fail "a screen reader could not read the window"
  controls=$(printf '%s\n' "$view" | { grep -v -e '^window ' -e '^text ' || true; } | sort)
  n=$(printf '%s\n' "$controls" | grep -c . || true)
  [ "$n" -gt 1 ] || return 0
  # The focus is read once the window has given it to a control.
  focus_read() { focus=$(reader focus 2>/dev/null); }
  poll 10 focus_read || fail "nothing holds the keyboard focus in: $view"
  for i in $(seq 1 "$n"); do
    xdotool key Tab
    moved() { local now; now=$(reader focus 2>/dev/null) && [ "$now" != "$focus" ] && focus=$now; }
    poll 5 moved || fail "Tab left the focus on: $focus"
    seen+=$focus$'\n'
  done
  [ "$(printf '%s' "$seen" | sort -u)" = "$controls" ] ||
    fail "Tab reached:
$(printf '%s' "$seen" | sort -u)
and not every control of:
$controls"
}

# The dialog titled $1 shows, and holds the keyboard focus.
wait_dialog() { probe dialogtitled "$1" 10000 || fail "no dialog '$1'"; }
# Escape closes the dialog shown; nothing comes after it.
expect_escape_cancels() {
  xdotool key Escape
  probe nodialog 10000 || fail "Escape did not close the dialog"
}

printf 'Hola, mundo.' >"$E2E_DIR/texto.txt"
start_celdana
wait_ready "texto.txt - Celdana"

# ---- The main window: the document, and the help in its place (F1).
expect_view <<'EOF'
window "texto.txt - Celdana"
editable text "Documento" value "Hola, mundo."
EOF
xdotool key F1
poll 10 caption_is "Ayuda - Celdana" || fail "F1 showed no help"
expect_view <<'EOF'
window "Ayuda - Celdana"
editable text "Ayuda" value "  "Celdana" es un Celdana de 6 puntos, con el que se escribe..."
EOF
xdotool key Escape
poll 10 caption_is "texto.txt - Celdana" || fail "Escape did not close the help"

# ---- The keyboard set-up: every key is the answer, Tab and Enter included
# (refused, and the same key asked again); Escape keeps the old keys.
probe command 214  # Configurar teclado braille...
wait_dialog "Configurar teclado braille"
key_setup_view() {
  expect_view <<'EOF'
window "Configurar teclado braille"
text "Pulse la tecla del punto 1"
push button "Cancelar"
EOF
}
key_setup_view
xdotool key Tab
poll 10 played_at_least "Negativo async" 1 || fail "Tab was not refused as a dot key"
key_setup_view
xdotool key Return
poll 10 played_at_least "Negativo async" 2 || fail "Enter was not refused as a dot key"
key_setup_view
expect_escape_cancels
poll 10 probe focused || fail "the document did not get the focus back after the key set-up"

# ---- The keyboard check: a question, then the keys that arrived, in the
# system's message boxes.
probe command 216  # Probar teclado braille...
wait_dialog "Celdana"
expect_view --message-box <<'EOF'
window "Celdana"
push button (the system's)
push button (the system's)
text "Pulse a la vez las teclas F D S J K L Espacio y suéltelas. D..."
EOF
expect_tab_reaches_all
expect_escape_cancels
probe command 216
wait_dialog "Celdana"
xdotool key Return
probe nodialog 10000 || fail "Enter did not start the keyboard check"
poll 10 probe focused || fail "the document did not get the focus for the check"
xdotool keydown f keydown d keydown s keydown j keydown k keydown l keydown space \
  keyup f keyup d keyup s keyup j keyup k keyup l keyup space
wait_dialog "Celdana"
expect_view --message-box <<'EOF'
window "Celdana"
push button (the system's)
push button (the system's)
text "Han llegado todas las teclas: F D S J K L Espacio. Este tecl..."
EOF
expect_tab_reaches_all
xdotool key n
probe nodialog 10000 || fail "the keyboard check's answer stayed open"
poll 10 probe focused || fail "the document did not get the focus back after the check"
text_is "Hola, mundo." || fail "the dialogs' keys reached the document: '$(probe text)'"

# ---- The braille page: two questions, each a number in a text field.
probe command 113  # Configurar página braille...
wait_dialog "Configurar p"
expect_view <<'EOF'
window "Configurar página braille"
text "Celdas por línea (de 10 a 100):"
editable text "Celdas por línea (de 10 a 100):" value "40"
push button "Aceptar"
push button "Cancelar"
EOF
expect_tab_reaches_all
expect_escape_cancels
poll 10 probe focused || fail "the document did not get the focus back after the page dialog"
probe command 113
wait_dialog "Configurar p"
xdotool key Return
wait_dialog "Configurar p"
expect_view <<'EOF'
window "Configurar página braille"
text "Líneas por página (de 5 a 100):"
editable text "Líneas por página (de 5 a 100):" value "25"
push button "Aceptar"
push button "Cancelar"
EOF
xdotool key Return
probe nodialog 10000 || fail "Enter did not confirm the braille page"
poll 10 probe focused || fail "the document did not get the focus back after the page dialog"

# ---- The moving-text window: the focus holder, the help, the braille line.
xdotool key ctrl+shift+x
probe wait2 "" 15000 || fail "no moving-text window"
expect_view <<'EOF'
window "TF13 V1 texto.txt - Texto en movimiento"
editable text "Texto en movimiento" value ""
EOF
xdotool key F1
poll 10 caption2_is "Ayuda - Texto en movimiento" || fail "F1 showed no help in the moving-text window"
expect_view <<'EOF'
window "Ayuda - Texto en movimiento"
editable text "Ayuda" value "  El menú de la ventana contiene opciones para controlar la ..."
EOF
xdotool key Escape
poll 10 caption2_is "Texto en movimiento" || fail "Escape did not close the help"
xdotool key ctrl+i space
braille_line_shown() { [ -n "$(probe brailleline | tr -d '\r\n')" ]; }
poll 15 braille_line_shown || fail "the braille line mode showed no line"
xdotool key Escape  # stops on the line shown
line=$(probe brailleline | tr -d '\r\n')
expect_view <<EOF
window "$(probe caption2 | tr -d '\r\n')"
editable text "Texto en movimiento" value ""
editable text "Línea braille" value "$line"
EOF

# ---- The input and choice dialog, as each command uses it.
# The braille line's settings: a list.
xdotool key ctrl+shift+i
wait_dialog "Seleccione una configuraci"
expect_view <<'EOF'
window "Seleccione una configuración (velocidad y caracteres por línea):"
text "Seleccione una configuración (velocidad y caracteres por lín..."
list "Seleccione una configuración (velocidad y caracteres por línea):" value "Muy baja 20"
push button "Aceptar"
push button "Cancelar"
EOF
expect_tab_reaches_all
expect_escape_cancels
xdotool key ctrl+i

# A name: a text field. Enter saves it (the box naming the section).
xdotool key ctrl+shift+g
wait_dialog "Nombre para la configuraci"
expect_view <<'EOF'
window "Nombre para la configuración:"
text "Nombre para la configuración:"
editable text "Nombre para la configuración:" value ""
push button "Aceptar"
push button "Cancelar"
EOF
expect_tab_reaches_all
expect_escape_cancels
xdotool key ctrl+shift+g
wait_dialog "Nombre para la configuraci"
xdotool type --delay 60 "Lectura"
xdotool key Return
probe okbox 10000 | grep -q 'Texto en movimiento.Lectura' || fail "Enter did not save the presentation"

# Recall and delete: lists of the saved presentations.
probe command2 802  # Recuperar configuración, reached through the menu
wait_dialog "Recuperar esta configuraci"
expect_view <<'EOF'
window "Recuperar esta configuración:"
text "Recuperar esta configuración:"
list "Recuperar esta configuración:" value "Lectura"
push button "Aceptar"
push button "Cancelar"
EOF
expect_tab_reaches_all
expect_escape_cancels
xdotool key ctrl+shift+e
wait_dialog "Eliminar esta configuraci"
expect_view <<'EOF'
window "Eliminar esta configuración:"
text "Eliminar esta configuración:"
list "Eliminar esta configuración:" value "Texto en movimiento.Lectura"
push button "Aceptar"
push button "Cancelar"
EOF
expect_tab_reaches_all
expect_escape_cancels
grep -q '^\[Texto en movimiento.Lectura\]' "$E2E_DIR/celdana.ini" || fail "Escape deleted the presentation"
xdotool key ctrl+shift+e
wait_dialog "Eliminar esta configuraci"
xdotool key End Return
deleted() { ! grep -q '^\[Texto en movimiento.Lectura\]' "$E2E_DIR/celdana.ini"; }
poll 10 deleted || fail "Enter did not delete the presentation"

probe close2
closed() { ! probe caption2 >/dev/null 2>&1; }
poll 10 closed || fail "the moving-text window did not close"

# ---- A PDF's password: a hidden text field; what is typed is never read
# out. Escape cancels (the document stays); Enter with the password opens.
cp "${CELDANA_FIXTURES:?}/../pdf/clave.pdf" "$E2E_DIR/clave.pdf"
poll 10 probe focused || fail "the document did not get the focus back"
ask_password() {
  xdotool key ctrl+a
  type_file_name "$E2E_DIR/clave.pdf"
  xdotool key Return
  poll 30 message_shown || fail "no password question"
}
ask_password
xdotool type --delay 40 "secreto"
expect_view <<'EOF'
window "Celdana"
text "Contraseña del documento:"
editable text "Contraseña del documento:" value ""
push button "Aceptar"
push button "Cancelar"
EOF
expect_tab_reaches_all
expect_escape_cancels
caption_is "texto.txt - Celdana" || fail "a cancelled password changed the document: $(probe caption)"
ask_password
xdotool type --delay 40 "celdana"
xdotool key Return
poll 60 caption_is "clave.txt - Celdana" || fail "Enter with the password did not open the PDF: $(probe caption)"
probe close
wait_exit 60 || fail "the program did not end"

# ---- Spelling: the dialog "Ortografía" (F7) over a letter with a typo, the
# dictionary's language and the personal dictionary (lists).
printf 'Hola qeu.' >"$E2E_DIR/carta.txt"
start_celdana "$(windows_path "$E2E_DIR/carta.txt")"
wait_ready "carta.txt - Celdana"
poll 60 spelling_dialog_open || fail "F7 opened no spelling dialog"
expect_view <<'EOF'
window "Ortografía"
text "No está en el diccionario:"
editable text "No está en el diccionario:" value "qeu"
text "Frase:"
editable text "Frase:" value "Hola qeu."
text "Sugerencias:"
list "Sugerencias:" value "que"
push button "Cambiar"
push button "Cambiar todas"
push button "Omitir"
push button "Omitir todas"
push button "Añadir al diccionario"
push button "Cerrar"
EOF
expect_tab_reaches_all
expect_escape_cancels
poll 10 probe focused || fail "the document did not get the focus back after the spelling dialog"
poll 10 spelling_dialog_open || fail "F7 did not open the spelling dialog again"
xdotool key alt+a
probe okbox 10000 | grep -q 'ha terminado.' || fail "no closing message after the review"
probe command 255  # Idioma de la ortografía...
wait_dialog "Idioma de la ortograf"
expect_view <<'EOF'
window "Idioma de la ortografía"
text "Diccionario:"
list "Diccionario:" value "Español"
push button "Aceptar"
push button "Cancelar"
EOF
expect_tab_reaches_all
expect_escape_cancels
probe command 254  # Diccionario personal...
wait_dialog "Diccionario personal"
expect_view <<'EOF'
window "Diccionario personal"
text "Palabras propias (Intro quita la elegida):"
list "Palabras propias (Intro quita la elegida):" value "qeu"
push button "Aceptar"
push button "Cancelar"
EOF
expect_tab_reaches_all
expect_escape_cancels
poll 10 probe focused || fail "the document did not get the focus back after the spelling lists"
probe close
wait_exit 60 || fail "the program did not end"
echo "PASS: every window and dialog of the program reads with its name, its controls named, Tab, Enter and Escape"
