#!/usr/bin/env python3
"""Draws the jigsaw gallery's pictures as 1024 x 1024 PNG files under resources/JigsawPuzzle/Images and writes
one grid setup per picture (resources/JigsawPuzzle/<id>.json: a square grid of 3 x 3 to 5 x 5 cells, one with
a shaped mask), the "puzzle_" configuration entries and the gallery order "jigsaw_puzzle_order" (the eight
pictures and the coming-soon placeholder). The pictures are flat shapes in a few colours each, so that they
stay small once compressed. Run from the repository root; the output is the same on every run."""

import json
import math
import os

from make_shell_sprites import hexcolor, png

IMAGES = os.path.join("resources", "JigsawPuzzle", "Images")
SETUPS = os.path.join("resources", "JigsawPuzzle")
CONFIGS = os.path.join("resources", "Configs")
SIZE = 1024


class Canvas:
    """Row-major RGBA pixels, y down; every shape is filled row by row as spans."""

    def __init__(self, size, colour):
        self.size = size
        self.pixels = bytearray(bytes(hexcolor(colour) + (255,)) * size * size)

    def span(self, y, x0, x1, colour):
        y, x0, x1 = int(y), max(0, int(round(x0))), min(self.size, int(round(x1)))
        if 0 <= y < self.size and x0 < x1:
            start = (y * self.size + x0) * 4
            self.pixels[start:start + (x1 - x0) * 4] = bytes(hexcolor(colour) + (255,)) * (x1 - x0)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, int(y0)), min(self.size, int(y1))):
            self.span(y, x0, x1, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        for y in range(max(0, int(cy - ry)), min(self.size, int(cy + ry) + 1)):
            t = (y + 0.5 - cy) / ry
            if abs(t) <= 1:
                half = rx * math.sqrt(1 - t * t)
                self.span(y, cx - half, cx + half, colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.size, int(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            for i in range(len(points)):
                (xa, ya), (xb, yb) = points[i], points[(i + 1) % len(points)]
                if (ya > yc) != (yb > yc):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                self.span(y, a, b, colour)

    def below(self, height_of, colour):
        """Fills everything under the curve y = height_of(x)."""
        heights = [height_of(x + 0.5) for x in range(self.size)]
        for y in range(self.size):
            x = 0
            while x < self.size:
                if heights[x] <= y:
                    start = x
                    while x < self.size and heights[x] <= y:
                        x += 1
                    self.span(y, start, x, colour)
                else:
                    x += 1

    def bands(self, colours, y0=0, y1=None):
        y1 = self.size if y1 is None else y1
        step = (y1 - y0) / len(colours)
        for i, colour in enumerate(colours):
            self.rect(0, y0 + i * step, self.size, y0 + (i + 1) * step + 1, colour)

    def save(self, name):
        png(os.path.join(IMAGES, name + ".png"), self.size, self.size, self.pixels)


def sunrise_hills(c):
    c.bands(["#FFD9A0", "#FFC78A", "#FFB47A", "#FF9F6E", "#F48A6A"], 0, 640)
    c.rect(0, 640, 1024, 1024, "#7FB77E")
    c.circle(512, 470, 150, "#FFF1C1")
    c.below(lambda x: 560 + 60 * math.sin(x / 150), "#7FB77E")
    c.below(lambda x: 680 + 50 * math.sin(x / 110 + 2), "#5E9C5F")
    c.below(lambda x: 820 + 40 * math.sin(x / 90 + 4), "#3F7F49")
    for x in range(80, 1024, 190):
        c.rect(x, 860, x + 14, 940, "#5A3B22")
        c.circle(x + 7, 845, 40, "#2F6B3A")


def night_harbour(c):
    c.bands(["#0E1A3A", "#14234A", "#1B2D5A", "#22386A"], 0, 640)
    c.circle(780, 200, 90, "#F4F1D0")
    c.circle(815, 180, 80, "#14234A")
    for i in range(40):
        c.circle((i * 397) % 1000 + 12, (i * 211) % 560 + 20, 3 + i % 3, "#FFFFFF")
    c.bands(["#0B3A5B", "#0A3352", "#092C48", "#08253E"], 640, 1024)
    c.rect(0, 600, 1024, 660, "#2A2A3A")
    for x in range(60, 1024, 160):
        c.rect(x, 470, x + 90, 600, "#3B3F5C")
        c.rect(x + 20, 500, x + 40, 530, "#F8D36A")
    c.polygon([(300, 760), (620, 760), (570, 830), (350, 830)], "#C0553A")
    c.rect(455, 600, 465, 760, "#E8E0D0")
    c.polygon([(470, 610), (470, 740), (580, 740)], "#F6F1E7")


def balloons(c):
    c.bands(["#8FD3FF", "#A3DBFF", "#B7E3FF", "#CBEBFF"])
    for cx, cy, r in ((260, 800, 120), (700, 780, 90), (160, 300, 60)):
        c.ellipse(cx, cy, r * 1.6, r * 0.5, "#FFFFFF")
    for (cx, cy, r, colour) in ((300, 360, 130, "#E74C3C"), (640, 280, 110, "#F1C40F"), (820, 560, 95, "#9B59B6"),
                                 (480, 620, 85, "#2ECC71"), (170, 640, 70, "#E67E22")):
        c.rect(cx - 2, cy + r, cx + 2, cy + r + 160, "#5D4037")
        c.ellipse(cx, cy, r, r * 1.15, colour)
        c.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.2, r * 0.3, "#FFFFFF")
        c.rect(cx - r * 0.2, cy + r * 1.1, cx + r * 0.2, cy + r * 1.3, "#8D6E63")


def desert(c):
    c.bands(["#FFE3B3", "#FFD699", "#FFC980"], 0, 680)
    c.rect(0, 680, 1024, 1024, "#E8B46A")
    c.circle(760, 260, 120, "#FFF7E0")
    c.below(lambda x: 600 + 70 * math.sin(x / 200 + 1), "#E8B46A")
    c.below(lambda x: 760 + 60 * math.sin(x / 140 + 3), "#D89A4E")
    for x, h in ((220, 260), (640, 200), (880, 150)):
        base = 820
        c.rect(x - 22, base - h, x + 22, base, "#4E8C4A")
        c.rect(x - 90, base - h * 0.6, x - 70, base - h * 0.3, "#4E8C4A")
        c.rect(x - 90, base - h * 0.35, x, base - h * 0.3 + 20, "#4E8C4A")
        c.rect(x + 70, base - h * 0.75, x + 90, base - h * 0.45, "#4E8C4A")
        c.rect(x, base - h * 0.5, x + 90, base - h * 0.45 + 20, "#4E8C4A")


def forest_lake(c):
    c.bands(["#CFEFFF", "#BDE6FA", "#ABDDF5"], 0, 520)
    c.rect(0, 520, 1024, 1024, "#6FA86B")
    c.below(lambda x: 470 + 40 * math.sin(x / 170), "#6FA86B")
    c.ellipse(512, 760, 420, 150, "#3C8DBC")
    c.ellipse(512, 760, 360, 110, "#52A3D1")
    for i, x in enumerate(range(30, 1024, 110)):
        h = 200 + (i * 53) % 120
        base = 560 + (i % 3) * 20
        c.polygon([(x, base), (x + 50, base - h), (x + 100, base)], "#2E6B3F" if i % 2 else "#3C7F4C")
        c.rect(x + 44, base, x + 56, base + 30, "#5A3B22")


def mountains(c):
    c.bands(["#A7C7E7", "#B8D3EC", "#C9DFF1", "#DAEBF6"], 0, 700)
    c.rect(0, 700, 1024, 1024, "#5F9E5A")
    for peak, left, right, colour in ((350, 0, 620, "#6B7A99"), (250, 300, 1024, "#55637F"), (420, -200, 400, "#7E8CA8")):
        top = (left + right) / 2
        c.polygon([(left, 800), (top, peak), (right, 800)], colour)
        c.polygon([(top - (top - left) * 0.25, peak + (800 - peak) * 0.25), (top, peak),
                   (top + (right - top) * 0.25, peak + (800 - peak) * 0.25)], "#F5F7FA")
    c.below(lambda x: 760 + 30 * math.sin(x / 120), "#5F9E5A")
    c.below(lambda x: 880 + 25 * math.sin(x / 80 + 1), "#4A8746")


def tulip_field(c):
    c.bands(["#BFE4FF", "#D2ECFF"], 0, 520)
    for i, colour in enumerate(["#E53935", "#FDD835", "#D81B60", "#FB8C00", "#8E24AA", "#E53935"]):
        top = 520 + i * 84
        c.rect(0, top, 1024, top + 84, "#4C8C3A" if i % 2 else "#5DA046")
        for x in range(20 + (i % 2) * 40, 1024, 80):
            c.ellipse(x, top + 40, 22, 28, colour)
    c.rect(720, 240, 800, 520, "#8D6E63")
    c.polygon([(700, 250), (760, 180), (820, 250)], "#6D4C41")
    for angle in (0.4, 2.0, 3.6, 5.2):
        ex, ey = 760 + 200 * math.cos(angle), 230 + 200 * math.sin(angle)
        nx, ny = -math.sin(angle) * 18, math.cos(angle) * 18
        c.polygon([(760 + nx, 230 + ny), (ex + nx, ey + ny), (ex - nx, ey - ny), (760 - nx, 230 - ny)], "#F5F5F5")
    c.circle(760, 230, 20, "#5D4037")


def underwater(c):
    c.bands(["#4FC3F7", "#29B6F6", "#039BE5", "#0288D1", "#0277BD", "#01579B"])
    c.below(lambda x: 900 + 30 * math.sin(x / 60), "#F0D9A8")
    for x in range(60, 1024, 170):
        for k in range(6):
            c.ellipse(x + (k % 2) * 16, 880 - k * 50, 14, 30, "#2E7D32")
    for cx, cy, s, colour in ((300, 300, 1.0, "#FF7043"), (700, 450, 0.8, "#FFCA28"), (450, 650, 1.2, "#EC407A")):
        c.ellipse(cx, cy, 90 * s, 50 * s, colour)
        c.polygon([(cx + 80 * s, cy), (cx + 150 * s, cy - 50 * s), (cx + 150 * s, cy + 50 * s)], colour)
        c.circle(cx - 45 * s, cy - 10 * s, 10 * s, "#FFFFFF")
        c.circle(cx - 45 * s, cy - 10 * s, 5 * s, "#263238")
    for i in range(14):
        c.circle(150 + (i * 137) % 760, 120 + (i * 89) % 520, 8 + i % 4 * 4, "#B3E5FC")


def coming_soon(c):
    c.bands(["#B0BEC5", "#A7B5BD", "#9EACB4"])


PICTURES = [
    ("sunrise_hills", sunrise_hills, 3, None),
    ("night_harbour", night_harbour, 3, None),
    ("balloons", balloons, 4, None),
    ("desert", desert, 4, None),
    # A round picture: the corners hold no tile.
    ("forest_lake", forest_lake, 5, [[0, 1, 1, 1, 0], [1, 1, 1, 1, 1], [1, 1, 1, 1, 1], [1, 1, 1, 1, 1], [0, 1, 1, 1, 0]]),
    ("mountains", mountains, 4, None),
    ("tulip_field", tulip_field, 5, None),
    ("underwater", underwater, 5, None),
]
PLACEHOLDER = ("coming_soon", coming_soon, 3, None)


def setup(name, side, mask):
    rows = mask or [[1] * side for _ in range(side)]
    return {"id": name, "width": side, "height": side, "matrix": {"width": side, "height": side,
            "rows": [{"row": row} for row in rows]},
            "image": "JigsawPuzzle/Images/" + name, "fullImage": "JigsawFull/" + name}


def write_json(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=2)
        f.write("\n")


def main():
    os.makedirs(IMAGES, exist_ok=True)
    order = []
    for name, paint, side, mask in PICTURES + [PLACEHOLDER]:
        canvas = Canvas(SIZE if name != PLACEHOLDER[0] else 96, "#000000")
        paint(canvas)
        canvas.save(name)
        write_json(os.path.join(SETUPS, name + ".json"), setup(name, side, mask))
        order.append(name)
    write_json(os.path.join(CONFIGS, "jigsaw_puzzle_order.json"), {"PuzzlesOrder": order})
    write_json(os.path.join(CONFIGS, "puzzle_gallery.json"), [{"PuzzleId": n, "GridSetupId": n} for n in order])


if __name__ == "__main__":
    main()
