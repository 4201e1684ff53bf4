# Helpers of the end-to-end tests. Each test runs the real celdana.exe from a
# fresh folder of its own, so its settings file and documents start empty.
# shellcheck shell=bash
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/failure_report.sh"

: "${CELDANA_EXE:?}" "${CELDANA_PROBE:?}" "${CELDANA_WINEPREFIX:?}"
export WINEPREFIX=$CELDANA_WINEPREFIX
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
WINE=/usr/lib/wine/wine64

E2E_DIR=$(mktemp -d /tmp/celdana-e2e.XXXXXX)
cp "$CELDANA_EXE" "$E2E_DIR/celdana.exe"
# The spelling dictionaries travel with the program, as the packages carry them.
if [ -d "$(dirname "$CELDANA_EXE")/diccionarios" ]; then cp -r "$(dirname "$CELDANA_EXE")/diccionarios" "$E2E_DIR/"; fi
APP_PID=""

e2e_cleanup() {
  stop_watchdog
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then kill "$APP_PID" 2>/dev/null || true; fi
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

# What the test saw when it stopped: the probe's last answers, the windows
# on the desktop now, the program's last debug lines.
report_state() {
  if [ -s "$E2E_DIR/probe.log" ]; then
    echo "--- the probe's last calls (time, command, status, what it printed):"
    tail -n 12 "$E2E_DIR/probe.log"
  fi
  if [ -n "$APP_PID" ]; then
    if kill -0 "$APP_PID" 2>/dev/null; then
      echo "--- the program started last (process $APP_PID) is running"
    else
      echo "--- the program started last (process $APP_PID) has ended"
    fi
  fi
  echo "--- the desktop now:"
  WINEDEBUG=-all "$WINE" "$CELDANA_PROBE" windows 2>&1 | iconv -f CP1252 -t UTF-8 || true
  echo "--- the test's folder:"
  ls -l --time-style=+%T "$E2E_DIR" | grep -v -e ' probe\.' -e ' celdana\.exe$' || true
  if [ -s "$E2E_DIR/debug.log" ]; then
    echo "--- program's debug output:"
    tail -n 30 "$E2E_DIR/debug.log"
  fi
}

fail() {
  trap - ERR
  echo "FAIL: $*" >&2
  echo "  at ${BASH_SOURCE[1]##*/} line ${BASH_LINENO[0]}" >&2
  print_call_stack >&2
  report_state >&2
  exit 1
}
# The guard is started once report_state is defined, which it calls.
start_watchdog_for_ctest

# The braille font as a first start installs it. Tests start with it in
# place, so that no restart question waits at start-up; a test of the
# installation removes it first.
FONTS_DIR="$WINEPREFIX/drive_c/windows/Fonts"
install_braille_font() { mkdir -p "$FONTS_DIR" && cp "${CELDANA_FONT:?}" "$FONTS_DIR/ZavarirOVA6.ttf"; }
remove_braille_font() { rm -f "$FONTS_DIR/ZavarirOVA6.ttf"; }
[ -f "$FONTS_DIR/ZavarirOVA6.ttf" ] || install_braille_font

# Starts Celdana with its debugger output (the sound trace) in debug.log.
# What it was started with is kept, for the one start more that probe may
# make (never_ran, below).
START_ARGS=() START_HOME=$HOME START_PENDING=""
start_celdana() {
  START_ARGS=("$@") START_HOME=$HOME START_PENDING=1
  launch_celdana
}
launch_celdana() {
  WINEDEBUG=-all,warn+debugstr "$WINE" "$E2E_DIR/celdana.exe" "${START_ARGS[@]}" >/dev/null \
    2>"$E2E_DIR/debug.log" &
  APP_PID=$!
}

# Now and then Wine ends a program before it has run: in a hundredth of a
# second, not a line printed (seen for the probe and the Windows test
# programs, and once for celdana.exe, whose window then never came). When
# the first wait for the program started last fails because it has ended
# without a word of its own (no sound, no message), it is started once more
# and waited for again. A program that ran says so: its start sound, a
# message box, or the trace of a crash.
never_ran() {
  [ -n "$START_PENDING" ] && [ -n "$APP_PID" ] && ! kill -0 "$APP_PID" 2>/dev/null &&
    [ ! -s "$E2E_DIR/debug.log" ]
}
# Only a call of the test's own shell starts the program again, never one in
# a $(...), whose new APP_PID the test would not see.
in_test_shell() { [ "$BASHPID" = "$$" ]; }

# One call of the probe, its status in the caller's `status`, its output in
# the caller's `$out.*`. Every way the probe's own code fails prints why.
# Under heavy load a call was seen to end with status 1 having printed
# nothing at all, the program answering the next calls as before: the
# failure lies in starting or ending the probe's Wine process, not in the
# program. Such a call is logged and made once more.
probe_call() {
  status=0
  WINEDEBUG=-all "$WINE" "$CELDANA_PROBE" "$@" >"$out.out" 2>"$out.err" || status=$?
  if [ "$status" -eq 1 ] && [ ! -s "$out.out" ] && [ ! -s "$out.err" ]; then
    printf '%(%T)T.%s probe %s -> 1 without a word: once more\n' "${started%.*}" "${started#*.}" "$*" \
      >>"$E2E_DIR/probe.log"
    status=0
    WINEDEBUG=-all "$WINE" "$CELDANA_PROBE" "$@" >"$out.out" 2>"$out.err" || status=$?
  fi
}

# The probe, each call and the start of its answer kept in probe.log for the
# report of a test that stops; the program started once more when it never
# ran (never_ran, above).
probe() {
  local out="$E2E_DIR/probe.$BASHPID" status=0 started=$EPOCHREALTIME
  probe_call "$@"
  if [ "$status" -ne 0 ] && { [ "$1" = wait ] || [ "$1" = dialog ]; } && in_test_shell && never_ran; then
    printf '%(%T)T.%s probe %s -> %s: celdana.exe ended without a word before it showed: started once more\n' \
      "${started%.*}" "${started#*.}" "$*" "$status" >>"$E2E_DIR/probe.log"
    echo "celdana.exe ended without a word before it showed: started once more" >&2
    START_PENDING=""
    HOME=$START_HOME launch_celdana
    probe_call "$@"
  fi
  # A window or box answered: the program has run.
  [ "$status" -eq 0 ] && START_PENDING=""
  cat "$out.out"
  cat "$out.err" >&2
  printf '%(%T)T.%s probe %s -> %s: %s %s\n' "${started%.*}" "${started#*.}" "$*" "$status" \
    "$(head -c 160 "$out.out" | tr '\r\n' '  ' | iconv -f CP1252 -t UTF-8 2>/dev/null)" \
    "$(head -c 160 "$out.err" | tr '\r\n' '  ')" >>"$E2E_DIR/probe.log"
  rm -f "$out.out" "$out.err"
  return "$status"
}

source "$(dirname "${BASH_SOURCE[0]}")/../lib/poll.sh"

# Waits until the window is up with the caption, is the foreground window and
# its document has the keyboard focus, so that keys sent from outside reach it.
wait_ready() {
  probe wait "$1" 60000 || fail "the main window did not appear"
  poll 30 probe focused || fail "the document did not get the keyboard focus"
}

# One chord: the keys go down in order and come up in the release order.
chord() {
  local down=$1 up=${2:-$1} args=() k
  for k in $down; do args+=(keydown "$k"); done
  for k in $up; do args+=(keyup "$k"); done
  xdotool "${args[@]}"
}

# F7 opens the dialog "Ortografía" on the first misspelt word; the
# dictionary loads after the window shows, and a box says so while it is
# still loading (answered, and false: poll again).
spelling_dialog_open() {
  xdotool key F7
  probe dialogtitled "Ortograf" 10000 >/dev/null || return 1
  if probe boxtext | grep -q 'en el diccionario:'; then return 0; fi
  probe okbox >/dev/null
  return 1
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

# Waits until at most $1 recovery locks are held: a program that ended (or
# was killed) holds its lock until Wine has closed what the program had
# open, which is not yet done when its process has gone; a program started
# before would find the lock held and take the ended program's copy for a
# running program's own, offering nothing.
locks_held() { [ "$(find "$E2E_DIR" -maxdepth 1 -name 'Celdana-recuperado-*.lock' | wc -l)" -le "$1" ]; }
wait_locks_released() {
  poll 30 locks_held "$1" || fail "the locks of ended programs were never released: $(ls "$E2E_DIR")"
}

# Waits up to $1 seconds for the program to end.
wait_exit() {
  poll "$1" app_ended || return 1
  wait "$APP_PID" 2>/dev/null || true
}

# The sounds the program played, one "NAME mode" a line, in order.
sounds_played() {
  sed -n 's/.*Celdana sonido: \([^ ]*\) \(sync\|async\|queued\).*/\1 \2/p' "$E2E_DIR/debug.log"
}

# The Windows name of a file of the test folder (Wine shows / as drive Z:).
windows_path() { printf 'Z:%s' "$1" | tr '/' '\\'; }

# True when the main window's caption is $1.
caption_is() { [ "$(probe caption)" = "$1" ]; }
# True when the document ends with the text $1.
text_ends_with() { probe text | tail -c "${#1}" | grep -qF -- "$1"; }

# Types the full name of the file $1 into the name box of the open or save
# dialog shown. The dialog fills its name box once it has listed the folder,
# which can come after the first keys: the name is typed again, in place of
# what the box holds, until the box holds it.
type_file_name() {
  local name attempt
  name=$(windows_path "$1")
  probe dialog 10000 >/dev/null || fail "no file dialog appeared"
  name_typed() { [ "$(probe focustext)" = "$name" ]; }
  for attempt in 1 2 3; do
    xdotool type --delay 30 "$name"
    poll 5 name_typed && return 0
    xdotool key End shift+Home BackSpace
  done
  fail "the dialog's name box holds '$(probe focustext)', not $name"
}

# Types a full file name into the open or save dialog shown and presses Enter.
type_into_dialog() {
  type_file_name "$1"
  xdotool key Return
  probe nodialog 10000 || fail "the dialog did not close for $1"
}

# True while the program's own message box ("Celdana") holds the keyboard.
message_shown() { [ "$(probe dialog 1000)" = "Celdana" ]; }

# Opens the file $1 through the open dialog and expects a refusal: a message
# holding $2, the refusal sound, and the document shown before (its text and
# the caption $3) untouched.
open_refused() {
  local file=$1 message=$2 caption=$3 negatives before
  negatives=$(sounds_played | grep -cx "Negativo async" || true)
  before=$(probe text | md5sum)
  xdotool key ctrl+a
  type_file_name "$file"
  xdotool key Return
  poll 60 message_shown || fail "$file: no message"
  probe boxtext | iconv -f cp1252 -t utf-8 | grep -q "$message" ||
    fail "$file: another message: $(probe boxtext | iconv -f cp1252 -t utf-8)"
  xdotool key Return
  probe nodialog 10000 || fail "$file: the message did not close"
  poll 10 played_at_least "Negativo async" $((negatives + 1)) || fail "$file: no Negativo"
  [ "$(probe text | md5sum)" = "$before" ] || fail "$file changed the document"
  caption_is "$caption" || fail "$file changed the caption: $(probe caption)"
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
