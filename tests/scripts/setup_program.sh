#!/usr/bin/env bash
# The setup program and the portable zip, as a Windows user meets them, in a
# fresh Wine prefix of this test's own: a silent installation for all users
# puts the program, its Start-menu shortcut, its installed-programs entry and
# the braille font in place; the installed program starts without asking to
# restart and keeps its settings in a folder the user can write; its default
# document texto.txt opens from the user's Documents and Ctrl+G writes it
# there; installing again keeps both; the silent uninstaller removes what the
# setup put there and nothing of the user's. Then the same for the current
# user alone, as a user without administrator rights gets it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/failure_report.sh"
: "${CELDANA_SETUP:?}" "${CELDANA_ZIP:?}" "${CELDANA_EXE:?}" "${CELDANA_PROBE:?}" "${CELDANA_FONT:?}" "${CELDANA_VERSION:?}"

sandbox=$(mktemp -d /tmp/celdana-setup-test.XXXXXX)
# A build tree of this test's own, so that the suite's prefix is left alone.
export CELDANA_BUILD=$sandbox/build
source "$here/../../scripts/lib/common.sh"
source "$here/../lib/poll.sh"
source "$here/../lib/third_party.sh"
APP_PID=""
cleanup() {
  set +e
  stop_watchdog
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  stop_wine
  rm -rf "$sandbox"
}
trap cleanup EXIT

probe() { wine_run "$CELDANA_PROBE" "$@"; }
# What the test saw when it stopped: the windows of its desktop.
report_state() {
  if [ -n "${WINEPREFIX:-}" ] && [ -n "${DISPLAY:-}" ]; then
    echo "--- the desktop now:"
    probe windows 2>&1 | iconv -f CP1252 -t UTF-8 || true
  fi
}
fail() {
  trap - ERR
  echo "FAIL: $*" >&2
  echo "  at ${BASH_SOURCE[1]##*/} line ${BASH_LINENO[0]}" >&2
  report_state >&2
  exit 1
}
check() { "$@" || fail "${CHECK_WHAT:-check failed}: $*"; }
start_watchdog_for_ctest
# The data of a registry value ("" when missing); the name "" reads the
# key's default value.
reg_value() {
  local out
  if [ -z "$2" ]; then
    out=$(wine_run reg query "$1" /ve 2>/dev/null) || true
  else
    out=$(wine_run reg query "$1" /v "$2" 2>/dev/null) || true
  fi
  tr -d '\r' <<<"$out" | sed -n 's/^ *\([^ ].*[^ ]\|(Default)\) *REG_[A-Z_]* *//p' | head -n 1
}

# ---- The portable zip: the program, the font, the guide, the licence and the
# notices of others' components in one folder ----
zipdir=$sandbox/zip
mkdir -p "$zipdir"
listing=$(cmake -E tar tf "$CELDANA_ZIP" | sed 's|/$||' | LC_ALL=C sort | tr '\n' '|')
[ "$listing" = "Celdana|Celdana/Avisos de terceros.txt|Celdana/Guia de Celdana.txt|Celdana/Licencia.txt|Celdana/ZavarirOVA6.ttf|Celdana/celdana.exe|Celdana/diccionarios|Celdana/diccionarios/en_US.aff|Celdana/diccionarios/en_US.dic|Celdana/diccionarios/es_ES.aff|Celdana/diccionarios/es_ES.dic|" ] ||
  fail "the zip holds: $listing"
(cd "$zipdir" && cmake -E tar xf "$CELDANA_ZIP")
cmp -s "$zipdir/Celdana/celdana.exe" "$CELDANA_EXE" || fail "the zip's program is not the one built"
cmp -s "$zipdir/Celdana/ZavarirOVA6.ttf" "$CELDANA_FONT" || fail "the zip's font is not the braille font"
guide_title=$(head -n 1 "$zipdir/Celdana/Guia de Celdana.txt")
[ "$guide_title" = $'Gu\xeda de Celdana\r' ] || fail "the guide does not start with its title in Windows-1252"
# The licence and the notices as Notepad and Celdana read them: UTF-8 with a
# byte-order mark, CR LF.
[ "$(head -n 1 "$zipdir/Celdana/Licencia.txt")" = $'\xef\xbb\xbf                    GNU GENERAL PUBLIC LICENSE\r' ] ||
  fail "Licencia.txt does not start with the GPL's title after a byte-order mark"
[ "$(head -n 1 "$zipdir/Celdana/Avisos de terceros.txt")" = $'\xef\xbb\xbf# Third-party components shipped with Celdana\r' ] ||
  fail "\"Avisos de terceros.txt\" does not start with the notices' title after a byte-order mark"

