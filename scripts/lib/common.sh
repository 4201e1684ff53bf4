# Shared by scripts/run and scripts/test: packages, builds and the Wine
# environment (virtual display, prefix, persistent wineserver).
# shellcheck shell=bash

CELDANA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
CELDANA_BUILD=${CELDANA_BUILD:-$CELDANA_ROOT/build}
WINE_BIN=/usr/lib/wine/wine64
WINESERVER_BIN=/usr/lib/wine/wineserver

# cups and cups-bsd: the printing test runs its own scheduler. libcups2 is
# only recommended by Wine, which loads it at run time to list the CUPS
# queues as printers: it is named so that --no-install-recommends keeps it.
# libasound2 (ALSA, which Wine's sound driver uses) lets the sound test
# play to a device that writes to a file.
# dpkg-dev (dpkg-source) unpacks Debian's source packages; the Hunspell and
# Poppler development packages, dictionaries and tools serve the native
# tests, their references and the test documents.
CELDANA_PACKAGES=(cmake g++ make python3 googletest libbenchmark-dev
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 xvfb xauth xdotool imagemagick socat nsis liblouis-bin
  zlib1g-dev libz-mingw-w64-dev libreoffice-writer-nogui cups cups-bsd libcups2 libasound2
  pkg-config hunspell hunspell-es hunspell-en-us libhunspell-dev
  poppler-utils libpoppler-private-dev qpdf ghostscript dpkg-dev xz-utils)

log() { printf '== %s\n' "$*" >&2; }

source "$CELDANA_ROOT/scripts/lib/debian_sources.sh"

# The Debian source packages the Windows build compiles itself, unpacked
# once per build tree into $CELDANA_BUILD/win64/third_party/src.
CELDANA_SOURCE_PACKAGES=(hunspell freetype poppler)

# Installs the Debian packages that are missing (needs root, as on CI).
ensure_packages() {
  local missing=() pkg
  for pkg in "${CELDANA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build_native() {
  log "building the native tree"
  cmake -S "$CELDANA_ROOT" -B "$CELDANA_BUILD/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$CELDANA_BUILD/native" -j"$(nproc)"
}

# Builds the Windows tree; with arguments, only those targets.
build_win64() {
  log "building the Windows tree"
  local sources="$CELDANA_BUILD/win64/third_party/src" pkg
  for pkg in "${CELDANA_SOURCE_PACKAGES[@]}"; do fetch_debian_source "$pkg" "$sources"; done
  cmake -S "$CELDANA_ROOT" -B "$CELDANA_BUILD/win64" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$CELDANA_ROOT/cmake/mingw-w64.cmake" \
    -DCELDANA_THIRD_PARTY_SOURCES="$sources" >/dev/null
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$CELDANA_BUILD/win64" -j"$(nproc)" "${targets[@]}"
}

wine_run() {
  WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" "$WINE_BIN" "$@"
}

CELDANA_XVFB_PID=""
CELDANA_DESKTOP_PID=""
CELDANA_WINE_STARTED=""

# A prefix made by these scripts carries this file. A prefix is only ever
# deleted when it carries it, or when it lies in the project's own build
# folder: never a prefix of the user's, whatever WINEPREFIX says.
CELDANA_PREFIX_MARK=.made-by-celdana-scripts

# Wine turns a Windows file name into a Unix one in the charset of the Unix
# locale: under the C or POSIX locale no accented name can be created or
# opened. Wine runs in a UTF-8 locale, C.UTF-8 (on every Debian system) when
# the caller's is not UTF-8.
use_utf8_locale() {
  if [ "$(locale charmap 2>/dev/null)" != "UTF-8" ]; then
    export LC_ALL=C.UTF-8
  fi
}

# A private virtual display, so that tests never fight a user's session for
# focus. Key auto-repeat starts only after a minute: on a loaded machine the
# time between a key-down and its key-up sent by xdotool can reach the usual
# delay, and a held key would then type twice.
#
# Xvfb chooses the display number itself (-displayfd) and writes it once it
# listens: two scripts starting at once can no longer both take a number
# they each saw free and end up sharing one display, the keys of one test
# reaching the other's windows. A number held by a server in another root
# (a chroot, a container sharing the network) is passed over by Xvfb too.
start_xvfb() {
  local number_file i n=""
  number_file=$(mktemp /tmp/celdana-display.XXXXXX)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ardelay 60000 -arinterval 1000 \
    3>"$number_file" >/dev/null 2>&1 &
  CELDANA_XVFB_PID=$!
  for i in $(seq 1 300); do
    n=$(tr -dc '0-9' <"$number_file")
    [ -n "$n" ] && break
    kill -0 "$CELDANA_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number_file"
  if [ -z "$n" ]; then
    kill "$CELDANA_XVFB_PID" >/dev/null 2>&1 || true
    CELDANA_XVFB_PID=""
    log "Xvfb did not start"
    return 1
  fi
  export DISPLAY=":$n"
}

