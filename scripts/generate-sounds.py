#!/usr/bin/env python3
"""Writes the packaged sound clips (resources/Sounds/*.wav) from tone and noise envelopes.

Run from the repository root after changing a clip; the output is committed."""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "resources" / "Sounds"


def envelope(t, length, attack, release):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def tap():
    # A short click: a falling sine blip over a little noise.
    rng = random.Random(7)
    length = 0.08
    samples = []
    for i in range(int(RATE * length)):
        t = i / RATE
        pitch = 1400 - 6000 * t
        tone = math.sin(2 * math.pi * pitch * t)
        noise = rng.uniform(-1, 1) * 0.15
        samples.append((tone * 0.6 + noise) * envelope(t, length, 0.002, 0.06))
    return samples


def theme():
    # Two seconds of soft arpeggio that loops cleanly (every note ends at silence).
    notes = [261.63, 329.63, 392.00, 523.25, 392.00, 329.63, 293.66, 349.23]
    note = 0.25
    samples = []
    for frequency in notes:
        for i in range(int(RATE * note)):
            t = i / RATE
            tone = math.sin(2 * math.pi * frequency * t) + 0.3 * math.sin(4 * math.pi * frequency * t)
            samples.append(tone * 0.25 * envelope(t, note, 0.01, 0.15))
    return samples


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / (name + ".wav")), "wb") as clip:
        clip.setnchannels(1)
        clip.setsampwidth(2)
        clip.setframerate(RATE)
        clip.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


if __name__ == "__main__":
    write("tap", tap())
    write("theme", theme())
