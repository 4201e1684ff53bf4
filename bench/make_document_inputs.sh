#!/usr/bin/env bash
# Writes the large inputs of the document benchmarks into DIR (default
# build/bench-inputs); they are generated, never committed.
#   kind_1g.txt      1 GB (sparse) file whose first 16 KB are Spanish text
#   braille_5m.txt   5 MB braille-ASCII file (the fixture's pages repeated)
#   doc_20m.doc      20 MB word-processor file: LibreOffice's conversion of a
#                    10 MB Spanish text when soffice is installed, else a
#                    compound-file head followed by 20 MB of 8-bit text
#   bin_10m.bin      10 MB of random bytes (listed)
#   listing_10m.txt  a 10 MB listing (read back); listing_10m.hex holds the
#                    same bytes as plain hex, for xxd -r -p
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$here/build/bench-inputs}
mkdir -p "$dir"
python3 - "$dir" "$here/tests/fixtures/documents" <<'PY'
import os, random, sys
d, fixtures = sys.argv[1], sys.argv[2]
rnd = random.Random(42)

head = ("Una línea corriente de un documento en castellano, con sus tildes y eñes.\r\n" * 300).encode("cp1252")[:16384]
with open(os.path.join(d, "kind_1g.txt"), "wb") as f:
    f.write(head)
    f.truncate(1 << 30)

lines = open(os.path.join(fixtures, "cuento_braille.txt"), "rb").read().split(b"\r\n")
body = b"\r\n".join(l for l in lines if b"{fin" not in l and b"{/ndice" not in l and b"......" not in l) + b"\r\n"
with open(os.path.join(d, "braille_5m.txt"), "wb") as f:
    f.write(body * (5 * 1024 * 1024 // len(body) + 1))

data = bytes(rnd.getrandbits(8) for _ in range(10 * 1024 * 1024))
open(os.path.join(d, "bin_10m.bin"), "wb").write(data)
small = data[: 10 * 1024 * 1024 // 36 * 10]
listing = " ".join(str(b) for b in small)
while len(listing) < 10 * 1024 * 1024:
    small += small[:1000]
    listing = " ".join(str(b) for b in small)
open(os.path.join(d, "listing_10m.txt"), "w").write(listing)
open(os.path.join(d, "listing_10m.hex"), "w").write(small.hex())

src = open(os.path.join(fixtures, "carta_fuente.txt"), encoding="utf-8").read()
parts, n, i = [], 0, 0
while n < 10 * 1024 * 1024:
    p = "Párrafo %d. " % i + src.replace("\n\n", "\n")
    parts.append(p)
    n += len(p.encode("utf-8"))
    i += 1
open(os.path.join(d, "doc_source.txt"), "w", encoding="utf-8").write("".join(parts))
PY
if [ ! -f "$dir/doc_20m.doc" ]; then
  if command -v soffice >/dev/null; then
    tmp=$(mktemp -d)
    soffice "-env:UserInstallation=file://$tmp/profile" --headless --convert-to 'doc:MS Word 97' \
      --outdir "$tmp" "$dir/doc_source.txt" >/dev/null 2>&1
    mv "$tmp/doc_source.doc" "$dir/doc_20m.doc"
    rm -rf "$tmp"
  else
    python3 - "$dir" <<'PY'
import os, sys
d = sys.argv[1]
text = open(os.path.join(d, "doc_source.txt"), encoding="utf-8").read().replace("\n", "\r").encode("cp1252")
head = b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + b"\x01" * 2040 + b"\x00"
open(os.path.join(d, "doc_20m.doc"), "wb").write(head + text * 2 + b"\x00" * 1024)
PY
  fi
fi
ls -la "$dir"
