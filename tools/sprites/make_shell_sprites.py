#!/usr/bin/env python3
"""Draws the shell's pictures (rank shields, coin, check mark, gift box with its body and lid, star, sparkle,
heart, toggle switches, the undo arrow) as PNG files under resources/Sprites/Shell. Run from the repository root; the output is the same on every run."""

import math
import os
import struct
import zlib

OUT = os.path.join("resources", "Sprites", "Shell")
SAMPLES = 4


def png(path, width, height, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def hexcolor(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def draw(name, width, height, layers, out=OUT):
    """layers: (inside(x, y) -> bool, colour) from the bottom up; x and y from 0 to 1, y down."""
    pixels = bytearray(width * height * 4)
    for py in range(height):
        for px in range(width):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / width
                    y = (py + (sy + 0.5) / SAMPLES) / height
                    colour = None
                    for inside, c in layers:
                        if inside(x, y):
                            colour = c
                    if colour is not None:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            n = SAMPLES * SAMPLES
            i = (py * width + px) * 4
            if a > 0:
                pixels[i:i + 4] = bytes([round(r / a), round(g / a), round(b / a), round(255 * a / n)])
    png(os.path.join(out, name + ".png"), width, height, pixels)


def circle(cx, cy, radius, aspect=1.0):
    """A circle on a picture `aspect` times as wide as it is high (radius in heights)."""
    return lambda x, y: ((x - cx) * aspect) ** 2 + (y - cy) ** 2 <= radius ** 2


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def shield(scale):
    def inside(x, y):
        u = (x - 0.5) / scale + 0.5
        v = (y - 0.5) / scale + 0.5
        if v < 0.05 or v > 0.97:
            return False
        if v < 0.55:
            return 0.08 <= u <= 0.92
        half = 0.42 * math.sqrt(max(0.0, 1 - ((v - 0.55) / 0.42) ** 2))
        return abs(u - 0.5) <= half
    return inside


def segment(ax, ay, bx, by, thickness):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= (thickness / 2) ** 2
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def star(cx, cy, outer, inner):
    points = []
    for k in range(10):
        angle = -math.pi / 2 + k * math.pi / 5
        radius = outer if k % 2 == 0 else inner
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))

    def inside(x, y):
        crossings = False
        for i in range(10):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % 10]
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                crossings = not crossings
        return crossings
    return inside


def heart(x, y):
    # The lobes reach v = 1.2 and the tip v = -1: the whole heart inside the picture with a small margin.
    u = (x - 0.5) * 2.39
    v = (0.542 - y) * 2.39
    return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0


def pill(x0, y0, x1, y1, aspect):
    radius = (y1 - y0) / 2
    inset = radius / aspect
    return union(box(x0 + inset, y0, x1 - inset, y1), circle(x0 + inset, y0 + radius, radius, aspect),
                 circle(x1 - inset, y0 + radius, radius, aspect))


def arc(cx, cy, inner, outer, start, end):
    """A ring's part from angle `start` to `end` (degrees, counter-clockwise from the right, as seen)."""
    def inside(x, y):
        radius = math.hypot(x - cx, y - cy)
        angle = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return inner <= radius <= outer and start <= angle <= end
    return inside


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        d1, d2, d3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)
    return inside


def undo_arrow():
    # An arc over the top from the right round to the lower left, ending in a head that points down.
    cx, cy, mid = 0.52, 0.5, 0.3
    end = math.radians(200)
    ex, ey = cx + mid * math.cos(end), cy - mid * math.sin(end)
    dx, dy = -math.sin(end), -math.cos(end)
    nx, ny = dy, -dx
    head = triangle((ex + 0.16 * dx, ey + 0.16 * dy), (ex + 0.15 * nx, ey + 0.15 * ny), (ex - 0.15 * nx, ey - 0.15 * ny))
    return union(arc(cx, cy, mid - 0.07, mid + 0.07, 0, 200), head)


def main():
    os.makedirs(OUT, exist_ok=True)
    shields = {"Bronze": ("#B8733A", "#E0A268"), "Silver": ("#8E99A8", "#D3DAE3"),
               "Gold": ("#D9A21B", "#F7D661"), "Diamond": ("#3A8FD9", "#9FD8FF")}
    for name, (edge, face) in shields.items():
        draw("RankShield" + name, 128, 148, [(shield(1.0), hexcolor(edge)), (shield(0.82), hexcolor(face))])
    draw("Coin", 128, 128, [(circle(0.5, 0.5, 0.48), hexcolor("#D99A0B")), (circle(0.5, 0.5, 0.38), hexcolor("#FFC93C")),
                            (box(0.44, 0.27, 0.56, 0.73), hexcolor("#E5A91A"))])
    draw("CheckMark", 128, 128, [(union(segment(0.16, 0.55, 0.42, 0.8, 0.16), segment(0.42, 0.8, 0.86, 0.24, 0.16)),
                                  hexcolor("#3FA34D"))])
    draw("GiftBox", 128, 128, [(box(0.12, 0.42, 0.88, 0.92), hexcolor("#D9443A")), (box(0.06, 0.3, 0.94, 0.44), hexcolor("#F0584D")),
                               (box(0.44, 0.3, 0.56, 0.92), hexcolor("#FFD447")),
                               (union(circle(0.36, 0.22, 0.1), circle(0.64, 0.22, 0.1)), hexcolor("#FFD447"))])
    # The opening box's two halves: the lid lifts off the body.
    draw("GiftBoxBody", 128, 96, [(box(0.06, 0.0, 0.94, 1.0), hexcolor("#D9443A")), (box(0.44, 0.0, 0.56, 1.0), hexcolor("#FFD447"))])
    draw("GiftBoxLid", 128, 64, [(box(0.0, 0.45, 1.0, 1.0), hexcolor("#F0584D")), (box(0.43, 0.45, 0.57, 1.0), hexcolor("#FFD447")),
                                 (union(circle(0.36, 0.25, 0.22, 2.0), circle(0.64, 0.25, 0.22, 2.0)), hexcolor("#FFD447"))])
    draw("Sparkle", 96, 96, [(star(0.5, 0.5, 0.48, 0.12), hexcolor("#FFF3B0")), (circle(0.5, 0.5, 0.1), hexcolor("#FFFFFF"))])
    draw("RatingStar", 128, 128, [(star(0.5, 0.53, 0.48, 0.2), hexcolor("#FFC31F"))])
    draw("Heart", 128, 128, [(heart, hexcolor("#F0435A"))])
    draw("Undo", 128, 128, [(undo_arrow(), hexcolor("#3C6FC4"))])
    aspect = 160 / 96
    draw("ToggleOn", 160, 96, [(pill(0.02, 0.1, 0.98, 0.9, aspect), hexcolor("#3FA34D")),
                               (circle(0.7, 0.5, 0.32, aspect), hexcolor("#FFFFFF"))])
    draw("ToggleOff", 160, 96, [(pill(0.02, 0.1, 0.98, 0.9, aspect), hexcolor("#A6ABBA")),
                                (circle(0.3, 0.5, 0.32, aspect), hexcolor("#FFFFFF"))])


if __name__ == "__main__":
    main()
