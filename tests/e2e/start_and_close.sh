#!/usr/bin/env bash
# The program starts with its main window, answers the system's close command
# and ends.
source "$(dirname "$0")/e2e_lib.sh"

start_celdana
probe wait "texto.txt - Celdana" 60000 || fail "the main window did not appear"
probe close
wait_exit 60 || fail "the program did not end after closing its window"
echo "PASS: window found by caption, closed, process ended"
