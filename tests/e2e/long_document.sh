#!/usr/bin/env bash
# A long document given on the command line: while the text area lays it
# out, the window is up and its caption says "Abriendo <name>…"; the usual
# caption and the paper sound come when the whole text is there.
source "$(dirname "$0")/e2e_lib.sh"

# 3 MB of a book's paragraphs: seconds of layout under Wine.
python3 - "$E2E_DIR/libro.txt" <<'PY'
import sys
words = ("el niño comió pan en la casa de su abuela y luego salió a jugar con los perros "
         "del barrio porque hacía sol").split()
out, n, w = [], 0, 0
while n < 3 << 20:
    p = (" ".join(words[(w + k) % len(words)] for k in range(60)) + "\r\n\r\n").encode("cp1252")
    w += 7; out.append(p); n += len(p)
open(sys.argv[1], "wb").write(b"".join(out))
PY
size=$(stat -c %s "$E2E_DIR/libro.txt")
printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"
start_celdana "$(windows_path "$E2E_DIR/libro.txt")"

abriendo='Abriendo libro.txt…'
probe busywait "$abriendo" 60000 || fail "no \"Abriendo libro.txt…\" caption while the document loads: $(probe caption)"
played_at_least "me_Ponp async" 1 && fail "the paper sound came before the text"
probe wait "libro.txt - Celdana" 600000 || fail "the document did not finish loading: $(probe caption)"
[ "$(probe text | wc -c)" = "$size" ] || fail "the text area does not hold the whole document"
poll 30 played_at_least "me_Ponp async" 1 || fail "no paper sound once the text was there: $(sounds_played)"
probe close
wait_exit 60 || fail "the program did not end after closing its window"
echo "PASS: \"Abriendo\" caption while loading, the whole text, then the usual caption and sound"
