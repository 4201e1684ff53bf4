#!/usr/bin/env bash
# Memory of the real celdana.exe under Wine: with no document (without and
# with its spelling dictionaries beside it: the dictionary's weight, and the
# start-up's time to the window either way; and with its sounds off: the
# platform's audio's share), with a 1 MB document given on
# the command line, and with that document after typing chords into it. For each, the Linux process's VmRSS and VmHWM (the wine64
# process is the Windows process) and what Windows reports for it
# (GetProcessMemoryInfo, through celdana_memory.exe). Figures are reported,
# never judged.
#
# Usage: bench/memory.sh
#   CELDANA_EXE, CELDANA_PROBE, CELDANA_MEMORY choose the programs (default:
#   $CELDANA_BUILD/win64, CELDANA_BUILD defaulting to build/). Run inside an
#   environment made by run_windows_benchmarks.sh, or alone: then it starts
#   its own display, prefix and wineserver and stops them at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib/common.sh"

CELDANA_EXE=${CELDANA_EXE:-$CELDANA_BUILD/win64/celdana.exe}
CELDANA_PROBE=${CELDANA_PROBE:-$CELDANA_BUILD/win64/celdana_probe.exe}
CELDANA_MEMORY=${CELDANA_MEMORY:-$CELDANA_BUILD/win64/celdana_memory.exe}
[ -f "$CELDANA_EXE" ] || { echo "no $CELDANA_EXE: build the Windows tree first" >&2; exit 1; }
[ -f "$CELDANA_PROBE" ] || { echo "no $CELDANA_PROBE: build the Windows tree first" >&2; exit 1; }

work=$(mktemp -d /tmp/celdana-memory.XXXXXX)
own_env=""
APP_PID=""
cleanup() {
  set +e  # stop_wine must run to its end even when a process it stops is gone already
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then kill "$APP_PID" 2>/dev/null; fi
  [ -n "$own_env" ] && stop_wine
  rm -rf "$work"
}
trap cleanup EXIT

# Alone: a display, prefix and wineserver of our own, never the test
# suite's nor the user's (whatever DISPLAY and WINEPREFIX say).
if [ -z "${CELDANA_WINE_READY:-}" ]; then
  own_env=1
  log "setting up Wine in $work/wineprefix"
  start_xvfb
  start_wine "$work/wineprefix"
fi

# The document: Spanish-like lines of 55 to 65 characters ending in CR LF,
# Windows-1252, exactly 1 MiB.
python3 - "$work/documento.txt" <<'EOF'
import sys
words = ["el", "niño", "comió", "pan", "en", "la", "casa", "de", "su", "abuela", "y", "luego",
         "salió", "a", "jugar", "con", "los", "perros", "del", "barrio", "porque", "hacía", "sol"]
size = 1024 * 1024
out, total, w, line = [], 0, 0, 0
while total < size:
    width = 55 + (line * 7) % 11
    text = ""
    while len(text) < width:
        text += (" " if text else "") + words[w % len(words)]
        w += 1
    text += "\r\n"
    out.append(text)
    total += len(text)
    line += 1
data = "".join(out).encode("cp1252")[:size]
if data.endswith(b"\r"):
    data = data[:-1] + b"."
open(sys.argv[1], "wb").write(data)
EOF

# Each run from a copy in a folder of its own, so that its settings file and
# default document start absent.
cp "$CELDANA_EXE" "$work/celdana.exe"
probe() { WINEDEBUG=-all wine_run "$CELDANA_PROBE" "$@"; }

kib() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }

