#!/usr/bin/env bash
# Documents in the real program: an RTF, a word-processor .doc and a braille
# file opened through the real open dialog by typing their names, read back
# from the text area; typing and Ctrl+G write the bytes to disk; a different
# carta.txt already there is replaced only after the question; closing with
# changes asks and saves.
source "$(dirname "$0")/e2e_lib.sh"
: "${CELDANA_FIXTURES:?}"

mkdir "$E2E_DIR/docs"
cp "$CELDANA_FIXTURES/carta.rtf" "$CELDANA_FIXTURES/carta.doc" "$CELDANA_FIXTURES/cuento_braille.txt" "$E2E_DIR/docs/"
docs="$E2E_DIR/docs"
printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"
start_celdana
wait_ready "texto.txt - Celdana"

# The letter's text, as the word processor wrote it (Windows-1252).
first_sentence=$(printf 'Te escribo con mucha alegr\xEDa')

# RTF: the plain text, named carta.txt.
open_by_name "$docs/carta.rtf" "carta.txt - Celdana"
probe text >"$E2E_DIR/rtf.txt"
grep -q "$first_sentence" "$E2E_DIR/rtf.txt" || fail "the RTF's text was not shown: $(head -c 200 "$E2E_DIR/rtf.txt")"
grep -q 'rtf1' "$E2E_DIR/rtf.txt" && fail "RTF markup in the text"

# Type at the end and save: the file on disk holds exactly the text shown.
xdotool key ctrl+End
xdotool type --delay 40 " Fin."
poll 20 text_ends_with " Fin." || fail "the typed words did not arrive"
xdotool key ctrl+g
poll 20 played_at_least "Afirmativo async" 1 || fail "no Afirmativo after Ctrl+G"
[ -f "$docs/carta.txt" ] || fail "Ctrl+G wrote no carta.txt"
probe text >"$E2E_DIR/shown.txt"
cmp -s "$E2E_DIR/shown.txt" "$docs/carta.txt" || fail "carta.txt differs from the text shown"
tail -c 5 "$docs/carta.txt" | grep -q 'Fin\.' || fail "the typed words are not in carta.txt"
ls "$docs" | grep -q 'celdana-tmp' && fail "a temporary file was left behind"

# The .doc: also carta.txt, which now exists and is another file. The first
# save asks before replacing it; No (the default) leads to Save As.
open_by_name "$docs/carta.doc" "carta.txt - Celdana"
probe text >"$E2E_DIR/doc.txt"
grep -q "$first_sentence" "$E2E_DIR/doc.txt" || fail "the .doc's text was not shown: $(head -c 200 "$E2E_DIR/doc.txt")"
xdotool key ctrl+End
xdotool type --delay 40 " Doc."
poll 20 text_ends_with " Doc." || fail "the typed words did not arrive"
xdotool key ctrl+g
[ "$(probe dialog 10000)" = "Celdana" ] || fail "no replace question for the other carta.txt"
probe boxtext | grep -q 'ya existe' || fail "the box is not the replace question: $(probe boxtext)"
xdotool key Return  # No, the default button
dialog_is_not_the_question() { [ "$(probe dialog 1000)" != "Celdana" ]; }
poll 20 dialog_is_not_the_question || fail "No did not lead to Save As"
type_into_dialog "$docs/copia_doc"
poll 20 caption_is "copia_doc.txt - Celdana" || fail "caption after Save As: $(probe caption)"
cmp -s "$E2E_DIR/shown.txt" "$docs/carta.txt" || fail "carta.txt was overwritten without Yes"
[ -f "$docs/copia_doc.txt" ] || fail "Save As wrote no copia_doc.txt"
tail -c 5 "$docs/copia_doc.txt" | grep -q 'Doc\.' || fail "copia_doc.txt lacks the typed words"

# The braille file: translated into Spanish text.
open_by_name "$docs/cuento_braille.txt" "cuento_braille.txt - Celdana"
probe text >"$E2E_DIR/braille.txt"
cmp -s "$E2E_DIR/braille.txt" "$CELDANA_FIXTURES/cuento_braille.esperado.txt" ||
  fail "braille text differs: $(head -c 300 "$E2E_DIR/braille.txt" | od -c | head -5)"

# Close with changes: the question, Yes, and the text is on disk.
xdotool key ctrl+End
xdotool type --delay 40 " Adios."
poll 20 text_ends_with " Adios." || fail "the typed words did not arrive"
probe close
[ "$(probe dialog 10000)" = "Celdana" ] || fail "closing with changes asked nothing"
probe boxtext | grep -q 'Guardar cambios en Z:' || fail "not the save-changes question: $(probe boxtext)"
xdotool key Return  # Yes
wait_exit 20 || fail "the program did not end after Yes"
tail -c 7 "$docs/cuento_braille.txt" | grep -q 'Adios\.' || fail "closing did not save the braille text"
cmp -s "$CELDANA_FIXTURES/carta.rtf" "$docs/carta.rtf" || fail "the RTF itself was changed"
cmp -s "$CELDANA_FIXTURES/carta.doc" "$docs/carta.doc" || fail "the .doc itself was changed"
echo "PASS: RTF, .doc and braille files open by name, save by Ctrl+G, ask before replacing, save on closing"
