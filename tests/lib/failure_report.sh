# Why a shell test stopped. Sourced by every test script after `set -euo
# pipefail`: a command that fails under `set -e` prints the script, the line,
# the command, the functions it was called from and what the test saw last,
# instead of ending with a bare status; a test still running shortly before
# ctest's time limit prints what it is running and what it saw, then ends.
# shellcheck shell=bash

# Functions, command substitutions and subshells keep the ERR trap.
set -E

# What the test knows of the state it stopped in; a test replaces it (the
# end-to-end tests print what the probe saw). Runs from the traps: nothing in
# it may stop the report.
report_state() { :; }

# The functions the failing command was called from, innermost first.
print_call_stack() {
  local i
  for ((i = 2; i < ${#FUNCNAME[@]}; i++)); do
    [ "${FUNCNAME[i]}" = main ] && break
    printf '  in %s, called from %s line %s\n' "${FUNCNAME[i]}" "${BASH_SOURCE[i + 1]##*/}" "${BASH_LINENO[i]}"
  done
}

on_command_failed() {
  local status=$?
  # A command substitution or a part of a pipeline ends with its status; the
  # command of the script that ran it reports.
  [ "$BASH_SUBSHELL" -eq 0 ] || return "$status"
  trap - ERR
  set +e
  {
    printf 'FAIL: %s line %s: `%s` ended with status %s\n' "${BASH_SOURCE[1]##*/}" "${BASH_LINENO[0]}" \
      "$BASH_COMMAND" "$status"
    print_call_stack
  } >&2
  # After the watchdog's stop its report, above, tells the state.
  [ -e "$WATCHDOG_MARK" ] || report_state >&2
  exit "$status"
}
trap on_command_failed ERR

# The processes started by $1, their children's first, one "PID SECONDS
# COMMAND" a line; the process $2 and its own are left out.
descendants() {
  local child
  for child in $(pgrep -P "$1"); do
    [ "$child" = "${2:-}" ] && continue
    descendants "$child" "${2:-}"
    ps -o pid=,etimes=,args= -p "$child" 2>/dev/null || true
  done
}

WATCHDOG_PID=""
# Made by the watchdog when it stops the test.
WATCHDOG_MARK=/tmp/celdana-watchdog.$$

# A guard beside the test: when the test still runs $1 seconds from now, it
# prints what the test is running (each process with its seconds) and what it
# saw, then stops the test's processes and the test. Set $1 some seconds
# below ctest's TIMEOUT, whose kill leaves no word of where the test stood.
start_watchdog() {
  local limit=$1 test_pid=$BASHPID script=${BASH_SOURCE[-1]##*/}
  (
    trap - ERR EXIT
    set +e
    exec </dev/null
    local self=$BASHPID end=$((SECONDS + limit)) pid
    while [ "$SECONDS" -lt "$end" ]; do
      sleep 1
      kill -0 "$test_pid" 2>/dev/null || exit 0
    done
    : >"$WATCHDOG_MARK"
    {
      echo "TIMEOUT: $script still running after $limit s; running now (pid, seconds, command):"
      descendants "$test_pid" "$self"
      report_state 2>&1
    } >&2
    # What the test runs is stopped; the test then ends through its own
    # traps, or is stopped too after ten seconds.
    for pid in $(descendants "$test_pid" "$self" | awk '{print $1}'); do kill "$pid" 2>/dev/null; done
    for _ in $(seq 1 10); do
      kill -0 "$test_pid" 2>/dev/null || exit 0
      sleep 1
    done
    kill "$test_pid" 2>/dev/null
  ) &
  WATCHDOG_PID=$!
}

# Ends the guard (from the test's EXIT trap), so that ctest sees the test end
# with the test's own last word.
stop_watchdog() {
  if [ -n "$WATCHDOG_PID" ]; then
    kill "$WATCHDOG_PID" 2>/dev/null || true
    pkill -P "$WATCHDOG_PID" 2>/dev/null || true
    wait "$WATCHDOG_PID" 2>/dev/null || true
  fi
  rm -f "$WATCHDOG_MARK"
  WATCHDOG_PID=""
}

# The guard's time for a test that ctest ends after CELDANA_TEST_TIMEOUT
# seconds: 20 seconds before, leaving time for the report.
start_watchdog_for_ctest() {
  local limit=${CELDANA_TEST_TIMEOUT:-0}
  [ "$limit" -gt 30 ] && start_watchdog $((limit - 20))
  return 0
}
