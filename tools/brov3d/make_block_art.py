#!/usr/bin/env python3
"""Writes the block pictures of the tile puzzle's five skins: one atlas per skin, a 32x32 cell per
type (a coloured shape, circle, square, diamond or triangle by type, with a dark outline) drawn in
the skin's own style on the skin's own tile face, and a "skin_icon" cell (four of its blocks in a
2x2 mosaic on the skin's own backing) that the skin window shows for the skin.

A tile keeps its type when the player changes skin during a level, so every skin draws every type
up to the largest type count of the skin table (TYPES), also where its own TypeNum is smaller.

Each skin starts its colours at its own place in the palette and fills its tile face with its own
backing colour, so a board in one skin is told from the same board in another at a glance. Styles:
0 plain shapes; 1 darker shapes with a white centre dot on a dark face; 2 white shapes on a
coloured tile; 3 hollow rings of colour; 4 shapes on a light checker tile."""
import json
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Brov3D", "UIAtlas")
PALETTE = [(230, 77, 77), (77, 179, 89), (77, 128, 230), (242, 204, 64), (179, 102, 217), (242, 140, 51),
           (64, 204, 204), (230, 115, 179), (140, 102, 64), (153, 153, 153), (140, 217, 77), (51, 77, 140)]
CELL = 32
TYPES = 12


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


# (style, shade, palette offset): each skin also starts its colours at its own place in the palette.
STYLES = {"Skin1": (0, 1.0, 0), "Skin2": (1, 0.8, 4), "Skin3": (2, 1.0, 8), "Skin4": (3, 1.0, 2), "Skin5": (4, 0.9, 6)}
BACKINGS = {"Skin1": (250, 250, 250), "Skin2": (60, 60, 70), "Skin3": (255, 236, 179), "Skin4": (200, 230, 201),
            "Skin5": (187, 222, 251)}


def block_pixel(style, shade, offset, t, x, y, face=None):
    """One pixel of type t's picture; `face` is the skin's tile face behind a shape that leaves
    room around it (styles 0, 1 and 3), None for a transparent one."""
    r, g, b = PALETTE[(t + offset) % len(PALETTE)]
    r, g, b = int(r * shade), int(g * shade), int(b * shade)
    shape = t % 4
    c = (CELL - 1) / 2.0
    if style == 2:
        # A coloured rounded tile with the shape cut out in white.
        if not inside(1, x, y, -1):
            return None
        if inside(shape, x, y, 5):
            return (255, 255, 255, 255)
        return (r, g, b, 255) if inside(1, x, y, 1) else (30, 30, 30, 255)
    if style == 4:
        if not inside(1, x, y, -1):
            return None
        if inside(shape, x, y, 2):
            return (r, g, b, 255)
        if inside(shape, x, y, 0):
            return (30, 30, 30, 255)
        light = ((x // 4) + (y // 4)) % 2 == 0
        return (235, 235, 235, 255) if light else (205, 205, 205, 255)
    # The skin's tile face: a rounded square of its backing with a thin dark rim.
    back = None
    if face is not None and inside(1, x, y, -1):
        back = (30, 30, 30, 255) if not inside(1, x, y, 0) else face + (255,)
    if not inside(shape, x, y, 0):
        return back
    if style == 3:
        # A ring: outline, a band of colour, an empty middle.
        if not inside(shape, x, y, 2):
            return (30, 30, 30, 255)
        return (r, g, b, 255) if not inside(shape, x, y, 7) else back
    if not inside(shape, x, y, 2):
        return (30, 30, 30, 255)
    if style == 1 and (x - c) ** 2 + (y - c) ** 2 <= 9:
        return (255, 255, 255, 255)
    return (r, g, b, 255)


def atlas(name, types=TYPES):
    style, shade, offset = STYLES[name]
    face = BACKINGS[name]
    width, height = CELL * (types + 1), CELL
    rows = [[0] * (width * 4) for _ in range(height)]
    sprites = []
    for t in range(types):
        for y in range(CELL):
            for x in range(CELL):
                px = block_pixel(style, shade, offset, t, x, y, face)
                if px:
                    i = (t * CELL + x) * 4
                    rows[y][i:i + 4] = px
        sprites.append({"name": "block_%d" % (t + 1), "rect": [t * CELL, 0, CELL, CELL]})
    # The skin's picture: four of its blocks at half size on its backing colour.
    left = types * CELL
    back = BACKINGS[name] + (255,)
    for y in range(CELL):
        for x in range(CELL):
            quarter = (y // 16) * 2 + (x // 16)
            px = block_pixel(style, shade, offset, quarter, (x % 16) * 2, (y % 16) * 2) or back
            if x in (0, CELL - 1) or y in (0, CELL - 1):
                px = (30, 30, 30, 255)
            i = (left + x) * 4
            rows[y][i:i + 4] = px
    sprites.append({"name": "skin_icon", "rect": [left, 0, CELL, CELL]})
    with open(os.path.join(ROOT, name + ".png"), "wb") as f:
        f.write(png(width, height, rows))
    with open(os.path.join(ROOT, name + ".spriteatlas"), "w") as f:
        json.dump({"texture": name + ".png", "sprites": sprites}, f, indent=1)


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    for skin in STYLES:
        atlas(skin)
