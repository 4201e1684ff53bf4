#!/usr/bin/env bash
# Ctrl+Shift+X opens the moving-text window with the document; Space starts
# it, each step moves the text left by the width of a word, the title shows
# the progress, Escape stops it; the arrows, with Alt too, change the speed;
# a presentation saved under a name is in the settings file and is recalled
# after the window was closed and opened again; the braille line mode cuts a
# word longer than its line.
source "$(dirname "$0")/e2e_lib.sh"

printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"
printf 'Uno dos tres cuatro cinco seis siete ocho nueve diez once anticonstitucionalmente doce.' \
  >"$E2E_DIR/texto.txt"
TF_TITLE="texto.txt - Texto en movimiento"
start_celdana
wait_ready "texto.txt - Celdana"

caption2_is() { [ "$(probe caption2 | tr -d '\r\n')" = "$1" ]; }
label_left() { probe label | cut -d' ' -f1; }
width_of() { probe measure "Courier New" 13 "$1" | tr -d '\r\n'; }

xdotool key ctrl+shift+x
probe wait2 "TF13 V1 $TF_TITLE" 15000 || fail "no moving-text window: $(probe caption2 || true)"
read -r left0 size < <(probe label)
[ "$size" = 13 ] || fail "the label does not have the editor's font size 13 but $size"
words=("Uno " "dos " "tres " "cuatro " "cinco " "seis " "siete ")
widths=()
for word in "${words[@]}"; do widths+=("$(width_of "$word")"); done

xdotool key space
two_steps=$((widths[0] + widths[1]))
moved_two() { [ $((left0 - $(label_left))) -ge "$two_steps" ]; }
poll 15 moved_two || fail "the text did not move two words"
progress() { [[ "$(probe caption2 | tr -d '\r\n')" =~ ^[0-9]+%\ texto\.txt\ -\ Texto\ en\ movimiento$ ]]; }
poll 5 progress || fail "no progress in the title: '$(probe caption2)'"

# Whenever it is read, the label has moved by the widths of whole words.
moved=$((left0 - $(label_left)))
total=0
steps=0
while [ "$total" -lt "$moved" ] && [ "$steps" -lt ${#widths[@]} ]; do
  total=$((total + widths[steps]))
  steps=$((steps + 1))
done
[ "$total" -eq "$moved" ] || fail "the label moved $moved pixels, not a sum of word widths (reached $total)"
echo "moved $moved pixels in $steps steps; title '$(probe caption2 | tr -d '\r\n')'"

xdotool key Escape
poll 5 caption2_is "TF13 V1 $TF_TITLE" || fail "Escape did not stop the text"
poll 5 played_at_least "Afirmativo async" 1 || fail "no Afirmativo after Escape"

# Speed 3, then save the presentation as "Lectura " (a blank typed at the
# end is not part of the name).
xdotool key Right Right
poll 5 caption2_is "TF13 V3 $TF_TITLE" || fail "the speed did not change"
# Alt with Left and Right changes the speed too, and leaves the menu bar
# closed: the shortcut below still reaches the window.
xdotool key alt+Left
poll 5 caption2_is "TF13 V2 $TF_TITLE" || fail "Alt+Left did not slow the text: '$(probe caption2)'"
xdotool key alt+Right
poll 5 caption2_is "TF13 V3 $TF_TITLE" || fail "Alt+Right did not speed the text up: '$(probe caption2)'"
xdotool key ctrl+shift+g
probe dialogtitled "Nombre para la configuraci" 10000 || fail "no name dialog"
# The field is named by the question: a label before it in tab order.
probe fieldlabel | grep -q "^Nombre para la configuraci" || fail "the name field has no label: '$(probe fieldlabel)'"
xdotool type --delay 60 "Lectura "
xdotool key Return
probe dialogtitled "Celdana" 10000 || fail "no box naming the section"
probe boxtext | grep -qx 'Texto en movimiento.Lectura' || fail "the section named: '$(probe boxtext)'"
xdotool key Return
saved() { grep -q '^\[Texto en movimiento.Lectura\]' "$E2E_DIR/celdana.ini"; }
poll 5 saved || fail "no section in the settings: $(cat "$E2E_DIR/celdana.ini")"
grep -q '^VMovimiento=3' "$E2E_DIR/celdana.ini" || fail "speed 3 was not saved"
[ "$(grep -c '^\[Texto en movimiento' "$E2E_DIR/celdana.ini")" -eq 1 ] ||
  fail "not one section for the name: $(cat "$E2E_DIR/celdana.ini")"

probe close2
closed() { ! probe caption2 >/dev/null 2>&1; }
poll 10 closed || fail "the moving-text window did not close"
wait_ready "texto.txt - Celdana"
xdotool key ctrl+shift+x
probe wait2 "TF13 V1 $TF_TITLE" 15000 || fail "the window did not open again"
probe command2 802  # "Recuperar configuración", reached through the menu
probe dialogtitled "Recuperar esta configuraci" 10000 || fail "no recall dialog"
probe fieldlabel | grep -q "^Recuperar esta configuraci" || fail "the list has no label: '$(probe fieldlabel)'"
xdotool key Down Return  # Celdana, Lectura: the second
# The odd size 13 is stored but recalled as 10; the speed comes back.
poll 5 caption2_is "TF10 V3 $TF_TITLE" || fail "not recalled: '$(probe caption2)'"

# Braille line mode, 20 characters a line: the lines are "Uno dos tres
# cuatro", "cinco seis siete", "ocho nueve diez once", then the long word
# cut at 20 characters; it does not carry "doce." along.
braille_line_is() { [ "$(probe brailleline | tr -d '\r\n')" = "$1" ]; }
xdotool key ctrl+i space
poll 15 braille_line_is "Uno dos tres cuatro" || fail "the first braille line: '$(probe brailleline)'"
xdotool key Escape       # stop: the next start begins at the first line
xdotool key Down Down Down space
poll 15 braille_line_is "anticonstitucionalme" || fail "the fourth braille line: '$(probe brailleline)'"
xdotool key Escape

probe close2
poll 10 closed || fail "the moving-text window did not close"
probe close
wait_exit 20 || fail "the program did not end after closing"
echo "PASS: the moving text moves, shows its progress, stops, and saves and recalls a presentation"
