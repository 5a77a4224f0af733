#!/usr/bin/env python3
"""Draws the shop's level skins as PNG files under resources/Sprites/Shop and writes their sprite sheet
resources/Sprites/shop.json, the block materials under resources/Materials/Shop and the skin assets of
resources/Settings/Shop: the sort cubes of two cube skins (a fill per colour id with a symbol of its own in a
contrasting tone, so that colours stay apart without colour vision), the bottle frames and fill overlays for
capacities 1 to 4 with a large preview picture of each bottle skin for the shop's icons, the caps, the
flat looks of the shapes blocks, the level backgrounds' templates, the caps' placements on each bottle skin and
the offers' no-ads and random-bottle-skin icons. Run from the repository root; the output
is the same on every run."""

import json
import math
import os

from make_shell_sprites import box, circle, draw, hexcolor, segment, star, heart, union

OUT = os.path.join("resources", "Sprites", "Shop")
SHEET = os.path.join("resources", "Sprites", "shop.json")
MATERIALS = os.path.join("resources", "Materials", "Shop")
SETTINGS = os.path.join("resources", "Settings", "Shop")

# Index = the sort cube's colour id. Each list keeps every two fills at least 15 CIEDE2000 apart.
CUBE_SKINS = {
    "Classic": ["#E53935", "#FB8C00", "#FDD835", "#7CB342", "#1B7F3B", "#00ACC1",
                "#1E63D6", "#5E35B1", "#D81B90", "#8D5524", "#F8BBD0", "#263238"],
    "Pastel": ["#F28B82", "#FBBC74", "#FFF176", "#AED581", "#4DB6AC", "#81D4FA",
               "#5C6BC0", "#CE93D8", "#F06292", "#A1887F", "#E0E0E0", "#455A64"],
    "Candy": ["#FF5C8A", "#FF9E4F", "#FFE066", "#9BE15D", "#2EC4B6", "#4CC9F0",
              "#4361EE", "#E0AAFF", "#A4133C", "#B5651D", "#FFC8DD", "#3A0CA3"],
    "Ocean": ["#0077B6", "#00B4D8", "#B7E4C7", "#2A9D8F", "#006D5B", "#E9C46A",
              "#F4A261", "#E76F51", "#8D99AE", "#023E8A", "#EAF6FB", "#5A189A"],
    "Earth": ["#A0522D", "#E07A5F", "#F4C430", "#6B8E23", "#1F3D0C", "#8FBC8F",
              "#4682B4", "#9A8C98", "#800000", "#F2E8CF", "#2F4F4F", "#B8860B"],
    "Jewel": ["#9B111E", "#E0115F", "#FFBF00", "#50C878", "#0F52BA", "#9966CC",
              "#40E0D0", "#E25822", "#353839", "#F5F5F5", "#7B3F00", "#006B3C"],
    "Sunset": ["#FF4E50", "#FC913A", "#F9D423", "#F7F3E3", "#B5EAD7", "#C06C84",
               "#6C5B7B", "#355C7D", "#2A363B", "#5B8C5A", "#FFB7C5", "#8B1E3F"],
}
# The colour id whose cube stands for each cube skin in the shop (the green one where none is named): a fill
# that tells the skin from the others.
CUBE_ICONS = {"Candy": 0, "Ocean": 0, "Earth": 0, "Jewel": 1, "Sunset": 0}
# Index = the shapes piece number.
BLOCK_SKINS = {
    "Classic": ["#EF5350", "#FFA726", "#FFEE58", "#66BB6A", "#26A69A", "#29B6F6",
                "#5C6BC0", "#AB47BC", "#EC407A", "#8D6E63"],
    "Wood": ["#C68B59", "#A0522D", "#DEB887", "#8B5A2B", "#CD853F", "#D2A679",
             "#7B4B2A", "#B5835A", "#E3C08D", "#966F33"],
}
BOTTLE_SKINS = {"Classic": ("#DDE6F0", "#FFFFFF"), "Glass": ("#9FD8FF", "#E6F6FF"), "Frost": ("#B8C9E8", "#F2F7FF")}
CAP_SKINS = {"Classic": ("#5B6B82", "#8796AD"), "Golden": ("#C8901A", "#F7D661"), "Silver": ("#8A929C", "#D9DEE4"),
             "Ruby": ("#8E1B2E", "#E0566C")}
# Backdrop gradient (top, bottom) and the tint of the shapes mode's field panel over it.
BACKDROPS = {"Calm": ("#DCEBF5FF", "#B9D3E6FF", "#F4F8FB"), "Dusk": ("#5A5F8CFF", "#8F6F9EFF", "#3C3F66"),
             "Meadow": ("#E3F4D7FF", "#A9D38CFF", "#F6FBF1"), "Night": ("#1D2340FF", "#3E3A6BFF", "#2A2F52")}
