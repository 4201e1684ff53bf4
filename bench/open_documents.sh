#!/usr/bin/env bash
# How long Celdana and Wine's own notepad take to show a document given on
# their command line, side by side on the same files, under Wine on a
# private display: from the start of the program until its text area holds
# the whole text and answers at once (the probe's "loaded"); and how much
# memory the Wine process holds (its resident size, VmRSS) with the document
# shown. Figures are reported, never judged.
#
# A second build of Celdana (CELDANA_B) is timed beside the first on the
# same files in the same runs: an A/B of two builds, e.g. before and after
# a change.
#
# Documents: Spanish text of 1 MB and 10 MB in paragraphs of a letter, the
# same sizes in paragraphs of 30 to 90 words (a book's), 100 KB of 10 KB
# runs without blanks, one a line (base64, minified data), 100 KB of 10 KB
# paragraphs of short words, and a 1 MB binary file opened as a listing
# (Celdana only; it asks a question first, answered by the probe). Celdana
# wraps words, as its document always does; notepad is measured with word
# wrap on, and once with its default (off).
#
# Each run starts the programs in turn (Celdana, notepad, the second build),
# so that a change of the machine's speed reaches all of them alike; a ratio
# is the median of the run-by-run ratios, the times are medians.
#
# Usage: bench/open_documents.sh [RUNS]   (default 3 runs of each)
#   CELDANA_EXE=path   the build to measure (default: this tree, built in
#                      Release into $CELDANA_BUILD/win64)
#   CELDANA_B=path     a second build, timed beside the first
#   ROWS="1mb 10mb ..."  only these rows (names as in the table's first column
#                      key: 1mb 1mb-off 10mb book1mb book10mb runs words binary)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export CELDANA_BUILD=${CELDANA_BUILD:-/tmp/celdana-bench-build}
source "$here/../scripts/lib/common.sh"
runs=${1:-3}
rows=${ROWS:-"1mb 1mb-off 10mb book1mb book10mb runs words binary"}

ensure_packages
log "building celdana and the probe in $CELDANA_BUILD/win64"
cmake -S "$CELDANA_ROOT" -B "$CELDANA_BUILD/win64" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$CELDANA_ROOT/cmake/mingw-w64.cmake" >/dev/null
targets=(celdana_probe)
[ -z "${CELDANA_EXE:-}" ] && targets+=(celdana)
cmake --build "$CELDANA_BUILD/win64" -j"$(nproc)" --target "${targets[@]}" >/dev/null
CELDANA_EXE=${CELDANA_EXE:-$CELDANA_BUILD/win64/celdana.exe}

work=$(mktemp -d /tmp/celdana-open-bench.XXXXXX)
trap 'stop_wine; rm -rf "$work"' EXIT
start_xvfb
start_wine "$CELDANA_BUILD/win64/bench-wineprefix"
probe_exe=$CELDANA_BUILD/win64/celdana_probe.exe
# Each build in a folder of its own, with its own settings (braille keyboard
# and sound off) beside it; the documents are in $work, where both start.
for build in a b; do
  mkdir -p "$work/$build"
  printf '[Celdana]\r\nCeldana=0\r\nSonido=0\r\n' >"$work/$build/celdana.ini"
done
cp "$CELDANA_EXE" "$work/a/celdana.exe"
[ -n "${CELDANA_B:-}" ] && cp "$CELDANA_B" "$work/b/celdana.exe"

python3 - "$work" "$CELDANA_ROOT/tests/fixtures/documents/carta_fuente.txt" <<'PY'
import os, random, sys
work, source = sys.argv[1], sys.argv[2]
raw = open(source, encoding="utf-8").read()
paras = [p.strip() for p in raw.split("\n") if p.strip()]
words = raw.split()
def text(name, size):
    out, n, i = [], 0, 0
    while n < size:
        p = (paras[i % len(paras)] + "\r\n").encode("cp1252")
        out.append(p); n += len(p); i += 1
    open(os.path.join(work, name), "wb").write(b"".join(out)[:size])
random.seed(7)
# A book's paragraphs: 30 to 90 words of the letter's, each followed by a
# blank line.
def book(name, size):
    out, n, w = [], 0, 0
    while n < size:
        count = random.randint(30, 90)
        p = (" ".join(words[(w + k) % len(words)] for k in range(count)) + "\r\n\r\n").encode("cp1252")
        w += count; out.append(p); n += len(p)
    open(os.path.join(work, name), "wb").write(b"".join(out)[:size])
alpha = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
def lines(name, size, make):
    out, n = [], 0
    while n < size:
        p = make() + "\r\n"; out.append(p); n += len(p)
    open(os.path.join(work, name), "wb").write("".join(out).encode()[:size])
text("texto_1mb.txt", 1 << 20)
text("texto_10mb.txt", 10 << 20)
book("libro_1mb.txt", 1 << 20)
book("libro_10mb.txt", 10 << 20)
lines("tiras_10kb.txt", 100 << 10, lambda: "".join(random.choice(alpha) for _ in range(10240)))
lines("palabras_10kb.txt", 100 << 10,
      lambda: " ".join("".join(random.choice(alpha) for _ in range(7)) for _ in range(1280)))
open(os.path.join(work, "binario_1mb.dat"), "wb").write(random.randbytes(1 << 20))
PY

