#!/usr/bin/env bash
# Typing on a braille display through a screen reader: each cell arrives as a
# Unicode braille character sent with SendInput and KEYEVENTF_UNICODE (what
# NVDA does with its "Unicode braille" input table), twenty cells a second.
# In braille keyboard mode and in typewriter mode the cells give the text the
# braille keyboard writes, none lost or doubled, and no braille character
# enters the text as itself.
source "$(dirname "$0")/e2e_lib.sh"

# "¿Tienes 3 gatos?" in cells (hex dots: bit n-1 is dot n): ? is opening at
# the start; capital sign, t i e n e s, blank, number sign, c (3), blank,
# g a t o s, ?. Then dots 7 and 8, which are dropped: dots 1-7-8 are "a".
SENTENCE="2822 2828 281E 280A 2811 281D 2811 280E 2800 283C 2809 2800 281B 2801 281E 2815 280E 2822"
EXPECTED_SENTENCE=$(printf '\xbfTienes 3 gatos?')

# Sends the cells given in hex, 50 ms apart.
send_cells() {
  # shellcheck disable=SC2086
  probe sendchars 50 $1 || fail "SendInput refused the cells"
}

# Three times the sentence, each followed by a blank, then one more cell: 58
# cells, about three seconds.
type_sentences() {
  local i
  for i in 1 2 3; do send_cells "$SENTENCE 2800"; done
  send_cells "28C1"
}
expected=$(printf '%s ' "$EXPECTED_SENTENCE" "$EXPECTED_SENTENCE" "$EXPECTED_SENTENCE")a

# Braille keyboard mode (the default).
start_celdana
wait_ready "texto.txt - Celdana"
type_sentences
poll 60 text_is "$expected" || fail "braille mode: the cells gave '$(probe text)'"
poll 30 played_at_least "Let_s async" 52 || true  # the last sound's trace may trail the text
letters=$(sounds_played | grep -c '^Let_s async$' || true)
[ "$letters" -eq 52 ] || fail "braille mode: Let_s played $letters times for 52 characters"
# The PC keyboard's chords still work beside the display: F and J together are "c".
xdotool keydown f keydown j keyup f keyup j
poll 30 text_is "${expected}c" || fail "a chord after the cells gave '$(probe text)'"
close_answering_no
wait_exit 60 || fail "the program did not end after closing"

# Typewriter mode, as stored in the settings.
printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"
start_celdana
wait_ready "texto.txt - Celdana"
type_sentences
poll 60 text_is "$expected" || fail "typewriter mode: the cells gave '$(probe text)'"
# Other characters sent the same way type as they are.
probe sendchars 50 78 F1 || fail "SendInput refused the characters"
poll 30 text_is "${expected}x$(printf '\xf1')" || fail "sent letters gave '$(probe text)'"
close_answering_no
wait_exit 60 || fail "the program did not end after closing"
echo "PASS: 58 cells a mode at twenty a second gave '$expected'"
