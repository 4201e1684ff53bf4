#!/usr/bin/env bash
# Two programs running at once from one folder each keep their own recovery
# copy, and neither offers or removes the other's while it runs: A types and
# its copy is written; B starts (no question), types, and keeps a copy of its
# own; A is killed; C starts and offers A's copy only, never B's; closing B
# without saving removes B's copy; nothing is left after clean exits.
source "$(dirname "$0")/e2e_lib.sh"

PROMISE=5  # seconds after typing within which the copy is on disk
A_PID="" B_PID=""
end_all() {
  for pid in $A_PID $B_PID; do kill "$pid" 2>/dev/null || true; done
  e2e_cleanup
}
trap end_all EXIT

has_copy() { [ -f "$E2E_DIR/Celdana-recuperado-$1.txt" ]; }
copy_files() { find "$E2E_DIR" -maxdepth 1 -name 'Celdana-recuperado-*' ! -name '*.celdana-tmp' -printf '%f\n' | sort | tr '\n' ' '; }
# The probe's commands then act on the main window with this caption.
window() { export CELDANA_PROBE_CAPTION="$1"; }

# Starts the program on the document $1, asking nothing, types $2 and waits
# until its copy is in slot $3.
start_and_type() {
  start_celdana "$(windows_path "$E2E_DIR/$1")"
  if probe box 4000 >/dev/null 2>&1; then fail "a copy was offered at the start of $1: $(probe boxtext)"; fi
  window "$1 - Celdana"
  wait_ready "$1 - Celdana"
  type_at_end "$2" "$(cat "$E2E_DIR/$1")$2"
  poll $((PROMISE + 5)) has_copy "$3" || fail "no copy of $1 after $PROMISE s: $(copy_files)"
}

typewriter_settings
printf 'A' >"$E2E_DIR/a.txt"
printf 'B' >"$E2E_DIR/b.txt"

start_and_type a.txt " uno" 1
A_PID=$APP_PID
# B starts while A runs with a copy: B must not offer it.
start_and_type b.txt " dos" 2
B_PID=$APP_PID
grep -q 'A uno' "$E2E_DIR/Celdana-recuperado-1.txt" || fail "B wrote over A's copy"
grep -q 'B dos' "$E2E_DIR/Celdana-recuperado-2.txt" || fail "B's copy does not hold B's text"

kill -9 "$A_PID"
wait "$A_PID" 2>/dev/null || true
A_PID=""
wait_locks_released 1 # B's own
start_celdana
[ "$(probe dialog 60000)" = "Celdana" ] || fail "C did not offer the copy of A, which was killed"
probe boxtext | grep -q 'a.txt' || fail "C offered another copy than A's: $(probe boxtext)"
probe press 7 # No: A's copy goes; B's must not be offered next
window "texto.txt - Celdana"
if ! probe wait "texto.txt - Celdana" 60000; then
  fail "C did not start after the question: $(probe boxtext 2>/dev/null)"
fi
has_copy 1 && fail "A's copy was kept after No"
has_copy 2 || fail "C removed the copy of B, which runs"
kill -0 "$B_PID" || fail "B ended"

probe close
wait_exit 60 || fail "C did not end after closing its window"
APP_PID=$B_PID
window "b.txt - Celdana"
probe close
[ "$(probe dialog 20000)" = "Celdana" ] || fail "closing B with changes asked nothing"
probe press 7 # No: not saved
wait_exit 60 || fail "B did not end after No"
B_PID=""
[ "$(cat "$E2E_DIR/b.txt")" = "B" ] || fail "b.txt was written: $(cat "$E2E_DIR/b.txt")"
[ -z "$(copy_files)" ] || fail "files left after clean exits: $(copy_files)"
echo "PASS: two programs kept their own copies; the one killed was offered, the running one's never"
