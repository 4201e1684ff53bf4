#!/usr/bin/env bash
# The execute-line command in the real program: calculations written back
# into the document (one with the decimal comma of the results), a date answered with its weekday (the prefix has Spanish
# regional settings), a program opened by the shell, a missing one refused,
# and a reminder for the current minute that fires.
source "$(dirname "$0")/e2e_lib.sh"

printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"
printf '2*(3+4)\r\n2,5*2\r\n25/12/2008\r\nnotepad\r\nno_existe_celdana.exe' >"$E2E_DIR/lineas.txt"
cd "$E2E_DIR"
start_celdana lineas.txt
wait_ready "lineas.txt - Celdana"

# Runs Ctrl+Shift+E and checks the box it shows: caption, then text.
execute_expect_box() {
  xdotool key ctrl+shift+e
  local shown
  shown=$(probe okbox 15000) || fail "no box after executing '$1'"
  [ "$shown" = "$(printf '%s\n%s' "$2" "$3")" ] || fail "executing '$1' showed '$shown'"
  poll 10 probe focused || fail "the document did not get the focus back"
}

xdotool key ctrl+Home
execute_expect_box "2*(3+4)" "Celdana" "2*7=14"
expected=$(printf '2*7=14\r\n2,5*2\r\n25/12/2008\r\nnotepad\r\nno_existe_celdana.exe')
[ "$(probe text)" = "$expected" ] || fail "the calculation was not written back: $(probe text | od -c | head -3)"

xdotool key Down Home
execute_expect_box "2,5*2" "Celdana" "2,5*2=5"
expected=$(printf '2*7=14\r\n2,5*2=5\r\n25/12/2008\r\nnotepad\r\nno_existe_celdana.exe')
[ "$(probe text)" = "$expected" ] || fail "the decimal comma line was not calculated: $(probe text | od -c | head -3)"

xdotool key Down Home
execute_expect_box "25/12/2008" "Celdana" "Jueves, 25/12/2008."

xdotool key Down Home ctrl+shift+e
probe window Notepad 20000 || fail "the shell did not open notepad"
poll 10 played_at_least "Afirmativo async" 1 || fail "no Afirmativo after the shell opened notepad"
poll 10 probe focused || fail "the document did not get the focus back after notepad"

xdotool key Down Home
execute_expect_box "no_existe_celdana.exe" "lineas.txt - Celdana" "Error: no es posible ejecutar."
[ "$(sounds_played | grep -c '^Afirmativo ')" -eq 1 ] || fail "Afirmativo after a failed shell"

# A reminder for the current minute (not in the last seconds of one, so that
# the minute cannot pass between typing and executing).
while [ "$(date +%S)" -ge 45 ]; do sleep 1; done
now=$(date +%H:%M)
xdotool key ctrl+End Return
xdotool type --delay 60 "$now"
# The reminder is due at once: its box comes while "Aviso activado." is
# still open, and comes once.
xdotool key ctrl+shift+e
first=$(probe okbox 15000) || fail "no box after arming the reminder"
second=$(probe okbox 15000) || fail "the reminder did not fire"
boxes=$(printf '%s\n%s\n' "$first" "$second" | sort)
[ "$boxes" = "$(printf 'Celdana\nCeldana\nAviso activado.\nEs la hora.' | sort)" ] || fail "reminder boxes: $boxes"
if probe okbox 1500 >/dev/null 2>&1; then fail "the reminder fired twice"; fi

close_answering_no  # the calculation changed the document
wait_exit 20 || fail "the program did not end after closing"
echo "PASS: calculation, weekday, shell and reminder in the real program"
