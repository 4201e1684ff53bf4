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
probe wait "texto.txt - Celdana" 30000 || fail "the main window did not appear"
sleep 0.5
xdotool key ctrl+a
probe dialog 10000 >/dev/null || fail "the open dialog did not appear"
sleep 0.3
# Into the folder, every file shown, then into the list and down through it.
xdotool type --delay 30 "$(windows_path "$d")"
xdotool key Return
sleep 0.8
xdotool type --delay 30 '*.*'
xdotool key Return
sleep 0.8
before=$(sounds_played | wc -l)
xdotool key shift+Tab
sleep 0.3
for _ in 1 2 3 4 5 6 7 8 9 10; do
  xdotool key Down
  sleep 0.4
done
sleep 0.5
heard=$(sounds_played | tail -n +$((before + 1)) | tr '\n' ' ')
# The folder is listed first and says nothing.
expected="Afirmativo async Negativo async Afirmativo async Negativo async Afirmativo async Negativo async Afirmativo async Negativo async Afirmativo async "
[ "$heard" = "$expected" ] || fail "preview sounds: '$heard'"

xdotool key Escape
probe nodialog 10000 || fail "the open dialog did not close"
sleep 0.3
[ "$(sounds_played | tail -1)" = "Negativo async" ] || fail "cancelling the dialog did not say Negativo"
[ "$(probe text)" = "" ] || fail "cancelling changed the text"
probe close
wait_exit 20 || fail "the program did not end"
echo "PASS: the open dialog tells each file's kind while moving through a folder"
