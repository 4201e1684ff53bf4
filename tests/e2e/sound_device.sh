#!/usr/bin/env bash
# The sounds reach a real audio device. The other tests run with no audio
# device and follow the sounds by their trace; here Wine's ALSA driver plays
# to a device that writes what it gets to a file: the start's sound, a
# chord's, the caret's (played to its end before the key is done) and the
# closing's all arrive there as samples, and the program answers between
# them.
source "$(dirname "$0")/e2e_lib.sh"

OUT=$E2E_DIR/sonido.raw
mkdir -p "$E2E_DIR/home"
cat >"$E2E_DIR/home/.asoundrc" <<EOF
pcm.!default {
  type file
  slave.pcm "null"
  file "$OUT"
  format "raw"
}
EOF
audio_driver() {
  WINEDEBUG=-all "$WINE" reg add 'HKCU\Software\Wine\Drivers' /v Audio /t REG_SZ /d "$1" /f >/dev/null 2>&1
}
# The prefix is the other tests' too: they find it without audio again.
end_test() {
  audio_driver ""
  e2e_cleanup
}
trap end_test EXIT
audio_driver alsa

# How many bytes of sound (not silence) the device has been given so far.
sound_bytes() { if [ -f "$OUT" ]; then tr -d '\0' <"$OUT" | wc -c; else echo 0; fi; }
more_sound_than() { [ "$(sound_bytes)" -gt "$1" ]; }

HOME=$E2E_DIR/home start_celdana
wait_ready "texto.txt - Celdana"
poll 20 more_sound_than 1000 || fail "the start's sound never reached the device"

before=$(sound_bytes)
chord "f j"
poll 20 text_is "c" || fail "the chord did not type: $(probe text)"
poll 20 more_sound_than "$before" || fail "the chord's sound never reached the device"

before=$(sound_bytes)
xdotool key Left
poll 20 eval '[ "$(probe caret)" = 0 ]' || fail "the caret did not move: $(probe caret)"
poll 20 more_sound_than "$before" || fail "the caret's sound never reached the device"
played_at_least "Curizq_p sync" 1 || fail "the caret's sound was not the one waited for: $(sounds_played | tail -3)"

before=$(sound_bytes)
close_answering_no
wait_exit 30 || fail "the program did not end after the closing's sound"
more_sound_than "$before" || fail "the closing's sound never reached the device"
played_at_least "Qpapel sync" 1 || fail "no closing sound in the trace: $(sounds_played | tail -3)"
echo "PASS: start, chord, caret and closing sounds played on the audio device; $(sound_bytes) bytes of sound"
