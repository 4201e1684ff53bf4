#!/usr/bin/env bash
# A user with WINEPREFIX set in the shell starts and stops the scripts' Wine
# environment: their prefix and the file in it are still there afterwards,
# untouched, and the environment ran in a prefix of the build tree instead.
# A folder that is not one of the scripts' prefixes is never deleted, even
# when asked for by name.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/failure_report.sh"

sandbox=$(mktemp -d /tmp/celdana-prefix-test.XXXXXX)
cleanup() {
  set +e
  stop_watchdog
  stop_wine
  rm -rf "$sandbox"
}
trap cleanup EXIT
start_watchdog_for_ctest

user_prefix=$sandbox/user-prefix
mkdir -p "$user_prefix/drive_c"
echo "installed program" >"$user_prefix/drive_c/keep.txt"
export WINEPREFIX=$user_prefix
# A build tree of this test's own, so that the test suite's prefix and
# wineserver are left alone.
export CELDANA_BUILD=$sandbox/build
source "$here/../../scripts/lib/common.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start_xvfb
start_wine
used=$WINEPREFIX
stop_wine

[ -f "$user_prefix/drive_c/keep.txt" ] || fail "the user's prefix lost its file"
[ "$(cat "$user_prefix/drive_c/keep.txt")" = "installed program" ] || fail "the user's file changed"
[ ! -e "$user_prefix/system.reg" ] || fail "Wine ran in the user's prefix"
[ "$used" = "$CELDANA_BUILD/win64/wineprefix" ] || fail "Wine ran in $used, not in the build tree"
[ -e "$used/system.reg" ] || fail "no prefix was made in the build tree"

# Asked to start in the user's folder by name: refused, nothing deleted.
if (start_wine "$user_prefix") 2>/dev/null; then fail "start_wine took over the user's prefix"; fi
[ -f "$user_prefix/drive_c/keep.txt" ] || fail "the user's prefix lost its file when named"
echo "PASS: the user's prefix and its file are untouched"
