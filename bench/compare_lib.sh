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
