#!/usr/bin/env bash
# First start on a system without the braille font: the font is written to
# the fonts folder and registered, the restart question comes once, and
# Ctrl+F shows the document in the braille font at once. F1 shows the help
# in the window, Escape goes back to the document.
source "$(dirname "$0")/e2e_lib.sh"

remove_braille_font
printf 'hola\r\n' >"$E2E_DIR/texto.txt"
start_celdana
question=$(probe box 30000) || fail "no restart question on the first start"
case "$question" in *"necesita reiniciar su equipo"*) ;; *) fail "start-up asked '$question'" ;; esac
probe press 7  # No
probe wait "texto.txt - Celdana" 30000 || fail "the main window did not appear"
sleep 0.5
cmp -s "$FONTS_DIR/ZavarirOVA6.ttf" "$CELDANA_FONT" || fail "the font file was not written whole"
WINEDEBUG=-all "$WINE" reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v ZavarirOVA6 2>/dev/null |
  grep -qi 'ZavarirOVA6.ttf' || fail "the font was not registered"

# The font is seen on the screen: the document's pixels change with Ctrl+F
# and come back with the second one (the caret's blink changes a few).
shot() { import -window root "$E2E_DIR/$1.png"; }
differ() { { compare -metric AE "$E2E_DIR/$1.png" "$E2E_DIR/$2.png" null: 2>&1 || true; } | cut -d' ' -f1; }
shot before
xdotool key ctrl+f
sleep 1
shot braille
sounds_played | grep -q '^Alto async$' || fail "no Alto: the braille font was not found for Ctrl+F"
changed=$(differ before braille)
[ "${changed%.*}" -gt 150 ] || fail "Ctrl+F changed only $changed pixels of the screen"
xdotool key ctrl+f
sleep 1
shot back
sounds_played | grep -q '^Bajo async$' || fail "no Bajo for the default font"
left=$(differ before back)
[ "${left%.*}" -lt 60 ] || fail "the default font did not come back ($left pixels differ)"

xdotool key F1
sleep 0.7
[ "$(probe caption)" = "Ayuda - Celdana" ] || fail "F1 showed '$(probe caption)'"
xdotool key Escape
sleep 0.7
[ "$(probe caption)" = "texto.txt - Celdana" ] || fail "Escape left the caption '$(probe caption)'"
[ "$(probe text)" = "$(printf 'hola\r\n')" ] || fail "the document changed"

probe close
wait_exit 20 || fail "the program did not end"

# The next start finds the font and asks nothing.
start_celdana
probe wait "texto.txt - Celdana" 30000 || fail "the second start showed no window (a question?)"
probe close
wait_exit 20 || fail "the program did not end the second time"
echo "PASS: font installed with one question, Ctrl+F braille font, F1 and Escape"
