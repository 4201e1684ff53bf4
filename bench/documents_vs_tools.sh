#!/usr/bin/env bash
# Times the document functions as whole processes against other tools on the
# same generated inputs (bench/make_document_inputs.sh), five runs each, in
# turn, and prints the median CPU and wall seconds and the ratio ours/theirs.
# Usage: documents_vs_tools.sh [build/native/bench/celdana_docs] [inputs dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$here/build/native/bench/celdana_docs}
dir=${2:-$here/build/bench-inputs}
[ -f "$dir/braille_5m.txt" ] || "$here/bench/make_document_inputs.sh" "$dir" >/dev/null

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

comparar() {
  local nombre=$1 nuestro=$2 suyo=$3 a b
  a=$(medir "$nuestro")
  b=$(medir "$suyo")
  echo "$a $b" | awk -v n="$nombre" '{ printf "%-34s ours cpu %.3f s wall %.3f s | theirs cpu %.3f s wall %.3f s | ratio cpu %.2f wall %.2f\n", n, $1, $2, $3, $4, $1 / $3, $2 / $4 }'
}

comparar "braille 5 MB vs lou_translate -b" "$tool braille $dir/braille_5m.txt" \
  "lou_translate -b es-g1.ctb < $dir/braille_5m.txt"
comparar "doc 20 MB vs catdoc" "$tool doc $dir/doc_20m.doc" "catdoc $dir/doc_20m.doc"
comparar "listing of 10 MB vs od -An -tu1 -v" "$tool list $dir/bin_10m.bin" "od -An -tu1 -v $dir/bin_10m.bin"
comparar "10 MB listing back vs xxd -r -p" "$tool unlist $dir/listing_10m.txt" "xxd -r -p < $dir/listing_10m.hex"
comparar "kind of a 1 GB file vs file -b" "$tool kind $dir/kind_1g.txt" "file -b $dir/kind_1g.txt"
