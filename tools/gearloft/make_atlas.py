#!/usr/bin/env python3
"""Writes Gearloft's icon atlases into assets/Proj_Gearloft/UIAtlas (a .png and its .spriteatlas
each), one 64x64 placeholder icon per sprite name:
- "PublickIcon": the names the tables (rows whose `atlas` is "PublickIcon") or the game's code
  (a literal sprite name passed with "PublickIcon") use;
- the car pictures: every car row's `icon`, in the atlas named by the icon's first letter and
  "CarIcon" (the windows look them up so: "car_101" in "cCarIcon");
- "QualityIcon": "quality_<id>" for every quality row;
- "Guide": the guide's frame and the sales window's staff and manager pictures, one per slot of the
  settings ("iconSell_Staff_1".., "iconSell_Manager_1"..);
- "PublicScene": the stall seats of the factory floor ("seat1" open, "seat2" locked);
- "PublicLangS": every sprite of the language-image table, one per language column, each drawn in
  its own colour with a bar per language so the languages can be told apart.
Run it again after adding icons to a table or to code."""
import glob
import hashlib
import json
import os
import re
import struct
import zlib

HERE = os.path.dirname(__file__)
ROOT = os.path.join(HERE, "..", "..")
OUT = os.path.join(ROOT, "assets", "Proj_Gearloft", "UIAtlas")
ATLAS = "PublickIcon"
CELL = 64
COLUMNS = 16
# Names the code puts together or passes through variables, which the scan below cannot see.
EXTRA = ["iconAudioEffect_Open", "iconAudioEffect_Close", "iconAudioBGM_Open", "iconAudioBGM_Close"]
# Quality icons of the car windows ("iconATDQ_" + quality id).
EXTRA += [f"iconATDQ_{q}" for q in range(1, 7)]
# Currency icons of the investment cells.
EXTRA += ["iconGlod", "iconStock", "iconDiamond"]
# The function bar's gift buttons (the fifth part of a gift bag's icon).
EXTRA += [f"iconGiftBtn_{i}" for i in range(1, 4)]
# The sprite setter's stand-in for a name the atlas lacks.
EXTRA += ["Default"]
# Tables whose rows name an icon of this atlas without an `atlas` column of their own.
ICON_TABLES = ["GoldSupplyConfig"]
# The stall seats ("seat1" open or producing, "seat2" locked).
SCENE_SPRITES = ["seat1", "seat2"]
# Pictures of a locked state, drawn grey like an "off" icon.
LOCKED = {"seat2"}
LANGUAGES = ["zh_cn", "zh_tw", "en", "ja", "ko"]

def table(name):
    return json.load(open(os.path.join(ROOT, "assets", "Proj_Gearloft", "Data", "Config", name + ".json"), encoding="utf-8"))


def car_atlases():
    atlases = {}
    for row in table("CarTypeConfig"):
        icon = row.get("icon")
        if isinstance(icon, str) and icon:
            atlases.setdefault(icon[0] + "CarIcon", set()).add(icon)
    return {name: sorted(icons) for name, icons in atlases.items()}


def names():
    found = set(EXTRA)
    for path in glob.glob(os.path.join(ROOT, "assets", "Proj_Gearloft", "Data", "Config", "*.json")):
        try:
            rows = json.load(open(path, encoding="utf-8"))
        except ValueError:
            continue
        listed = os.path.basename(path)[:-5] in ICON_TABLES
        for row in rows if isinstance(rows, list) else []:
            if not isinstance(row, dict) or not isinstance(row.get("icon"), str) or not row["icon"]:
                continue
            if row.get("atlas") == ATLAS or (listed and "atlas" not in row):
                found.add(row["icon"])
    literal = re.compile(r'"([A-Za-z0-9_]+)"\s*,\s*"' + ATLAS + '"')
    # Both names of a choice passed with the atlas: `first ? "a" : "b", "PublickIcon"`.
    choice = re.compile(r'"([A-Za-z0-9_]+)"\s*:\s*"([A-Za-z0-9_]+)"\s*,\s*"' + ATLAS + '"')
    for path in glob.glob(os.path.join(ROOT, "games", "gearloft", "**", "*.cpp"), recursive=True):
        code = open(path, encoding="utf-8").read()
        found.update(literal.findall(code))
        for pair in choice.findall(code):
            found.update(pair)
    return sorted(found)


def lang_sprites():
    names = []
    for row in table("LangImgArtConfig"):
        for lang in LANGUAGES:
            if row.get(lang):
                names.append(row[lang])
    return sorted(set(names))


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def colour(name):
    h = hashlib.md5(name.encode()).digest()
    return 60 + h[0] % 170, 60 + h[1] % 170, 60 + h[2] % 170


def write_atlas(atlas, sprites, marks=None):
    rows_n = max(1, (len(sprites) + COLUMNS - 1) // COLUMNS)
    width, height = CELL * COLUMNS, CELL * rows_n
    rows = [[0] * (width * 4) for _ in range(height)]
    out = []
    for i, name in enumerate(sprites):
        cx, cy = (i % COLUMNS) * CELL, (i // COLUMNS) * CELL
        r, g, b = colour(name)
        # An "off" icon is drawn grey so both states of a switch can be told apart.
        if name.endswith("_Close") or name.endswith("_off") or name in LOCKED:
            r = g = b = 110
        for y in range(4, CELL - 4):
            for x in range(4, CELL - 4):
                edge = x < 8 or y < 8 or x >= CELL - 8 or y >= CELL - 8
                px = (30, 30, 30, 255) if edge else (r, g, b, 255)
                # A language picture carries a light bar at its language's height.
                if marks and not edge and name in marks and 8 + marks[name] * 9 <= y < 14 + marks[name] * 9:
                    px = (240, 240, 240, 255)
                i4 = (cx + x) * 4
                rows[cy + y][i4:i4 + 4] = px
        # Sprites are addressed from the bottom-left corner of the texture.
        out.append({"name": name, "rect": [cx, height - cy - CELL, CELL, CELL]})
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, atlas + ".png"), "wb") as f:
        f.write(png(width, height, rows))
    with open(os.path.join(OUT, atlas + ".spriteatlas"), "w", encoding="utf-8") as f:
        json.dump({"texture": atlas + ".png", "sprites": out}, f, indent=1)
        f.write("\n")


def main():
    write_atlas(ATLAS, names())
    for atlas, icons in car_atlases().items():
        write_atlas(atlas, icons)
    write_atlas("QualityIcon", [f"quality_{row['id']}" for row in table("QualityConfig")])
    setting = table("SettingConfig")
    setting = setting[0] if isinstance(setting, list) else setting
    guide = ["UIOutLine"] + [f"iconSell_Staff_{i}" for i in range(1, int(setting["Sellnr2"]) + 1)]
    guide += [f"iconSell_Manager_{i}" for i in range(1, int(setting["Sellnr1"]) + 1)]
    write_atlas("Guide", guide)
    write_atlas("PublicScene", SCENE_SPRITES)
    langs = lang_sprites()
    marks = {}
    for row in table("LangImgArtConfig"):
        for i, lang in enumerate(LANGUAGES):
            if row.get(lang):
                marks[row[lang]] = i
    write_atlas("PublicLangS", langs, marks)


if __name__ == "__main__":
    main()
