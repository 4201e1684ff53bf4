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

source "$(dirname "${BASH_SOURCE[0]}")/../lib/poll.sh"

# Waits until the window is up with the caption and its document has the
# keyboard focus, so that keys sent from outside reach it.
wait_ready() {
  probe wait "$1" 60000 || fail "the main window did not appear"
  poll 30 probe focused || fail "the document did not get the keyboard focus"
}

# True when the document holds exactly the text $1.
text_is() { [ "$(probe text)" = "$1" ]; }

# Settings with the braille keyboard off, so that xdotool types words.
typewriter_settings() { printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"; }

# Types $1 at the end of the document and waits until it holds $2.
type_at_end() {
  xdotool key ctrl+End
  xdotool type --delay 40 "$1"
  poll 20 text_is "$2" || fail "the typed words did not arrive: $(probe text)"
}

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

# The Windows name of a file of the test folder (Wine shows / as drive Z:).
windows_path() { printf 'Z:%s' "$1" | tr '/' '\\'; }

# True when the main window's caption is $1.
caption_is() { [ "$(probe caption)" = "$1" ]; }

# Types a full file name into the open or save dialog shown and presses Enter.
type_into_dialog() {
  probe dialog 10000 >/dev/null || fail "no file dialog appeared"
  # The dialog fills its name box once it has listed the folder.
  sleep 0.5
  xdotool type --delay 30 "$(windows_path "$1")"
  xdotool key Return
  probe nodialog 10000 || fail "the dialog did not close for $1"
}

# Opens a file through the real open dialog by typing its full name, and
# waits for the caption $2 of the opened document.
open_by_name() {
  xdotool key ctrl+a
  type_into_dialog "$1"
  poll 60 caption_is "$2" || fail "caption after opening $1: $(probe caption)"
}

# Closes a window whose text has unsaved changes: the save-changes question
# comes, answered No; nothing is written.
close_answering_no() {
  probe close
  [ "$(probe dialog 20000)" = "Celdana" ] || fail "closing with changes asked nothing"
  probe boxtext | grep -q 'Guardar cambios en' || fail "not the save-changes question: $(probe boxtext)"
  xdotool key n
}

# Writes to $1 the embosser's set-up commands, as the program sends them
# before the first job.
write_embosser_setup() {
  printf '\033!ES1\r\n\033!MS1\r\n\033!AS\r\n\033!PS1\r\n\033!DT6\r\n\033!LM1\r\n\033!VS1\r\n\033!SL1\r\n\033!PL1\r\n\033!LP25\r\n\033!CL33\r\n\033!CT0\r\n\033!NI1\r\n\033!CS3\r\n\033!FF1\r\n\033!XO1\r\n\033!JB0\r\n' >"$1"
}

# Whether the file $1 holds exactly the files after it, one after the other.
holds() {
  local file=$1
  shift
  cat "$@" | cmp -s - "$file"
}
