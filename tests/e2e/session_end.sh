#!/usr/bin/env bash
# The end of the Windows session (wineboot --end-session sends what a log-off
# sends) with unsaved text: the program ends without asking, the text is kept,
# and the next start offers it back under the document's own name, so that
# Ctrl+G writes it where it was.
source "$(dirname "$0")/e2e_lib.sh"

typewriter_settings
printf 'Querida Ana' >"$E2E_DIR/carta.txt"
start_celdana "$(windows_path "$E2E_DIR/carta.txt")"
wait_ready "carta.txt - Celdana"
type_at_end ", hola." "Querida Ana, hola."

WINEDEBUG=-all "$WINE" wineboot --end-session >/dev/null 2>&1 &
ender=$!
wait_exit 60 || fail "the program did not end with the session"
ender_done() { ! kill -0 "$ender" 2>/dev/null; }
poll 60 ender_done || fail "wineboot --end-session did not end"
wait "$ender" 2>/dev/null || true
wait_locks_released 0
[ "$(cat "$E2E_DIR/carta.txt")" = "Querida Ana" ] || fail "the document itself was changed"
ls "$E2E_DIR" | grep -q '^Celdana-recuperado-1.txt$' || fail "no recovery file beside the program: $(ls "$E2E_DIR")"

start_celdana
[ "$(probe dialog 60000)" = "Celdana" ] || fail "the next start offered nothing"
probe boxtext | grep -q 'Recuperar ese texto' || fail "not the recovery question: $(probe boxtext)"
probe boxtext | grep -q 'carta.txt' || fail "the question does not name the document: $(probe boxtext)"
xdotool key Return  # Yes, the default button
wait_ready "carta.txt - Celdana"
text_is "Querida Ana, hola." || fail "recovered text: $(probe text)"

xdotool key ctrl+g
poll 20 played_at_least "Afirmativo async" 1 || fail "no Afirmativo after Ctrl+G"
[ "$(cat "$E2E_DIR/carta.txt")" = "Querida Ana, hola." ] || fail "carta.txt after Ctrl+G: $(cat "$E2E_DIR/carta.txt")"
no_copy() { ! ls "$E2E_DIR" | grep -q '^Celdana-recuperado-1.txt$'; }
poll 10 no_copy || fail "the recovery file was kept after the save"
probe close
wait_exit 60 || fail "the program did not end after closing its window"
echo "PASS: session ended with unsaved text, text offered at the next start, saved where it was"
