#!/usr/bin/env bash
# Word, OpenDocument and EPUB files in the real program: each committed
# fixture opens by name as its text; a name typed with ".docx" in Save As
# writes a Word document, and Ctrl+G writes it again, which LibreOffice reads
# back as the document's text; a damaged package and a ZIP bomb give their
# messages with the refusal sound and the window stays usable; a 10 MB book
# opens.
source "$(dirname "$0")/e2e_lib.sh"
: "${CELDANA_FIXTURES:?}"

docs="$E2E_DIR/docs"
mkdir "$docs"
cp "$CELDANA_FIXTURES/cancion.docx" "$CELDANA_FIXTURES/cancion.odt" "$CELDANA_FIXTURES/cuento.epub" "$docs/"
python3 - "$docs" <<'PY'
import os, random, sys, zipfile
d = sys.argv[1]
# Damaged: the Word file cut in half, its directory lost.
data = open(os.path.join(d, "cancion.docx"), "rb").read()
open(os.path.join(d, "roto.docx"), "wb").write(data[: len(data) // 2])
# A bomb: 1 GB of zeros deflated into about 1 MB.
with zipfile.ZipFile(os.path.join(d, "bomba.docx"), "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", '<Types><Override PartName="/word/document.xml"/></Types>')
    with z.open("word/document.xml", "w") as f:
        block = bytes(1 << 20)
        for _ in range(1024):
            f.write(block)
# A 10 MB book: pictures stored as they are, and the chapters' text.
sys.path.insert(0, os.environ["CELDANA_FIXTURES"])
from make_packages import capitulo, epub
rnd = random.Random(7)
parrafo = "<p>Una l\u00ednea del libro grande, con sus tildes y e\u00f1es, para leer despacio.</p>\n"
caps = {n: capitulo("Cap\u00edtulo", parrafo * 3000 + "<p>Fin %s.</p>" % n[-10:-6])
        for n in ("OEBPS/texto/uno.xhtml", "OEBPS/texto/cap\u00edtulo dos.xhtml", "OEBPS/texto/tres.xhtml")}
fotos = [("OEBPS/imagenes/foto%d.jpg" % i, rnd.randbytes(1 << 20)) for i in range(10)]
epub(os.path.join(d, "grande.epub"), caps, fotos)
PY
[ "$(stat -c %s "$docs/grande.epub")" -gt 10000000 ] || fail "the big book is not 10 MB"

printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"
start_celdana
wait_ready "texto.txt - Celdana"

# Each fixture: its text as Celdana reads it (Windows-1252, CR LF).
iconv -f utf-8 -t cp1252 "$CELDANA_FIXTURES/cuento.epub.txt" >"$E2E_DIR/cuento.esperado"
for f in cancion.docx cancion.odt cuento.epub; do
  open_by_name "$docs/$f" "${f%.*}.txt - Celdana"
  probe text >"$E2E_DIR/shown.txt"
  expected="$CELDANA_FIXTURES/cancion.esperado.txt"
  [ "$f" = cuento.epub ] && expected="$E2E_DIR/cuento.esperado"
  cmp -s "$E2E_DIR/shown.txt" "$expected" ||
    fail "$f shows another text: $(diff <(iconv -f cp1252 -t utf-8 "$E2E_DIR/shown.txt") <(iconv -f cp1252 -t utf-8 "$expected") | head -20)"
done

# The text as LibreOffice reads a Word file: UTF-8, LF, no mark.
libreoffice_text() {
  local out="$E2E_DIR/lo"
  rm -rf "$out"
  soffice "-env:UserInstallation=file://$E2E_DIR/lo-profile" --headless --convert-to "txt:Text (encoded):UTF8" \
    --outdir "$out" "$1" >/dev/null 2>&1 || fail "LibreOffice could not convert $1"
  sed '1s/^\xEF\xBB\xBF//' "$out/$(basename "${1%.*}").txt"
}
shown_as_libreoffice() { probe text | iconv -f cp1252 -t utf-8 | tr -d '\r'; }

# Save As with a typed .docx name, whatever the type list shows.
xdotool key ctrl+shift+g
type_into_dialog "$docs/tarea.docx"
poll 20 caption_is "tarea.docx - Celdana" || fail "caption after Save As: $(probe caption)"
[ "$(head -c 2 "$docs/tarea.docx")" = "PK" ] || fail "tarea.docx is not a Word package"
diff <(libreoffice_text "$docs/tarea.docx") <(shown_as_libreoffice) >"$E2E_DIR/diff.txt" ||
  fail "LibreOffice reads another text from tarea.docx: $(head -20 "$E2E_DIR/diff.txt")"
# Ctrl+G writes Word again.
xdotool key ctrl+End
xdotool type --delay 40 "Otra linea mas."
poll 20 text_ends_with "Otra linea mas." || fail "the typed words did not arrive"
xdotool key ctrl+g
poll 20 played_at_least "Afirmativo async" 1 || fail "no Afirmativo after Ctrl+G"
diff <(libreoffice_text "$docs/tarea.docx") <(shown_as_libreoffice; echo) >"$E2E_DIR/diff.txt" ||
  fail "after Ctrl+G LibreOffice reads another text: $(head -20 "$E2E_DIR/diff.txt")"
[ ! -e "$docs/tarea.txt" ] || fail "Ctrl+G wrote a .txt beside the Word file"

# Bad packages: the message, the refusal sound, the text kept, the window usable.
open_refused "$docs/roto.docx" "está dañado" "tarea.docx - Celdana"
open_refused "$docs/bomba.docx" "dice ocupar 1024 MB" "tarea.docx - Celdana"
poll 10 probe focused || fail "the document lost the keyboard focus"

# A 10 MB book opens and reads to its last chapter's end.
xdotool key ctrl+a
type_into_dialog "$docs/grande.epub"
poll 120 caption_is "grande.txt - Celdana" ||
  fail "caption after opening the big book: $(probe caption); box: $(probe boxtext | iconv -f cp1252 -t utf-8)"
book_ends() { probe text | tail -c 13 | grep -aq 'Fin tres\.'; }
poll 120 book_ends || fail "the big book's end is not shown: $(probe text | tail -c 40)"
# The book reads in the moving-text window: it opens with the whole text
# and steps through it.
xdotool key ctrl+shift+x
probe wait2 "TF13 V1 grande.txt - Texto en movimiento" 60000 || fail "no moving-text window for the book: $(probe caption2 || true)"
xdotool key space
book_moves() { [[ "$(probe caption2 | tr -d '\r\n')" =~ ^[0-9]+%\ grande\.txt\ -\ Texto\ en\ movimiento$ ]]; }
poll 30 book_moves || fail "the book does not move in the moving-text window: '$(probe caption2)'"
probe close2
book_window_closed() { ! probe caption2 >/dev/null 2>&1; }
poll 30 book_window_closed || fail "the moving-text window did not close"
probe close
wait_exit 30 || fail "the program did not end"
cmp -s "$CELDANA_FIXTURES/cancion.docx" "$docs/cancion.docx" || fail "the Word fixture itself was changed"
echo "PASS: Word, OpenDocument and EPUB open as text; Save As and Ctrl+G write Word that LibreOffice reads back; bad packages told; a 10 MB book opens and moves in the moving-text window"
