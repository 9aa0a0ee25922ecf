#!/usr/bin/env python3
"""Generates the plug-in's bitmaps and icons, and those of the stand-in support library.

Python 3 standard library only; the output is byte-for-byte the same on every run.

    make_art.py            write every file (resources/art/, resources/support/art/)
    make_art.py --verify   read the files back: headers, sizes, bit depths, colour tables,
                           transparent magenta where it is required, and that every file
                           is exactly what this script generates (exit status 1 otherwise)

Formats:
- bitmaps: Windows BMP, BITMAPINFOHEADER (40 bytes), 8 bits per pixel, uncompressed,
  bottom-up, a colour table of 256 entries (biClrUsed = 256);
- icons: ICO files with two images, 32 x 32 then 16 x 16, each 4 bits per pixel with the
  16-colour VGA palette and a 1-bit transparency mask.
"""

import argparse
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)
SUPPORT_ART = os.path.join(RESOURCES, "support", "art")

MAGENTA = (255, 0, 255)

# ---------------------------------------------------------------------------
# Shapes: each answers whether a point (x, y) in the picture's own units is inside.


class Rect:
    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    def contains(self, x, y):
        return self.x0 <= x < self.x1 and self.y0 <= y < self.y1


class Ellipse:
    def __init__(self, cx, cy, rx, ry=None):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, rx if ry is None else ry

    def contains(self, x, y):
        dx = (x - self.cx) / self.rx
        dy = (y - self.cy) / self.ry
        return dx * dx + dy * dy <= 1.0


class Ring:
    """Annulus between radii r0 and r1, optionally limited to angles a0..a1 (degrees,
    0 = right, counter-clockwise on screen, i.e. with y growing downwards)."""

    def __init__(self, cx, cy, r0, r1, a0=None, a1=None):
        self.cx, self.cy, self.r0, self.r1, self.a0, self.a1 = cx, cy, r0, r1, a0, a1

    def contains(self, x, y):
        dx, dy = x - self.cx, self.cy - y
        d = math.hypot(dx, dy)
        if not self.r0 <= d <= self.r1:
            return False
        if self.a0 is None:
            return True
        a = math.degrees(math.atan2(dy, dx)) % 360.0
        a0, a1 = self.a0 % 360.0, self.a1 % 360.0
        return a0 <= a <= a1 if a0 <= a1 else (a >= a0 or a <= a1)


class Polygon:
    def __init__(self, points):
        self.points = points

    def contains(self, x, y):
        inside = False
        pts = self.points
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return inside


class Segment:
    def __init__(self, x0, y0, x1, y1, width):
        self.x0, self.y0, self.x1, self.y1, self.h = x0, y0, x1, y1, width / 2.0

    def contains(self, x, y):
        vx, vy = self.x1 - self.x0, self.y1 - self.y0
        t = ((x - self.x0) * vx + (y - self.y0) * vy) / (vx * vx + vy * vy)
        t = min(1.0, max(0.0, t))
        return math.hypot(x - (self.x0 + t * vx), y - (self.y0 + t * vy)) <= self.h


class Clipped:
    """A shape limited to the inside of another one."""

    def __init__(self, shape, clip):
        self.shape, self.clip = shape, clip

    def contains(self, x, y):
        return self.clip.contains(x, y) and self.shape.contains(x, y)


class Mirrored:
    """A shape reflected about the vertical line x = axis."""

    def __init__(self, shape, axis):
        self.shape, self.axis = shape, axis

    def contains(self, x, y):
        return self.shape.contains(2 * self.axis - x, y)


def solid(colour):
    return lambda x, y: colour


def vertical_gradient(y0, c0, y1, c1):
    def paint(x, y):
        t = min(1.0, max(0.0, (y - y0) / (y1 - y0)))
        return tuple(a + (b - a) * t for a, b in zip(c0, c1))
    return paint


def hue_gradient(x0, x1):
    def paint(x, y):
        t = min(1.0, max(0.0, (x - x0) / (x1 - x0)))
        return hsv(t * 300.0, 0.85, 0.95)
    return paint


def hsv(h, s, v):
    h = (h % 360.0) / 60.0
    i = int(h)
    f = h - i
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i % 6]
    return (r * 255.0, g * 255.0, b * 255.0)


