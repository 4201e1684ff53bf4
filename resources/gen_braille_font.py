#!/usr/bin/env python3
"""Build the six-dot braille TrueType font "ZavarirOVA6".

Usage: python3 resources/gen_braille_font.py CELLS OUT.ttf

CELLS lists, one line per Windows-1252 byte, the byte and the cell that
draws it, both in decimal: "65 1" draws "A" as dot 1.  The cell is a dot
mask, bit 0 for dot 1 up to bit 5 for dot 6.  The list comes from the
program's own keyboard table (the braille_font_cells tool prints it), so
every character looks like the cell the braille keyboard types it with.

The font has 1000 units per em, the 64 cells plus .notdef (glyph k + 1 is
the cell with mask k), and a character map covering all 256 bytes of code
page 1252 (the five bytes the code page leaves undefined map to the C1
controls of the same value).  Dots are round, at the usual braille
proportions: 1.5 mm dots 2.5 mm apart within a 6.2 mm cell on a 10 mm line,
at 100 units to the millimetre.  Output is byte-identical from run to run.

Needs fontTools (Debian: python3-fonttools).
"""
import math
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen

FAMILY = 'ZavarirOVA6'
STYLE = 'Normal'
UNITS_PER_EM = 1000
ADVANCE = 620          # cell to cell, 6.2 mm
ASCENT, DESCENT = 800, 200
DOT_STEP = 250         # dot centre to dot centre, 2.5 mm
DOT_RADIUS = 75        # 1.5 mm dots
COLUMN_X = (ADVANCE // 2 - DOT_STEP // 2, ADVANCE // 2 + DOT_STEP // 2)
CENTRE_Y = (ASCENT - DESCENT) // 2
ROW_Y = (CENTRE_Y + DOT_STEP, CENTRE_Y, CENTRE_Y - DOT_STEP)
# Dots 1-3 run down the left column, 4-6 down the right one.
DOT_CENTRES = [(COLUMN_X[d // 3], ROW_Y[d % 3]) for d in range(6)]
UNDEFINED_1252 = {0x81, 0x8D, 0x8F, 0x90, 0x9D}


def fail(msg):
    sys.exit('gen_braille_font: error: ' + msg)


def read_cells(path):
    cells = {}
    try:
        with open(path, encoding='ascii') as f:
            for number, line in enumerate(f, 1):
                if not line.strip():
                    continue
                try:
                    code, mask = (int(x) for x in line.split())
                except ValueError:
                    fail('%s:%d: expected "byte mask"' % (path, number))
                if not (0 <= code < 256 and 0 <= mask < 64) or code in cells:
                    fail('%s:%d: bad or repeated entry' % (path, number))
                cells[code] = mask
    except OSError as e:
        fail('cannot read %s: %s' % (path, e))
    if len(cells) != 256:
        fail('%s lists %d bytes, expected 256' % (path, len(cells)))
    return cells


def unicode_of(code):
    if code in UNDEFINED_1252:
        return code
    return ord(bytes([code]).decode('cp1252'))


def draw_dot(pen, cx, cy):
    # Eight off-curve points on a regular octagon give a quadratic circle
    # whose on-curve points are the octagon's edge midpoints, at the radius.
    # Clockwise, as TrueType wants outer contours.
    r = DOT_RADIUS / math.cos(math.pi / 8)
    points = [(round(cx + r * math.cos(a)), round(cy + r * math.sin(a)))
              for a in (-k * math.pi / 4 for k in range(8))]
    pen.qCurveTo(*points, None)
    pen.closePath()


def cell_glyph(mask):
    pen = TTGlyphPen(None)
    for dot in range(6):
        if mask & (1 << dot):
            draw_dot(pen, *DOT_CENTRES[dot])
    return pen.glyph()


def notdef_glyph():
    pen = TTGlyphPen(None)
    left, right = 60, ADVANCE - 60
    bottom, top = -DESCENT + 60, ASCENT - 60
    for box in ((left, bottom, right, top), (left + 60, bottom + 60, right - 60, top - 60)):
        x0, y0, x1, y1 = box
        if box[0] == left:  # outer, clockwise
            pen.moveTo((x0, y0)); pen.lineTo((x0, y1)); pen.lineTo((x1, y1)); pen.lineTo((x1, y0))
        else:  # inner, counter-clockwise
            pen.moveTo((x0, y0)); pen.lineTo((x1, y0)); pen.lineTo((x1, y1)); pen.lineTo((x0, y1))
        pen.closePath()
    return pen.glyph()


def cell_name(mask):
    dots = ''.join(str(d + 1) for d in range(6) if mask & (1 << d))
    return 'dots' + dots if dots else 'blank'


def build(cells, out):
    order = ['.notdef'] + [cell_name(m) for m in range(64)]
    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({unicode_of(c): cell_name(m) for c, m in cells.items()})
    glyphs = {'.notdef': notdef_glyph()}
    glyphs.update({cell_name(m): cell_glyph(m) for m in range(64)})
    fb.setupGlyf(glyphs)
    glyf = fb.font['glyf']
    for name in order:
        glyf[name].recalcBounds(glyf)
    fb.setupHorizontalMetrics({name: (ADVANCE, getattr(glyf[name], 'xMin', 0)) for name in order})
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    fb.setupNameTable({
        'familyName': FAMILY,
        'styleName': STYLE,
        'uniqueFontIdentifier': FAMILY + ' ' + STYLE,
        'fullName': FAMILY,
        'psName': FAMILY + '-' + STYLE,
        'version': 'Version 1.000',
    })
    fb.setupOS2(usWeightClass=400, fsSelection=0x40, achVendID='CELD',
                sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                usWinAscent=ASCENT, usWinDescent=DESCENT,
                ulCodePageRange1=1,  # Latin 1 (code page 1252)
                xAvgCharWidth=ADVANCE)
    fb.setupPost(isFixedPitch=1)
    # A fixed date keeps the output identical from run to run.
    fb.font['head'].created = fb.font['head'].modified = timestampFromString('Thu Jan  1 00:00:00 2026')
    fb.save(out)


def main():
    if len(sys.argv) != 3:
        fail('usage: gen_braille_font.py CELLS OUT.ttf')
    build(read_cells(sys.argv[1]), sys.argv[2])


if __name__ == '__main__':
    main()