# The version resource carries the project's version.
strings -el "$CELDANA_EXE" | grep -A1 -x FileVersion | tail -n 1 | grep -qx "$CELDANA_VERSION" ||
  fail "celdana.exe's FileVersion is not $CELDANA_VERSION"
grep -qx 'Celdana, editor de texto braille' < <(strings -el "$CELDANA_EXE") || fail "no FileDescription"

start_xvfb
start_wine
C=$WINEPREFIX/drive_c
# The prepared environment has the font already; this test wants it missing,
# as on a machine that never ran Celdana.
rm -f "$C/windows/Fonts/ZavarirOVA6.ttf"
# Texts open with Notepad by default, as on Windows.
wine_run reg add 'HKLM\Software\Classes\.txt' /ve /d txtfile /f >/dev/null 2>&1

user_dir=$(echo "$C"/users/*/AppData/Roaming | sed 's|/AppData/Roaming$||')
[ -d "$user_dir" ] || fail "no user profile in the prefix"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Celdana'
fonts_key='Software\Microsoft\Windows NT\CurrentVersion\Fonts'

# A document of the user's, outside the program's folder.
docs=$user_dir/Documents
mkdir -p "$docs"
printf 'Carta de Ana\r\n' >"$docs/carta.txt"

# Starts the installed program $1 with the guide beside it, sees its window
# with the guide and no question, and closes it.
run_installed() {
  local folder=$1 windows_folder=$2
  wine_run "$windows_folder\\celdana.exe" "$windows_folder\\Guia de Celdana.txt" >/dev/null 2>&1 &
  APP_PID=$!
  probe wait "Guia de Celdana.txt - Celdana" 60000 || fail "the installed program showed no window with the guide"
  if probe dialog 2000 >/dev/null 2>&1; then fail "the program asked something at start: $(probe boxtext)"; fi
  [ "$(probe text | head -n 1)" = $'Gu\xeda de Celdana\r' ] || fail "the program does not show the guide"
  # The setup does not replace a running program: it stops with an error.
  if [ "${3:-}" = again ] && wine_run "$CELDANA_SETUP" /S; then fail "the setup ran over a running Celdana"; fi
  close_program
  [ -f "$folder/celdana.exe" ] || fail "no program in $folder"
}

close_program() {
  probe close
  poll 60 eval '! kill -0 $APP_PID 2>/dev/null' || fail "the program did not end"
  APP_PID=""
}

# The settings file the program wrote: beside it when its folder can be
# written, else in the user's application data.
settings_of() {
  local f
  for f in "$1/celdana.ini" "$user_dir/AppData/Roaming/Celdana/celdana.ini"; do
    [ -f "$f" ] && { echo "$f"; return 0; }
  done
  return 1
}

# ---- The licence page: after the welcome, the GPL's text, with the words
# that it asks for no acceptance; leaving there installs nothing ----
# Started as wine_run does, but without a function's subshell: its process
# is the setup's own, so that ending it ends the setup.
WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" "$WINE_BIN" "$CELDANA_SETUP" >/dev/null 2>&1 &
setup_pid=$!
probe dialog 60000 >/dev/null || fail "the setup showed no window"
xdotool key Return # Siguiente
licence_shown() {
  local texts
  texts=$(probe alltexts | iconv -f CP1252 -t UTF-8) || return 1
  grep -q 'GNU GENERAL PUBLIC LICENSE' <<<"$texts" && grep -q 'Version 3, 29 June 2007' <<<"$texts" &&
    grep -q 'No hace falta aceptarla para instalarlo ni para usarlo' <<<"$texts"
}
poll 60 licence_shown || fail "no licence page after the welcome: $(probe alltexts | iconv -f CP1252 -t UTF-8)"
kill "$setup_pid"
poll 30 eval '! kill -0 $setup_pid 2>/dev/null' || fail "the setup did not end"
[ ! -e "$C/Program Files/Celdana" ] || fail "the setup left at its licence page installed something"

# ---- For all users (under Wine the user is an administrator) ----
wine_run "$CELDANA_SETUP" /S || fail "the silent setup failed"
prog="$C/Program Files/Celdana"
win_prog='C:\Program Files\Celdana'
cmp -s "$prog/celdana.exe" "$CELDANA_EXE" || fail "the program is not in Program Files"
[ -f "$prog/desinstalar.exe" ] || fail "no uninstaller"
cmp -s "$prog/Avisos de terceros.txt" "$zipdir/Celdana/Avisos de terceros.txt" ||
  fail "the setup did not install \"Avisos de terceros.txt\""
cmp -s "$prog/Licencia.txt" "$zipdir/Celdana/Licencia.txt" || fail "the setup did not install Licencia.txt"
# Every file the setup installed is the project's own or has its line in
# THIRD-PARTY.md.
mapfile -t installed < <(find "$prog" -type f)
unnamed=$(files_without_notice "${installed[@]}")
[ -z "$unnamed" ] || fail "THIRD-PARTY.md has no line for these files the setup installs: $unnamed"
cmp -s "$prog/diccionarios/es_ES.dic" /usr/share/hunspell/es_ES.dic || fail "no Spanish dictionary beside the program"
[ -f "$prog/diccionarios/en_US.aff" ] || fail "no English dictionary beside the program"
lnk='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Celdana.lnk'
shortcut=$(probe shortcut "$lnk" | tr -d '\r') || fail "no Start-menu shortcut"
[ "$(sed -n 1p <<<"$shortcut")" = "$win_prog\\celdana.exe" ] || fail "the shortcut points to: $shortcut"
[ "$(sed -n 3p <<<"$shortcut")" = "Ctrl+Alt+C" ] || fail "the shortcut's keys: $shortcut"
[ ! -e "$C/users/Public/Desktop/Celdana.lnk" ] || fail "a desktop shortcut nobody chose"

key="HKLM\\$uninstall_key"
[ "$(reg_value "$key" DisplayName)" = "Celdana" ] || fail "installed-programs entry: no DisplayName"
[ "$(reg_value "$key" DisplayVersion)" = "$CELDANA_VERSION" ] || fail "DisplayVersion is not $CELDANA_VERSION"
[ "$(reg_value "$key" InstallLocation)" = "$win_prog" ] || fail "InstallLocation"
[ "$(reg_value "$key" UninstallString)" = "\"$win_prog\\desinstalar.exe\"" ] || fail "UninstallString"
[ "$(reg_value "$key" QuietUninstallString)" = "\"$win_prog\\desinstalar.exe\" /S" ] || fail "QuietUninstallString"
[ -n "$(reg_value "$key" Publisher)" ] && [ -n "$(reg_value "$key" EstimatedSize)" ] ||
  fail "no Publisher or EstimatedSize"

cmp -s "$C/windows/Fonts/ZavarirOVA6.ttf" "$CELDANA_FONT" || fail "the font is not in the system's fonts folder"
[ "$(reg_value "HKLM\\$fonts_key" ZavarirOVA6)" = 'C:\windows\Fonts\ZavarirOVA6.ttf' ] ||
  fail "the font is not registered for the machine"
for ext in .txt .brl .bra .brf; do
  wine_run reg query "HKLM\\Software\\Classes\\$ext\\OpenWithProgids" /v Celdana.Texto >/dev/null 2>&1 ||
    fail "no \"Open with\" for $ext"
done
[ "$(reg_value 'HKLM\Software\Classes\.txt' '')" = txtfile ] || fail "the setup changed the default program of .txt"

run_installed "$prog" "$win_prog" again
settings=$(settings_of "$prog") || fail "no settings file after closing"

# The user may not write in Program Files: started without a document, the
# installed program opens texto.txt from the user's Documents, and Ctrl+G
# writes it there.
printf 'Mi texto' >"$docs/texto.txt"
wine_run "$win_prog\\celdana.exe" >/dev/null 2>&1 &
APP_PID=$!
probe wait "texto.txt - Celdana" 60000 || fail "the installed program showed no texto.txt"
poll 30 probe focused || fail "the document did not get the keyboard focus"
[ "$(probe text)" = "Mi texto" ] || fail "not Documents\\texto.txt: $(probe text)"
xdotool key ctrl+End
xdotool keydown f keydown d keyup f keyup d  # braille dots 1-2: "b"
text_is() { [ "$(probe text)" = "$1" ]; }
poll 20 text_is "Mi textob" || fail "the chord did not arrive: $(probe text)"
xdotool key ctrl+g
saved_in_documents() { [ "$(cat "$docs/texto.txt")" = "Mi textob" ]; }
poll 20 saved_in_documents || fail "Ctrl+G did not write Documents\\texto.txt: $(cat "$docs/texto.txt")"
close_program
[ ! -e "$prog/texto.txt" ] || fail "texto.txt beside the installed program"

# A saved presentation, as the moving-text window writes one.
printf '[Texto en movimiento.Lectura]\r\nTFuente=20\r\n' >>"$settings"
saved=$(md5sum <"$settings")

# Installing again over it keeps the settings and the user's document.
wine_run "$CELDANA_SETUP" /S || fail "the second silent setup failed"
[ "$(md5sum <"$settings")" = "$saved" ] || fail "installing again changed the settings"
[ "$(cat "$docs/texto.txt")" = "Mi textob" ] || fail "installing again changed texto.txt"

# The silent uninstaller (it finishes from a copy of itself).
wine_run "$prog/desinstalar.exe" /S || fail "the silent uninstaller failed"
program_files_gone() { [ ! -e "$prog/celdana.exe" ] && [ ! -e "$prog/desinstalar.exe" ] && [ ! -e "$prog/Guia de Celdana.txt" ] && [ ! -e "$prog/diccionarios" ]; }
uninstalled() { program_files_gone && ! wine_run reg query "$key" >/dev/null 2>&1; }
poll 60 uninstalled || fail "still there after uninstalling: $(ls "$prog" 2>/dev/null | tr '\n' ' ')$(wine_run reg query "$key" >/dev/null 2>&1 && echo '(uninstall entry)')"
[ ! -e "$C/ProgramData/Microsoft/Windows/Start Menu/Programs/Celdana.lnk" ] || fail "Start-menu shortcut left"
[ ! -e "$C/windows/Fonts/ZavarirOVA6.ttf" ] || fail "the font the setup installed is still there"
[ -z "$(reg_value "HKLM\\$fonts_key" ZavarirOVA6)" ] || fail "the font is still registered"
if wine_run reg query 'HKLM\Software\Classes\.brl\OpenWithProgids' /v Celdana.Texto >/dev/null 2>&1; then
  fail "\"Open with\" left for .brl"
fi
[ "$(reg_value 'HKLM\Software\Classes\.txt' '')" = txtfile ] || fail "the uninstaller changed the default program of .txt"
[ "$(cat "$docs/carta.txt")" = $'Carta de Ana\r' ] || fail "the user's document changed"
[ "$(cat "$docs/texto.txt")" = "Mi textob" ] || fail "the uninstaller changed the user's texto.txt"
[ "$(md5sum <"$settings")" = "$saved" ] || fail "the silent uninstaller removed the settings"

# ---- For the current user alone, as without administrator rights ----
wine_run "$CELDANA_SETUP" /S /CurrentUser || fail "the per-user silent setup failed"
uprog="$user_dir/AppData/Local/Programs/Celdana"
cmp -s "$uprog/celdana.exe" "$CELDANA_EXE" || fail "the program is not in the user's programs folder"
uwin_prog=$(reg_value "HKCU\\$uninstall_key" InstallLocation)
[[ "$uwin_prog" == *'\AppData\Local\Programs\Celdana' ]] || fail "per-user InstallLocation: $uwin_prog"
ulnk=$(echo "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Celdana.lnk")
[ -f "$ulnk" ] || fail "no per-user Start-menu shortcut"
ufont="$user_dir/AppData/Local/Microsoft/Windows/Fonts/ZavarirOVA6.ttf"
cmp -s "$ufont" "$CELDANA_FONT" || fail "the font is not in the user's fonts folder"
[[ "$(reg_value "HKCU\\$fonts_key" ZavarirOVA6)" == *'\Microsoft\Windows\Fonts\ZavarirOVA6.ttf' ]] ||
  fail "the font is not registered for the user"
[ ! -e "$C/windows/Fonts/ZavarirOVA6.ttf" ] || fail "the per-user setup wrote the system's fonts folder"
run_installed "$uprog" "$uwin_prog"
# With an installation for all users beside it, the per-user uninstaller
# removes its own and leaves the other.
wine_run "$CELDANA_SETUP" /S /AllUsers || fail "the setup for all users beside the user's failed"
[ -f "$prog/celdana.exe" ] || fail "the setup for all users went elsewhere"
wine_run "$uprog/desinstalar.exe" /S || fail "the per-user uninstaller failed"
uuninstalled() { [ ! -e "$uprog/celdana.exe" ] && ! wine_run reg query "HKCU\\$uninstall_key" >/dev/null 2>&1; }
poll 60 uuninstalled || fail "the per-user program or its entry is still there"
[ ! -e "$ulnk" ] || fail "per-user shortcut left"
[ ! -e "$ufont" ] || fail "per-user font left"
settings_of "$uprog" >/dev/null || fail "the silent per-user uninstaller removed the settings"
[ -f "$prog/celdana.exe" ] && [ "$(reg_value "$key" DisplayName)" = Celdana ] ||
  fail "the per-user uninstaller removed the installation for all users"
[ -f "$C/windows/Fonts/ZavarirOVA6.ttf" ] || fail "the per-user uninstaller removed the machine's font"
echo "PASS: setup for all users and for one user, reinstall, uninstall, portable zip"
