#!/bin/sh
# BRF both ways against liblouis' Spanish grade-1 table (Debian's
# liblouis-bin, en-us-brf.dis,es-g1.ctb) on the same 5 MB Spanish text:
# writing it as BRF (ours: Windows-1252 in, 40-cell pages out; lou_translate:
# UTF-8 in, one line per paragraph out), and reading liblouis' BRF of it
# back into text. Whole processes, timed once each; for medians over several
# runs time the same commands with a benchmark runner.
# Usage: brf_vs_liblouis.sh path/to/brf-tool
set -eu
tool=$1
tables=en-us-brf.dis,es-g1.ctb
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 "$(dirname "$0")/spanish_text.py" $((5 * 1024 * 1024)) "$dir"
lou_translate --forward "$tables" <"$dir/es.utf8" >"$dir/es.brf"
sed 's/\\/\\\\/g' "$dir/es.brf" >"$dir/es.escaped.brf"  # lou_translate reads backslash escapes

seconds() { t0=$(date +%s.%N); "$@" >/dev/null; t1=$(date +%s.%N); awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }'; }
w_ours=$(seconds "$tool" escribir "$dir/es.cp1252")
w_louis=$(seconds sh -c "lou_translate --forward $tables <'$dir/es.utf8'")
r_ours=$(seconds "$tool" leer "$dir/es.brf")
r_louis=$(seconds sh -c "lou_translate --backward $tables <'$dir/es.escaped.brf'")
awk -v a="$w_ours" -v b="$w_louis" -v c="$r_ours" -v d="$r_louis" 'BEGIN {
  printf "write: ours %.3f s, lou_translate %.3f s, ratio %.1fx\n", a, b, b / a
  printf "read:  ours %.3f s, lou_translate %.3f s, ratio %.1fx\n", c, d, d / c }'
