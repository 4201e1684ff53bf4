#!/usr/bin/env bash
# First start on a system without the braille font: the font is written to
# the fonts folder and registered, the restart question comes once, and
# Ctrl+F shows the document in the braille font at once. F1 shows the help
# in the window, Escape goes back to the document.
source "$(dirname "$0")/e2e_lib.sh"

caption_is() { [ "$(probe caption)" = "$1" ]; }

remove_braille_font
printf 'hola\r\n' >"$E2E_DIR/texto.txt"
start_celdana
question=$(probe box 60000) || fail "no restart question on the first start"
case "$question" in *"necesita reiniciar su equipo"*) ;; *) fail "start-up asked '$question'" ;; esac
probe press 7  # No
wait_ready "texto.txt - Celdana"
cmp -s "$FONTS_DIR/ZavarirOVA6.ttf" "$CELDANA_FONT" || fail "the font file was not written whole"
WINEDEBUG=-all "$WINE" reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v ZavarirOVA6 2>/dev/null |
  grep -qi 'ZavarirOVA6.ttf' || fail "the font was not registered"

# The font is seen on the screen: the document's pixels change with Ctrl+F
# and come back with the second one (the caret's blink changes a few).
shot() { import -window root "$E2E_DIR/$1.png"; }
differ() { { compare -metric AE "$E2E_DIR/$1.png" "$E2E_DIR/$2.png" null: 2>&1 || true; } | cut -d' ' -f1; }
shot before
xdotool key ctrl+f
poll 30 played_at_least "Alto async" 1 || fail "no Alto: the braille font was not found for Ctrl+F"
# The repaint after the font change comes when the program gets to it.
changed="" left=""
repainted_in_braille() { shot braille && changed=$(differ before braille) && [ "${changed%.*}" -gt 150 ]; }
poll 10 repainted_in_braille || fail "Ctrl+F changed only $changed pixels of the screen"
xdotool key ctrl+f
poll 30 played_at_least "Bajo async" 1 || fail "no Bajo for the default font"
repainted_back() { shot back && left=$(differ before back) && [ "${left%.*}" -lt 60 ]; }
poll 10 repainted_back || fail "the default font did not come back ($left pixels differ)"

xdotool key F1
poll 30 caption_is "Ayuda - Celdana" || fail "F1 showed '$(probe caption)'"
xdotool key Escape
poll 30 caption_is "texto.txt - Celdana" || fail "Escape left the caption '$(probe caption)'"
poll 30 probe focused || fail "Escape did not give the document the focus"
text_is "$(printf 'hola\r\n')" || fail "the document changed"

probe close
wait_exit 60 || fail "the program did not end"

# The next start finds the font and asks nothing.
start_celdana
wait_ready "texto.txt - Celdana"
probe close
wait_exit 60 || fail "the program did not end the second time"
echo "PASS: font installed with one question, Ctrl+F braille font, F1 and Escape"
