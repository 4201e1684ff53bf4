#!/usr/bin/env bash
# THIRD-PARTY.md names everything of others' that Celdana ships: each library
# whose code the static link puts in celdana.exe (read from the linker's map:
# the archives members were taken from; import libraries of Windows' own
# DLLs and the project's own libceldana_* are not shipped code), and each file
# of the portable zip. The setup's installed files are checked by the setup
# program's test. The notices shipped as "Avisos de terceros.txt" hold the
# same text, in UTF-8 with a byte-order mark and CR LF, so that Celdana and
# Notepad read it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/failure_report.sh"
source "$here/../lib/third_party.sh"
: "${CELDANA_MAP:?}" "${CELDANA_ZIP:?}" "${CELDANA_NOTICES:?}" "${CELDANA_DLLTOOL:?}"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -s "$CELDANA_MAP" ] || fail "no linker map at $CELDANA_MAP"

# The archives the link took members from: the map's section "Archive member
# included to satisfy reference by file (symbol)", one member a line starting
# at the line's beginning, "ARCHIVE(MEMBER)".
archives=$(awk '/^Archive member included/ { on = 1; next }
                /^(Allocating common symbols|Discarded input sections|Memory Configuration)/ { on = 0 }
                on && /^[^ \t].*\.a\(/ { sub(/\(.*/, ""); print }' "$CELDANA_MAP" | sort -u)
[ -n "$archives" ] || fail "the map lists no archive members: not the map of a static link?"

missing=()
checked=()
while IFS= read -r archive; do
  name=${archive##*/}
  # The project's own code: its libraries, and the program's own objects
  # that CMake hands the linker as an archive.
  case "$archive" in libceldana*.a | */libceldana*.a | CMakeFiles/celdana.dir/objects.a | */CMakeFiles/celdana.dir/objects.a) continue ;; esac
  # An import library stands for a DLL of Windows itself: no code of it is
  # in the program.
  if "$CELDANA_DLLTOOL" -I "$archive" >/dev/null 2>&1; then continue; fi
  checked+=("$name")
  notice_names_library "$name" || missing+=("$name (linked into celdana.exe from $archive)")
done <<<"$archives"
for expected in libstdc++.a libgcc.a libmingw32.a libmingwex.a; do
  grep -qxF "$expected" < <(printf '%s\n' "${checked[@]}") ||
    fail "the map shows no $expected: the link is not what this test knows (${checked[*]})"
done

mapfile -t zip_files < <(cmake -E tar tf "$CELDANA_ZIP" | grep -v '/$')
while IFS= read -r name; do
  [ -n "$name" ] && missing+=("$name (in the portable zip)")
done < <(files_without_notice "${zip_files[@]}")

if [ ${#missing[@]} -gt 0 ]; then
  printf 'FAIL: THIRD-PARTY.md has no line for:\n' >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi

# The shipped notices: THIRD-PARTY.md as UTF-8 with a byte-order mark and
# CR LF.
expected=$(mktemp)
trap 'rm -f "$expected"' EXIT
{ printf '\xEF\xBB\xBF'; sed 's/$/\r/' "$THIRD_PARTY_MD"; } >"$expected"
cmp -s "$expected" "$CELDANA_NOTICES" ||
  fail "\"Avisos de terceros.txt\" is not THIRD-PARTY.md in UTF-8 with a byte-order mark and CR LF"
echo "PASS: THIRD-PARTY.md names ${checked[*]} and every file of the zip; the notices shipped are its text"