BACKGROUNDS = os.path.join("resources", "Levels", "Backgrounds")
# The scale of a cap and its offset once sealed, by the bottle skin it sits on.
CAP_FITS = {"Classic": ([1, 1, 1], [0, 0, -0.1]), "Glass": ([1.08, 1, 1.08], [0, 0, -0.12]),
            "Frost": ([1.04, 1, 1.04], [0, 0, -0.11])}
CAPACITIES = (1, 2, 3, 4)
DARK, LIGHT = "#141414", "#FFFFFF"


def rounded(x0, y0, x1, y1, radius):
    return union(box(x0 + radius, y0, x1 - radius, y1), box(x0, y0 + radius, x1, y1 - radius),
                 circle(x0 + radius, y0 + radius, radius), circle(x1 - radius, y0 + radius, radius),
                 circle(x0 + radius, y1 - radius, radius), circle(x1 - radius, y1 - radius, radius))


def polygon(points):
    def inside(x, y):
        crossings = False
        for i in range(len(points)):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % len(points)]
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                crossings = not crossings
        return crossings
    return inside


def ring(cx, cy, outer, inner):
    return lambda x, y: inner ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= outer ** 2


# One symbol per colour id, each far from the others in shape so that two cubes differ over a good part of
# their area even where their fills look alike.
SYMBOLS = [
    circle(0.5, 0.5, 0.3),
    union(box(0.22, 0.2, 0.34, 0.8), box(0.44, 0.2, 0.56, 0.8), box(0.66, 0.2, 0.78, 0.8)),
    polygon([(0.22, 0.2), (0.8, 0.5), (0.22, 0.8)]),
    union(circle(0.32, 0.32, 0.15), circle(0.68, 0.68, 0.15)),
    star(0.5, 0.54, 0.36, 0.15),
    union(box(0.42, 0.18, 0.58, 0.82), box(0.18, 0.42, 0.82, 0.58)),
    union(segment(0.24, 0.24, 0.76, 0.76, 0.16), segment(0.76, 0.24, 0.24, 0.76, 0.16)),
    lambda x, y: heart((x - 0.5) / 0.7 + 0.5, (y - 0.52) / 0.7 + 0.45),
    ring(0.5, 0.5, 0.32, 0.18),
    union(box(0.2, 0.22, 0.8, 0.34), box(0.2, 0.44, 0.8, 0.56), box(0.2, 0.66, 0.8, 0.78)),
    polygon([(0.2, 0.24), (0.8, 0.24), (0.5, 0.8)]),
    union(*[circle(cx, cy, 0.12) for cx in (0.3, 0.7) for cy in (0.3, 0.7)]),
]


def lightness(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in hexcolor(colour))
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    return 116 * y ** (1 / 3) - 16 if y > 216 / 24389 else 24389 / 27 * y


def symbol_tone(fill):
    # Dark on light fills and light on dark ones; the cut-off keeps both sides well apart in lightness.
    return DARK if lightness(fill) >= 55 else LIGHT


def main():
    os.makedirs(OUT, exist_ok=True)
    names = []

    def add(name, width, height, layers):
        draw(name, width, height, layers, OUT)
        names.append(name)

    body = rounded(0.04, 0.04, 0.96, 0.96, 0.16)
    for skin, fills in CUBE_SKINS.items():
        for colour_id, fill in enumerate(fills):
            add(f"SortCube{skin}{colour_id:02d}", 96, 96,
                [(body, hexcolor(fill)), (SYMBOLS[colour_id], hexcolor(symbol_tone(fill)))])
    for skin, fills in BLOCK_SKINS.items():
        for piece, fill in enumerate(fills):
            r, g, b = hexcolor(fill)
            shine = tuple(min(255, round(c + (255 - c) * 0.35)) for c in (r, g, b))
            add(f"ShapesBlock{skin}{piece:02d}", 96, 96,
                [(box(0.0, 0.0, 1.0, 1.0), (r, g, b)), (box(0.08, 0.08, 0.92, 0.2), shine),
                 (box(0.08, 0.08, 0.2, 0.92), shine)])
    for skin, (edge, fill) in BOTTLE_SKINS.items():
        for capacity in CAPACITIES:
            height = 40 + 96 * capacity
            inset_y = 12 / height
            add(f"BottleFrame{skin}{capacity}", 112, height,
                [(lambda x, y, t=inset_y: not box(0.1, t, 0.9, 1.0 - t)(x, y), hexcolor(edge))])
            add(f"BottleFill{skin}{capacity}", 112, height,
                [(box(0.12, inset_y, 0.88, 1.0 - inset_y), hexcolor(fill))])
        # The large preview: a bottle of three cubes' height under the classic cap.
        cap_edge, cap_face = CAP_SKINS["Classic"]
        add(f"BottlePreview{skin}", 120, 180,
            [(box(0.08, 0.12, 0.92, 1.0), hexcolor(edge)), (box(0.18, 0.16, 0.82, 0.94), hexcolor(fill)),
             (rounded(0.0, 0.0, 1.0, 0.12, 0.04), hexcolor(cap_edge)), (box(0.1, 0.03, 0.9, 0.07), hexcolor(cap_face))])
    for skin, (edge, face) in CAP_SKINS.items():
        add(f"BottleCap{skin}", 128, 48,
            [(rounded(0.02, 0.06, 0.98, 0.94, 0.12), hexcolor(edge)), (box(0.1, 0.25, 0.9, 0.45), hexcolor(face))])
    add_offer_icons(add)

    # The backgrounds' backdrops are gradients the sprite library draws itself.
    backdrops = [{"name": f"Backdrop{name}", "style": "gradient", "size": [4, 256], "from": top, "to": bottom,
                  "direction": "vertical"} for name, (top, bottom, _) in BACKDROPS.items()]
    write_list(SHEET, "sprites", [{"name": name, "file": f"Sprites/Shop/{name}"} for name in names] + backdrops)
    write_skins()


