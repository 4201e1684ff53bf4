#!/usr/bin/env bash
# Times the package reader (celdana_package_text.exe, the core's rules with the
# system's XML parser, under Wine with its server already running) against
# docx2txt and odt2txt on the same 10 MB files (make_package_inputs.py), five
# runs each in turn, and prints the median CPU and wall seconds and the ratio
# ours/theirs. The Windows tree must be built (build_win64 celdana_package_text).
# Usage: packages_vs_tools.sh [inputs dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$here/build/bench-inputs}
[ -f "$dir/libro_10m.odt" ] || python3 "$here/bench/make_package_inputs.py" "$dir" >/dev/null
source "$here/scripts/lib/common.sh"
start_xvfb
trap stop_wine EXIT
start_wine "$CELDANA_BUILD/win64/bench-prefix"
tool="$WINE_BIN $CELDANA_BUILD/win64/celdana_package_text.exe"
export WINEDEBUG=-all

source "$here/bench/compare_lib.sh"

comparar "docx 10 MB vs docx2txt" "$tool $dir/libro_10m.docx" "docx2txt $dir/libro_10m.docx -"
comparar "odt 10 MB vs odt2txt" "$tool $dir/libro_10m.odt" "odt2txt $dir/libro_10m.odt"
