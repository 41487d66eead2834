#!/usr/bin/env python3
"""Writes the placeholder icons and theme backgrounds of the tile puzzle.

Every (atlas, sprite) pair the configuration tables name is collected (a row's "<x>Atals" /
"<x>AtalsRes" / "<x>IconAtals" field names the atlas, the sibling "<x>SpriteName" / "<x>Res" /
"<x>IconRes" field the sprite), plus the icons the windows set by name (EXTRA). Each atlas gets one
64x64 cell per sprite: a disc in a colour taken from the sprite's name, with a dark ring. The
skin atlases (Skin1, Skin2) are drawn by make_block_art.py and left alone. Theme rows name a
background texture: each becomes Textures/<name>.png, a vertical two-colour gradient."""
import glob
import json
import os
import re
import zlib

sys_dir = os.path.dirname(__file__)
GAME = os.path.join(sys_dir, "..", "..", "assets", "Proj_Brov3D")
CELL = 64
SKIP = {"Skin1", "Skin2", "Theme"}
# Icons the windows choose by name rather than through a table.
EXTRA = {
    "UIIcon": ["bnt_music_open", "bnt_music_close", "bnt_shock_open", "bnt_shock_close", "coin", "head_player",
               "head_ai_1", "head_ai_2", "head_ai_3", "star_on", "star_off", "lock", "box_close", "box_open"],
    # The simulated opponents' heads (GameAIMgr: "block_skin1_n" or "block_skin7_n", n from 1 to 30).
    "BlockSkin": ["block_skin%d_%d" % (group, n) for group in (1, 7) for n in range(1, 31)],
}
ATLAS_KEY = re.compile(r"^(.*?)(Atals|AtalsRes|Atlas)$")


def png(width, height, rows):
    import struct
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def colour(name):
    h = zlib.crc32(name.encode())
    return (80 + h % 160, 80 + (h >> 8) % 160, 80 + (h >> 16) % 160)


def sprite_field(row, prefix):
    for suffix in ("SpriteName", "Res", "IconRes", "Sprite"):
        v = row.get(prefix + suffix)
        if isinstance(v, str) and v:
            return v
    return None


def collect():
    atlases, textures = {}, set()
    for path in sorted(glob.glob(os.path.join(GAME, "Data", "Config", "*.json"))):
        try:
            data = json.load(open(path, encoding="utf-8"))
        except ValueError:
            continue
        rows = data if isinstance(data, list) else [data]
        for row in rows:
            if not isinstance(row, dict):
                continue
            if isinstance(row.get("ThemeTexture"), str) and row["ThemeTexture"]:
                textures.add(row["ThemeTexture"])
            for key, atlas in row.items():
                m = ATLAS_KEY.match(key)
                if not m or not isinstance(atlas, str) or not atlas or atlas in SKIP:
                    continue
                prefix = m.group(1)
                sprite = sprite_field(row, prefix)
                if sprite is None and prefix.endswith("Icon"):
                    sprite = sprite_field(row, prefix[:-4])
                if sprite:
                    atlases.setdefault(atlas, set()).add(sprite)
    for atlas, names in EXTRA.items():
        atlases.setdefault(atlas, set()).update(names)
    return atlases, textures


def write_atlas(name, sprites):
    sprites = sorted(sprites)
    per_row = 8
    width = CELL * min(per_row, len(sprites))
    height = CELL * ((len(sprites) + per_row - 1) // per_row)
    rows = [[0] * (width * 4) for _ in range(height)]
    entries = []
    c = (CELL - 1) / 2.0
    for i, sprite in enumerate(sprites):
        ox, oy = (i % per_row) * CELL, (i // per_row) * CELL
        r, g, b = colour(sprite)
        for y in range(CELL):
            for x in range(CELL):
                d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
                if d <= CELL / 2 - 2:
                    px = (r, g, b, 255) if d <= CELL / 2 - 6 else (35, 35, 35, 255)
                    rows[oy + y][(ox + x) * 4:(ox + x) * 4 + 4] = px
        entries.append({"name": sprite, "rect": [ox, oy, CELL, CELL]})
    folder = os.path.join(GAME, "UIAtlas")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".png"), "wb") as f:
        f.write(png(width, height, rows))
    with open(os.path.join(folder, name + ".spriteatlas"), "w") as f:
        json.dump({"texture": name + ".png", "sprites": entries}, f, indent=1)


def write_texture(name):
    w, h = 90, 160
    top, bottom = colour(name), tuple(v // 2 for v in colour(name[::-1]))
    rows = []
    for y in range(h):
        t = y / (h - 1)
        px = [int(top[k] * (1 - t) + bottom[k] * t) for k in range(3)] + [255]
        rows.append(px * w)
    folder = os.path.join(GAME, "Textures")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".png"), "wb") as f:
        f.write(png(w, h, rows))


if __name__ == "__main__":
    atlases, textures = collect()
    for name, sprites in sorted(atlases.items()):
        write_atlas(name, sprites)
        print(name, len(sprites), "sprites")
    for name in sorted(textures):
        write_texture(name)
    print(len(textures), "theme textures")
