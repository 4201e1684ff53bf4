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

source "$here/bench/compare_lib.sh"

comparar "braille 5 MB vs lou_translate -b" "$tool braille $dir/braille_5m.txt" \
  "lou_translate -b es-g1.ctb < $dir/braille_5m.txt"
comparar "doc 20 MB vs catdoc" "$tool doc $dir/doc_20m.doc" "catdoc $dir/doc_20m.doc"
comparar "listing of 10 MB vs od -An -tu1 -v" "$tool list $dir/bin_10m.bin" "od -An -tu1 -v $dir/bin_10m.bin"
comparar "10 MB listing back vs xxd -r -p" "$tool unlist $dir/listing_10m.txt" "xxd -r -p < $dir/listing_10m.hex"
comparar "kind of a 1 GB file vs file -b" "$tool kind $dir/kind_1g.txt" "file -b $dir/kind_1g.txt"
