#!/usr/bin/env bash
# Embossing in the real program: Ctrl+2 finds the parallel port after one
# that refuses the job (LPT10 -> /dev/full), says nothing of that port, and
# writes the set-up commands and the transcription to LPT9 (a file); Ctrl+1 sets up COM10 (a pseudo-terminal
# made by socat, opened as \\.\COM10) to 9600 8N1 and sends the same, then
# only the text again.
#
# The ports are the highest numbers, which the search tries first: Wine gives
# the machine's own serial and parallel devices the numbers from 1 up, and a
# search that succeeds at 9 or 10 never reaches them. (Ports named in the
# prefix's HKLM\Software\Wine\Ports open even when their target is missing:
# embossing_phantom_ports.sh uses that.)
source "$(dirname "$0")/e2e_lib.sh"

DOS=$WINEPREFIX/dosdevices
SOCAT_PID=""
READER_PID=""
cleanup_ports() {
  rm -f "$DOS/com10" "$DOS/lpt9" "$DOS/lpt10"
  [ -n "$READER_PID" ] && kill "$READER_PID" 2>/dev/null || true
  [ -n "$SOCAT_PID" ] && kill "$SOCAT_PID" 2>/dev/null || true
  e2e_cleanup
}
trap cleanup_ports EXIT

socat pty,raw,echo=0,link="$E2E_DIR/ttyA" pty,raw,echo=0,link="$E2E_DIR/ttyB" 2>/dev/null &
SOCAT_PID=$!
poll 10 test -e "$E2E_DIR/ttyB" || fail "socat made no pseudo-terminal pair"
stty -F "$E2E_DIR/ttyA" 38400 cstopb  # so the program must set them (a pty keeps cs8 and no parity)
cat "$E2E_DIR/ttyB" >"$E2E_DIR/com10.bin" &
READER_PID=$!
: >"$E2E_DIR/lpt9.bin"
ln -sfn "$E2E_DIR/ttyA" "$DOS/com10"
ln -sfn "$E2E_DIR/lpt9.bin" "$DOS/lpt9"
ln -sfn /dev/full "$DOS/lpt10"

printf 'A\xf1o 2008\r\n\xa1Hola!' >"$E2E_DIR/carta.txt"
cd "$E2E_DIR"
start_celdana carta.txt
wait_ready "carta.txt - Celdana"

write_embosser_setup "$E2E_DIR/setup.bin"
printf '{a7o #bjjh\r\n+{hola+\r\n' >"$E2E_DIR/job.bin"

xdotool key ctrl+2
shown=$(probe okbox 20000) || fail "no box after the LPT job"
[ "$shown" = "$(printf 'Celdana\n21 bytes enviados a LPT9.')" ] || fail "the LPT job showed '$shown'"
holds "$E2E_DIR/lpt9.bin" "$E2E_DIR/setup.bin" "$E2E_DIR/job.bin" || fail "LPT9 got: $(od -c "$E2E_DIR/lpt9.bin" | head -5)"

poll 10 probe focused || fail "the document did not get the focus back"
xdotool key ctrl+1
[ "$(probe okbox 20000)" = "$(printf 'Celdana\n21 bytes enviados a COM10.')" ] || fail "COM10 did not take the job"
poll 10 holds "$E2E_DIR/com10.bin" "$E2E_DIR/setup.bin" "$E2E_DIR/job.bin" || fail "COM10 got: $(od -c "$E2E_DIR/com10.bin" | head -5)"
settings=" $(stty -F "$E2E_DIR/ttyA" -a | tr "\n" " ") "
for want in "speed 9600 baud" " cs8 " " -parenb " " -cstopb "; do
  [[ "$settings" == *"$want"* ]] || fail "line settings of COM10 lack '$want': $settings"
done

poll 10 probe focused || fail "the document did not get the focus back"
xdotool key ctrl+1
[ "$(probe okbox 20000)" = "$(printf 'Celdana\n21 bytes enviados a COM10.')" ] || fail "the second COM job failed"
poll 10 holds "$E2E_DIR/com10.bin" "$E2E_DIR/setup.bin" "$E2E_DIR/job.bin" "$E2E_DIR/job.bin" || fail "the second COM job sent the set-up again"

probe close
wait_exit 20 || fail "the program did not end after closing"
echo "PASS: embossing on LPT and COM ports"
