#!/usr/bin/env bash
# A user types a Spanish sentence by chords on the real program: X key events
# press and release the dot keys as overlapping chords; the text is read back
# from the running window and the sounds from the program's trace.
source "$(dirname "$0")/e2e_lib.sh"

start_celdana
wait_ready "texto.txt - Celdana"

chord "d l"                      # ? at the start of the text: inverted
chord "j l"                      # capital sign
chord "d s j k" "k j s d"        # t -> T, released in reverse order
chord "d j"                      # i
chord "f k" "k f"                # e
chord "f s j k"                  # n
chord "f k"                      # e
chord "d s j"                    # s
chord "space"                    # blank
chord "s j k l"                  # number sign
chord "f j" "j f"                # c -> 3
chord "space"
chord "f d j k"                  # g
chord "f"                        # a
chord "d s j k"                  # t
chord "f s k"                    # o
chord "d s j"                    # s
chord "d l"                      # ? after a letter

expected=$(printf '\xbfTienes 3 gatos?')
poll 60 text_is "$expected" || fail "typed text is '$(probe text | od -c | head -3)'"
poll 30 played_at_least "Let_s async" 16 || true  # the last sound's trace may trail the text
[ "$(probe caret)" = "16" ] || fail "caret is $(probe caret), not after the text"

played=$(sounds_played)
first=${played%%$'\n'*}
[ "$first" = "Ponpapel async" ] || fail "start-up sound is '$first'"
presses=$(printf '%s\n' "$played" | grep -c '^Let_p async$' || true)
letters=$(printf '%s\n' "$played" | grep -c '^Let_s async$' || true)
# Signs type nothing and sound nothing; every typed character sounds Let_s.
[ "$letters" -eq 16 ] || fail "Let_s played $letters times, not 16"
[ "$presses" -ge 18 ] || fail "Let_p played $presses times for 18 chords"

close_answering_no
wait_exit 60 || fail "the program did not end after closing"
[ ! -e "$E2E_DIR/texto.txt" ] || fail "No to the question wrote texto.txt"
last=$(sounds_played | tail -1)
[ "$last" = "Qpapel sync" ] || fail "closing sound is '$last'"
echo "PASS: typed '$expected' by chords with their sounds"
