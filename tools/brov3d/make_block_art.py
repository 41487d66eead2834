#!/usr/bin/env python3
"""Writes the placeholder block pictures of the tile puzzle's skins: one atlas per skin, a 32x32
cell per type, a coloured shape (circle, square, diamond, triangle by type) with a dark outline."""
import json
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Brov3D", "UIAtlas")
PALETTE = [(230, 77, 77), (77, 179, 89), (77, 128, 230), (242, 204, 64), (179, 102, 217), (242, 140, 51),
           (64, 204, 204), (230, 115, 179), (140, 102, 64), (153, 153, 153), (140, 217, 77), (51, 77, 140)]
CELL = 32


def inside(shape, x, y, inset):
    c = (CELL - 1) / 2.0
    dx, dy = x - c, y - c
    r = CELL / 2.0 - 2 - inset
    if shape == 0:
        return dx * dx + dy * dy <= r * r
    if shape == 1:
        return abs(dx) <= r and abs(dy) <= r
    if shape == 2:
        return abs(dx) + abs(dy) <= r
    return dy <= r and dy >= -r and abs(dx) <= (dy + r) / 2.0


def png(width, height, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def atlas(name, types, shade):
    width, height = CELL * types, CELL
    rows = [[0] * (width * 4) for _ in range(height)]
    sprites = []
    for t in range(types):
        r, g, b = PALETTE[t % len(PALETTE)]
        r, g, b = int(r * shade), int(g * shade), int(b * shade)
        shape = t % 4
        for y in range(CELL):
            for x in range(CELL):
                px = None
                if inside(shape, x, y, 0):
                    px = (r, g, b, 255) if inside(shape, x, y, 2) else (30, 30, 30, 255)
                if px:
                    i = (t * CELL + x) * 4
                    rows[y][i:i + 4] = px
        sprites.append({"name": "block_%d" % (t + 1), "rect": [t * CELL, 0, CELL, CELL]})
    with open(os.path.join(ROOT, name + ".png"), "wb") as f:
        f.write(png(width, height, rows))
    with open(os.path.join(ROOT, name + ".spriteatlas"), "w") as f:
        json.dump({"texture": name + ".png", "sprites": sprites}, f, indent=1)


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    atlas("Skin1", 12, 1.0)
    atlas("Skin2", 10, 0.8)
