#!/usr/bin/env bash
# With the braille keyboard off (as stored in the settings) the real program
# types like a typewriter, with its key, space, carriage and paper sounds.
source "$(dirname "$0")/e2e_lib.sh"

printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"
start_celdana
wait_ready "texto.txt - Celdana"

xdotool type --delay 60 "Hola mundo"
xdotool key Return

expected=$(printf 'Hola mundo\r\n')
poll 60 text_is "$expected" || fail "typed text is '$(probe text | od -c | head -3)'"
poll 30 played_at_least "ME_carro async" 1 || true  # the last sound's trace may trail the text

played=$(sounds_played)
[ "${played%%$'\n'*}" = "me_Ponp async" ] || fail "no typewriter paper at start-up"
keys=$(printf '%s\n' "$played" | grep -c '^ME_T_P async$' || true)
spaces=$(printf '%s\n' "$played" | grep -c '^ME_E_P async$' || true)
[ "$keys" -eq 9 ] || fail "ME_T_P played $keys times for 9 letters"
[ "$spaces" -eq 1 ] || fail "ME_E_P played $spaces times for 1 space"
grep -q '^ME_carro async$' <<<"$played" || fail "Enter did not return the carriage"
if grep -qE '^(Let_p|Let_s|Bajo|Alto) ' <<<"$played"; then fail "braille sounds in typewriter mode"; fi

close_answering_no
wait_exit 60 || fail "the program did not end after closing"
[ ! -e "$E2E_DIR/texto.txt" ] || fail "No to the question wrote texto.txt"
[ "$(sounds_played | tail -1)" = "me_Qpap sync" ] || fail "closing did not take the typewriter paper out"
grep -q 'Celdana=0' "$E2E_DIR/celdana.ini" || fail "the mode was not written back to the settings"
echo "PASS: typewriter mode types with its sounds"
