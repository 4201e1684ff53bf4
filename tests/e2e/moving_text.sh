#!/usr/bin/env bash
# Ctrl+Shift+X opens the moving-text window with the document; Space starts
# it, each step moves the text left by the width of a word, the title shows
# the progress, Escape stops it; a presentation saved under a name is in the
# settings file and is recalled after the window was closed and opened again.
source "$(dirname "$0")/e2e_lib.sh"

printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"
printf 'Uno dos tres cuatro cinco seis siete ocho nueve diez once doce.' >"$E2E_DIR/texto.txt"
start_celdana
probe wait "texto.txt - Celdana" 30000 || fail "the main window did not appear"
sleep 0.5

xdotool key ctrl+shift+x
probe wait2 "TF13 V1 texto.txt - Texto en movimiento" 15000 || fail "no moving-text window: $(probe caption2 || true)"
read -r left0 size < <(probe label)
[ "$size" = 13 ] || fail "the label does not have the editor's font size 13 but $size"

xdotool key space
sleep 3.6
xdotool key space  # pause: the label stays where it is
sleep 0.3
caption=$(probe caption2 | tr -d '\r\n')
[[ "$caption" =~ ^[0-9]+%\ texto\.txt\ -\ Texto\ en\ movimiento$ ]] || fail "no progress in the title: '$caption'"
read -r left _ < <(probe label)

# The label moved left by the measured widths of the first words, one a step.
moved=$((left0 - left))
total=0
steps=0
for word in "Uno " "dos " "tres " "cuatro " "cinco " "seis "; do
  [ "$total" -ge "$moved" ] && break
  total=$((total + $(probe measure "Courier New" 13 "$word" | tr -d '\r')))
  steps=$((steps + 1))
done
[ "$total" -eq "$moved" ] || fail "the label moved $moved pixels, not a sum of word widths (reached $total)"
[ "$steps" -ge 2 ] || fail "only $steps steps in 3.6 seconds"
echo "moved $moved pixels in $steps steps; title '$caption'"

xdotool key space
sleep 0.3
xdotool key Escape
sleep 0.5
[ "$(probe caption2 | tr -d '\r\n')" = "TF13 V1 texto.txt - Texto en movimiento" ] || fail "Escape did not stop the text"
sounds_played | grep -q '^Afirmativo async$' || fail "no Afirmativo after Escape"

# Speed 3, then save the presentation as Lectura.
xdotool key Right Right
sleep 0.3
xdotool key ctrl+shift+g
sleep 1
xdotool type --delay 60 "Lectura"
xdotool key Return
sleep 1
xdotool key Return  # the box that names the section
sleep 0.5
grep -q '^\[Texto en movimiento.Lectura\]' "$E2E_DIR/celdana.ini" || fail "no section in the settings: $(cat "$E2E_DIR/celdana.ini")"
grep -q '^VMovimiento=3' "$E2E_DIR/celdana.ini" || fail "speed 3 was not saved"

probe close2
sleep 1
xdotool key ctrl+shift+x
probe wait2 "TF13 V1 texto.txt - Texto en movimiento" 15000 || fail "the window did not open again"
probe command2 802  # "Recuperar configuración", reached through the menu
sleep 1
xdotool key Down Return  # Celdana, Lectura: the second
sleep 0.5
# The odd size 13 is stored but recalled as 10; the speed comes back.
[ "$(probe caption2 | tr -d '\r\n')" = "TF10 V3 texto.txt - Texto en movimiento" ] || fail "not recalled: '$(probe caption2)'"

probe close2
sleep 0.5
probe close
wait_exit 20 || fail "the program did not end after closing"
echo "PASS: the moving text moves, shows its progress, stops, and saves and recalls a presentation"
