#!/usr/bin/env bash
# Embossing on a machine whose serial ports above the embosser's open but
# cannot be set up, as a Bluetooth or USB serial port that is not connected
# keeps its name: the ports are named in the prefix's HKLM\Software\Wine\Ports
# as a user's machine has them, COM10 with a missing target and COM9 with a
# file that is no serial line, above the embosser on COM7 (a pseudo-terminal
# made by socat). Both jobs pass over them and arrive at COM7 byte for byte,
# with no set-up message.
#
# Wine reads the named ports when its services start, so this test runs in a
# prefix and on a display of its own, leaving the suite's prefix alone.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/../../scripts/lib/common.sh"

SOCAT_PID=""
READER_PID=""
cleanup() {
  set +e
  stop_wine
  [ -n "$READER_PID" ] && kill "$READER_PID" 2>/dev/null
  [ -n "$SOCAT_PID" ] && kill "$SOCAT_PID" 2>/dev/null
  e2e_cleanup
}
trap cleanup EXIT

socat pty,raw,echo=0,link="$E2E_DIR/ttyA" pty,raw,echo=0,link="$E2E_DIR/ttyB" 2>/dev/null &
SOCAT_PID=$!
poll 10 test -e "$E2E_DIR/ttyB" || fail "socat made no pseudo-terminal pair"
cat "$E2E_DIR/ttyB" >"$E2E_DIR/com7.bin" &
READER_PID=$!
: >"$E2E_DIR/not-a-line"
cat >"$E2E_DIR/ports.reg" <<EOF
REGEDIT4

[HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]
"COM10"="$E2E_DIR/unplugged/ttyUSB0"
"COM9"="$E2E_DIR/not-a-line"
"COM7"="$E2E_DIR/ttyA"
EOF
start_xvfb || fail "no display"
start_wine "$E2E_DIR/prefix" "$E2E_DIR/ports.reg" || fail "no Wine environment"

printf 'A\xf1o 2008\r\n\xa1Hola!' >"$E2E_DIR/carta.txt"
cd "$E2E_DIR"
start_celdana carta.txt
wait_ready "carta.txt - Celdana"

write_embosser_setup setup.bin
printf '{a7o #bjjh\r\n+{hola+\r\n' >job.bin

xdotool key ctrl+1
shown=$(probe okbox 30000) || fail "no box after the first job"
[ "$shown" = "$(printf 'Celdana\n21 bytes enviados a COM7.')" ] || fail "the first job showed '$shown'"
poll 10 holds com7.bin setup.bin job.bin || fail "COM7 got: $(od -c com7.bin | head -5)"

poll 10 probe focused || fail "the document did not get the focus back"
xdotool key ctrl+1
shown=$(probe okbox 30000) || fail "no box after the second job"
[ "$shown" = "$(printf 'Celdana\n21 bytes enviados a COM7.')" ] || fail "the second job showed '$shown'"
poll 10 holds com7.bin setup.bin job.bin job.bin || fail "COM7 got after the second job: $(od -c com7.bin | head -5)"

probe close
wait_exit 20 || fail "the program did not end after closing"
echo "PASS: embossing passes over ports that cannot be set up"
