# Waiting helper shared by the shell tests (the end-to-end tests and the
# setup program's test).
# shellcheck shell=bash

# Runs the command until it succeeds, for at most $1 seconds; fails after.
# Every wait of these tests is a poll like this, never a fixed sleep that a
# slow machine outruns.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}