# Prints one line of figures for the running program.
measure() {
  local label=$1 status rss hwm anon file shmem windows=""
  sleep 2  # let start-up finish its allocations
  status=$(cat "/proc/$APP_PID/status")
  rss=$(awk '/^VmRSS:/ { print $2 }' <<<"$status")
  hwm=$(awk '/^VmHWM:/ { print $2 }' <<<"$status")
  anon=$(awk '/^RssAnon:/ { print $2 }' <<<"$status")
  file=$(awk '/^RssFile:/ { print $2 }' <<<"$status")
  shmem=$(awk '/^RssShmem:/ { print $2 }' <<<"$status")
  if [ -f "$CELDANA_MEMORY" ]; then
    windows=$(WINEDEBUG=-all wine_run "$CELDANA_MEMORY" 2>/dev/null | tr -d '\r' |
      awk '/^WorkingSetSize/ { ws = $2 } /^PeakWorkingSetSize/ { pk = $2 } /^PagefileUsage/ { pf = $2 }
           END { if (ws != "") printf "\n%38s Windows: working set %.1f MB, peak %.1f MB, PagefileUsage %.1f MB", "",
                 ws / 1048576, pk / 1048576, pf / 1048576 }')
  fi
  printf '%-38s VmRSS %s (anon %s, file %s, shmem %s), VmHWM %s%s\n' "$label" "$(kib "$rss")" \
    "$(kib "$anon")" "$(kib "$file")" "$(kib "$shmem")" "$(kib "$hwm")" "$windows"
}

# Starts the program (with the given argument, if any) and waits for its
# window. $! is the wine64 process, which becomes the Windows process.
start() {
  local caption=$1
  shift
  WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
    "$WINE_BIN" "$work/celdana.exe" "$@" >/dev/null 2>&1 &
  APP_PID=$!
  probe wait "$caption" 60000 >/dev/null || { echo "no window '$caption'" >&2; exit 1; }
}

stop() {
  probe close >/dev/null 2>&1 || true
  local i
  for i in $(seq 1 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$APP_PID" 2>/dev/null; then kill "$APP_PID" 2>/dev/null || true; fi
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
  rm -f "$work/celdana.ini"
}

# Milliseconds from the start to the window up and answering, for the
# program started with start_timed.
start_timed() {
  local t0 t1
  t0=$(date +%s%N)
  start "$@"
  t1=$(date +%s%N)
  STARTUP_MS=$(((t1 - t0) / 1000000))
}

echo "Memory of celdana.exe under Wine ($(wine_run --version 2>/dev/null || echo wine))"
# Without dictionaries (the program says so once, in a box) and with the
# Spanish one, loaded on its worker thread after the window shows; each
# twice, in turn.
dictionaries=$(dirname "$CELDANA_EXE")/diccionarios
for round in 1 2; do
  rm -rf "$work/diccionarios"
  start_timed "texto.txt - Celdana"
  without_ms=$STARTUP_MS
  measure "no document, no dictionary"
  stop
  if [ -d "$dictionaries" ]; then
    cp -r "$dictionaries" "$work/diccionarios"
    start_timed "texto.txt - Celdana"
    with_ms=$STARTUP_MS
    measure "no document, Spanish dictionary"
    stop
    echo "start-up to the window, round $round: without dictionary $without_ms ms, with $with_ms ms"
  fi
done

# Sound off ("Sonido" in "Edición", kept in the settings): the share of
# the platform's audio (its library, its threads and their stacks), which a
# program without sounds never pays.
printf '[Celdana]\r\nSonido=0\r\n' >"$work/celdana.ini"
start "texto.txt - Celdana"
measure "no document, sound off"
stop

start "documento.txt - Celdana" 'Z:'"$work"'/documento.txt'
measure "1 MB document"
# Chords typed where the caret starts (the top): the handlers' working
# copy of the text and the EDIT's undo buffer come into being.
for _ in $(seq 1 20); do xdotool keydown f keydown j keyup f keyup j; done
for _ in $(seq 1 600); do
  [ "$(probe caret 2>/dev/null | tr -d '\r')" = 20 ] && break
  sleep 0.1
done
[ "$(probe caret 2>/dev/null | tr -d '\r')" = 20 ] || echo "(the 20 chords were not all typed)" >&2
measure "1 MB document, 20 chords typed"
stop
