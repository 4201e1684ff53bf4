#!/usr/bin/env bash
# A port that stops taking bytes cannot hang the program: LPT10 is a FIFO
# nobody reads, so a job larger than the pipe's buffer blocks inside the
# write. The program gives that port up after its write limit (about 21 s
# for 80 kB), counts it as refused and sends the job to LPT9 (a file).
source "$(dirname "$0")/e2e_lib.sh"

DOS=$WINEPREFIX/dosdevices
trap 'rm -f "$DOS/lpt9" "$DOS/lpt10"; e2e_cleanup' EXIT
mkfifo "$E2E_DIR/fifo"
: >"$E2E_DIR/lpt9.bin"
ln -sfn "$E2E_DIR/fifo" "$DOS/lpt10"
ln -sfn "$E2E_DIR/lpt9.bin" "$DOS/lpt9"

# 1000 lines of 78 letters: 80 000 bytes, the same in the embosser's code.
python3 -c 'import sys; sys.stdout.buffer.write(((b"abcdefghij" * 8)[:78] + b"\r\n") * 1000)' >"$E2E_DIR/largo.txt"
cd "$E2E_DIR"
start_celdana largo.txt
wait_ready "largo.txt - Celdana"

start=$SECONDS
xdotool key ctrl+2
shown=$(probe okbox 120000) || fail "no box after the job"
[ "$shown" = "$(printf 'Celdana\n80000 bytes enviados a LPT9.')" ] || fail "the job showed '$shown'"
[ $((SECONDS - start)) -lt 90 ] || fail "the blocked port held the program for $((SECONDS - start)) s"
write_embosser_setup "$E2E_DIR/setup.bin"
holds "$E2E_DIR/lpt9.bin" "$E2E_DIR/setup.bin" "$E2E_DIR/largo.txt" ||
  fail "LPT9 did not get the set-up and the job"

poll 10 probe focused || fail "the program does not answer after the blocked port"
probe close
wait_exit 20 || fail "the program did not end after closing"
echo "PASS: a blocked port is given up after its write limit"
