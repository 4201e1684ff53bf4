#!/usr/bin/env bash
# Opening a 200-page PDF (LibreOffice's report of tests/fixtures/pdf repeated
# by qpdf) as the program opens it, against the native pdftotext on it plus
# opening its text as the program opens a UTF-8 text; five runs each, the
# median CPU and wall seconds, their ratio, and the peak memory of each.
# Both sides run natively over the same Poppler (Debian's). The native tree
# must be built (cmake --build build/native --target celdana_pdf_text).
# Usage: pdf_vs_pdftotext.sh [work dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$here/build/bench-inputs}
tool=$here/build/native/bench/celdana_pdf_text
mkdir -p "$dir"
pdf=$dir/informe_200.pdf
if [ ! -f "$pdf" ]; then
  pages=()
  for _ in $(seq 67); do pages+=("$here/tests/fixtures/pdf/informe.pdf"); done
  qpdf --empty --pages "${pages[@]}" -- "$pdf"
fi
echo "$(pdfinfo "$pdf" | grep Pages)"

source "$here/bench/compare_lib.sh"
comparar "200-page PDF vs pdftotext + open" "$tool pdf $pdf" \
  "pdftotext -enc UTF-8 $pdf $dir/informe_200.txt && $tool utf8 $dir/informe_200.txt"

memoria() { /usr/bin/time -f '%M' sh -c "$1" 2>&1 >/dev/null | tail -n 1; }
echo "peak memory: ours $(memoria "$tool pdf $pdf") KB; pdftotext $(memoria "pdftotext $pdf /dev/null") KB"
echo "paragraphs: ours $("$tool" pdf "$pdf" | grep -c $'\r$'); pdftotext lines $(pdftotext "$pdf" - | grep -c .)"
