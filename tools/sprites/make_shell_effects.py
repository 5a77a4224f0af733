#!/usr/bin/env python3
"""Writes the shell's animation clips and particle settings: the gift box's clip player
(resources/Animations/GiftBox.json: the clips "BoxTouched", "JellyBox", "BoxOpening" and "FloatingTop") and
the level end's confetti bursts (resources/UI/Effects/ConfettiBurst*.json). Run from the repository root; the
output is the same on every run."""

import json
import os

ANIMATIONS = os.path.join("resources", "Animations")
EFFECTS = os.path.join("resources", "UI", "Effects")

# The lid rests on the body; opened, it floats above it.
LID_REST = 62
LID_OPEN = 160


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [{"time": t, "value": v} for t, v in keys]}


def squash(path, length, xs, ys):
    """Scale keys spread evenly over the clip, x and y apart."""
    step = length / (len(xs) - 1)
    return [track(path, "localScale.x", [(round(i * step, 3), x) for i, x in enumerate(xs)]),
            track(path, "localScale.y", [(round(i * step, 3), y) for i, y in enumerate(ys)])]


def gift_box():
    clips = [
        {"name": "BoxTouched", "length": 0.3,
         "tracks": squash("", 0.3, [1, 0.86, 1.06, 1], [1, 0.86, 1.06, 1])
         + [track("Lid", "localPosition.y", [(0, LID_REST)]), track("Glow", "active", [(0, 0)])]},
        {"name": "JellyBox", "length": 0.6,
         "tracks": squash("", 0.6, [1, 1.14, 0.9, 1.06, 0.98, 1], [1, 0.86, 1.1, 0.95, 1.02, 1])},
        {"name": "BoxOpening", "length": 0.6,
         "tracks": squash("Body", 0.6, [1, 1.1, 0.95, 1], [1, 0.85, 1.05, 1])
         + [track("Lid", "localPosition.y", [(0, LID_REST), (0.1, LID_REST - 12), (0.35, LID_OPEN + 20), (0.6, LID_OPEN)]),
            track("Glow", "active", [(0, 0), (0.15, 1)]),
            track("Glow", "localScale.x", [(0.15, 0.2), (0.45, 1.25), (0.6, 1)]),
            track("Glow", "localScale.y", [(0.15, 0.2), (0.45, 1.25), (0.6, 1)])]},
        {"name": "FloatingTop", "length": 1.6, "loop": True,
         "tracks": [track("Lid", "localPosition.y", [(0, LID_OPEN), (0.8, LID_OPEN + 18), (1.6, LID_OPEN)]),
                    track("Glow", "active", [(0, 1)])]},
    ]
    return {"clips": clips, "states": [{"name": c["name"], "clip": c["name"]} for c in clips],
            "defaultState": "BoxTouched"}


# Colours of the confetti, a burst of each from every shot.
CONFETTI = {"Red": "#F0584D", "Yellow": "#FFD447", "Blue": "#4A90E2", "Green": "#3FA34D", "Purple": "#9B6BDF"}


def confetti_burst(name, colours, count, speed, size, seed=1):
    """One particle system a colour; each its own seed, so that the colours fly apart."""
    children = []
    for index, colour in enumerate(colours):
        children.append({
            "name": colour,
            "transform": {"type": "RectTransform", "stretch": True},
            "components": [{"type": "ParticleSystem", "duration": 0.25, "loop": False, "emissionCount": count,
                            "startLifetime": 2.4, "startSpeed": speed, "startSize": size,
                            "startColor": CONFETTI[colour], "gravity": [0, -900, 0], "playOnAwake": True,
                            "seed": seed + index}],
        })
    return {"name": name, "transform": {"type": "RectTransform", "sizeDelta": [10, 10]}, "children": children}


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def main():
    write(os.path.join(ANIMATIONS, "GiftBox.json"), gift_box())
    write(os.path.join(EFFECTS, "ConfettiBurst.json"),
          confetti_burst("ConfettiBurst", ["Red", "Yellow", "Blue", "Green", "Purple"], 14, 900, 22))
    write(os.path.join(EFFECTS, "ConfettiSparkles.json"),
          confetti_burst("ConfettiSparkles", ["Yellow", "Purple"], 8, 500, 14, seed=50))


if __name__ == "__main__":
    main()
