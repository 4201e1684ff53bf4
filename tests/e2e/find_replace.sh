#!/usr/bin/env bash
# Ctrl+B opens the system's find dialog: a word typed into it and Enter
# select the word in the document. Ctrl+R and Replace All replace every
# match with one count message, and one Ctrl+Z takes them all back. "^p"
# inside a search text finds a line break; Reemplazar after Find replaces
# the occurrence found.
source "$(dirname "$0")/e2e_lib.sh"

selection_is() { [ "$(probe selection)" = "$1" ]; }
box_is() { [ "$(probe box 200 2>/dev/null)" = "$1" ]; }

original=$(printf 'uno dos tres\r\nla casa de la casa\r\nfin')
printf '%s' "$original" >"$E2E_DIR/texto.txt"
printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"
start_celdana
wait_ready "texto.txt - Celdana"

# The caret is at the start: Ctrl+B offers the first line; type over it.
xdotool key ctrl+b
poll 30 probe indialog || fail "Ctrl+B opened no find dialog with the focus"
xdotool key End shift+Home
xdotool type --delay 50 "casa"
xdotool key Return
poll 30 selection_is "17 21" || fail "Find selected '$(probe selection)', not the first casa (17 21)"
poll 30 played_at_least "Afirmativo async" 1 || fail "no Afirmativo for the found word"
xdotool key Return
poll 30 selection_is "28 32" || fail "Find Next in the dialog selected '$(probe selection)'"
xdotool key Escape  # closes the dialog
poll 30 probe focused || fail "Escape did not give the document back the focus"

xdotool key ctrl+r
poll 30 probe indialog || fail "Ctrl+R opened no replace dialog with the focus"
xdotool key End shift+Home
xdotool type --delay 50 "a"
xdotool key Tab
xdotool type --delay 50 "A"
probe finddialog 1025  # Replace All
poll 30 box_is "Se efectuaron 6 reemplazos" || fail "Replace All said '$(probe box 200)'"
probe press 1
poll 30 text_is "$(printf 'uno dos tres\r\nlA cAsA de lA cAsA\r\nfin')" || fail "after Replace All: '$(probe text)'"
[ "$(probe caret)" = "28" ] || fail "the caret did not go back to where it was (28)"

probe finddialog 2  # closes the replace dialog
poll 30 probe focused || fail "the document did not get the focus back"
xdotool key ctrl+z
poll 30 text_is "$original" || fail "one Ctrl+Z did not take the whole replacement back"

# From the start of the text, a new find dialog searches for $1.
find_from_start() {
  xdotool key ctrl+Home
  xdotool key ctrl+b
  poll 30 probe indialog || fail "Ctrl+B opened no find dialog to look for $1"
  xdotool key End shift+Home
  xdotool type --delay 50 "$1"
  xdotool key Return
}

# "^p" inside the search text stands for the line break between two lines.
find_from_start "tres^pla"
poll 30 selection_is "8 16" || fail "tres^pla selected '$(probe selection)', not tres, the line break and la (8 16)"
xdotool key Escape
poll 30 probe focused || fail "Escape did not give the document back the focus"

# Find selects the first casa; Reemplazar then replaces that one, not the
# next, and selects the next.
find_from_start "casa"
poll 30 selection_is "17 21" || fail "Find selected '$(probe selection)', not the first casa (17 21)"
xdotool key Escape
poll 30 probe focused || fail "Escape did not give the document back the focus"
xdotool key ctrl+r
poll 30 probe indialog || fail "Ctrl+R opened no replace dialog the second time"
xdotool key End shift+Home
xdotool type --delay 50 "casa"
xdotool key Tab End shift+Home
xdotool type --delay 50 "X"
probe finddialog 1024  # Replace
poll 30 text_is "$(printf 'uno dos tres\r\nla X de la casa\r\nfin')" || fail "Reemplazar after Find gave '$(probe text)'"
poll 30 selection_is "25 29" || fail "after Reemplazar the next casa is not selected: '$(probe selection)'"
probe finddialog 2  # closes the replace dialog
poll 30 probe focused || fail "the document did not get the focus back"

# Close without saving (No, should the save question come).
probe close
if probe box 3000 >/dev/null 2>&1; then probe press 7; fi
wait_exit 60 || fail "the program did not end"
echo "PASS: find in the real dialog, ^p inside a search text, Replace All with its count, one undo, Reemplazar after Find"
