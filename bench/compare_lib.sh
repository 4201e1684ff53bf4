# Whole-process timing shared by the comparisons with other tools.
# shellcheck shell=bash

# Median "user+sys wall" of five runs of a shell command line.
medir() {
  local i tiempos
  tiempos=$(mktemp)
  for i in 1 2 3 4 5; do
    /usr/bin/time -f '%U %S %e' -o "$tiempos" sh -c "$1" >/dev/null 2>&1
    awk '{ printf "%.3f %.3f\n", $1 + $2, $3 }' "$tiempos"
  done | sort -n | sed -n 3p
  rm -f "$tiempos"
}

# One line: the name, our medians, theirs and the ratios ours/theirs.
comparar() {
  local nombre=$1 nuestro=$2 suyo=$3 a b
  a=$(medir "$nuestro")
  b=$(medir "$suyo")
  echo "$a $b" | awk -v n="$nombre" '{ printf "%-34s ours cpu %.3f s wall %.3f s | theirs cpu %.3f s wall %.3f s | ratio cpu %.2f wall %.2f\n", n, $1, $2, $3, $4, $1 / $3, $2 / $4 }'
}

# The median of numbers given one a line ("-" when there are none).
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The median of the run-by-run ratios of two columns of numbers.
ratios() { paste -d' ' <(printf '%s\n' "$1") <(printf '%s\n' "$2") |
  awk '$1 ~ /^[0-9.]+$/ && $2 ~ /^[0-9.]+$/ && $2 > 0 { printf "%.3f\n", $1 / $2 }' | median; }

# A setting of Wine's notepad (for the comparisons with it: word wrap, font).
notepad_setting() { wine_run reg add 'HKCU\Software\Microsoft\Notepad' /v "$1" /t "$2" /d "$3" /f >/dev/null 2>&1; }
