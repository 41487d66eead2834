#!/usr/bin/env python3
"""Writes the rebuild list's map pictures assets/Proj_Gearloft/Textures/map_1.png ... map_7.png
(RebuildConfig.img, loaded as "Textures/<img>.png"): 200x200, each map its own ground colour, a
road crossing the ground in its own direction, and the map's number drawn large in white so the
seven maps are told apart at a glance; and each map's effect picture map_fx_1.png ... map_fx_7.png
(RebuildConfig.effectImgName, laid over the map picture): a soft glow in the map's road colour that
fades to transparent, with a ring of sparkles whose count is the map's number.
Run from the repository root: python3 tools/gearloft/make_map_pictures.py"""
import os
import struct
import zlib

SIZE = 200
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Gearloft", "Textures")
# map id: ground colour, road colour
MAPS = {1: ((0x4C, 0xAF, 0x50), (0x79, 0x55, 0x48)), 2: ((0x21, 0x96, 0xF3), (0xEC, 0xEF, 0xF1)),
        3: ((0xFF, 0x98, 0x00), (0x5D, 0x40, 0x37)), 4: ((0x9C, 0x27, 0xB0), (0xFF, 0xEB, 0x3B)),
        5: ((0x00, 0x96, 0x88), (0x37, 0x47, 0x4F)), 6: ((0xE9, 0x1E, 0x63), (0xFF, 0xF8, 0xE1)),
        7: ((0x60, 0x7D, 0x8B), (0xFF, 0xC1, 0x07))}
# 3x5 digit shapes, rows top to bottom
DIGITS = {1: ["010", "110", "010", "010", "111"], 2: ["111", "001", "111", "100", "111"],
          3: ["111", "001", "111", "001", "111"], 4: ["101", "101", "111", "001", "001"],
          5: ["111", "100", "111", "001", "111"], 6: ["111", "100", "111", "101", "111"],
          7: ["111", "001", "010", "010", "010"]}


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def picture(map_id):
    ground, road = MAPS[map_id]
    cell = 16
    digit = DIGITS[map_id]
    left, top = (SIZE - 3 * cell) // 2, (SIZE - 5 * cell) // 2
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            c = ground
            # each map's road runs at its own slope through the centre
            if abs((x - SIZE // 2) * (map_id - 4) - (y - SIZE // 2) * 3) < 30:
                c = road
            if x < 6 or y < 6 or x >= SIZE - 6 or y >= SIZE - 6:
                c = (0x21, 0x21, 0x21)
            dx, dy = (x - left) // cell, (y - top) // cell
            if 0 <= dx < 3 and 0 <= dy < 5 and x >= left and y >= top and digit[dy][dx] == "1":
                c = (0xFF, 0xFF, 0xFF)
            row.append(c + (0xFF,))
        rows.append(row)
    return rows


def effect(map_id):
    import math
    _, glow = MAPS[map_id]
    half = SIZE / 2
    sparkles = [(half + 62 * math.cos(2 * math.pi * k / (map_id + 2)), half + 62 * math.sin(2 * math.pi * k / (map_id + 2)))
                for k in range(map_id + 2)]
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            r = math.hypot(x + 0.5 - half, y + 0.5 - half) / half
            a = max(0.0, 1.0 - r) ** 2 * 0.55
            c = glow
            for sx, sy in sparkles:
                # a small four-pointed star: bright along its two axes, fading out
                dx, dy = abs(x + 0.5 - sx), abs(y + 0.5 - sy)
                if (dx < 1.5 and dy < 10) or (dy < 1.5 and dx < 10) or math.hypot(dx, dy) < 3:
                    a = max(a, 1.0 - max(dx, dy) / 12)
                    c = (0xFF, 0xFF, 0xFF)
            row.append(c + (int(round(255 * min(1.0, a))),))
        rows.append(row)
    return rows


os.makedirs(OUT, exist_ok=True)
for map_id in sorted(MAPS):
    png(os.path.join(OUT, "map_%d.png" % map_id), picture(map_id))
    png(os.path.join(OUT, "map_fx_%d.png" % map_id), effect(map_id))
