#!/usr/bin/env bash
# The moving-text window given a large text, in the real program from
# outside: Ctrl+V of a megabyte from the clipboard, and Ctrl+Shift+X on a
# megabyte document, each timed from the key until the window answers with
# the text's title (its caption is read through a message, so a window busy
# laying the text out cannot be read). Then how fast the text moves: the
# label's steps counted over four seconds at speed 8 (a word each 184 ms,
# about 21 steps; the top speed steps faster than the probe can look). Three texts:
# a short one, 1 MB of Spanish words, and 1 MB made of 100 words of 10 480
# letters, one a line (a word's length must not cost more than its letters). Figures are
# reported, never judged.
#
# Usage: bench/moving_text_paste.sh [RUNS]   (default 3)
#   CELDANA_EXE, CELDANA_PROBE: the programs (default: this tree's build in
#   $CELDANA_BUILD/win64, built if missing). Starts its own display, prefix
#   and wineserver.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib/common.sh"
source "$here/compare_lib.sh"
runs=${1:-3}
CELDANA_EXE=${CELDANA_EXE:-$CELDANA_BUILD/win64/celdana.exe}
CELDANA_PROBE=${CELDANA_PROBE:-$CELDANA_BUILD/win64/celdana_probe.exe}
if [ ! -f "$CELDANA_EXE" ] || [ ! -f "$CELDANA_PROBE" ]; then
  ensure_packages
  build_win64 celdana celdana_probe
fi

work=$(mktemp -d /tmp/celdana-moving.XXXXXX)
app=""
cleanup() {
  set +e
  [ -n "$app" ] && kill "$app" 2>/dev/null
  stop_wine
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb
start_wine "$work/wineprefix"

probe() { wine_run "$CELDANA_PROBE" "$@" 2>/dev/null | tr -d '\r'; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
windows_path() { printf 'Z:%s' "$1" | tr '/' '\\'; }

# The texts, Windows-1252 with CR LF.
printf 'Uno dos tres cuatro cinco seis siete ocho nueve diez.\r\n' >"$work/corto.txt"
python3 "$here/spanish_text.py" $((1 << 20)) "$work" && mv "$work/es.cp1252" "$work/espanol.txt"
rm -f "$work/es.utf8"
python3 - "$work/largas.txt" <<'EOF'
import sys
letters = "abcdefghijklmnopqrstuvwxyz"
words = [(letters[i % 26] * 10480) for i in range(100)]
open(sys.argv[1], "wb").write("\r\n".join(words).encode("cp1252"))
EOF

# Celdana from a folder of its own with sound and the braille keyboard off,
# and its moving-text window open on the short text.
start_program() { # document
  local dir=$work/run
  rm -rf "$dir" && mkdir -p "$dir"
  cp "$CELDANA_EXE" "$dir/celdana.exe"
  # The spelling dictionaries travel with the program.
  cp -r "$(dirname "$CELDANA_EXE")/diccionarios" "$dir/"
  cp "$1" "$dir/"
  printf '[Celdana]\r\nCeldana=0\r\nSonido=0\r\n' >"$dir/celdana.ini"
  (cd "$dir" && exec env WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
    "$WINE_BIN" "$dir/celdana.exe" "$(basename "$1")") >/dev/null 2>&1 &
  app=$!
  probe wait "$(basename "$1") - Celdana" 600000 >/dev/null
  for _ in $(seq 1 100); do probe focused && return 0; sleep 0.1; done
  echo "the document did not get the keyboard: $(probe windows)" >&2
  return 1
}
stop_program() {
  probe close2 || true
  probe close || true
  for _ in $(seq 1 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
}
# Milliseconds from now until the moving-text window's caption ends with $1.
until_caption() {
  local from=$1 wanted=$2
  until probe caption2 | grep -qF -- "$wanted"; do sleep 0.02; done
  echo $(($(now_ms) - from))
}
# The label's steps in $1 seconds of movement at speed 8.
steps_in() {
  local seconds=$1 left last steps=0 end
  for _ in 1 2 3 4 5 6 7; do xdotool key Right; done
  xdotool key space
  end=$(($(now_ms) + seconds * 1000))
  last=$(probe label | cut -d' ' -f1)
  while [ "$(now_ms)" -lt "$end" ]; do
    left=$(probe label | cut -d' ' -f1)
    [ "$left" != "$last" ] && steps=$((steps + 1)) && last=$left
  done
  xdotool key Escape
  echo "$steps"
}


declare -A paste open moves
for run in $(seq 1 "$runs"); do
  for text in corto espanol largas; do
    # Ctrl+V in the window opened on the short text.
    start_program "$work/corto.txt"
    xdotool key ctrl+shift+x
    probe wait2 "" 30000 >/dev/null
    until_caption "$(now_ms)" "corto.txt - Texto en movimiento" >/dev/null
    probe clipboard "$(windows_path "$work/$text.txt")"
    t0=$(now_ms)
    xdotool key ctrl+v
    pasted=$(until_caption "$t0" "(Portapapeles) - Texto en movimiento")
    steps=$(steps_in 4)
    stop_program
    # Ctrl+Shift+X on the document itself.
    start_program "$work/$text.txt"
    t0=$(now_ms)
    xdotool key ctrl+shift+x
    probe wait2 "" 120000 >/dev/null
    opened=$(until_caption "$t0" "$text.txt - Texto en movimiento")
    stop_program
    paste[$text]+="$pasted " open[$text]+="$opened " moves[$text]+="$steps "
    echo "run $run, $text: paste $pasted ms, open $opened ms, $steps steps" >&2
  done
done

printf '%-8s %12s %12s %16s\n' text "paste (ms)" "open (ms)" "steps in 4 s"
for text in corto espanol largas; do
  printf '%-8s %12s %12s %16s\n' "$text" \
    "$(tr ' ' '\n' <<<"${paste[$text]}" | grep . | median)" \
    "$(tr ' ' '\n' <<<"${open[$text]}" | grep . | median)" \
    "$(tr ' ' '\n' <<<"${moves[$text]}" | grep . | median)"
done
