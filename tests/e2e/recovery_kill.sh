#!/usr/bin/env bash
# The recovery copy kept while the user types, in the real program killed
# with SIGKILL (what the task manager, a crash or a power cut leave): the
# next start asks, and Yes brings back the text as it was at most PROMISE
# seconds before the kill. First after a pause in typing, then at twenty
# random moments of typing, each time checked against what the program
# showed before the kill: never a damaged copy, never one older than the
# promise allows. Last, a clean save and then a kill: nothing is asked.
source "$(dirname "$0")/e2e_lib.sh"

PROMISE=5  # seconds of work a kill may cost at most
ROUNDS=20
SEED=${CELDANA_E2E_SEED:-$$}
RANDOM=$SEED
echo "random seed $SEED (CELDANA_E2E_SEED repeats a run)"

# What the rounds type: letters and blanks only, which every keyboard layout
# types alike.
WORDS=(casa mesa libro agua luna perro gato campo silla papel tinta mano verde tarde noche)
TYPER=""
# Stops the typing; a key it was holding down when stopped is let go, or the
# next start would find it still held.
stop_typer() {
  if [ -n "$TYPER" ]; then
    kill "$TYPER" 2>/dev/null || true
    wait "$TYPER" 2>/dev/null || true
    # shellcheck disable=SC2046
    xdotool keyup space $(printf '%s' "${WORDS[@]}" | fold -w1 | sort -u)
  fi
  TYPER=""
}
trap 'stop_typer; e2e_cleanup' EXIT

# SIGKILL to the Wine process that runs celdana.exe: nothing of the program
# runs after it.
kill_program() {
  kill -9 "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  wait_locks_released 0
}

copy_files() { find "$E2E_DIR" -maxdepth 1 -name 'Celdana-recuperado-*' ! -name '*.celdana-tmp' -printf '%f\n'; }
now_ns() { date +%s%N; }

# Starts the program after a kill and answers Yes to the recovery question,
# which must name carta.txt and the time of the copy.
start_and_recover() {
  start_celdana
  [ "$(probe dialog 60000)" = "Celdana" ] || fail "no question at the start after the kill ($1)"
  local question
  question=$(probe boxtext)
  grep -q 'Recuperar ese texto' <<<"$question" || fail "not the recovery question ($1): $question"
  grep -q 'carta.txt' <<<"$question" || fail "the question does not name the document ($1): $question"
  grep -Eq 'de las [0-9]{2}:[0-9]{2} del [0-9]{2}/[0-9]{2}/[0-9]{4}' <<<"$question" ||
    fail "the question does not tell the time of the copy ($1): $question"
  probe press 6 # Yes
  wait_ready "carta.txt - Celdana"
}

typewriter_settings
printf 'Querida Ana' >"$E2E_DIR/carta.txt"

# 1. Typing, a pause of the promised seconds, a kill.
start_celdana "$(windows_path "$E2E_DIR/carta.txt")"
wait_ready "carta.txt - Celdana"
type_at_end ", hola." "Querida Ana, hola."
sleep "$PROMISE"
kill_program
[ "$(cat "$E2E_DIR/carta.txt")" = "Querida Ana" ] || fail "the document itself was changed"
start_and_recover "after a pause"
text_is "Querida Ana, hola." || fail "recovered after a pause: $(probe text)"

# 2. Kills at random moments of typing. While the keys go in, the document
# is read again and again: each reading is a text the program had by then.
# The copy offered after the kill must be one of the texts the document went
# through, holding at least every reading taken PROMISE seconds or more
# before the kill.
worst=0
for round in $(seq 1 "$ROUNDS"); do
  base=$(probe text)
  chunk=""
  for _ in $(seq 1 20); do chunk+=" ${WORDS[RANDOM % ${#WORDS[@]}]}"; done
  delay_ms=$((200 + RANDOM % 6500))
  xdotool key ctrl+End
  start=$(now_ns)
  xdotool type --delay 50 "$chunk" &
  TYPER=$!
  readings=()
  while [ $(($(now_ns) - start)) -lt $((delay_ms * 1000000)) ]; do
    text=$(probe text)
    readings+=("$(now_ns) ${#text}")
    [[ "$base$chunk" == "$text"* ]] || fail "round $round: the typing went astray: $text
(expected the start of: $base$chunk)"
  done
  killed_at=$(now_ns)
  kill_program
  stop_typer

  start_and_recover "round $round, killed ${delay_ms} ms into the typing"
  recovered=$(probe text)
  [[ "$base$chunk" == "$recovered"* && ${#recovered} -ge ${#base} ]] ||
    fail "round $round: the copy offered is no text the document had: $recovered"
  typed=${#base}
  missing_ms=0  # the oldest reading the copy does not hold, before the kill
  for reading in "${readings[@]}"; do
    read -r at length <<<"$reading"
    [ "$length" -gt "$typed" ] && typed=$length
    age_ms=$(((killed_at - at) / 1000000))
    if [ "${#recovered}" -lt "$length" ]; then
      [ "$age_ms" -ge $((PROMISE * 1000)) ] &&
        fail "round $round: the copy is older than $PROMISE s: $length characters were there $age_ms ms before the kill, the copy has ${#recovered}"
      [ "$age_ms" -gt "$missing_ms" ] && missing_ms=$age_ms
    fi
  done
  [ "$missing_ms" -gt "$worst" ] && worst=$missing_ms
  echo "round $round: killed ${delay_ms} ms into the typing, ${#readings[@]} readings, $typed characters seen, $((typed - ${#recovered})) of them not in the copy, the oldest of those seen $missing_ms ms before the kill"
done
echo "the oldest text missing from a copy was seen $worst ms before its kill"

# 3. A clean save, then a kill: nothing is asked, nothing is left.
saved=$(probe text)
xdotool key ctrl+g
poll 20 played_at_least "Afirmativo async" 1 || fail "no Afirmativo after Ctrl+G"
[ "$(cat "$E2E_DIR/carta.txt")" = "$saved" ] || fail "carta.txt after Ctrl+G: $(cat "$E2E_DIR/carta.txt")"
no_copy() { ! copy_files | grep -q 'txt$'; }
poll 10 no_copy || fail "the copy outlived the save: $(copy_files)"
kill_program
start_celdana
if probe box 4000 >/dev/null 2>&1; then fail "asked after a clean save and a kill: $(probe boxtext)"; fi
wait_ready "texto.txt - Celdana"
probe close
wait_exit 60 || fail "the program did not end after closing its window"
[ -z "$(copy_files)" ] || fail "a clean exit left files: $(copy_files)"
leftovers=$(find "$E2E_DIR" -maxdepth 1 -name '*.celdana-tmp' | wc -l)
echo "PASS: recovered after a pause and at $ROUNDS random kills within $PROMISE s; nothing asked after a save ($leftovers temporary files of writes cut by a kill)"
