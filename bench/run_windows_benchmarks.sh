#!/usr/bin/env bash
# Builds the Windows programs the benchmarks need and runs them under Wine,
# on a private display with a fresh prefix, as scripts/test does: the chord
# commit latency in the real main window (celdana_latency.exe), then the
# memory of the running program (memory.sh). Figures are reported, never
# judged.
#
# Usage: bench/run_windows_benchmarks.sh [celdana_latency options]
#   e.g. --chords 200, --pace 150 (ms between chords), --no-profile
# The build tree is $CELDANA_BUILD/win64, CELDANA_BUILD defaulting to
# /tmp/celdana-bench-build so that the project's build/ is left alone.
# CELDANA_BENCH_THEME=off turns Wine's visual styles off in the prefix (the
# "Light" theme is on in a fresh prefix, as scripts/test makes it).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export CELDANA_BUILD=${CELDANA_BUILD:-/tmp/celdana-bench-build}
source "$here/../scripts/lib/common.sh"

ensure_packages
log "building the Windows benchmark programs in $CELDANA_BUILD/win64"
cmake -S "$CELDANA_ROOT" -B "$CELDANA_BUILD/win64" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$CELDANA_ROOT/cmake/mingw-w64.cmake" >/dev/null
mkdir -p "$CELDANA_BUILD"
if ! cmake --build "$CELDANA_BUILD/win64" -j"$(nproc)" \
  --target celdana celdana_probe celdana_latency celdana_memory >"$CELDANA_BUILD/bench-build.log" 2>&1; then
  tail -n 40 "$CELDANA_BUILD/bench-build.log" >&2
  exit 1
fi

trap stop_wine EXIT
start_xvfb
start_wine "$CELDANA_BUILD/win64/bench-wineprefix"
if [ "${CELDANA_BENCH_THEME:-}" = off ]; then
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager]\n"ThemeActive"="0"\n' \
    >"$WINEPREFIX/no-theme.reg"
  wine_run regedit /S "$WINEPREFIX/no-theme.reg" >/dev/null 2>&1
fi
log "Wine on display $DISPLAY, prefix $WINEPREFIX"
echo "Machine: $(nproc) cores ($(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# The latency program runs from a folder of its own: the main window reads
# and writes its settings beside the program.
work=$(mktemp -d /tmp/celdana-latency.XXXXXX)
cp "$CELDANA_BUILD/win64/celdana_latency.exe" "$work/"
status=0
(cd "$work" && wine_run "$work/celdana_latency.exe" "$@") || status=$?
rm -rf "$work"
[ "$status" -eq 0 ] || log "celdana_latency ended with status $status"

echo
CELDANA_EXE=$CELDANA_BUILD/win64/celdana.exe CELDANA_PROBE=$CELDANA_BUILD/win64/celdana_probe.exe \
  CELDANA_MEMORY=$CELDANA_BUILD/win64/celdana_memory.exe bash "$here/memory.sh"
exit "$status"
