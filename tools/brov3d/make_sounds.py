#!/usr/bin/env python3
"""Writes the tile puzzle's placeholder UI sounds: short tones named by sound id. Each sound sits in
a folder of its own id ("Audio/UI/1003/1003.wav"), which assets/Proj_Brov3D/bundles.json packs as one
bundle, so the audio table's paths ("Audio/UI/1003") name the bundle and the sound alike."""
import math
import os
import struct
import wave

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Brov3D", "Audio", "UI")
# id: (frequency Hz, seconds) - 1003 match, 1005 answer, 1006 thunder, 1007 hammer, 1008 click,
# 1009 undo, 1010 buy, 1011 refresh, 1014 pass.
SOUNDS = {1003: (880, 0.12), 1005: (660, 0.2), 1006: (220, 0.3), 1007: (330, 0.15), 1008: (1200, 0.05),
          1009: (520, 0.15), 1010: (990, 0.1), 1011: (740, 0.2), 1014: (1046, 0.4)}

os.makedirs(ROOT, exist_ok=True)
for sid, (freq, secs) in SOUNDS.items():
    rate = 8000
    n = int(rate * secs)
    folder = os.path.join(ROOT, str(sid))
    os.makedirs(folder, exist_ok=True)
    with wave.open(os.path.join(folder, "%d.wav" % sid), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(rate)
        w.writeframes(bytes(int(128 + 100 * math.sin(2 * math.pi * freq * i / rate) * (1 - i / n)) for i in range(n)))
