# Which shipped libraries and files THIRD-PARTY.md does not name. Shared by
# the test of the notices (the program's static link, the portable zip) and
# the setup program's test (the files the setup installs).
# shellcheck shell=bash

THIRD_PARTY_MD=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/THIRD-PARTY.md

# The project's own files, under its own licence: they need no notice.
OWN_FILES=(celdana.exe "Guia de Celdana.txt" ZavarirOVA6.ttf "Avisos de terceros.txt" "Licencia.txt")

# Whether THIRD-PARTY.md names the file $1 (its name, in any case).
notice_names_file() { grep -qiF -- "$1" "$THIRD_PARTY_MD"; }

# Whether the library archive $1 (libNAME.a) has its line: the archive's name,
# or NAME as a word of a component's heading ("## Hunspell" for
# libhunspell.a).
notice_names_library() {
  local name=${1#lib}
  name=${name%.a}
  notice_names_file "$1" && return 0
  grep '^## ' "$THIRD_PARTY_MD" | grep -qiw -- "$name"
}

is_own_file() {
  local own
  for own in "${OWN_FILES[@]}"; do [ "$1" = "$own" ] && return 0; done
  return 1
}

# The files among $@ (paths; their base names count) that are not the
# project's own and that THIRD-PARTY.md does not name, one a line.
files_without_notice() {
  local path name
  for path in "$@"; do
    name=${path##*/}
    is_own_file "$name" || notice_names_file "$name" || printf '%s\n' "$name"
  done
}
