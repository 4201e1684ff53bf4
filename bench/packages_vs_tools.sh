#!/usr/bin/env bash
# Times the package reader (celdana_packages.exe, the core's rules with the
# system's XML parser, under Wine with its server already running) against
# docx2txt and odt2txt on the same 10 MB files (make_package_inputs.py), five
# runs each in turn, and prints the median CPU and wall seconds and the ratio
# ours/theirs. The Windows tree must be built (build_win64 celdana_packages).
# Usage: packages_vs_tools.sh [inputs dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$here/build/bench-inputs}
[ -f "$dir/libro_10m.odt" ] || python3 "$here/bench/make_package_inputs.py" "$dir" >/dev/null
source "$here/scripts/lib/common.sh"
start_xvfb
start_wine
trap stop_wine EXIT
tool="$WINE_BIN $CELDANA_BUILD/win64/celdana_packages.exe"
export WINEDEBUG=-all

medir() {
  local i tiempos
  tiempos=$(mktemp)
  for i in 1 2 3 4 5; do
    /usr/bin/time -f '%U %S %e' -o "$tiempos" sh -c "$1" >/dev/null 2>&1
    awk '{ printf "%.3f %.3f\n", $1 + $2, $3 }' "$tiempos"
  done | sort -n | sed -n 3p
  rm -f "$tiempos"
}

comparar() {
  local nombre=$1 nuestro=$2 suyo=$3 a b
  a=$(medir "$nuestro")
  b=$(medir "$suyo")
  echo "$a $b" | awk -v n="$nombre" '{ printf "%-28s ours cpu %.3f s wall %.3f s | theirs cpu %.3f s wall %.3f s | ratio cpu %.2f wall %.2f\n", n, $1, $2, $3, $4, $1 / $3, $2 / $4 }'
}

comparar "docx 10 MB vs docx2txt" "$tool $dir/libro_10m.docx" "docx2txt $dir/libro_10m.docx -"
comparar "odt 10 MB vs odt2txt" "$tool $dir/libro_10m.odt" "odt2txt $dir/libro_10m.odt"
