#!/usr/bin/env python3
"""Writes the tile puzzle's placeholder icons and backgrounds: the "UIIcon" atlas (goods, rewards,
chapter, theme and switch icons), the "GameUI" atlas (prop pictures), the "BlockSkin" atlas (battle heads) and one background texture
per theme (Textures/bg_*.png). Every sprite name the tables and the windows ask for is drawn: a
coloured shape with a dark outline on a 64x64 cell."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_block_art import png  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Brov3D")
CELL = 64

# name: (colour, shape) with shapes 0 circle, 1 square, 2 diamond, 3 triangle.
UIICON = {
    "prop_undo": ((77, 128, 230), 3), "prop_answer": ((242, 204, 64), 0), "prop_refresh": ((77, 179, 89), 2),
    "battle_ticket": ((242, 140, 51), 1), "coin": ((255, 193, 7), 0),
    "chapter_1": ((140, 217, 77), 1), "chapter_2": ((64, 204, 204), 1), "chapter_3": ((230, 180, 100), 1),
    "icon_bg_leaves": ((102, 187, 106), 1), "icon_bg_sea": ((66, 165, 245), 1),
    "icon_bg_desert": ((255, 183, 77), 1), "icon_bg_night": ((57, 73, 171), 1),
    "bnt_music_open": ((67, 160, 71), 0), "bnt_music_close": ((158, 158, 158), 0),
    "bnt_shock_open": ((67, 160, 71), 2), "bnt_shock_close": ((158, 158, 158), 2),
}
GAMEUI = {
    "prop_undo": ((77, 128, 230), 3), "prop_answer": ((242, 204, 64), 0), "prop_refresh": ((77, 179, 89), 2),
    "prop_thunder": ((171, 71, 188), 3), "prop_hammer": ((141, 110, 99), 1), "prop_revive": ((229, 57, 53), 0),
}
# Battle heads: "block_skin1_n" and "block_skin7_n", n from 1 to 30, in the "BlockSkin" atlas.
PALETTE = [(230, 77, 77), (77, 179, 89), (77, 128, 230), (242, 204, 64), (179, 102, 217), (242, 140, 51)]
HEADS = {"block_skin%d_%d" % (set_, n): (PALETTE[(n + set_) % len(PALETTE)], (n + set_) % 4)
         for set_ in (1, 7) for n in range(1, 31)}
# Theme backgrounds: (top colour, bottom colour), a vertical gradient.
BACKGROUNDS = {"bg_leaves": ((46, 59, 78), (56, 96, 64)), "bg_sea": ((30, 60, 110), (60, 130, 180)),
               "bg_desert": ((120, 80, 40), (200, 160, 90)), "bg_night": ((15, 15, 40), (50, 40, 90))}


def inside(shape, x, y, inset):
    c = (CELL - 1) / 2.0
    dx, dy = x - c, y - c
    r = CELL / 2.0 - 3 - inset
    if shape == 0:
        return dx * dx + dy * dy <= r * r
    if shape == 1:
        return abs(dx) <= r and abs(dy) <= r
    if shape == 2:
        return abs(dx) + abs(dy) <= r
    return -r <= dy <= r and abs(dx) <= (dy + r) / 2.0


def atlas(name, icons):
    names = sorted(icons)
    width, height = CELL * len(names), CELL
    rows = [[0] * (width * 4) for _ in range(height)]
    sprites = []
    for k, sprite in enumerate(names):
        (r, g, b), shape = icons[sprite]
        for y in range(CELL):
            for x in range(CELL):
                if not inside(shape, x, y, 0):
                    continue
                px = (r, g, b, 255) if inside(shape, x, y, 3) else (30, 30, 30, 255)
                i = (k * CELL + x) * 4
                rows[y][i:i + 4] = px
        sprites.append({"name": sprite, "rect": [k * CELL, 0, CELL, CELL]})
    folder = os.path.join(ROOT, "UIAtlas")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".png"), "wb") as f:
        f.write(png(width, height, rows))
    with open(os.path.join(folder, name + ".spriteatlas"), "w") as f:
        json.dump({"texture": name + ".png", "sprites": sprites}, f, indent=1)
        f.write("\n")


def background(name, top, bottom, width=90, height=160):
    rows = []
    for y in range(height):
        t = y / (height - 1)
        colour = [int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)] + [255]
        rows.append(colour * width)
    folder = os.path.join(ROOT, "Textures")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".png"), "wb") as f:
        f.write(png(width, height, rows))


if __name__ == "__main__":
    atlas("UIIcon", UIICON)
    atlas("GameUI", GAMEUI)
    atlas("BlockSkin", HEADS)
    for bg, (top, bottom) in BACKGROUNDS.items():
        background(bg, top, bottom)
