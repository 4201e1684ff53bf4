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

# The braille font as a first start installs it. Tests start with it in
# place, so that no restart question waits at start-up; a test of the
# installation removes it first.
FONTS_DIR="$WINEPREFIX/drive_c/windows/Fonts"
install_braille_font() { mkdir -p "$FONTS_DIR" && cp "${CELDANA_FONT:?}" "$FONTS_DIR/ZavarirOVA6.ttf"; }
remove_braille_font() { rm -f "$FONTS_DIR/ZavarirOVA6.ttf"; }
[ -f "$FONTS_DIR/ZavarirOVA6.ttf" ] || install_braille_font

# Starts Celdana with its debugger output (the sound trace) in debug.log.
start_celdana() {
  WINEDEBUG=-all,warn+debugstr "$WINE" "$E2E_DIR/celdana.exe" "$@" >/dev/null 2>"$E2E_DIR/debug.log" &
  APP_PID=$!
}

probe() { WINEDEBUG=-all "$WINE" "$CELDANA_PROBE" "$@"; }

# Waits up to $1 seconds for the program to end.
wait_exit() {
  local i
  for i in $(seq 1 $(($1 * 10))); do
    kill -0 "$APP_PID" 2>/dev/null || { wait "$APP_PID" 2>/dev/null || true; return 0; }
    sleep 0.1
  done
  return 1
}

# The sounds the program played, one "NAME mode" a line, in order.
sounds_played() {
  sed -n 's/.*Celdana sonido: \([^ ]*\) \(sync\|async\).*/\1 \2/p' "$E2E_DIR/debug.log"
}
