#!/usr/bin/env bash
# PDF documents in the real program: LibreOffice's PDFs of Word documents
# open as the paragraphs of their source (one line each, a table's cells
# parted by tabs), in the order of LibreOffice's own text export; Ctrl+G
# writes the text beside the PDF; a PDF with a password asks for it and
# opens; a scanned PDF, a damaged one and one partly scanned give their
# messages, the program answering throughout.
source "$(dirname "$0")/e2e_lib.sh"
: "${CELDANA_FIXTURES:?}"
pdfs="$CELDANA_FIXTURES/../pdf"

docs="$E2E_DIR/docs"
mkdir "$docs"
cp "$pdfs"/*.pdf "$docs/"

printf '[Celdana]\r\nCeldana=0\r\nSonido=1\r\n' >"$E2E_DIR/celdana.ini"
start_celdana
wait_ready "texto.txt - Celdana"

# The paragraphs as units: each line, a table row's cells each on its own,
# trimmed; LibreOffice's text export writes a table one cell a line.
units() { tr -d '\r' | tr '\t' '\n' | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' | grep -v '^$'; }
for f in informe columnas; do
  open_by_name "$docs/$f.pdf" "$f.txt - Celdana"
  probe text | iconv -f cp1252 -t utf-8 | units >"$E2E_DIR/shown.txt"
  sed '1s/^\xEF\xBB\xBF//' "$pdfs/$f.docx.txt" | units >"$E2E_DIR/source.txt"
  diff "$E2E_DIR/source.txt" "$E2E_DIR/shown.txt" >"$E2E_DIR/diff.txt" ||
    fail "$f.pdf shows other paragraphs than its source: $(head -20 "$E2E_DIR/diff.txt")"
done
# The table's rows are lines of tab-separated cells.
open_by_name "$docs/informe.pdf" "informe.txt - Celdana"
probe text | grep -aq $'^Enero\t120\t45\r$' || fail "the table's row is not one line of cells"

# Ctrl+G writes Windows text beside the PDF, never over it.
xdotool key ctrl+End
xdotool type --delay 40 "Nota final."
poll 20 text_ends_with "Nota final." || fail "the typed words did not arrive"
xdotool key ctrl+g
poll 20 played_at_least "Afirmativo async" 1 || fail "no Afirmativo after Ctrl+G"
cmp -s "$docs/informe.txt" <(probe text) || fail "informe.txt does not hold the text shown"
cmp -s "$docs/informe.pdf" "$pdfs/informe.pdf" || fail "Ctrl+G changed the PDF"

# Types a name into the open dialog; what comes next (a question, a
# message) may be a dialog too, so the open dialog's closing is not awaited.
open_then_answer() {
  xdotool key ctrl+a
  type_file_name "$1"
  xdotool key Return
}

# A password to open: the question comes as the open dialog closes, the
# password opens it.
open_then_answer "$docs/clave.pdf"
poll 30 message_shown || fail "no password question"
xdotool type --delay 40 "celdana"
xdotool key Return
poll 60 caption_is "clave.txt - Celdana" || fail "caption after the password: $(probe caption)"
probe text | grep -aq "^Noticias a dos columnas" || fail "the protected PDF shows another text"

# Refusals: the message, the refusal sound, the document kept, the window usable.
open_refused "$docs/escaneado.pdf" "El documento PDF no contiene texto: sus páginas son imágenes." "clave.txt - Celdana"
open_refused "$docs/roto.pdf" "está dañado y no se puede abrir como documento PDF" "clave.txt - Celdana"
poll 10 probe focused || fail "the document lost the keyboard focus"

# Damaged but rebuilt: opens with its text.
open_by_name "$docs/cortado.pdf" "cortado.txt - Celdana"
probe text | grep -aq "^Noticias a dos columnas" || fail "the cut PDF shows another text"

# A page of text and a scanned one: the scanned page is named, the text opens.
open_then_answer "$docs/mixto.pdf"
poll 60 message_shown || fail "mixto.pdf: no message about its scanned page"
probe boxtext | iconv -f cp1252 -t utf-8 | grep -q "La página 2 de mixto.pdf no tiene texto" ||
  fail "mixto.pdf: another message: $(probe boxtext | iconv -f cp1252 -t utf-8)"
xdotool key Return
poll 60 caption_is "mixto.txt - Celdana" || fail "caption after the partly scanned PDF: $(probe caption)"
probe text | grep -aq "^Noticias a dos columnas" || fail "the partly scanned PDF shows another text"

probe close
wait_exit 30 || fail "the program did not end"
echo "PASS: LibreOffice's PDFs open as their source's paragraphs; Ctrl+G writes the .txt beside; a password is asked and opens; scanned, damaged and partly scanned PDFs told"
