#!/usr/bin/env bash
# Moving through a folder with the arrow keys in the real open dialog, the
# program tells each file's kind by a sound: "Afirmativo" for what opens as
# text, "Negativo" for what opens as a byte listing.
source "$(dirname "$0")/e2e_lib.sh"
: "${CELDANA_FIXTURES:?}"

d="$E2E_DIR/carpeta"
mkdir "$d"
# Sorted by name, the kinds alternate: text, binary, text, ...
cp "$CELDANA_FIXTURES/texto_windows.txt" "$d/a_windows.txt"
cp "$CELDANA_FIXTURES/datos.bin" "$d/b_datos.bin"
cp "$CELDANA_FIXTURES/cuento_braille.txt" "$d/c_braille.txt"
cp "$CELDANA_FIXTURES/notas.ini" "$d/d_notas.ini"
cp "$CELDANA_FIXTURES/carta.doc" "$d/e_carta.doc"
printf 'texto con \x1b escape' >"$d/f_escape.txt"
cp "$CELDANA_FIXTURES/carta.rtf" "$d/g_carta.rtf"
printf 'MZ\x90\x00\x03' >"$d/h_programa.exe"
cp "$CELDANA_FIXTURES/texto_dos.txt" "$d/i_dos.txt"
mkdir "$d/j_subcarpeta"

printf '[Celdana]\r\nCeldana=0\r\nSonido=0\r\n' >"$E2E_DIR/celdana.ini"
start_celdana
wait_ready "texto.txt - Celdana"
xdotool key ctrl+a
# Into the folder, every file shown, then into the list and down through it,
# waiting for each state the next key needs, then for each file's sound.
type_file_name "$d"
xdotool key Return
left_the_name() { [ "$(probe focustext | tr -d '\r\n')" != "$(windows_path "$d")" ]; }
poll 10 left_the_name || fail "the dialog did not go into the folder"
xdotool type --delay 30 '*.*'
xdotool key Return
list_is() { [ "$(probe filelist | tr -d '\r\n')" = "$1" ]; }
poll 10 list_is "10 -1 0" || fail "the dialog lists (entries, selected, focused): $(probe filelist)"
xdotool key shift+Tab
poll 10 list_is "10 -1 1" || fail "Shift+Tab did not reach the file list: $(probe filelist)"
xdotool key Down # the folder, listed first: no sound
poll 10 list_is "10 0 1" || fail "Down did not select the folder: $(probe filelist)"
heard_count() { [ "$(sounds_played | wc -l)" -ge "$1" ]; }
for _ in 1 2 3 4 5 6 7 8 9; do
  before=$(sounds_played | wc -l)
  xdotool key Down
  poll 10 heard_count $((before + 1)) || fail "no sound for a file; heard: $(sounds_played | tr '\n' ' ')"
done
heard=$(sounds_played | tr '\n' ' ')
expected="Afirmativo async Negativo async Afirmativo async Negativo async Afirmativo async Negativo async Afirmativo async Negativo async Afirmativo async "
[ "$heard" = "$expected" ] || fail "preview sounds: '$heard'"

xdotool key Escape
probe nodialog 10000 || fail "the open dialog did not close"
poll 10 played_at_least "Negativo async" 5 || fail "cancelling the dialog did not say Negativo"
[ "$(probe text)" = "" ] || fail "cancelling changed the text"
probe close
wait_exit 20 || fail "the program did not end"
echo "PASS: the open dialog tells each file's kind while moving through a folder"
