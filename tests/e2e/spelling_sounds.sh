#!/usr/bin/env bash
# The sound after a misspelt word in the real program: on the braille keys
# (a blank chord after "qeu") and on the typewriter (a space after "qeu"),
# right after the key's own sound; none after a word spelt right.
source "$(dirname "$0")/e2e_lib.sh"

# How many times the misspelt-word sound has played so far.
misspelt_sounds() { sounds_played | grep -c '^Ortografia queued$' || true; }

# The dictionary is loaded once Alt+F7 answers with a selection or "none".
dictionary_ready() {
  xdotool key alt+F7
  local box
  box=$(probe okbox 5000) || return 1
  grep -q 'No hay errores' <<<"$box"
}

# Braille keys.
start_celdana
wait_ready "texto.txt - Celdana"
poll 60 dictionary_ready || fail "the dictionary did not load"
typed_word() {  # q e u, then the blank
  chord "f d s j k"; chord "f k"; chord "f s l"; chord "space"
}
typed_word
poll 30 text_is "qeu " || fail "braille text: $(probe text)"
poll 20 eval '[ "$(misspelt_sounds)" -eq 1 ]' || fail "no sound after the misspelt word on the braille keys"
[ "$(sounds_played | grep -v '^Let_p ' | tail -2 | head -1)" = "Let_s async" ] ||
  fail "the sound did not follow the blank's own: $(sounds_played | tail -4)"
chord "f d s j k"; chord "f s l"; chord "f k"; chord "space"   # q u e: spelt right
poll 30 text_is "qeu que " || fail "braille text: $(probe text)"
poll 10 played_at_least "Let_s async" 8 || true
[ "$(misspelt_sounds)" -eq 1 ] || fail "a sound after a word spelt right"
close_answering_no
wait_exit 60 || fail "the program did not end"

# Typewriter.
typewriter_settings
rm -f "$E2E_DIR/debug.log"
start_celdana
wait_ready "texto.txt - Celdana"
poll 60 dictionary_ready || fail "the dictionary did not load"
xdotool type --delay 60 "qeu "
poll 30 text_is "qeu " || fail "typewriter text: $(probe text)"
poll 20 eval '[ "$(misspelt_sounds)" -eq 1 ]' || fail "no sound after the misspelt word on the typewriter"
[ "$(sounds_played | tail -2 | head -1)" = "ME_E_s async" ] ||
  fail "the sound did not follow the space's own: $(sounds_played | tail -4)"
xdotool type --delay 60 "que "
poll 30 text_is "qeu que " || fail "typewriter text: $(probe text)"
poll 10 played_at_least "ME_E_s async" 2 || true
[ "$(misspelt_sounds)" -eq 1 ] || fail "a sound after a word spelt right"
close_answering_no
wait_exit 60 || fail "the program did not end"
echo "PASS: a misspelt word sounds after its key on both keyboards, a right one does not"
