#!/bin/sh
# The spelling review (F7) over 2 MB of Spanish text spelt right but for one
# word at its end, against the hunspell command on the same text: ours walks
# the Windows-1252 text as F7 does (revisar_ortografia), `hunspell -d es_ES
# -l` lists the misspelt words of the UTF-8 text. Both load the same
# dictionary (Debian's hunspell-es); each process's wall time and peak
# resident memory (the dictionary's weight) are printed, timed once each; for
# medians over several runs time the same commands with a benchmark runner.
# Usage: spelling_vs_hunspell.sh path/to/revisar_ortografia [DICTIONARY_FOLDER]
set -eu
tool=$1
folder=${2:-/usr/share/hunspell}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Words the dictionary takes, in lines of about 60 characters, then "qeu".
python3 - "$dir" <<'PY'
import random, sys
out = sys.argv[1]
random.seed(11)
words = ("el niño comió pan en la casa de su abuela y luego salió a jugar con los perros del barrio "
         "porque hacía sol durante toda la mañana mientras su madre leía un libro sobre árboles "
         "camión canción corazón también además después según página último música").split()
lines, total = [], 0
while total < 2 * 1024 * 1024:
    line = " ".join(random.choice(words) for _ in range(10)) + ".\r\n"
    lines.append(line[0].upper() + line[1:])
    total += len(line)
text = "".join(lines) + "qeu\r\n"
open(out + "/es.cp1252", "wb").write(text.encode("cp1252"))
open(out + "/es.utf8", "wb").write(text.encode("utf-8"))
PY
measure() { /usr/bin/time -f '%e %M' -o "$dir/time" "$@" >"$dir/out"; cat "$dir/time"; }
ours=$(measure "$tool" "$folder" es_ES "$dir/es.cp1252")
[ "$(cat "$dir/out")" = qeu ] || { echo "revisar_ortografia found: $(head -3 "$dir/out")" >&2; exit 1; }
theirs=$(measure hunspell -d "$folder/es_ES" -l "$dir/es.utf8")
[ "$(cat "$dir/out")" = qeu ] || { echo "hunspell found: $(head -3 "$dir/out")" >&2; exit 1; }
echo "$ours $theirs" | awk '{
  printf "time:   ours %.2f s, hunspell -l %.2f s, ours/hunspell %.2f\n", $1, $3, $1 / $3
  printf "memory: ours %.1f MB, hunspell -l %.1f MB, ours/hunspell %.2f\n", $2 / 1024, $4 / 1024, $2 / $4 }'