def write_list(path, member, entries):
    with open(path, "w") as f:
        f.write("{\n  \"" + member + "\": [\n")
        f.write(",\n".join("    " + json.dumps(entry) for entry in entries))
        f.write("\n  ]\n}\n")


def write_skins():
    """The skin assets, one entry per shop item id; the materials of the block skins."""
    os.makedirs(MATERIALS, exist_ok=True)
    os.makedirs(SETTINGS, exist_ok=True)
    blocks = []
    for skin, fills in BLOCK_SKINS.items():
        materials = []
        for piece, fill in enumerate(fills):
            name = f"ShapesBlock{skin}{piece:02d}"
            with open(os.path.join(MATERIALS, name + ".json"), "w") as f:
                f.write(json.dumps({"name": name, "colors": {"_BaseColor": fill},
                                    "floats": {"_Emissive": 0, "_Grayscale": 0}}) + "\n")
            materials.append(f"Materials/Shop/{name}")
        blocks.append({"Id": f"ShapesBlocks_{skin}", "skin": {
            "Materials": materials, "Sprites": [f"ShapesBlock{skin}{piece:02d}" for piece in range(len(fills))]}})
    write_list(os.path.join(SETTINGS, "ShopShapesBlocksSettings.json"), "Items", blocks)
    write_list(os.path.join(SETTINGS, "ShopSortCubesSettings.json"), "Items", [
        {"Id": f"SortCubes_{skin}", "skin": {"Materials": [],
                                             "Sprites": [f"SortCube{skin}{i:02d}" for i in range(len(fills))]}}
        for skin, fills in CUBE_SKINS.items()])
    write_list(os.path.join(SETTINGS, "ShopSortBottlesSettings.json"), "Items", [
        {"Id": f"SortBottles_{skin}", "skin": {"Skins": [
            {"Sprite": f"BottleFrame{skin}{size}", "Size": size, "AdditionalSprite": f"BottleFill{skin}{size}"}
            for size in CAPACITIES]}}
        for skin in BOTTLE_SKINS])
    write_icons()
    write_list(os.path.join(SETTINGS, "ShopSortBottleCapsSettings.json"), "Items", [
        {"Id": f"BottleCaps_{skin}", "skin": {"Sprite": f"BottleCap{skin}"}} for skin in CAP_SKINS])
    write_list(os.path.join(SETTINGS, "ShopBackgroundsSettings.json"), "Items", [
        {"Id": f"Backgrounds_{name}", "skin": {"Template": f"Levels/Backgrounds/LevelBackground{name}"}}
        for name in BACKDROPS])
    write_cap_placements()
    write_backgrounds()


def add_offer_icons(add):
    """The icons the offers show beside the shop's own: the removed ads (a video screen struck through) and a
    bottle skin left to chance (a bottle of three bands, each in another skin's tone, under a sparkle)."""
    screen = rounded(0.2, 0.3, 0.8, 0.7, 0.06)
    play = polygon([(0.43, 0.4), (0.61, 0.5), (0.43, 0.6)])
    add("NoAds", 128, 128, [(screen, hexcolor("#37474F")), (play, hexcolor(LIGHT)),
                            (ring(0.5, 0.5, 0.46, 0.38), hexcolor("#E53935")),
                            (segment(0.22, 0.22, 0.78, 0.78, 0.08), hexcolor("#E53935"))])
    edge, _ = BOTTLE_SKINS["Classic"]
    bands = [hexcolor(fill) for fill in ("#E53935", "#FDD835", "#1E63D6")]
    layers = [(box(0.2, 0.18, 0.8, 1.0), hexcolor("#5B6B82")), (rounded(0.1, 0.02, 0.9, 0.16, 0.04), hexcolor("#5B6B82"))]
    for i, band in enumerate(bands):
        layers.append((box(0.28, 0.24 + i * 0.24, 0.72, 0.46 + i * 0.24), band))
    layers.append((star(0.5, 0.48, 0.2, 0.08), hexcolor(LIGHT)))
    add("RandomBottleSkin", 120, 180, layers)


