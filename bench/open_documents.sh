#!/usr/bin/env bash
# How long Celdana and Wine's own notepad take to show a document given on
# their command line, and how much memory they hold then, side by side on
# the same files under Wine on a private display. Timed from outside as a
# user waits: celdana_open_time.exe takes the time, starts the program with
# CreateProcess and waits until its main window is shown with a text area
# that holds the whole text and answers (WM_GETTEXTLENGTH through
# SendMessageTimeout, so a busy program answers only once it is free) and a
# caption naming the document ("NAME - "). With no document, until the
# window shows its text area, answering, under its usual caption (" - ").
# The resident size is the process's a second later (GetProcessMemoryInfo:
# the VmRSS of the wine64 process). Figures are reported, never judged.
#
# Both programs as a user meets them: Celdana from a fresh folder of its
# own with its spelling dictionaries beside it and no settings (a first
# start: braille keyboard, sound and the spelling check as you write on);
# notepad with word wrap on, in Celdana's font, Courier New 13, and at
# Celdana's window size (HKCU\Software\Microsoft\Notepad: fWrap,
# lfFaceName, iPointSize, iWindowPosDX, iWindowPosDY), and once with word
# wrap off. A second build of Celdana (CELDANA_B) is timed
# beside the first on the same files in the same runs: an A/B of two builds.
#
# Documents: Spanish text in paragraphs of 30 to 90 words (a book's) of
# 1 MB and 10 MB; 1 MB of a letter's short paragraphs; 100 KB of 10 KB runs
# without blanks, one a line (base64, minified data); 100 KB of 10 KB
# paragraphs of short words; and a 1 MB binary file opened as a listing
# (Celdana only; it asks a question first, answered with the probe).
#
# Each run starts the programs in turn (Celdana, notepad, the second build),
# so that a change of the machine's speed reaches all of them alike; a ratio
# is the median of the run-by-run ratios, the other figures are medians.
#
# Usage: bench/open_documents.sh [RUNS]   (default 5 runs of each)
#   CELDANA_EXE=path   the build to measure (default: this tree, built in
#                      Release into $CELDANA_BUILD/win64)
#   CELDANA_B=path     a second build, timed beside the first; or the
#                      platform's floor, celdana_memory_floor.exe (a bare
#                      window with the document in its EDIT; with
#                      CELDANA_FLOOR_SOUND=1 it also plays one sound at start)
#   CELDANA_B_SETTINGS=text  the settings file the second build starts with
#                      (printf escapes), e.g. '[Celdana]\r\nSonido=0\r\n':
#                      Celdana with its sounds off beside itself
#   OPEN_TIME, CELDANA_PROBE, DICTIONARIES   celdana_open_time.exe,
#                      celdana_probe.exe and the dictionaries' folder; with
#                      these and CELDANA_EXE nothing is built
#   ROWS="none book1mb ..."  only these rows (names as in the table's first
#                      column key: none book1mb book10mb letter1mb 1mb-off
#                      runs words binary)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export CELDANA_BUILD=${CELDANA_BUILD:-/tmp/celdana-bench-build}
source "$here/../scripts/lib/common.sh"
source "$here/compare_lib.sh"
runs=${1:-5}
rows=${ROWS:-"none book1mb book10mb letter1mb 1mb-off runs words binary"}

if [ -z "${CELDANA_EXE:-}" ] || [ -z "${OPEN_TIME:-}" ] || [ -z "${CELDANA_PROBE:-}" ] ||
  [ -z "${DICTIONARIES:-}" ]; then
  ensure_packages
  log "building the programs in $CELDANA_BUILD/win64"
  targets=(celdana_probe celdana_open_time celdana_dictionaries)
  [ -z "${CELDANA_EXE:-}" ] && targets+=(celdana)
  build_win64 "${targets[@]}" >/dev/null
fi
CELDANA_EXE=${CELDANA_EXE:-$CELDANA_BUILD/win64/celdana.exe}
probe_exe=${CELDANA_PROBE:-$CELDANA_BUILD/win64/celdana_probe.exe}
launcher=${OPEN_TIME:-$CELDANA_BUILD/win64/celdana_open_time.exe}
dictionaries=${DICTIONARIES:-$CELDANA_BUILD/win64/diccionarios}

work=$(mktemp -d /tmp/celdana-open-bench.XXXXXX)
trap 'stop_wine; rm -rf "$work"' EXIT
start_xvfb
start_wine "$work/wineprefix"
mkdir -p "$work/docs"
cp "$CELDANA_EXE" "$work/a.exe"
[ -n "${CELDANA_B:-}" ] && cp "$CELDANA_B" "$work/b.exe"

python3 - "$work/docs" "$CELDANA_ROOT/tests/fixtures/documents/carta_fuente.txt" <<'PY'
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
text("carta_1mb.txt", 1 << 20)
book("libro_1mb.txt", 1 << 20)
book("libro_10mb.txt", 10 << 20)
lines("tiras_10kb.txt", 100 << 10, lambda: "".join(random.choice(alpha) for _ in range(10240)))
lines("palabras_10kb.txt", 100 << 10,
      lambda: " ".join("".join(random.choice(alpha) for _ in range(7)) for _ in range(1280)))
open(os.path.join(work, "binario_1mb.dat"), "wb").write(random.randbytes(1 << 20))
PY

notepad_setting iPointSize REG_DWORD 130 # tenths of a point
notepad_setting lfFaceName REG_SZ "Courier New"
# And Celdana's window size at a first start (1022 x 736): Wine keeps a
# window's whole picture in memory, 4 bytes a pixel, so the sizes must match
# for the memory to compare.
notepad_setting iWindowPosDX REG_DWORD 1022
notepad_setting iWindowPosDY REG_DWORD 736

