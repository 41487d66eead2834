#!/usr/bin/env python3
"""Writes the water-sort game's sounds as small 16-bit mono WAV files: the pour (a falling
gurgle of noise under a sliding tone), the button click and the level win (a rising chord).
Each sound sits in a folder of its own name, which assets/DwPuzzle/bundles.json packs as one
bundle, so the audio table's paths ("Audio/pushWater") name the bundle and the sound alike.
Run from the repository root: python3 tools/dwpuzzle/make_sounds.py"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "DwPuzzle", "Audio")


def write(name, samples):
    folder = os.path.join(OUT, name)
    os.makedirs(folder, exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    frames = b"".join(struct.pack("<h", int(12000 * s / peak)) for s in samples)
    with wave.open(os.path.join(folder, name + ".wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(frames)


def envelope(i, n, attack=0.01):
    t = i / RATE
    a = min(1.0, t / attack)
    return a * (1.0 - i / n) ** 2


def push_water():
    rng = random.Random(7)
    n = int(RATE * 0.45)
    out, low = [], 0.0
    for i in range(n):
        t = i / RATE
        low += 0.08 * (rng.uniform(-1, 1) - low)  # low-passed noise: the stream
        bubble = math.sin(2 * math.pi * (520 - 260 * t / 0.45) * t) * (0.5 + 0.5 * math.sin(2 * math.pi * 11 * t))
        out.append((2.5 * low + 0.35 * bubble) * envelope(i, n, 0.03))
    return out


def click():
    n = int(RATE * 0.06)
    return [math.sin(2 * math.pi * 1800 * i / RATE) * envelope(i, n, 0.002) for i in range(n)]


def level_win():
    notes = [523.25, 659.25, 783.99, 1046.5]
    step = int(RATE * 0.12)
    n = step * len(notes) + int(RATE * 0.3)
    out = [0.0] * n
    for k, f in enumerate(notes):
        for i in range(n - k * step):
            out[k * step + i] += math.sin(2 * math.pi * f * i / RATE) * envelope(i, n - k * step, 0.005)
    return out


if __name__ == "__main__":
    write("pushWater", push_water())
    write("click", click())
    write("levelWin", level_win())
