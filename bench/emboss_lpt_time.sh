#!/usr/bin/env bash
# Times embossing a 1 MB document to a parallel port backed by a file under
# Wine: from Ctrl+2 to the box that reports the bytes sent. Run inside the
# test environment (virtual display, prefix and wineserver of scripts/test):
#   CELDANA_EXE=... CELDANA_PROBE=... CELDANA_WINEPREFIX=... emboss_lpt_time.sh
source "$(dirname "$0")/../tests/e2e/e2e_lib.sh"

trap 'rm -f "$WINEPREFIX/dosdevices/lpt10"; e2e_cleanup' EXIT
: >"$E2E_DIR/lpt10.bin"
ln -sfn "$E2E_DIR/lpt10.bin" "$WINEPREFIX/dosdevices/lpt10"
python3 -c '
import sys
line = "El ni\xf1o comi\xf3 pan en Espa\xf1a el 25/12/2008: \xbfqu\xe9? \xa1S\xed! (Nota 1\xba)\r\n".encode("cp1252")
sys.stdout.buffer.write((line * (1048576 // len(line) + 1))[:1048576])' >"$E2E_DIR/grande.txt"
cd "$E2E_DIR"
start_celdana grande.txt
wait_ready "grande.txt - Celdana"
# The probe's answer comes when the document is loaded and the program free.
probe text >/dev/null
t0=$(date +%s.%N)
xdotool key ctrl+2
shown=$(probe box 120000) || fail "no box"
t1=$(date +%s.%N)
echo "$shown" | tail -1
awk -v a="$t0" -v b="$t1" 'BEGIN { printf "1 MB embossed to LPT10 (a file): %.2f s from Ctrl+2 to the box\n", b - a }'
ls -l "$E2E_DIR/lpt10.bin" | awk '{ print $5 " bytes in the port file" }'
probe close
