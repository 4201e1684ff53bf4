#!/usr/bin/env bash
# F7 over a letter with typos in the real program: the misspelt words come
# in order, each selected in the text, in the dialog "Ortografía" with
# Hunspell's suggestions; Cambiar, Cambiar todas, Omitir, Omitir todas and
# Añadir al diccionario each do their part, and the word added is still
# accepted after a restart.
source "$(dirname "$0")/e2e_lib.sh"

printf 'Hola Ana:\r\nTe escribo para contarte qeu el jardin de la casa tiene una cancion. Qeu bonito.\r\nOtra vez qeu digo qeu el jardin es grande.\r\nUn abrazo de Celdanita.\r\n' >"$E2E_DIR/texto.txt"
start_celdana
wait_ready "texto.txt - Celdana"
xdotool key ctrl+Home

poll 60 spelling_dialog_open || fail "F7 opened no spelling dialog"

# The dialog shows the word, its sentence and the suggestions, the first
# selected; the word is selected in the text behind it.
expect_word() {
  local word=$1 sentence=$2 first=$3
  poll 20 probe dialogtitled "Ortograf" 10000 >/dev/null || fail "no dialog for $word"
  poll 20 eval 'probe boxtext | grep -qx "$word"' || fail "dialog for $word shows: $(probe boxtext)"
  probe boxtext | grep -qxF "$sentence" || fail "sentence of $word not shown: $(probe boxtext)"
  [ "$(probe listitems | head -1)" = "* $first" ] || fail "first suggestion for $word: $(probe listitems)"
  local start end
  read -r start end < <(probe selection)
  [ "$(probe text | tail -c +$((start + 1)) | head -c $((end - start)))" = "$word" ] ||
    fail "selection $start-$end is not $word"
}
next_dialog() { probe nodialog 5000 >/dev/null 2>&1 || true; }

expect_word qeu "Te escribo para contarte qeu el jardin de la casa tiene una cancion." que
xdotool key Return                      # Cambiar: "que"
next_dialog
expect_word jardin "Te escribo para contarte que el jardin de la casa tiene una cancion." "$(printf 'jard\xedn')"
xdotool key alt+m                       # Omitir todas
next_dialog
expect_word cancion "Te escribo para contarte que el jardin de la casa tiene una cancion." "$(printf 'canci\xf3n')"
xdotool key Return                      # Cambiar: "canción"
next_dialog
expect_word Qeu "Qeu bonito." Que
xdotool key alt+o                       # Omitir
next_dialog
expect_word qeu "Otra vez qeu digo qeu el jardin es grande." que
xdotool key alt+t                       # Cambiar todas
next_dialog
expect_word Celdanita "Un abrazo de Celdanita." Porcelanita
xdotool key alt+a                       # Añadir al diccionario
box=$(probe okbox 20000) || fail "no closing message"
grep -q 'ha terminado.' <<<"$box" || fail "closing message: $box"

expected=$(printf 'Hola Ana:\r\nTe escribo para contarte que el jardin de la casa tiene una canci\xf3n. Qeu bonito.\r\nOtra vez que digo que el jardin es grande.\r\nUn abrazo de Celdanita.\r\n')
poll 10 text_is "$expected" || fail "text after the review: $(probe text)"
poll 10 played_at_least "Ortografia async" 6 || fail "the sound did not mark each word"
[ "$(cat "$E2E_DIR/Celdana-diccionario.txt")" = "$(printf 'Celdanita\r')" ] ||
  fail "personal list: $(od -c "$E2E_DIR/Celdana-diccionario.txt" | head -3)"

# One Ctrl+Z takes back the last change, "Cambiar todas", as a whole.
xdotool key ctrl+z
poll 10 eval 'probe text | grep -q "vez qeu digo qeu el"' || fail "undo did not take back Cambiar todas whole: $(probe text)"
probe text | grep -q "contarte que el" || fail "undo took back more than Cambiar todas"

close_answering_no
wait_exit 60 || fail "the program did not end"

# A restart: the word added is accepted, the others are still flagged.
printf 'Celdanita saluda.\r\n' >"$E2E_DIR/carta.txt"
start_celdana "$(windows_path "$E2E_DIR/carta.txt")"
wait_ready "carta.txt - Celdana"
no_errors_said() {
  xdotool key F7
  local box
  box=$(probe okbox 10000) || return 1
  grep -q 'No hay errores ortogr' <<<"$box"
}
poll 60 no_errors_said || fail "the added word was flagged after a restart"
probe close
wait_exit 60 || fail "the program did not end after the restart"
echo "PASS: F7 walks the typos and each choice does its part; the added word survives a restart"
