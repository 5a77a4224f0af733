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


def sweep(length, start, end, attack, release, overtone=0.0, noise=0.0, seed=1):
    # A tone gliding from one pitch to another (the phase follows the glide), with an overtone and a little noise.
    rng = random.Random(seed)
    samples = []
    phase = 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        phase += 2 * math.pi * (start + (end - start) * t / length) / RATE
        tone = math.sin(phase) + overtone * math.sin(2 * phase)
        samples.append((tone * 0.5 + rng.uniform(-1, 1) * noise) * envelope(t, length, attack, release))
    return samples


def notes(frequencies, note, level=0.3):
    # Short plucked notes one after another.
    samples = []
    for frequency in frequencies:
        for i in range(int(RATE * note)):
            t = i / RATE
            tone = math.sin(2 * math.pi * frequency * t) + 0.25 * math.sin(6 * math.pi * frequency * t)
            samples.append(tone * level * envelope(t, note, 0.004, note * 0.7))
    return samples


def level_completed():
    return notes([523.25, 659.25, 783.99, 1046.50], 0.12) + notes([1046.50], 0.35)


def hint():
    return notes([880.00, 1318.51], 0.14, 0.25)


def level_failed():
    return sweep(0.55, 392.00, 196.00, 0.01, 0.3, overtone=0.3)


def put_in_hole():
    return sweep(0.12, 320, 140, 0.002, 0.09, overtone=0.2, noise=0.05, seed=3)


def put_block():
    return sweep(0.07, 900, 500, 0.002, 0.05, noise=0.1, seed=4)


def take_block():
    return sweep(0.07, 600, 1100, 0.002, 0.05, noise=0.1, seed=5)


def cork_shining():
    # A shimmer: three high partials under a fast tremolo.
    length = 0.45
    samples = []
    for i in range(int(RATE * length)):
        t = i / RATE
        tone = sum(math.sin(2 * math.pi * f * t) for f in (2093.0, 2637.0, 3136.0)) / 3
        tremolo = 0.6 + 0.4 * math.sin(2 * math.pi * 18 * t)
        samples.append(tone * tremolo * 0.35 * envelope(t, length, 0.03, 0.3))
    return samples


def cork_fireworks():
    # Crackles: short noise bursts, each fading, at seeded times.
    rng = random.Random(11)
    length = 0.7
    samples = [0.0] * int(RATE * length)
    for _ in range(14):
        start = int(rng.uniform(0, length - 0.08) * RATE)
        burst = int(rng.uniform(0.02, 0.06) * RATE)
        for i in range(burst):
            samples[start + i] += rng.uniform(-1, 1) * 0.4 * (1 - i / burst)
    return samples


def cork():
    return sweep(0.09, 700, 250, 0.001, 0.07, overtone=0.4, noise=0.15, seed=6)


def restart():
    # A quick rising whoosh: the level starts over.
    return sweep(0.22, 300, 900, 0.01, 0.12, overtone=0.2, noise=0.08, seed=8)


def new_best_score():
    return notes([783.99, 987.77, 1174.66, 1567.98], 0.1, 0.28)


def fader():
    # A soft falling breath under the screen's darkening.
    # A bare clip plays at volume 1: the clip itself is quiet.
    return [v * 0.5 for v in sweep(0.6, 520, 260, 0.15, 0.35, noise=0.04, seed=9)]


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
    write("level_completed", level_completed())
    write("hint", hint())
    write("level_failed", level_failed())
    write("put_in_hole", put_in_hole())
    write("put_block", put_block())
    write("take_block", take_block())
    write("cork_shining", cork_shining())
    write("cork_fireworks", cork_fireworks())
    write("cork", cork())
    write("restart", restart())
    write("new_best_score", new_best_score())
    write("fader", fader())
