#!/usr/bin/env bash
# Builds the Windows programs the benchmarks need and runs them under Wine,
# on a private display with a fresh prefix, as scripts/test does: the chord
# commit latency in the real main window (celdana_latency.exe), with the
# recovery copy on and off, the chord commit beside notepad's key measured
# from outside (typing_vs_notepad.sh), then the memory of the running program
# (memory.sh). Figures are reported, never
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
mkdir -p "$CELDANA_BUILD"
if ! build_win64 celdana celdana_probe celdana_latency celdana_memory celdana_dictionaries celdana_key_commit \
  >"$CELDANA_BUILD/bench-build.log" 2>&1; then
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
cp -r "$CELDANA_BUILD/win64/diccionarios" "$work/"
status=0
(cd "$work" && wine_run "$work/celdana_latency.exe" "$@") || status=$?
# The spelling check as you write, on and off, on words and blanks.
echo
(cd "$work" && wine_run "$work/celdana_latency.exe" --spelling --chords 100) || status=$?
rm -rf "$work"
[ "$status" -eq 0 ] || log "celdana_latency ended with status $status"

# The recovery copy's cost on typing: chords at a typist's pace (the copy is
# taken as pauses make it due), with the copy on and off in turn; the ratio
# on/off of each run's commit medians (empty, 1 MB at the end, in the middle).
copy_runs=${CELDANA_COPY_RUNS:-2}
echo
echo "Recovery copy on and off: $copy_runs runs of 60 chords 250 ms apart, commit medians in us"
ratios=""
for run in $(seq 1 "$copy_runs"); do
  for copy in on off; do
    work=$(mktemp -d /tmp/celdana-latency.XXXXXX)
    cp "$CELDANA_BUILD/win64/celdana_latency.exe" "$work/"
    # Without its dictionaries the first chord would stop at the message that
    # they are missing, and the run with it.
    cp -r "$CELDANA_BUILD/win64/diccionarios" "$work/"
    args=(--chords 60 --pace 250 --no-profile)
    [ "$copy" = off ] && args+=(--copy-off)
    line=$(cd "$work" && wine_run "$work/celdana_latency.exe" "${args[@]}" | tr -d '\r' |
      awk -F': ' '/^commit medians, us/ { print $2 }')
    rm -rf "$work"
    echo "  run $run, copy $copy: ${line:-none}"
    [ "$copy" = on ] && on_line=$line || ratios+="$(paste -d' ' <(tr ' ' '\n' <<<"$on_line") <(tr ' ' '\n' <<<"$line") |
      awk '$2 > 0 { printf "%.3f ", $1 / $2 }')"$'\n'
  done
done
printf '%s' "$ratios" | awk '{ for (i = 1; i <= NF; i++) v[i] = v[i] " " $i }
  END { split("empty 1MB-end 1MB-middle", n, " ")
        for (i = 1; i <= 3; i++) print "  on/off, " n[i] ":" v[i] }'

echo
bash "$here/typing_vs_notepad.sh"

echo
CELDANA_EXE=$CELDANA_BUILD/win64/celdana.exe CELDANA_PROBE=$CELDANA_BUILD/win64/celdana_probe.exe \
  CELDANA_MEMORY=$CELDANA_BUILD/win64/celdana_memory.exe bash "$here/memory.sh"
exit "$status"
