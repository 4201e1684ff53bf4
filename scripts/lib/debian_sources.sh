# Debian source packages of the libraries the Windows build compiles itself
# (Hunspell, FreeType, Poppler). They are fetched with a private sources list
# and lists folder, so the machine's apt configuration is never changed, and
# unpacked once per build tree; Debian's patches are applied as Debian builds
# them.
# shellcheck shell=bash

# fetch_debian_source NAME DEST: unpacks the source package NAME into
# DEST/NAME (the original tarball with Debian's patches), unless it is there.
fetch_debian_source() {
  local name=$1 dest=$2
  local tree="$dest/$name"
  [ -f "$tree/.celdana-unpacked" ] && return 0
  local work="$dest/.apt"
  mkdir -p "$work/sources" "$work/lists/partial" "$work/download"
  # The machine's own Debian entries, with deb-src added.
  local src
  : >"$work/sources/debian-src.sources"
  for src in /etc/apt/sources.list.d/*.sources; do
    [ -f "$src" ] || continue
    grep -q 'debian' "$src" || continue
    sed 's/^Types:.*/Types: deb deb-src/' "$src" >>"$work/sources/debian-src.sources"
    echo >>"$work/sources/debian-src.sources"
  done
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$work/sources/debian-src.list"
  fi
  local apt_opts=(-o "Dir::Etc::SourceParts=$work/sources" -o "Dir::Etc::SourceList=/dev/null" -o "APT::Sandbox::User=root"
    -o "Dir::State::Lists=$work/lists" -o "Debug::NoLocking=1")
  if [ ! -f "$work/lists/.updated" ]; then
    log "reading Debian's source lists"
    apt-get "${apt_opts[@]}" update -qq >/dev/null
    touch "$work/lists/.updated"
  fi
  log "fetching Debian's source package $name"
  (cd "$work/download" && apt-get "${apt_opts[@]}" source --download-only -qq "$name" >/dev/null)
  local dsc
  dsc=$(ls "$work/download/${name}"_*.dsc 2>/dev/null | sort -V | tail -n 1)
  if [ -z "$dsc" ]; then
    log "no source description of $name was fetched"
    return 1
  fi
  # dpkg-source unpacks the tarballs (a package may have several) and
  # applies Debian's patches as Debian's own build does. The files were
  # checked against the archive's signed lists when apt fetched them. It
  # unpacks beside the tarballs, or it would copy them there.
  local unpacked="$work/download/$name.unpacked"
  rm -rf "$tree" "$unpacked"
  if ! dpkg-source --no-check -x "$dsc" "$unpacked" >"$work/$name.unpack.log" 2>&1; then
    cat "$work/$name.unpack.log" >&2
    log "unpacking $name failed"
    return 1
  fi
  mv "$unpacked" "$tree"
  touch "$tree/.celdana-unpacked"
}
