#!/usr/bin/env bash
# The program starts with its main window, without the libraries only later
# commands need, answers the system's close command and ends.
source "$(dirname "$0")/e2e_lib.sh"

start_celdana
probe wait "texto.txt - Celdana" 60000 || fail "the main window did not appear"
# The first screen loads neither the common dialogs nor the print spooler,
# which brings the whole printing system into the process: both come with
# their first use.
loaded=$(grep -io -e 'comdlg32\.dll' -e 'winspool\.drv' "/proc/$APP_PID/maps" | sort -u || true)
[ -z "$loaded" ] || fail "loaded at start: ${loaded//$'\n'/, }"
probe close
wait_exit 60 || fail "the program did not end after closing its window"
echo "PASS: window found by caption, no dialogs or spooler loaded at start, closed, process ended"
