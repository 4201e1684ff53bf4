#!/bin/sh
# Compares the program's MS-DOS to Windows conversion with iconv on a 10 MB
# code page 850 file. Usage: dos_vs_iconv.sh [path/to/celdana_bench]
set -eu

bench="${1:-}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# 10 MB of Spanish text in code page 850, line after line.
printf 'El ni\303\261o comi\303\263 ping\303\274inos en Espa\303\261a: \302\277qu\303\251? \302\241s\303\255! \342\224\202\342\226\221\r\n' |
  iconv -f UTF-8 -t CP850 >"$dir/line.txt"
size=$((10 * 1024 * 1024))
line_size=$(wc -c <"$dir/line.txt")
count=$((size / line_size + 1))
i=0
: >"$dir/chunk.txt"
while [ $i -lt 1000 ]; do cat "$dir/line.txt"; i=$((i + 1)); done >"$dir/chunk.txt"
i=0
while [ $((i * 1000)) -lt $count ]; do cat "$dir/chunk.txt"; i=$((i + 1)); done |
  head -c "$size" >"$dir/dos.txt"

start=$(date +%s.%N)
iconv -c -f CP850 -t CP1252//TRANSLIT "$dir/dos.txt" >"$dir/out.txt" 2>/dev/null || true
end=$(date +%s.%N)
iconv_mbs=$(awk -v s="$start" -v e="$end" -v n="$size" 'BEGIN { printf "%.1f", n / 1048576 / (e - s) }')
echo "iconv CP850 -> CP1252: $iconv_mbs MB/s"

if [ -n "$bench" ]; then
  # Google Benchmark reports bytes_per_second as e.g. "bytes_per_second=9.5G/s" (base 1024).
  line=$("$bench" --benchmark_filter='^BM_TextoDesdeDos$' --benchmark_counters_tabular=false 2>/dev/null |
    grep '^BM_TextoDesdeDos')
  echo "$line"
  rate=$(echo "$line" | sed -n 's/.*bytes_per_second=\([0-9.]*\)\([kMGT]*\)\/s.*/\1 \2/p')
  own_mbs=$(echo "$rate" | awk '{ m = ($2 == "G") ? 1024 : ($2 == "M") ? 1 : ($2 == "k") ? 1 / 1024 : ($2 == "T") ? 1048576 : 1 / 1048576; printf "%.1f", $1 * m }')
  echo "TextoDesdeDos: $own_mbs MB/s"
  awk -v a="$own_mbs" -v b="$iconv_mbs" 'BEGIN { printf "ratio: %.1fx faster than iconv\n", a / b }'
fi
