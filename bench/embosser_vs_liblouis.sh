#!/bin/sh
# Compares the embosser transcription with liblouis' Spanish grade 1 table
# (Debian's liblouis-bin, es-g1.ctb) on the same 10 MB Spanish text: ours
# reads it in Windows-1252, lou_translate in UTF-8.
# Usage: embosser_vs_liblouis.sh path/to/texto_a_braille
set -eu
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 "$(dirname "$0")/spanish_text.py" $((10 * 1024 * 1024)) "$dir"
t0=$(date +%s.%N)
"$tool" "$dir/es.cp1252" >/dev/null
t1=$(date +%s.%N)
lou_translate --forward es-g1.ctb <"$dir/es.utf8" >/dev/null
t2=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v c="$t2" 'BEGIN { printf "TextoABraille: %.3f s  lou_translate es-g1: %.3f s  ratio: %.1fx\n", b - a, c - b, (c - b) / (b - a) }'
