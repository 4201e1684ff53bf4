#!/usr/bin/env python3
"""Draws the program's icon: a braille cell whose raised dots 1 and 4 spell
"c", the first letter of Celdana, on a paper-coloured tile.

Usage: gen_icon.py OUT.ico
Writes a Windows icon with 16, 32 and 48 pixel images (32-bit, alpha)."""
import struct
import sys

PAPER = (246, 240, 222)
BORDER = (120, 100, 70)
RAISED = (40, 40, 40)
FLAT = (205, 196, 172)


def pixel_colour(size, x, y):
    """RGBA of one pixel of the icon at this size."""
    border = max(1, size // 16)
    if x < border or y < border or x >= size - border or y >= size - border:
        return BORDER + (255,)
    # Six dot centres on a 2 x 3 grid; dots 1 and 4 are raised.
    radius = size * 0.12
    columns = (size * 0.34, size * 0.66)
    rows = (size * 0.24, size * 0.50, size * 0.76)
    raised = {(0, 0), (1, 0)}
    cx, cy = x + 0.5, y + 0.5
    for col, dx in enumerate(columns):
        for row, dy in enumerate(rows):
            if (cx - dx) ** 2 + (cy - dy) ** 2 <= radius ** 2:
                return (RAISED if (col, row) in raised else FLAT) + (255,)
    return PAPER + (255,)


def bitmap(size):
    """A DIB image as icons hold it: header, bottom-up BGRA rows, AND mask."""
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    for y in reversed(range(size)):
        for x in range(size):
            r, g, b, a = pixel_colour(size, x, y)
            rows.append(struct.pack('<BBBB', b, g, r, a))
    mask_row = ((size + 31) // 32) * 4
    return header + b''.join(rows) + bytes(mask_row * size)


def icon(sizes):
    images = [bitmap(s) for s in sizes]
    out = struct.pack('<HHH', 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for size, image in zip(sizes, images):
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b''.join(images)


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: gen_icon.py OUT.ico')
    data = icon((16, 32, 48))
    try:
        with open(sys.argv[1], 'rb') as existing:
            if existing.read() == data:
                return
    except OSError:
        pass
    with open(sys.argv[1], 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main()
