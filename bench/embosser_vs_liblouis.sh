#!/bin/sh
# Compares the embosser transcription with liblouis' Spanish grade 1 table
# (Debian's liblouis-bin, es-g1.ctb) on the same 10 MB Spanish text: ours
# reads it in Windows-1252, lou_translate in UTF-8.
# Usage: embosser_vs_liblouis.sh path/to/texto_a_braille
set -eu
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 - "$dir" <<'PY'
import random, sys
random.seed(7)
words = ("el niño comió pan en la casa de su abuela y luego salió a jugar con los perros del barrio "
         "porque hacía sol ¿qué? ¡sí! año Córdoba Málaga Ávila Ésta Ñandú 2008 1º 21ª (nota) \"cita\" "
         "12,5 Jueves").split()
out, size, target = [], 0, 10 * 1024 * 1024
while size < target:
    line, n = [], 0
    while n < 60:
        w = random.choice(words)
        if random.random() < 0.1:
            w = w.capitalize()
        line.append(w)
        n += len(w) + 1
    s = " ".join(line) + "\r\n"
    out.append(s)
    size += len(s)
    if random.random() < 0.02:
        out.append("\r\n" * 5)
        size += 10
data = "".join(out).encode("cp1252")[:target]
open(sys.argv[1] + "/es.cp1252", "wb").write(data)
open(sys.argv[1] + "/es.utf8", "wb").write(data.decode("cp1252").encode("utf-8"))
PY
t0=$(date +%s.%N)
"$tool" "$dir/es.cp1252" >/dev/null
t1=$(date +%s.%N)
lou_translate --forward es-g1.ctb <"$dir/es.utf8" >/dev/null
t2=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v c="$t2" 'BEGIN { printf "TextoABraille: %.3f s  lou_translate es-g1: %.3f s  ratio: %.1fx\n", b - a, c - b, (c - b) / (b - a) }'