# Empties the folder $1 for a new prefix: deletes it only when these scripts
# made it (see CELDANA_PREFIX_MARK), refuses otherwise.
fresh_prefix() {
  local prefix=$1
  if [ -e "$prefix" ] && [ -n "$(ls -A "$prefix" 2>/dev/null)" ]; then
    case "$(realpath -m "$prefix")/" in
      "$CELDANA_ROOT"/build/*) ;;
      *)
        if [ ! -f "$prefix/$CELDANA_PREFIX_MARK" ]; then
          log "not deleting $prefix: it is no Wine prefix these scripts made"
          return 1
        fi
        ;;
    esac
    # A server an earlier run left behind (one killed by a timeout) would
    # go on serving the deleted prefix to every Wine program started here.
    WINEPREFIX=$prefix "$WINESERVER_BIN" -k >/dev/null 2>&1 || true
    rm -rf "$prefix"
  fi
  mkdir -p "$prefix"
  touch "$prefix/$CELDANA_PREFIX_MARK"
}

# Wine links the user's Documents, Desktop and the like to the Unix home: a
# program saving its documents there would write outside the prefix, and a
# test would see what the machine's home happens to hold. Each becomes a
# folder of the prefix's own, as on Windows.
unlink_home_folders() {
  local link
  for link in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$link" ]; then rm -f "$link" && mkdir "$link"; fi
  done
}

# A fresh prefix in $1 (default: the Windows build tree's own) with a virtual
# desktop, no audio driver and no crash dialog, served by one persistent
# wineserver (each Wine start then costs little). An inherited WINEPREFIX is
# ignored: the prefix is always one of ours. Further arguments are registry
# files imported with the settings, before Wine's services start for good
# (the serial ports named under HKLM\Software\Wine\Ports, for one).
start_wine() {
  local prefix=${1:-$CELDANA_BUILD/win64/wineprefix}
  [ $# -gt 0 ] && shift
  local reg
  use_utf8_locale
  fresh_prefix "$prefix" || return 1
  export WINEPREFIX=$prefix
  export CELDANA_WINEPREFIX=$prefix
  export WINEDEBUG=-all
  CELDANA_WINE_STARTED=1
  export CELDANA_WINE_READY=1  # tells helper scripts that this environment is ours
  "$WINESERVER_BIN" -p
  wine_run wineboot -i >/dev/null 2>&1
  for reg in "$CELDANA_ROOT/scripts/lib/wine-settings.reg" "$@"; do
    wine_run regedit /S "$reg" >/dev/null 2>&1
  done
  "$WINESERVER_BIN" -k >/dev/null 2>&1 || true
  "$WINESERVER_BIN" -w >/dev/null 2>&1 || true
  "$WINESERVER_BIN" -p
  wine_run wineboot >/dev/null 2>&1
  unlink_home_folders
  # The braille font where a first start of the program puts it, so that no
  # program started here stops at the first start's restart question (the
  # test of that first start removes it itself).
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp "$CELDANA_ROOT/resources/ZavarirOVA6.ttf" "$WINEPREFIX/drive_c/windows/Fonts/"
  wine_run explorer /desktop=Default,1024x768 >/dev/null 2>&1 &
  CELDANA_DESKTOP_PID=$!
  # The desktop is up before any program starts: a program started first
  # would make a desktop of its own, which ends with it, and the next
  # program's windows would meet another desktop and focus.
  local i
  for i in $(seq 1 600); do
    xdotool search --name 'Wine desktop' >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  log "Wine's desktop window did not appear within a minute"
  return 1
}

# Stops what start_xvfb and start_wine started, and nothing else. Runs from
# an EXIT trap under `set -e`, so no step may fail.
stop_wine() {
  if [ -n "$CELDANA_WINE_STARTED" ]; then "$WINESERVER_BIN" -k >/dev/null 2>&1 || true; fi
  if [ -n "$CELDANA_DESKTOP_PID" ]; then kill "$CELDANA_DESKTOP_PID" >/dev/null 2>&1 || true; fi
  if [ -n "$CELDANA_XVFB_PID" ]; then
    kill "$CELDANA_XVFB_PID" >/dev/null 2>&1 || true
    wait "$CELDANA_XVFB_PID" >/dev/null 2>&1 || true
  fi
  CELDANA_WINE_STARTED=""
  CELDANA_DESKTOP_PID=""
  CELDANA_XVFB_PID=""
  return 0
}
