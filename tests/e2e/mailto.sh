#!/usr/bin/env bash
# Ctrl+M hands the document to the e-mail program: a recorder registered as
# the prefix's mailto handler receives the exact, percent-encoded address.
source "$(dirname "$0")/e2e_lib.sh"
: "${CELDANA_MAIL_RECORDER:?}"

cp "$CELDANA_MAIL_RECORDER" "$E2E_DIR/mail_recorder.exe"
recorder=$(WINEDEBUG=-all "$WINE" winepath -w "$E2E_DIR/mail_recorder.exe" 2>/dev/null | tr -d '\r')
WINEDEBUG=-all "$WINE" reg add 'HKCR\mailto\shell\open\command' /ve /d "\"$recorder\" \"%1\"" /f >/dev/null 2>&1 ||
  fail "could not register the mailto handler"
WINEDEBUG=-all "$WINE" reg add 'HKCR\mailto' /v 'URL Protocol' /d '' /f >/dev/null 2>&1 || true

printf 'Para: yo@ejemplo.es\r\n  cc: otra persona@ejemplo.es\r\nAsunto:  50%% & m\xe1s?\r\n\xbfQu\xe9 tal? #1+1=2\r\n\r\nAdi\xf3s.' >"$E2E_DIR/correo.txt"
cd "$E2E_DIR"
start_celdana correo.txt
wait_ready "correo.txt - Celdana"

xdotool key ctrl+m
poll 20 test -s "$E2E_DIR/mailto.txt" || fail "the mailto handler was not started"
expected='MailTo:yo%40ejemplo.es?CC=otrapersona%40ejemplo.es&Subject=50%25%20%26%20m%C3%A1s%3F&Body=%C2%BFQu%C3%A9%20tal%3F%20%231%2B1%3D2%0D%0A%0D%0AAdi%C3%B3s.%0D%0A'
[ "$(cat "$E2E_DIR/mailto.txt")" = "$expected" ] || fail "the handler got '$(cat "$E2E_DIR/mailto.txt")'"
if probe okbox 1000 >/dev/null 2>&1; then fail "a box was shown after a successful hand-over"; fi

probe close
wait_exit 20 || fail "the program did not end after closing"

# A 1 MB document makes an address no command line can carry: refused, with
# the error box, and the program goes on.
rm -f "$E2E_DIR/mailto.txt"
python3 -c '
import sys
line = b"Hola mundo, esto es una prueba larga.\r\n"
sys.stdout.buffer.write((line * (1048576 // len(line) + 1))[:1048576])' >"$E2E_DIR/grande.txt"
start_celdana grande.txt
wait_ready "grande.txt - Celdana"
xdotool key ctrl+m
shown=$(probe okbox 60000) || fail "no box for the 1 MB document"
[ "$shown" = "$(printf 'grande.txt - Celdana\nError: el texto no puede ser enviado al correo predeterminado.')" ] ||
  fail "the 1 MB document showed '$shown'"
[ ! -e "$E2E_DIR/mailto.txt" ] || fail "the handler was started with a cut address"
probe close
wait_exit 20 || fail "the program did not end after closing"
echo "PASS: mailto address handed to the e-mail program; a too long one refused"