# One start of a program on a document (or none): prints "ms rss_kb", or
# "timeout 0" when the window never showed the text.
measure() { # program(a|b|notepad) file chars
  local dir program caption=" - " out
  # The caption names the document as it is saved: a listing as .txt.
  [ -n "$2" ] && caption="${2%.dat}"; [ -n "$2" ] && caption="${caption%.txt}.txt - "
  if [ "$1" = notepad ]; then
    program='C:\windows\system32\notepad.exe'
  else
    # A first start from a folder of its own: no settings, no recovery copy.
    dir=$(mktemp -d "$work/$1.XXXXXX")
    cp "$work/$1.exe" "$dir/celdana.exe"
    cp -r "$dictionaries" "$dir/diccionarios"
    if [ "$1" = b ] && [ -n "${CELDANA_B_SETTINGS:-}" ]; then
      printf '%b' "$CELDANA_B_SETTINGS" >"$dir/celdana.ini"
    fi
    program="$dir/celdana.exe"
  fi
  cd "$work/docs"
  if [ "$2" = binario_1mb.dat ]; then
    # The listing question: "No" (every byte as its number).
    (wine_run "$probe_exe" dialog 60000 >/dev/null && xdotool key n) >/dev/null 2>&1 &
  fi
  out=$(wine_run "$launcher" "$3" "$caption" "$program" ${2:+"$2"} 2>/dev/null | tr -d '\r' || true)
  wait
  [ -n "${dir:-}" ] && rm -rf "$dir"
  case "$out" in
    ms*) echo "$out" | awk '{ print $2, $4 }' ;;
    *) echo "timeout 0" ;;
  esac
}

mb() { awk -v k="$1" 'BEGIN { if (k == "-" || k == 0) print "-"; else printf "%.1f", k / 1024 }'; }

header() {
  if [ -n "${CELDANA_B:-}" ]; then
    printf '%-38s %9s %9s %7s %9s %7s\n' "$1" "Celdana" "notepad" "ratio" "build B" "A/B"
  else
    printf '%-38s %9s %9s %7s\n' "$1" "Celdana" "notepad" "ratio"
  fi
}
line() { # label a notepad b (columns of figures, one per run)
  local a n b
  a=$(printf '%s\n' "$2" | median)
  n=$(printf '%s\n' "$3" | median)
  if [ -n "${CELDANA_B:-}" ]; then
    b=$(printf '%s\n' "$4" | median)
    printf '%-38s %9s %9s %7s %9s %7s\n' "$1" "$a" "$n" "$(ratios "$2" "$3")" "$b" "$(ratios "$2" "$4")"
  else
    printf '%-38s %9s %9s %7s\n' "$1" "$a" "$n" "$(ratios "$2" "$3")"
  fi
}

memory_rows=()
row() { # key label file chars notepad-wrap(0|1|-: no notepad)
  case " $rows " in *" $1 "*) ;; *) return 0 ;; esac
  local i r as="" ns="" bs="" am="" nm="" bm=""
  [ "$5" != - ] && notepad_setting fWrap REG_DWORD "$5"
  local ra rn rb
  for i in $(seq 1 "$runs"); do
    ra=$(measure a "$3" "$4"); as+="${ra% *}"$'\n'; am+="$(mb "${ra#* }")"$'\n'
    rn=-
    if [ "$5" != - ]; then
      rn=$(measure notepad "$3" "$4"); ns+="${rn% *}"$'\n'; nm+="$(mb "${rn#* }")"$'\n'
    fi
    rb=-
    # The floor's bare window makes no listing: it would never show one.
    if [ -n "${CELDANA_B:-}" ] && ! { [ "$1" = binary ] && [[ $CELDANA_B == *memory_floor* ]]; }; then
      rb=$(measure b "$3" "$4"); bs+="${rb% *}"$'\n'; bm+="$(mb "${rb#* }")"$'\n'
    fi
    # Each run's figures (ms and kB), on standard error.
    log "$1 run $i: Celdana $ra; notepad $rn${CELDANA_B:+; build B $rb}"
  done
  line "$2" "${as%$'\n'}" "${ns%$'\n'}" "${bs%$'\n'}"
  memory_rows+=("$(line "$2" "${am%$'\n'}" "${nm%$'\n'}" "${bm%$'\n'}")")
}

echo "Machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); medians of $runs runs"
echo "A: $CELDANA_EXE${CELDANA_B:+; B: $CELDANA_B}"
echo
header "from the process's start until shown, ms"
row none "No document (start-up)" "" 0 1
row book1mb "Book paragraphs 1 MB (wrap on)" libro_1mb.txt 1048576 1
row book10mb "Book paragraphs 10 MB (wrap on)" libro_10mb.txt 10485760 1
row letter1mb "Letter paragraphs 1 MB (wrap on)" carta_1mb.txt 1048576 1
row 1mb-off "Book paragraphs 1 MB (notepad wrap off)" libro_1mb.txt 1048576 0
row runs "10 KB runs, 100 KB (wrap on)" tiras_10kb.txt 102400 1
row words "10 KB paragraphs, 100 KB (wrap on)" palabras_10kb.txt 102400 1
row binary "1 MB binary as a listing" binario_1mb.dat 3000000 -
echo
header "resident memory a second later, MB"
for m in "${memory_rows[@]}"; do echo "$m"; done
echo "Load after: $(cut -d' ' -f1-3 /proc/loadavg)"