notepad_wrap() {
  wine_run reg add 'HKCU\Software\Microsoft\Notepad' /v fWrap /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

# Prints the milliseconds until the document is shown and the resident size
# (kB) of the Wine process a second later.
measure() { # program(a|b|notepad) file chars
  local class pid ms rss rsspid
  cd "$work"
  # Started with exec, so that $! is the program itself (the wine64 process
  # becomes the Windows process); its output goes nowhere, so that nothing
  # holds this function's output open.
  if [ "$1" = notepad ]; then
    (export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"; exec "$WINE_BIN" notepad.exe "$2") >/dev/null 2>&1 &
    pid=$!; class=Notepad
  else
    (export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"; exec "$WINE_BIN" "./$1/celdana.exe" "$2") >/dev/null 2>&1 &
    pid=$!; class=TForm1
  fi
  if [ "$2" = binario_1mb.dat ]; then
    # The listing question: "No" (every byte as its number).
    wine_run "$probe_exe" dialog 60000 >/dev/null && sleep 0.2 && xdotool key n
  fi
  ms=$(wine_run "$probe_exe" loaded "$class" "$3" 900000 2>/dev/null | tr -d '\r' || echo timeout)
  [ -n "$ms" ] || ms=timeout
  sleep 1
  # Notepad, a program of Wine's own, is started by start.exe as a process
  # of its own: its resident size is that process's.
  rsspid=$pid
  [ "$1" = notepad ] && rsspid=$(pgrep -n -f "^C:.*notepad\.exe $2\$" || echo "$pid")
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$rsspid/status" 2>/dev/null || echo 0)
  if [ "$1" != notepad ]; then wine_run "$probe_exe" close >/dev/null 2>&1 || true; sleep 1; fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$ms ${rss:-0}"
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The median of the run-by-run ratios of two columns of numbers.
ratios() { paste -d' ' <(printf '%s\n' "$1") <(printf '%s\n' "$2") |
  awk '$1 ~ /^[0-9.]+$/ && $2 ~ /^[0-9.]+$/ && $2 > 0 { printf "%.3f\n", $1 / $2 }' | median; }
mb() { awk -v k="$1" 'BEGIN { if (k == "-") print "-"; else printf "%.1f", k / 1024 }'; }

header() {
  if [ -n "${CELDANA_B:-}" ]; then
    printf '%-36s %9s %9s %7s %9s %7s\n' "$1" "Celdana" "notepad" "ratio" "build B" "A/B"
  else
    printf '%-36s %9s %9s %7s\n' "$1" "Celdana" "notepad" "ratio"
  fi
}
line() { # label a notepad b (columns of figures, one per run)
  local a n b
  a=$(printf '%s\n' "$2" | median)
  n=$(printf '%s\n' "$3" | median)
  if [ -n "${CELDANA_B:-}" ]; then
    b=$(printf '%s\n' "$4" | median)
    printf '%-36s %9s %9s %7s %9s %7s\n' "$1" "$a" "$n" "$(ratios "$2" "$3")" "$b" "$(ratios "$2" "$4")"
  else
    printf '%-36s %9s %9s %7s\n' "$1" "$a" "$n" "$(ratios "$2" "$3")"
  fi
}

memory_rows=()
row() { # key label file chars notepad-wrap
  case " $rows " in *" $1 "*) ;; *) return 0 ;; esac
  local i r as="" ns="" bs="" am="" nm="" bm=""
  notepad_wrap "$5"
  for i in $(seq 1 "$runs"); do
    r=$(measure a "$3" "$4"); as+="${r% *}"$'\n'; am+="$(mb "${r#* }")"$'\n'
    r=$(measure notepad "$3" "$4"); ns+="${r% *}"$'\n'; nm+="$(mb "${r#* }")"$'\n'
    if [ -n "${CELDANA_B:-}" ]; then
      r=$(measure b "$3" "$4"); bs+="${r% *}"$'\n'; bm+="$(mb "${r#* }")"$'\n'
    fi
  done
  line "$2" "${as%$'\n'}" "${ns%$'\n'}" "${bs%$'\n'}"
  memory_rows+=("$(line "$2" "${am%$'\n'}" "${nm%$'\n'}" "${bm%$'\n'}")")
}

echo "Machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); medians of $runs runs"
echo "A: $CELDANA_EXE${CELDANA_B:+; B: $CELDANA_B}"
echo
header "time to show, ms (notepad's wrap)"
row 1mb "Spanish text 1 MB (wrap on)" texto_1mb.txt 1048576 1
row 10mb "Spanish text 10 MB (wrap on)" texto_10mb.txt 10485760 1
row book1mb "Book paragraphs 1 MB (wrap on)" libro_1mb.txt 1048576 1
row book10mb "Book paragraphs 10 MB (wrap on)" libro_10mb.txt 10485760 1
row 1mb-off "Spanish text 1 MB (wrap off)" texto_1mb.txt 1048576 0
row runs "10 KB runs, 100 KB (wrap on)" tiras_10kb.txt 102400 1
row words "10 KB paragraphs, 100 KB (wrap on)" palabras_10kb.txt 102400 1
case " $rows " in
  *" binary "*)
    a=$(measure a binario_1mb.dat 3000000)
    b=""
    [ -n "${CELDANA_B:-}" ] && b=$(measure b binario_1mb.dat 3000000)
    printf '%-36s %9s %9s %7s %9s\n' "1 MB binary as a listing" "${a% *}" "" "" "${b% *}"
    ;;
esac
echo
header "resident memory, MB, document shown"
for m in "${memory_rows[@]}"; do echo "$m"; done
echo "Load after: $(cut -d' ' -f1-3 /proc/loadavg)"
