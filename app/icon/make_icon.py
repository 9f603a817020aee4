#!/usr/bin/env python3
"""Draws the program icon, a screen whose curtains are closing, into veilcast.ico.

Seven images: 256 px as PNG, then 128, 64, 48, 32, 24 and 16 px as 32-bit bitmaps with an
AND mask. Only the standard library is used, and the same script always writes the same bytes. Run it again after changing the picture:
    python3 app/icon/make_icon.py app/icon/veilcast.ico
"""
import struct
import sys
import zlib

SIZES = [256, 128, 64, 48, 32, 24, 16]
SAMPLES = 4  # per axis, for smooth edges

FRAME = (52, 58, 70)
SCREEN = (88, 170, 235)
SLIDE_BAR = (240, 246, 252)
CURTAIN = (150, 28, 44)
CURTAIN_FOLD = (112, 18, 32)
STAND = (80, 86, 98)


def rounded_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def colour_at(x, y):
    """Colour of the unit-square picture at (x, y), or None for transparent."""
    if rounded_rect(x, y, 0.03, 0.08, 0.97, 0.76, 0.06):
        if 0.09 <= x <= 0.91 and 0.14 <= y <= 0.70:
            # Curtains drawn from both sides, leaving a strip of the slide between them.
            if x < 0.36 or x > 0.64:
                fold = (x * 14.0) % 1.0
                return CURTAIN_FOLD if fold < 0.22 else CURTAIN
            if 0.40 <= x <= 0.60 and (0.26 <= y <= 0.31 or 0.38 <= y <= 0.42 or 0.48 <= y <= 0.52):
                return SLIDE_BAR
            return SCREEN
        return FRAME
    if 0.44 <= x <= 0.56 and 0.76 <= y <= 0.86:
        return STAND
    if rounded_rect(x, y, 0.26, 0.85, 0.74, 0.93, 0.03):
        return STAND
    return None


def render(size):
    """Rows of (r, g, b, a), top row first."""
    rows = []
    n = SAMPLES * SAMPLES
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((px + (sx + 0.5) / SAMPLES) / size,
                                  (py + (sy + 0.5) / SAMPLES) / size)
                    if c:
                        r += c[0]; g += c[1]; b += c[2]; hits += 1
            if hits:
                row.append((r // hits, g // hits, b // hits, 255 * hits // n))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def png(size, rows):
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def bitmap(size, rows):
    # BITMAPINFOHEADER with doubled height (colour rows plus mask), rows bottom-up.
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, p in enumerate(row):
            if p[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + colour + bytes(mask)


def main(path):
    images = []
    for size in SIZES:
        rows = render(size)
        images.append((size, png(size, rows) if size == 256 else bitmap(size, rows)))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        dim = 0 if size == 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in images)
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "veilcast.ico")
