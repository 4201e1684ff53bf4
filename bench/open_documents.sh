#!/usr/bin/env bash
# How long Celdana and Wine's own notepad take to show a document given on
# their command line, side by side on the same files, under Wine on a
# private display: from the start of the program until its text area holds
# the whole text and answers at once (the probe's "loaded"). Figures are
# reported, never judged.
#
# Documents: Spanish text of 1 MB and 10 MB (paragraphs of a letter), 100 KB
# of 10 KB runs without blanks, one a line (base64, minified data), 100 KB of
# 10 KB paragraphs of short words, and a 1 MB binary file opened as a
# listing (Celdana only; it asks a question first, answered by the probe).
# Celdana wraps words, as its document always does; notepad is measured with
# its default (no wrap) and with word wrap on.
#
# Usage: bench/open_documents.sh [RUNS]   (default 3 runs of each)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export CELDANA_BUILD=${CELDANA_BUILD:-/tmp/celdana-bench-build}
source "$here/../scripts/lib/common.sh"
runs=${1:-3}

ensure_packages
log "building celdana and the probe in $CELDANA_BUILD/win64"
cmake -S "$CELDANA_ROOT" -B "$CELDANA_BUILD/win64" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$CELDANA_ROOT/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$CELDANA_BUILD/win64" -j"$(nproc)" --target celdana celdana_probe >/dev/null

work=$(mktemp -d /tmp/celdana-open-bench.XXXXXX)
trap 'stop_wine; rm -rf "$work"' EXIT
start_xvfb
start_wine "$CELDANA_BUILD/win64/bench-wineprefix"
probe_exe=$CELDANA_BUILD/win64/celdana_probe.exe
cp "$CELDANA_BUILD/win64/celdana.exe" "$work/"
printf '[Celdana]\r\nCeldana=0\r\nSonido=0\r\n' >"$work/celdana.ini"

python3 - "$work" "$CELDANA_ROOT/tests/fixtures/documents/carta_fuente.txt" <<'PY'
import os, random, sys
work, source = sys.argv[1], sys.argv[2]
paras = [p.strip() for p in open(source, encoding="utf-8").read().split("\n") if p.strip()]
def text(name, size):
    out, n, i = [], 0, 0
    while n < size:
        p = (paras[i % len(paras)] + "\r\n").encode("cp1252")
        out.append(p); n += len(p); i += 1
    open(os.path.join(work, name), "wb").write(b"".join(out)[:size])
random.seed(7)
alpha = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
def lines(name, size, make):
    out, n = [], 0
    while n < size:
        p = make() + "\r\n"; out.append(p); n += len(p)
    open(os.path.join(work, name), "wb").write("".join(out).encode()[:size])
text("texto_1mb.txt", 1 << 20)
text("texto_10mb.txt", 10 << 20)
lines("tiras_10kb.txt", 100 << 10, lambda: "".join(random.choice(alpha) for _ in range(10240)))
lines("palabras_10kb.txt", 100 << 10,
      lambda: " ".join("".join(random.choice(alpha) for _ in range(7)) for _ in range(1280)))
open(os.path.join(work, "binario_1mb.dat"), "wb").write(random.randbytes(1 << 20))
PY

notepad_wrap() {
  wine_run reg add 'HKCU\Software\Microsoft\Notepad' /v fWrap /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

# Prints the milliseconds until the document is shown.
measure() { # program file chars
  local class pid ms
  cd "$work"
  # Started with exec, so that $! is the program itself; its output goes
  # nowhere, so that nothing holds this function's output open.
  if [ "$1" = celdana ]; then
    (export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"; exec "$WINE_BIN" ./celdana.exe "$2") >/dev/null 2>&1 &
    pid=$!; class=TForm1
  else
    (export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"; exec "$WINE_BIN" notepad.exe "$2") >/dev/null 2>&1 &
    pid=$!; class=Notepad
  fi
  if [ "$2" = binario_1mb.dat ]; then
    # The listing question: "No" (every byte as its number).
    wine_run "$probe_exe" dialog 60000 >/dev/null && sleep 0.2 && xdotool key n
  fi
  ms=$(wine_run "$probe_exe" loaded "$class" "$3" 900000 2>/dev/null || echo timeout)
  if [ "$1" = celdana ]; then wine_run "$probe_exe" close >/dev/null 2>&1 || true; fi
  sleep 1
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$ms"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2)) }'; }

row() { # label file chars notepad-wrap
  local c n i cs=() ns=()
  notepad_wrap "$4"
  for i in $(seq 1 "$runs"); do
    cs+=("$(measure celdana "$2" "$3")")
    ns+=("$(measure notepad "$2" "$3")")
  done
  c=$(printf '%s\n' "${cs[@]}" | median)
  n=$(printf '%s\n' "${ns[@]}" | median)
  printf '%-38s %10s %10s %8s\n' "$1" "$c" "$n" "$(awk -v c="$c" -v n="$n" 'BEGIN { printf "%.2f", c / n }')"
}

echo "Machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); medians of $runs runs, milliseconds"
printf '%-38s %10s %10s %8s\n' "document (notepad's wrap)" "Celdana" "notepad" "ratio"
row "Spanish text 1 MB (wrap off)" texto_1mb.txt 1048576 0
row "Spanish text 1 MB (wrap on)" texto_1mb.txt 1048576 1
row "Spanish text 10 MB (wrap off)" texto_10mb.txt 10485760 0
row "10 KB runs, 100 KB (wrap on)" tiras_10kb.txt 102400 1
row "10 KB paragraphs, 100 KB (wrap on)" palabras_10kb.txt 102400 1
printf '%-38s %10s\n' "1 MB binary as a listing (Celdana)" "$(measure celdana binario_1mb.dat 3000000)"
