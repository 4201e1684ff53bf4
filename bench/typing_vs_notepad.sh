#!/usr/bin/env bash
# The floor for typing: Celdana's chord commit beside Wine's notepad's key,
# both measured from outside the program by celdana_key_commit.exe: a key
# sent with SendInput until the program's EDIT holds the character (for
# Celdana the chord F+J, timed from J's key-up). Notepad has word wrap on,
# Celdana's own font (Courier New, 13 points), as Celdana's document has, and
# Celdana's window size.
# Each run starts both programs in turn, on no document and on 1 MB of
# Spanish-like lines (typed at the caret where the document opens, its
# start); a ratio is the median of the run-by-run ratios. Figures are
# reported, never judged.
#
# Usage: bench/typing_vs_notepad.sh [RUNS] [KEYS]   (default 3 runs of 40 keys)
#   Inside an environment made by run_windows_benchmarks.sh, or alone: then
#   it builds what it needs (unless CELDANA_EXE and KEY_COMMIT name the
#   programs) and starts its own display, prefix and wineserver.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export CELDANA_BUILD=${CELDANA_BUILD:-/tmp/celdana-bench-build}
source "$here/../scripts/lib/common.sh"
source "$here/compare_lib.sh"
runs=${1:-3}
keys=${2:-40}

work=$(mktemp -d /tmp/celdana-typing.XXXXXX)
own_env=""
cleanup() {
  set +e
  [ -n "$own_env" ] && stop_wine
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${CELDANA_WINE_READY:-}" ]; then
  own_env=1
  if [ -z "${CELDANA_EXE:-}" ] || [ -z "${KEY_COMMIT:-}" ]; then
    ensure_packages
    log "building celdana and celdana_key_commit in $CELDANA_BUILD/win64"
    build_win64 celdana celdana_key_commit >/dev/null
  fi
  start_xvfb
  start_wine "$work/wineprefix"
fi
CELDANA_EXE=${CELDANA_EXE:-$CELDANA_BUILD/win64/celdana.exe}
KEY_COMMIT=${KEY_COMMIT:-$CELDANA_BUILD/win64/celdana_key_commit.exe}

# Notepad as Celdana's document is: word wrap on, Courier New, 13 points,
# in a window of Celdana's size at a first start (each key repaints it).
notepad_setting fWrap REG_DWORD 1
notepad_setting iPointSize REG_DWORD 130
notepad_setting lfFaceName REG_SZ "Courier New"
notepad_setting iWindowPosDX REG_DWORD 1022
notepad_setting iWindowPosDY REG_DWORD 736

python3 - "$work/documento.txt" <<'EOF'
import sys
words = ["el", "niño", "comió", "pan", "en", "la", "casa", "de", "su", "abuela", "y", "luego",
         "salió", "a", "jugar", "con", "los", "perros", "del", "barrio", "porque", "hacía", "sol"]
out, total, w, line = [], 0, 0, 0
while total < 1 << 20:
    width = 55 + (line * 7) % 11
    text = ""
    while len(text) < width:
        text += (" " if text else "") + words[w % len(words)]
        w += 1
    out.append(text + "\r\n")
    total += len(text) + 2
    line += 1
open(sys.argv[1], "wb").write("".join(out).encode("cp1252")[: 1 << 20])
EOF
document=$(printf 'Z:%s' "$work/documento.txt" | tr '/' '\\')

# The median commit in microseconds of one program run: Celdana from a fresh
# folder of its own (no settings, no recovery copy of an earlier run).
celdana() { # [document]
  local dir
  dir=$(mktemp -d "$work/celdana.XXXXXX")
  cp "$CELDANA_EXE" "$dir/celdana.exe"
  # The spelling dictionaries travel with the program: without them a
  # message about them would hold the keyboard.
  cp -r "$(dirname "$CELDANA_EXE")/diccionarios" "$dir/"
  (cd "$dir" && wine_run "$KEY_COMMIT" chord "$keys" "$dir/celdana.exe" "$@" 2>/dev/null) |
    tr -d '\r' | awk '/^median_us/ { print $2 }'
  rm -rf "$dir"
}
notepad() { # [document]
  (cd "$work" && wine_run "$KEY_COMMIT" key "$keys" "C:\\windows\\system32\\notepad.exe" "$@" 2>/dev/null) |
    tr -d '\r' | awk '/^median_us/ { print $2 }'
}


echo "Key commit from outside: Celdana's chord (J's key-up) and notepad's key (its key-down) until the"
echo "EDIT holds the character; $keys keys a run, medians of $runs runs; load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-30s %12s %12s %16s\n' "" "Celdana us" "notepad us" "Celdana/notepad"
row() { # label [document]
  local label=$1 i c n cs="" ns=""
  shift
  for i in $(seq 1 "$runs"); do
    c=$(celdana "$@")
    n=$(notepad "$@")
    cs+="${c:--}"$'\n'
    ns+="${n:--}"$'\n'
  done
  cs=${cs%$'\n'}
  ns=${ns%$'\n'}
  printf '%-30s %12s %12s %16s\n' "$label" "$(printf '%s\n' "$cs" | median)" "$(printf '%s\n' "$ns" | median)" \
    "$(ratios "$cs" "$ns")"
}
row "no document"
row "1 MB, at its start" "$document"
