# Helpers of the end-to-end tests. Each test runs the real celdana.exe from a
# fresh folder of its own, so its settings file and documents start empty.
# shellcheck shell=bash
set -euo pipefail

: "${CELDANA_EXE:?}" "${CELDANA_PROBE:?}" "${CELDANA_WINEPREFIX:?}"
export WINEPREFIX=$CELDANA_WINEPREFIX
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
WINE=/usr/lib/wine/wine64

E2E_DIR=$(mktemp -d /tmp/celdana-e2e.XXXXXX)
cp "$CELDANA_EXE" "$E2E_DIR/celdana.exe"
APP_PID=""

e2e_cleanup() {
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then kill "$APP_PID" 2>/dev/null || true; fi
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$E2E_DIR/debug.log" ]; then
    echo "--- program's debug output:" >&2
    tail -n 30 "$E2E_DIR/debug.log" >&2
  fi
  exit 1
}

# Starts Celdana with its debugger output (the sound trace) in debug.log.
start_celdana() {
  WINEDEBUG=-all,warn+debugstr "$WINE" "$E2E_DIR/celdana.exe" "$@" >/dev/null 2>"$E2E_DIR/debug.log" &
  APP_PID=$!
}

probe() { WINEDEBUG=-all "$WINE" "$CELDANA_PROBE" "$@"; }

# Runs the command until it succeeds, for at most $1 seconds; fails after.
# Every wait of these tests is a poll like this, never a fixed sleep that a
# slow machine outruns.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# Waits until the window is up with the caption and its document has the
# keyboard focus, so that keys sent from outside reach it.
wait_ready() {
  probe wait "$1" 60000 || fail "the main window did not appear"
  poll 30 probe focused || fail "the document did not get the keyboard focus"
}

# True when the document holds exactly the text $1.
text_is() { [ "$(probe text)" = "$1" ]; }

# True when the sound trace holds at least $2 lines "$1".
played_at_least() { [ "$(sounds_played | grep -cx "$1" || true)" -ge "$2" ]; }

app_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }

# Waits up to $1 seconds for the program to end.
wait_exit() {
  poll "$1" app_ended || return 1
  wait "$APP_PID" 2>/dev/null || true
}

# The sounds the program played, one "NAME mode" a line, in order.
sounds_played() {
  sed -n 's/.*Celdana sonido: \([^ ]*\) \(sync\|async\).*/\1 \2/p' "$E2E_DIR/debug.log"
}
