#!/usr/bin/env bash
# A settings file that cannot be read (a folder in its place) neither stops the
# start nor keeps the window open at closing; a document named on the command
# line relative to the folder the program starts in is saved by Ctrl+G. A
# program installed in Program Files keeps its settings in the user's
# application-data folder.
source "$(dirname "$0")/e2e_lib.sh"

INSTALLED="$WINEPREFIX/drive_c/Program Files/Celdana e2e"
user_settings() { find "$WINEPREFIX/drive_c/users" -ipath '*/AppData/Roaming/Celdana' -type d 2>/dev/null; }
cleanup_installed() {
  rm -rf "$INSTALLED"
  user_settings | while read -r folder; do rm -rf "$folder"; done
  e2e_cleanup
}
trap cleanup_installed EXIT

mkdir "$E2E_DIR/celdana.ini"
printf 'Querida Ana' >"$E2E_DIR/carta.txt"
cd "$E2E_DIR"  # Wine starts the program in the matching folder of drive Z:
start_celdana carta.txt

[ "$(probe dialog 60000)" = "Celdana" ] || fail "no word about the settings at start"
probe boxtext | grep -q 'No se puede leer la configuraci' || fail "not the settings message: $(probe boxtext)"
xdotool key Return
wait_ready "carta.txt - Celdana"
text_is "Querida Ana" || fail "the document named on the command line was not opened: $(probe text)"

# Braille mode (the default): dots 1-2 (F D) are "b".
xdotool key ctrl+End
xdotool keydown f keydown d keyup f keyup d
poll 20 text_is "Querida Anab" || fail "the chord did not arrive: $(probe text)"
xdotool key ctrl+g
poll 20 played_at_least "Afirmativo async" 1 || fail "no Afirmativo after Ctrl+G"
[ "$(cat "$E2E_DIR/carta.txt")" = "Querida Anab" ] || fail "carta.txt after Ctrl+G: $(cat "$E2E_DIR/carta.txt")"
ls "$E2E_DIR" | grep -q 'celdana-tmp' && fail "a temporary file was left behind"

probe close
[ "$(probe dialog 20000)" = "Celdana" ] || fail "no word about the settings at closing"
probe boxtext | grep -q 'No se pudo guardar la configuraci' || fail "not the settings message: $(probe boxtext)"
xdotool key Return
wait_exit 60 || fail "the window stayed open after the settings could not be written"
[ -d "$E2E_DIR/celdana.ini" ] || fail "the folder in the settings' place was touched"

# Installed for every user: the settings go to %APPDATA%\Celdana, none beside the program.
mkdir -p "$INSTALLED"
cp "$E2E_DIR/celdana.exe" "$INSTALLED/celdana.exe"
cp -r "$E2E_DIR/diccionarios" "$INSTALLED/"
cd "$E2E_DIR"
WINEDEBUG=-all,warn+debugstr "$WINE" "$INSTALLED/celdana.exe" >/dev/null 2>"$E2E_DIR/debug.log" &
APP_PID=$!
wait_ready "texto.txt - Celdana"
probe close
wait_exit 60 || fail "the installed program did not end after closing its window"
[ -f "$(user_settings)/celdana.ini" ] || fail "no settings in the user's application-data folder"
grep -q 'TFuente=13' "$(user_settings)/celdana.ini" || fail "settings written: $(cat "$(user_settings)/celdana.ini")"
[ -e "$INSTALLED/celdana.ini" ] && fail "settings written beside the installed program"
echo "PASS: unreadable settings reported at start and at closing, window closed; relative name saved;" \
  "installed program keeps its settings in the user's folder"