def write_cap_placements():
    """The sort mode's placement of each cap on each bottle skin: its scale and where it sits once sealed."""
    placements = []
    for cap in CAP_SKINS:
        placements.append({"group": f"BottleCaps_{cap}", "cap": f"BottleCap{cap}",
                           "bottleCapsWithBottleSkinsSettingsList": [
                               {"bottleSkinId": f"SortBottles_{bottle}", "capScale": scale,
                                "capSealedPositionOffset": offset}
                               for bottle, (scale, offset) in CAP_FITS.items()]})
    with open(os.path.join("resources", "Settings", "Sort", "SortBottleCapsSettings.json"), "w") as f:
        f.write("{\n  \"bottleCaps\": [\n")
        f.write(",\n".join(
            "    {\n      \"group\": " + json.dumps(entry["group"]) + ",\n      \"cap\": " + json.dumps(entry["cap"]) +
            ",\n      \"bottleCapsWithBottleSkinsSettingsList\": [\n" +
            ",\n".join("        " + json.dumps(fit) for fit in entry["bottleCapsWithBottleSkinsSettingsList"]) +
            "\n      ]\n    }" for entry in placements))
        f.write("\n  ]\n}\n")


def write_backgrounds():
    """One level background template per backdrop: the backdrop, and the field panel the shapes mode shows."""
    os.makedirs(BACKGROUNDS, exist_ok=True)
    for name, (_, _, panel) in BACKDROPS.items():
        with open(os.path.join(BACKGROUNDS, f"LevelBackground{name}.json"), "w") as f:
            f.write(BACKGROUND_TEMPLATE.replace("NAME", name).replace("PANEL", panel))


BACKGROUND_TEMPLATE = """{
  "name": "LevelBackgroundNAME",
  "components": [{"type": "LevelBackground", "shapesGameField": "ShapesGameField"}],
  "children": [
    {"name": "Backdrop", "transform": {"position": [0, -1, 0], "rotation": [90, 0, 0]},
     "components": [{"type": "SpriteRenderer", "sortingOrder": -2, "sprite": "BackdropNAME", "size": [24, 36]}]},
    {"name": "ShapesGameField", "transform": {"position": [0, -0.5, 0], "rotation": [90, 0, 0]},
     "components": [{"type": "SpriteRenderer", "sortingOrder": -1, "sprite": "panel", "color": "PANEL", "size": [9, 9]}]}
  ]
}
"""


def write_icons():
    """The icon settings: every item's small shop icon drawn from its own skin (a cube, a bottle, a cap, a block,
    the backdrop) and each bottle skin's large preview; the offers show the coin and the icons drawn
    by add_offer_icons."""
    icons = []
    for skin in CUBE_SKINS:
        icons.append((f"SortCubes_{skin}", [("ShopSmallEnabled", f"SortCube{skin}{CUBE_ICONS.get(skin, 3):02d}")]))
    for skin in BOTTLE_SKINS:
        icons.append((f"SortBottles_{skin}", [("ShopSmallEnabled", f"BottlePreview{skin}"),
                                              ("LargePreview", f"BottlePreview{skin}")]))
    for skin in CAP_SKINS:
        icons.append((f"BottleCaps_{skin}", [("ShopSmallEnabled", f"BottleCap{skin}")]))
    for skin in BLOCK_SKINS:
        icons.append((f"ShapesBlocks_{skin}", [("ShopSmallEnabled", f"ShapesBlock{skin}05")]))
    for name in BACKDROPS:
        icons.append((f"Backgrounds_{name}", [("ShopSmallEnabled", f"Backdrop{name}")]))
    with open(os.path.join(SETTINGS, "ShopIconSettings.json"), "w") as f:
        f.write("{\n  \"icons\": [\n")
        f.write(",\n".join("    " + json.dumps({"id": item, "icons": [
            {"iconType": kind, "sprite": sprite} for kind, sprite in sets]}) for item, sets in icons))
        f.write("\n  ],\n  \"defaultIcons\": [],\n  \"noAdsIcon\": \"NoAds\",\n  \"coinsIcon\": \"Coin\",\n"
                "  \"randomBottleSkinIcon\": \"RandomBottleSkin\"\n}\n")


if __name__ == "__main__":
    main()
