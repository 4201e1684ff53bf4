#!/usr/bin/env bash
# BRF files in the real program, checked against liblouis (lou_translate,
# es-g1): a BRF that liblouis wrote opens as its Spanish text; Save As with a
# typed ".brf" name writes pages that liblouis reads back as it reads its
# own BRF of the document; Ctrl+G then writes BRF again.
source "$(dirname "$0")/e2e_lib.sh"
command -v lou_translate >/dev/null || fail "lou_translate (Debian liblouis-bin) is missing"

docs="$E2E_DIR/docs"
mkdir "$docs"
tables=en-us-brf.dis,es-g1.ctb
cat >"$docs/texto.utf8" <<'EOF'
Canción de prueba, año 2008.
¿Qué hora es? Son las 12,30 y ÉL no llegó.
¡Qué alegría verte, Ángel! La cigüeña y el pingüino viven en Ávila y en Ñuñoa, donde el 50% de los días llueve.
Úrsula compró 1.234 libros por $25 (una ganga); x=3.
EOF
# liblouis writes one line per paragraph; a BRF has CR LF lines and a form feed.
lou_translate --forward "$tables" <"$docs/texto.utf8" | sed 's/$/\r/' >"$docs/libro.brf"
printf '\f' >>"$docs/libro.brf"
# The document as Celdana holds it: Windows-1252, CR LF between lines.
iconv -f utf-8 -t cp1252 "$docs/texto.utf8" | sed 's/$/\r/' | head -c -2 >"$docs/esperado.txt"

# What liblouis reads back from a BRF, word by word (it takes backslash
# escapes, so the sign "\" goes doubled; pages and CR are no concern of it).
louis_reads() { tr -d '\r\f' <"$1" | sed 's/\\/\\\\/g' | lou_translate --backward "$tables" | tr -s ' \n' '\n\n' | sed '/^$/d'; }

printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"
start_celdana
wait_ready "texto.txt - Celdana"

# Open: the Spanish text, named libro.txt.
open_by_name "$docs/libro.brf" "libro.txt - Celdana"
probe text >"$E2E_DIR/abierto.txt"
cmp -s "$E2E_DIR/abierto.txt" "$docs/esperado.txt" ||
  fail "the BRF did not open as its text: $(iconv -f cp1252 -t utf-8 "$E2E_DIR/abierto.txt" | head -c 400)"

# Save As with a typed .brf name, the type list left at plain text.
xdotool key ctrl+shift+g
type_into_dialog "$docs/salida.brf"
poll 20 caption_is "salida.brf - Celdana" || fail "caption after Save As: $(probe caption)"
[ -f "$docs/salida.brf" ] || fail "Save As wrote no salida.brf"
grep -q $'\f' "$docs/salida.brf" || fail "salida.brf has no form feed"
awk '{ sub(/\r$/, ""); gsub(/\f/, ""); if (length($0) > 40) exit 1 }' "$docs/salida.brf" ||
  fail "a line of salida.brf is longer than 40 cells"
louis_reads "$docs/salida.brf" >"$E2E_DIR/louis_salida.txt"
louis_reads "$docs/libro.brf" >"$E2E_DIR/louis_libro.txt"
cmp -s "$E2E_DIR/louis_salida.txt" "$E2E_DIR/louis_libro.txt" ||
  fail "liblouis reads salida.brf otherwise: $(diff "$E2E_DIR/louis_libro.txt" "$E2E_DIR/louis_salida.txt" | head -10)"
grep -q 'Canción' "$E2E_DIR/louis_salida.txt" || fail "liblouis read no Spanish text from salida.brf"

# Ctrl+G writes BRF again.
xdotool key ctrl+End
xdotool type --delay 40 " Fin."
poll 20 text_ends_with " Fin." || fail "the typed words did not arrive"
antes=$(sounds_played | grep -cx "Afirmativo async" || true)
xdotool key ctrl+g
poll 20 played_at_least "Afirmativo async" $((antes + 1)) || fail "no Afirmativo after Ctrl+G"
tr -d '\r\f\n' <"$docs/salida.brf" | grep -q "X7#C' .FIN'$" || fail "Ctrl+G did not write BRF: $(tail -c 80 "$docs/salida.brf")"
cmp -s "$docs/libro.brf" <(lou_translate --forward "$tables" <"$docs/texto.utf8" | sed 's/$/\r/'; printf '\f') ||
  fail "the opened BRF itself was changed"

probe close
wait_exit 20 || fail "the program did not end"
echo "PASS: a BRF from liblouis opens as its text; Save As .brf writes what liblouis reads as its own; Ctrl+G keeps BRF"
