#!/usr/bin/env bash
# Ctrl+B opens the system's find dialog: a word typed into it and Enter
# select the word in the document. Ctrl+R and Replace All replace every
# match with one count message, and one Ctrl+Z takes them all back.
source "$(dirname "$0")/e2e_lib.sh"

printf 'uno dos tres\r\nla casa de la casa\r\nfin' >"$E2E_DIR/texto.txt"
printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"
start_celdana
probe wait "texto.txt - Celdana" 30000 || fail "the main window did not appear"
sleep 0.5

# The caret is at the start: Ctrl+B offers the first line; replace it.
xdotool key ctrl+b
sleep 1
xdotool key End shift+Home
xdotool type --delay 50 "casa"
xdotool key Return
sleep 0.7
[ "$(probe selection)" = "17 21" ] || fail "Find selected '$(probe selection)', not the first casa (17 21)"
sounds_played | grep -q '^Afirmativo async$' || fail "no Afirmativo for the found word"
xdotool key Return
sleep 0.7
[ "$(probe selection)" = "28 32" ] || fail "Find Next in the dialog selected '$(probe selection)'"
xdotool key Escape  # closes the dialog
sleep 0.5

xdotool key ctrl+r
sleep 1
xdotool key End shift+Home
xdotool type --delay 50 "a"
xdotool key Tab
xdotool type --delay 50 "A"
probe dialog 1025  # Replace All
box=$(probe box 10000) || fail "no message after Replace All"
[ "$box" = "Se efectuaron 6 reemplazos" ] || fail "Replace All said '$box'"
probe press 1
sleep 0.7
expected=$(printf 'uno dos tres\r\nlA cAsA de lA cAsA\r\nfin')
[ "$(probe text)" = "$expected" ] || fail "after Replace All the text is '$(probe text)'"
[ "$(probe caret)" = "28" ] || fail "the caret did not go back to where it was (28)"

probe dialog 2  # close the replace dialog
sleep 0.5
xdotool key ctrl+z
sleep 0.7
expected=$(printf 'uno dos tres\r\nla casa de la casa\r\nfin')
[ "$(probe text)" = "$expected" ] || fail "one Ctrl+Z did not take the whole replacement back"

# Close without saving.
probe close
box=$(probe box 10000) || true
probe press 7 || true
wait_exit 20 || fail "the program did not end"
echo "PASS: find in the real dialog, Replace All with its count, one undo"
