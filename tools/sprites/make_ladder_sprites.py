#!/usr/bin/env python3
"""Draws the offer ladder's pictures (the ladder button's icon, the lock of a locked card, the video mark of a
card paid with ads, the hint bulb of a shapes-hint reward, the card's glare and the connectors' dots) as PNG
files under resources/Sprites/Ladder with the shell pictures' helpers, and lists them in
resources/Sprites/ladder.json with the styled sprites of the ladder: a card background per proposal kind and
the connectors' lines and nodes, locked and unlocked. Run from the repository root; the output is the same on
every run."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_shell_sprites import box, circle, draw, hexcolor, segment, star, triangle, union  # noqa: E402

OUT = os.path.join("resources", "Sprites", "Ladder")
SHEET = os.path.join("resources", "Sprites", "ladder.json")


def ring(cx, cy, inner, outer):
    return lambda x, y: inner ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= outer ** 2


def lock_shackle(x, y):
    # The upper half of a ring above the body.
    return y <= 0.48 and ring(0.5, 0.42, 0.17, 0.27)(x, y)


def ladder_steps():
    rails = union(segment(0.3, 0.1, 0.3, 0.9, 0.09), segment(0.7, 0.1, 0.7, 0.9, 0.09))
    rungs = union(*(segment(0.3, v, 0.7, v, 0.07) for v in (0.28, 0.5, 0.72)))
    return union(rails, rungs)


SPRITES = [
    ("LadderButtonIcon", 128, 128, [(circle(0.5, 0.5, 0.48), "#7A4FD1"), (circle(0.5, 0.5, 0.4), "#9F7BEA"),
                                    (ladder_steps(), "#FFD54F"), (star(0.78, 0.2, 0.16, 0.06), "#FFFFFF")]),
    ("LadderLock", 96, 96, [(lock_shackle, "#8E99A8"), (box(0.22, 0.44, 0.78, 0.9), "#5B6478"),
                            (circle(0.5, 0.62, 0.07), "#D3DAE3"), (box(0.47, 0.62, 0.53, 0.78), "#D3DAE3")]),
    ("LadderAdMark", 96, 96, [(box(0.08, 0.22, 0.72, 0.78), "#E8544A"), (triangle((0.72, 0.5), (0.94, 0.28), (0.94, 0.72)), "#E8544A"),
                              (triangle((0.3, 0.34), (0.3, 0.66), (0.54, 0.5)), "#FFFFFF")]),
    ("LadderHint", 128, 128, [(circle(0.5, 0.42, 0.3), "#FFC93C"), (box(0.38, 0.66, 0.62, 0.86), "#8E99A8"),
                              (box(0.42, 0.86, 0.58, 0.92), "#5B6478"), (circle(0.42, 0.34, 0.08), "#FFF3B0")]),
    ("LadderGlare", 64, 128, [(lambda x, y: abs((x - 0.5) + (y - 0.5) * 0.5) <= 0.18, "#FFFFFF")]),
    ("LadderDot", 48, 48, [(circle(0.5, 0.5, 0.46), "#FFFFFF")]),
]

# Drawn by the sprite library from their style.
STYLED = [
    {"name": "LadderCardFree", "style": "rounded", "size": [96, 96], "radius": 32, "color": "#2E9E8FFF"},
    {"name": "LadderCardRewarded", "style": "rounded", "size": [96, 96], "radius": 32, "color": "#D9772BFF"},
    {"name": "LadderCardFreeGold", "style": "rounded", "size": [96, 96], "radius": 32, "color": "#7A4FD1FF"},
    {"name": "LadderCardStore", "style": "rounded", "size": [96, 96], "radius": 32, "color": "#C98A12FF"},
    {"name": "LadderLineLocked", "style": "rounded", "size": [16, 16], "radius": 4, "color": "#8E99A8FF"},
    {"name": "LadderLineUnlocked", "style": "rounded", "size": [16, 16], "radius": 4, "color": "#3FA34DFF"},
    {"name": "LadderNodeLocked", "style": "rounded", "size": [64, 64], "radius": 32, "color": "#D3DAE3FF"},
    {"name": "LadderNodeUnlocked", "style": "rounded", "size": [64, 64], "radius": 32, "color": "#E3F5E6FF"},
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, width, height, layers in SPRITES:
        draw(name, width, height, [(inside, hexcolor(colour)) for inside, colour in layers], out=OUT)
    lines = [json.dumps({"name": name, "file": "Sprites/Ladder/" + name}) for name, *_ in SPRITES]
    lines += [json.dumps(styled) for styled in STYLED]
    with open(SHEET, "w") as f:
        f.write('{\n  "sprites": [\n    ' + ",\n    ".join(lines) + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
