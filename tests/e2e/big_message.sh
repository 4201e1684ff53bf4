#!/usr/bin/env bash
# Another program sends the main window a 1 MB WM_SETTEXT. Wine may fail to
# receive such a message; the program goes on with the document it holds
# and closes normally afterwards.
source "$(dirname "$0")/e2e_lib.sh"

start_celdana
wait_ready "texto.txt - Celdana"
xdotool keydown f keyup f   # a chord: "a"
poll 60 text_is "a" || fail "typed text is '$(probe text)'"

probe bigtitle || true
# Still running a while later, with the document unchanged.
for _ in $(seq 1 10); do
  app_ended && fail "the program ended after the large message"
  sleep 0.3
done
[ "$(probe text)" = "a" ] || fail "the document changed to '$(probe text | head -c 40)'"

probe close
wait_exit 60 || fail "the program did not end after closing"
echo "PASS: the program survived a 1 MB message and kept its document"
