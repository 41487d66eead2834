#!/usr/bin/env python3
"""Writes the water-sort game's placeholder pictures: backgrounds, cup frames and insides with
transparent margins, skin icons, and the challenge gift-box atlas. Run from assets/DwPuzzle/Textures."""
import json
import struct
import zlib


def png(path, w, h, pixel):
    rows = b""
    for y in range(h):
        rows += b"\x00" + b"".join(bytes(pixel(x, h - 1 - y)) for x in range(w))  # PNG rows top first
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    open(path, "wb").write(data)


BG = [(0x2B, 0x3A, 0x67), (0xF4, 0xE1, 0xC1), (0x1B, 0x26, 0x3B), (0xD8, 0xEF, 0xD3), (0x4A, 0x1E, 0x5C), (0x0F, 0x3D, 0x3E)]
CUP = [(0xE0, 0xF0, 0xFF), (0xFF, 0xD7, 0x00), (0xC0, 0xC0, 0xC0), (0xFF, 0x8A, 0x80), (0x80, 0xDE, 0xEA), (0xB3, 0x9D, 0xDB)]


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


for k in range(1, 7):
    top = BG[k - 1]
    bottom = mix(top, (255, 255, 255), 0.35)
    png(f"SkinImgs/bg_{k:02d}.png", 36, 64, lambda x, y, t=top, b=bottom: mix(b, t, y / 63) + (255,))
    png(f"SkinImgs/iconBg_{k:02d}.png", 24, 24, lambda x, y, t=top: t + (255,))
    c = CUP[k - 1]
    # Frame: 40 x 100, 6 transparent rows at the bottom and 10 at the top; a 3-pixel outline.
    def frame(x, y, c=c):
        if y < 6 or y >= 90:
            return (0, 0, 0, 0)
        edge = x < 3 or x >= 37 or y < 9
        return c + (255,) if edge else (255, 255, 255, 40)
    png(f"SkinImgs/CupFrame_{k:02d}.png", 40, 100, frame)
    png(f"SkinImgs/Cupinside_{k:02d}.png", 34, 80, lambda x, y, c=c: mix(c, (255, 255, 255), 0.7) + (90,))
    png(f"SkinImgs/iconCup_{k:02d}.png", 24, 24,
        lambda x, y, c=c: (c + (255,)) if 4 <= x < 20 and y < 20 else (0, 0, 0, 0))

# Gift boxes: baoxiang0..2 closed, baoxiang0_1..2_1 open, each 32 x 32 in a 192 x 32 strip.
BOX = [(0x8D, 0x6E, 0x63), (0xB0, 0xBE, 0xC5), (0xFF, 0xC1, 0x07)]
def atlas(x, y):
    cell, local = divmod(x, 32)
    tier, opened = cell % 3, cell >= 3
    c = BOX[tier]
    if opened and y > 22:
        return (0, 0, 0, 0)
    if 2 <= local < 30 and 2 <= y < 26:
        return (255, 255, 255, 255) if 14 <= local < 18 else c + (255,)
    return (0, 0, 0, 0)
png("../UIAtlas/ChallengeModel.png", 192, 32, atlas)
sprites = [{"name": f"baoxiang{t}", "rect": [32 * t, 0, 32, 32]} for t in range(3)]
sprites += [{"name": f"baoxiang{t}_1", "rect": [96 + 32 * t, 0, 32, 32]} for t in range(3)]
json.dump({"texture": "ChallengeModel.png", "sprites": sprites}, open("../UIAtlas/ChallengeModel.spriteatlas", "w"), indent=1)

# Button faces (one per palette colour, nine-sliced) and icons: UIAtlas/Buttons, one bundle that
# make_views.py makes every view load.
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import ui_art  # noqa: E402
ui_art.write_button_art("../UIAtlas/Buttons", ui_art.PALETTES["DwPuzzle"])