class Scene:
    """Layers painted in order; the last layer that contains a point gives its colour."""

    def __init__(self, background):
        self.background = background
        self.layers = []

    def add(self, shape, paint):
        if not callable(paint):
            paint = solid(paint)
        self.layers.append((shape, paint))
        return self

    def colour(self, x, y):
        for shape, paint in reversed(self.layers):
            if shape.contains(x, y):
                return paint(x, y)
        return self.background(x, y)


def render(scene, width, height, supersample=1, block=1, unit=1.0):
    """Returns rows of (r, g, b) floats. Each block x block square of pixels gets one
    colour, the mean of supersample^2 samples spread over the block; unit scales pixel
    coordinates to the scene's units."""
    rows = [[None] * width for _ in range(height)]
    n = supersample
    for by in range(0, height, block):
        for bx in range(0, width, block):
            r = g = b = 0.0
            for sy in range(n):
                for sx in range(n):
                    x = (bx + (sx + 0.5) * block / n) * unit
                    y = (by + (sy + 0.5) * block / n) * unit
                    c = scene.colour(x, y)
                    r += c[0]
                    g += c[1]
                    b += c[2]
            k = n * n
            c = (r / k, g / k, b / k)
            for y in range(by, min(by + block, height)):
                for x in range(bx, min(bx + block, width)):
                    rows[y][x] = c
    return rows


def to_ints(rows):
    return [[tuple(max(0, min(255, int(round(v)))) for v in c) for c in row] for row in rows]


def posterize(rows, levels):
    step = 255.0 / (levels - 1)
    return [[tuple(round(round(v / step) * step) for v in c) for c in row] for row in rows]


# ---------------------------------------------------------------------------
# Colour tables


def median_cut_palette(rows, size=256):
    """A palette of at most `size` colours. Images with few colours keep them exactly;
    otherwise a median cut over a 5-bit-per-channel histogram."""
    counts = {}
    for row in rows:
        for c in row:
            counts[c] = counts.get(c, 0) + 1
    if len(counts) <= size:
        return sorted(counts)
    bins = {}
    for c, n in counts.items():
        key = (c[0] >> 3, c[1] >> 3, c[2] >> 3)
        e = bins.setdefault(key, [0, 0, 0, 0])
        e[0] += n
        e[1] += c[0] * n
        e[2] += c[1] * n
        e[3] += c[2] * n
    boxes = [sorted(bins.items())]

    def extent(box):
        best = (-1, 0)
        for axis in range(3):
            vals = [k[axis] for k, _ in box]
            best = max(best, (max(vals) - min(vals), -axis))
        return best[0], -best[1]

    while len(boxes) < size:
        scored = []
        for i, box in enumerate(boxes):
            rng, axis = extent(box)
            if rng > 0:
                weight = sum(e[0] for _, e in box)
                scored.append((rng * rng * weight, -i, i, axis))
        if not scored:
            break
        _, _, i, axis = max(scored)
        box = sorted(boxes[i], key=lambda kv: (kv[0][axis], kv[0]))
        total = sum(e[0] for _, e in box)
        acc, cut = 0, 1
        for j, (_, e) in enumerate(box):
            acc += e[0]
            if acc * 2 >= total:
                cut = max(1, min(len(box) - 1, j + 1))
                break
        boxes[i:i + 1] = [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        n = sum(e[0] for _, e in box)
        palette.append(tuple(int(round(sum(e[k] for _, e in box) / n)) for k in (1, 2, 3)))
    return sorted(set(palette))


def index_pixels(rows, palette):
    exact = {c: i for i, c in enumerate(palette)}
    cache = {}

    def nearest(c):
        i = exact.get(c)
        if i is not None:
            return i
        key = (c[0] >> 2, c[1] >> 2, c[2] >> 2)
        i = cache.get(key)
        if i is None:
            q = (key[0] * 4 + 2, key[1] * 4 + 2, key[2] * 4 + 2)
            i = min(range(len(palette)),
                    key=lambda k: (sum((a - b) ** 2 for a, b in zip(palette[k], q)), k))
            cache[key] = i
        return i

    return [[nearest(c) for c in row] for row in rows]


# ---------------------------------------------------------------------------
# File formats


def bmp8(rows, palette):
    """An 8-bit BMP with a 256-entry colour table (unused entries black)."""
    height, width = len(rows), len(rows[0])
    palette = list(palette) + [(0, 0, 0)] * (256 - len(palette))
    assert len(palette) == 256
    indexed = index_pixels(rows, palette)
    stride = (width + 3) & ~3
    bits = bytearray()
    for row in reversed(indexed):
        bits += bytes(row) + b"\0" * (stride - width)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    offset = 14 + 40 + len(table)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(bits), 2835, 2835, 256, 0)
    head = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    return head + info + table + bytes(bits)


VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)


SPRITE_COLOURS = {".": None, "#": 0, "Y": 11, "W": 15, "S": 7, "N": 4, "B": 12}


def icon_image(scene, size):
    """One 4-bpp icon image: the scene (in 32-unit coordinates) sampled at pixel centres,
    or pixel art. Layers paint VGA palette indexes; the background None is transparent."""
    if isinstance(scene, list):                # pixel art: one string per row
        assert len(scene) == size and all(len(row) == size for row in scene)
        pix = [[SPRITE_COLOURS[ch] for ch in row] for row in scene]
    else:
        unit = 32.0 / size
        pix = [[scene.colour((x + 0.5) * unit, (y + 0.5) * unit) for x in range(size)]
               for y in range(size)]
    xor_stride = ((size * 4 + 31) // 32) * 4
    and_stride = ((size + 31) // 32) * 4
    xor_bits = bytearray()
    and_bits = bytearray()
    for row in reversed(pix):
        line = bytearray(xor_stride)
        mask = bytearray(and_stride)
        for x, p in enumerate(row):
            if p is None:
                mask[x // 8] |= 0x80 >> (x % 8)
                p = 0
            line[x // 2] |= p << (4 if x % 2 == 0 else 0)
        xor_bits += line
        and_bits += mask
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA16)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                       len(xor_bits) + len(and_bits), 0, 0, 16, 0)
    return info + table + bytes(xor_bits) + bytes(and_bits)


def ico(scene_for_size):
    images = [(s, icon_image(scene_for_size(s), s)) for s in (32, 16)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    return out + b"".join(d for _, d in images)


# ---------------------------------------------------------------------------
# Block letters (5 x 7 cells) for the logos


GLYPHS = {
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "?": [".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."],
}


def add_glyph(scene, ch, x, y, cell, paint):
    for r, line in enumerate(GLYPHS[ch]):
        for c, mark in enumerate(line):
            if mark == "#":
                scene.add(Rect(x + c * cell, y + r * cell, x + (c + 1) * cell, y + (r + 1) * cell), paint)


# ---------------------------------------------------------------------------
# The pictures


def printed_page_scene():
    """A printed page seen from above: title, photograph, chart and text lines."""
    s = Scene(solid((200, 204, 210)))
    s.add(Rect(14, 8, 182, 152), (120, 124, 132))                  # shadow
    s.add(Rect(10, 4, 178, 148), (255, 255, 255))                  # the sheet
    s.add(Rect(20, 12, 110, 20), (40, 70, 140))                    # title bar
    s.add(Rect(114, 12, 168, 20), (230, 120, 40))
    # photograph: sky, sun, hills, a house
    photo = Rect(20, 26, 104, 88)
    s.add(photo, vertical_gradient(26, (70, 130, 220), 88, (190, 225, 250)))
    s.add(Ellipse(86, 40, 8), (255, 210, 40))
    s.add(Clipped(Ellipse(44, 100, 50, 26), photo), (60, 150, 70))
    s.add(Clipped(Ellipse(96, 104, 44, 30), photo), (40, 120, 55))
    s.add(Rect(56, 60, 74, 78), (235, 225, 200))
    s.add(Polygon([(53, 61), (65, 50), (77, 61)]), (190, 50, 40))
    s.add(Rect(62, 68, 68, 78), (110, 70, 40))
    # bar chart in the four process colours
    s.add(Rect(112, 82, 168, 83), (60, 60, 60))
    for i, (h, c) in enumerate([(30, (0, 174, 239)), (44, (236, 0, 140)),
                                (22, (255, 230, 0)), (36, (35, 31, 32))]):
        s.add(Rect(115 + i * 13, 82 - h, 124 + i * 13, 82), c)
    # text lines
    for i in range(6):
        y = 96 + i * 7
        s.add(Rect(20, y, 168 - (i * 17) % 40, y + 3), (90, 90, 96))
    s.add(Rect(20, 140, 60, 142), (160, 160, 166))
    return s


def quality_sample_scene():
    """The sample that the print-quality previews show at three resolutions."""
    s = Scene(solid((236, 238, 242)))
    s.add(Rect(6, 5, 174, 112), (255, 255, 255))                   # the sheet
    # a bold letter Z
    s.add(Polygon([(16, 14), (70, 14), (70, 26), (34, 74), (72, 74), (72, 86),
                   (14, 86), (14, 74), (50, 26), (16, 26)]), (30, 60, 130))
    # a ring and a disc
    s.add(Ring(112, 44, 18, 26), (210, 40, 50))
    s.add(Ellipse(112, 44, 9), (250, 180, 30))
    # thin diagonal lines
    for i in range(4):
        s.add(Segment(140 + i * 7, 16, 164 + i * 2, 70, 1.0 + i * 0.5), (60, 60, 60))
    # a colour gradient bar and a grey ramp
    s.add(Rect(84, 78, 168, 88), hue_gradient(84, 168))
    s.add(Rect(84, 90, 168, 94), lambda x, y: (255 - (x - 84) * 3.0,) * 3)
    # text lines
    for i, w in enumerate([58, 50, 55]):
        s.add(Rect(14, 94 + i * 5, 14 + w, 96 + i * 5), (70, 70, 76))
    return s


def page_logo_scene(width, height, letters, accent):
    """Block letters and an abstract mark on a transparent-magenta background."""
    s = Scene(solid(MAGENTA))
    navy, teal, orange, grey = (31, 58, 110), (26, 158, 158), (242, 140, 40), (128, 128, 128)
    # the mark: a 3 x 3 grid of 6-pixel squares, a diagonal in the accent colour
    for r in range(3):
        for c in range(3):
            paint = accent if r == c else (teal if (r + c) % 2 else navy)
            if (r, c) in ((0, 2), (2, 0)):
                continue
            s.add(Rect(3 + c * 7, 2 + r * 7, 9 + c * 7, 8 + r * 7), paint)
    x = 28
    for ch in letters:
        add_glyph(s, ch, x, 1, 3, navy)
        x += 18
    # a row of squares fading from teal to grey
    steps = max(1, (width - x - 4) // 9)
    for i in range(steps):
        t = i / max(1, steps - 1)
        c = tuple(int(round(a + (b - a) * t)) for a, b in zip(teal, grey))
        s.add(Rect(x + 2 + i * 9, 8, x + 8 + i * 9, 14), c)
    s.add(Rect(x + 2, 17, width - 4, 19), orange)
    return s


def support_picture_scene():
    """A speech bubble with a question mark on a blue gradient."""
    s = Scene(vertical_gradient(0, (40, 110, 190), 120, (120, 200, 210)))
    s.add(Rect(30, 18, 130, 86), (255, 255, 255))
    s.add(Ellipse(30, 52, 12, 34), (255, 255, 255))
    s.add(Ellipse(130, 52, 12, 34), (255, 255, 255))
    s.add(Polygon([(48, 84), (70, 84), (40, 104)]), (255, 255, 255))
    s.add(Ring(80, 42, 9, 16, -60, 200), (30, 80, 160))
    s.add(Rect(76, 52, 84, 64), (30, 80, 160))
    s.add(Ellipse(80, 73, 5), (30, 80, 160))
    return s


def notice_icon(size):
    """Icon 7000: a warning sign (yellow triangle, black edge, exclamation mark)."""
    if size < 32:
        return [
            ".......##.......",
            "......#YY#......",
            "......#YY#......",
            ".....#YYYY#.....",
            ".....#Y##Y#.....",
            "....#YY##YY#....",
            "....#YY##YY#....",
            "...#YYY##YYY#...",
            "...#YYY##YYY#...",
            "..#YYYYYYYYYY#..",
            "..#YYYY##YYYY#..",
            ".#YYYYY##YYYYY#.",
            ".#YYYYYYYYYYYY#.",
            "################",
            "................",
            "................",
        ]
    s = Scene(solid(None))
    s.add(Polygon([(16, 1), (31.5, 29), (0.5, 29)]), BLACK)
    s.add(Polygon([(16, 5.6), (27.3, 27.1), (4.7, 27.1)]), YELLOW)
    s.add(Rect(13.8, 10, 18.2, 20), BLACK)
    s.add(Rect(13.8, 22, 18.2, 26), BLACK)
    return s


def page_icon(size, mirrored):
    """Icons 7001 and 7002: a sheet with the letter F, plain or mirrored."""
    s = Scene(solid(None))
    s.add(Polygon([(5, 1), (21, 1), (28, 8), (28, 31), (5, 31)]), BLACK)
    s.add(Polygon([(7, 3), (20, 3), (26, 9), (26, 29), (7, 29)]), WHITE)
    s.add(Polygon([(20, 1), (28, 9), (20, 9)]), SILVER)
    bars = [Rect(10, 8, 14, 26), Rect(10, 8, 22, 12), Rect(10, 15.5, 19, 19.5)]
    if size < 32:
        bars = [Rect(10, 8, 14, 26), Rect(10, 8, 22, 12), Rect(10, 16, 20, 20)]
    for bar in bars:
        s.add(Mirrored(bar, 16.5) if mirrored else bar, BLUE if mirrored else NAVY)
    return s


def support_icon(size):
    """Icon 1102 of the support library: a blue disc with a white question mark."""
    s = Scene(solid(None))
    s.add(Ellipse(16, 16, 15.5), NAVY)
    s.add(Ellipse(16, 16, 13.5), BLUE)
    s.add(Ring(16, 12.5, 3.5, 7.5, -70, 200), WHITE)
    s.add(Rect(14, 15, 18, 21), WHITE)
    s.add(Rect(14, 23, 18, 27), WHITE)
    return s


# ---------------------------------------------------------------------------
# What is generated


def build_all():
    """Returns {path relative to resources/: bytes}."""
    out = {}
    page = render(printed_page_scene(), 190, 155, supersample=3)
    colour = to_ints(page)
    out["art/6050_preview_colour.bmp"] = bmp8(colour, median_cut_palette(colour))
    grey = [[(int(round(0.299 * r + 0.587 * g + 0.114 * b)),) * 3 for r, g, b in row] for row in page]
    out["art/6051_preview_grey.bmp"] = bmp8(grey, [(i, i, i) for i in range(256)])

    logo = to_ints(render(page_logo_scene(140, 23, "ZL", (242, 140, 40)), 140, 23))
    out["art/6052_page_logo.bmp"] = bmp8(logo, median_cut_palette(logo))

    sample = quality_sample_scene()
    fine = to_ints(render(sample, 180, 117, supersample=4, block=1))
    normal = to_ints(render(sample, 180, 117, supersample=1, block=2))
    fast = posterize(render(sample, 180, 117, supersample=1, block=3), 3)
    for name, rows in (("6053_quality_fine", fine), ("6054_quality_normal", normal),
                       ("6055_quality_fast", fast)):
        out["art/%s.bmp" % name] = bmp8(rows, median_cut_palette(rows))

    out["art/7000_notice.ico"] = ico(notice_icon)
    out["art/7001_mirror_off.ico"] = ico(lambda n: page_icon(n, False))
    out["art/7002_mirror_on.ico"] = ico(lambda n: page_icon(n, True))

    picture = to_ints(render(support_picture_scene(), 160, 120, supersample=3))
    out["support/art/1100_support_picture.bmp"] = bmp8(picture, median_cut_palette(picture))
    slogo = to_ints(render(page_logo_scene(120, 23, "Z?", (26, 158, 158)), 120, 23))
    out["support/art/1003_support_logo.bmp"] = bmp8(slogo, median_cut_palette(slogo))
    out["support/art/1102_support.ico"] = ico(support_icon)
    return out


# What --verify expects: bitmap (width, height, magenta transparent?) and icons.
EXPECTED_BITMAPS = {
    "art/6050_preview_colour.bmp": (190, 155, False),
    "art/6051_preview_grey.bmp": (190, 155, False),
    "art/6052_page_logo.bmp": (140, 23, True),
    "art/6053_quality_fine.bmp": (180, 117, False),
    "art/6054_quality_normal.bmp": (180, 117, False),
    "art/6055_quality_fast.bmp": (180, 117, False),
    "support/art/1100_support_picture.bmp": (160, 120, False),
    "support/art/1003_support_logo.bmp": (120, 23, True),
}
EXPECTED_ICONS = ["art/7000_notice.ico", "art/7001_mirror_off.ico", "art/7002_mirror_on.ico",
                  "support/art/1102_support.ico"]


# ---------------------------------------------------------------------------
# Reading back


def read_bmp(data):
    """Parses an 8-bit BMP; returns (width, height, palette, rows of indexes top-down)."""
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    if magic != b"BM" or size != len(data):
        raise ValueError("not a BMP file of the stated size")
    (hsize, width, height, planes, bpp, comp, image_size, _, _, clr_used,
     _) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    if hsize != 40 or planes != 1 or bpp != 8 or comp != 0:
        raise ValueError("header %d, planes %d, %d bpp, compression %d" % (hsize, planes, bpp, comp))
    if clr_used != 256:
        raise ValueError("biClrUsed is %d, not 256" % clr_used)
    if offset != 14 + 40 + 4 * 256:
        raise ValueError("pixel data does not follow a 256-entry colour table")
    palette = [struct.unpack_from("<BBBB", data, 54 + 4 * i)[2::-1] for i in range(256)]
    stride = (width + 3) & ~3
    if height <= 0 or image_size != stride * height or offset + image_size != len(data):
        raise ValueError("pixel data size")
    rows = [list(data[offset + y * stride: offset + y * stride + width]) for y in range(height)]
    return width, height, palette, rows[::-1]


def read_ico(data):
    """Parses an ICO file; returns [(width, height, bpp, clrUsed, colorCount)]."""
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        raise ValueError("not an icon file")
    images = []
    for i in range(count):
        w, h, colours, _, planes, bpp, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        (hsize, bw, bh, bplanes, bbpp, comp, _, _, _, clr_used,
         _) = struct.unpack_from("<IiiHHIIiiII", data, offset)
        if hsize != 40 or bw != w or bh != 2 * h or bplanes != 1 or bbpp != bpp or comp != 0:
            raise ValueError("image %d: header does not match its directory entry" % i)
        xor_size = ((w * bpp + 31) // 32) * 4 * h
        and_size = ((w + 31) // 32) * 4 * h
        if size != 40 + 4 * (clr_used or 2 ** bpp) + xor_size + and_size:
            raise ValueError("image %d: size %d" % (i, size))
        images.append((w, h, bpp, clr_used, colours))
    return images


def verify(files):
    problems = []
    for rel, (w, h, magenta) in EXPECTED_BITMAPS.items():
        path = os.path.join(RESOURCES, rel)
        try:
            with open(path, "rb") as f:
                data = f.read()
            width, height, palette, rows = read_bmp(data)
        except (OSError, ValueError, struct.error) as e:
            problems.append("%s: %s" % (rel, e))
            continue
        if (width, height) != (w, h):
            problems.append("%s: %d x %d, expected %d x %d" % (rel, width, height, w, h))
        if magenta:
            corners = [rows[0][0], rows[0][-1], rows[-1][0], rows[-1][-1]]
            if any(tuple(palette[i]) != MAGENTA for i in corners):
                problems.append("%s: corners are not magenta" % rel)
            used = {i for row in rows for i in row}
            if sum(tuple(palette[i]) != MAGENTA for i in used) < 2:
                problems.append("%s: no logo on the magenta background" % rel)
        if data != files[rel]:
            problems.append("%s: differs from what this script generates" % rel)
        print("%-40s %3d x %3d, 8 bpp, biClrUsed 256%s" % (rel, width, height,
              ", magenta background" if magenta else ""))
    for rel in EXPECTED_ICONS:
        path = os.path.join(RESOURCES, rel)
        try:
            with open(path, "rb") as f:
                data = f.read()
            images = read_ico(data)
        except (OSError, ValueError, struct.error) as e:
            problems.append("%s: %s" % (rel, e))
            continue
        sizes = [(w, h, bpp, colours) for w, h, bpp, _, colours in images]
        if sizes != [(32, 32, 4, 16), (16, 16, 4, 16)]:
            problems.append("%s: images %s, expected 32x32 and 16x16 at 4 bpp" % (rel, sizes))
        if data != files[rel]:
            problems.append("%s: differs from what this script generates" % rel)
        print("%-40s %s" % (rel, ", ".join("%dx%d %d bpp (%d colours)" % s for s in sizes)))
    for p in problems:
        print("PROBLEM: " + p, file=sys.stderr)
    return not problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--verify", action="store_true",
                        help="check the files on disk instead of writing them")
    args = parser.parse_args()
    files = build_all()
    if args.verify:
        return 0 if verify(files) else 1
    for rel, data in sorted(files.items()):
        path = os.path.join(RESOURCES, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print("wrote %s (%d bytes)" % (os.path.relpath(path, RESOURCES), len(data)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
