#!/usr/bin/env python3
"""Writes the inputs of the package benchmark into DIR (default
build/bench-inputs): libro_10m.docx and libro_10m.odt, each about 10 MB,
holding the same Spanish paragraphs (words drawn at random, so that they
compress as running text does), with a table and a list among them. They are
generated, never committed."""
import os
import random
import sys
import zipfile
from xml.sax.saxutils import escape

d = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "build", "bench-inputs")
os.makedirs(d, exist_ok=True)
rnd = random.Random(21)
palabras = ("el la de que y en un una por con para como más pero sus le ya o este sí porque esta entre cuando muy "
            "sin sobre también me hasta hay donde quien desde todo nos durante todos uno les ni contra otros ese "
            "eso ante ellos e esto mí antes algunos qué unos yo otro otras otra él tanto esa estos mucho quienes "
            "nada muchos cual poco ella estar estas algunas algo nosotros niño niña canción corazón año mañana "
            "árbol lápiz camión pingüino cigüeña acción educación información música página teléfono").split()


def parrafos(objetivo):
    n = 0
    while n < objetivo:
        p = " ".join(rnd.choice(palabras) for _ in range(rnd.randint(20, 90))).capitalize() + "."
        n += len(p)
        yield p


def docx(ruta, textos):
    cuerpo = []
    for i, p in enumerate(textos):
        cuerpo.append('<w:p><w:pPr><w:pStyle w:val="Normal"/></w:pPr><w:r><w:rPr><w:lang w:val="es-ES"/></w:rPr>'
                      '<w:t xml:space="preserve">%s</w:t></w:r></w:p>' % escape(p))
        if i % 500 == 0:
            cuerpo.append('<w:tbl><w:tr><w:tc><w:p><w:r><w:t>Uno</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>Dos'
                          '</w:t></w:r></w:p></w:tc></w:tr></w:tbl>')
    doc = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document xmlns:w="http://schemas.'
           'openxmlformats.org/wordprocessingml/2006/main"><w:body>' + "".join(cuerpo) + '</w:body></w:document>')
    with zipfile.ZipFile(ruta, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.'
                   'openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/'
                   'vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/'
                   'xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-'
                   'officedocument.wordprocessingml.document.main+xml"/></Types>')
        z.writestr("_rels/.rels", '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.'
                   'openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.'
                   'openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>'
                   '</Relationships>')
        z.writestr("word/document.xml", doc)


def odt(ruta, textos):
    cuerpo = []
    for i, p in enumerate(textos):
        cuerpo.append('<text:p text:style-name="Standard">%s</text:p>' % escape(p))
        if i % 500 == 0:
            cuerpo.append('<table:table><table:table-row><table:table-cell><text:p>Uno</text:p></table:table-cell>'
                          '<table:table-cell><text:p>Dos</text:p></table:table-cell></table:table-row></table:table>')
    doc = ('<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content xmlns:office="urn:oasis:names:tc:'
           'opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
           'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" office:version="1.3"><office:body>'
           '<office:text>' + "".join(cuerpo) + '</office:text></office:body></office:document-content>')
    with zipfile.ZipFile(ruta, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.text",
                   compress_type=zipfile.ZIP_STORED)
        z.writestr("META-INF/manifest.xml", '<?xml version="1.0" encoding="UTF-8"?><manifest:manifest xmlns:'
                   'manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"><manifest:file-entry manifest:'
                   'full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/><manifest:file-entry'
                   ' manifest:full-path="content.xml" manifest:media-type="text/xml"/></manifest:manifest>')
        z.writestr("content.xml", doc)


# About 3.2 characters of text to a byte of package.
textos = list(parrafos(35 * 1024 * 1024))
docx(os.path.join(d, "libro_10m.docx"), textos)
odt(os.path.join(d, "libro_10m.odt"), textos)
for f in ("libro_10m.docx", "libro_10m.odt"):
    print(f, os.path.getsize(os.path.join(d, f)))
