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
- "PublicScene": the stall seats of the factory floor seen from above ("seat1" open: a striped
  awning over a parking bay, with the floor's road along its front; "seat2" locked: the same in
  grey with a padlock), so the seats of a row join into a street of stalls;
- the soft round glow "glow_soft", the logo of each language ("logo_<language>"), and the blueprint
  page's covering paper ("blueprint_cover", a texture its tiles show pieces of) and padlock
  ("blueprint_lock") beside the button faces (UIAtlas/MainButtons);
- "PublicLangS": every sprite of the language-image table, one per language column, each drawn in
  its own colour with a bar per language so the languages can be told apart.
Run it again after adding icons to a table or to code."""
import glob
import hashlib
import json
import math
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
# Pictures views name themselves: the sales window's clocks, the energy red packet, and the car and
# the reached badge over a reached series' announcement.
EXTRA += ["icon_clock", "icon_red_packet", "icon_car", "icon_series_reached"]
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


# Pictures of the icon atlas by what their names say: (words in the name, palette face, icon).
ICON_KINDS = [(("gold_supply_1",), "amber", "coin"), (("gold_supply_2",), "orange", "chest"),
              (("gold_supply_3",), "red", "gift"), (("glod", "gold"), "amber", "coin"), (("stock",), "blue", "chart"),
              (("diamond",), "purple", "diamond"), (("box_cu", "itembox_cu"), "brown", "box"),
              (("box_ag",), "slate", "box"), (("box_au", "itembox_go"), "amber", "box"), (("gift",), "red", "gift"),
              (("chip",), "teal", "star"), (("staff",), "green", "list"), (("map",), "teal", "globe"),
              (("audiobgm",), "blue", "note"), (("audioeffect",), "blue", "speaker"), (("clock",), "blue", "clock"),
              (("red_packet",), "red", "packet"), (("icon_car",), "teal", "car"),
              (("series_reached",), "amber", "trophy")]


def icon_kind(name):
    low = name.lower()
    for words, face, kind in ICON_KINDS:
        if any(w in low for w in words):
            return PALETTE[face], kind
    return None


def write_atlas(atlas, sprites, marks=None):
    rows_n = max(1, (len(sprites) + COLUMNS - 1) // COLUMNS)
    width, height = CELL * COLUMNS, CELL * rows_n
    rows = [[0] * (width * 4) for _ in range(height)]
    out = []
    for i, name in enumerate(sprites):
        cx, cy = (i % COLUMNS) * CELL, (i // COLUMNS) * CELL
        drawn = icon_kind(name) if atlas == ATLAS else None
        if drawn:
            # An "off" switch is the same picture in grey, struck through.
            off = name.endswith("_Close")
            # A gift button's face (the function bar puts it on the button) keeps the band under
            # its icon for the button's caption.
            picture = paint(CELL, drawn[0], drawn[1], grey=off, slash=off, caption=name.startswith("iconGiftBtn_"))
            for y in range(CELL):
                rows[cy + y][cx * 4:(cx + CELL) * 4] = picture[y]
            out.append({"name": name, "rect": [cx, height - cy - CELL, CELL, CELL]})
            continue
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


# ---- the factory floor's stall seats ----

# A seat's picture in pixels: the 3.0 x 2.2 of the stall on the floor.
SEAT_W, SEAT_H = 150, 110


def paint_seat(locked):
    """RGBA rows of one stall seen from above: an awning of red and white stripes with a scalloped
    edge at the back, a concrete bay marked by white lines, and a strip of road with a dashed
    centre line along the front. A locked seat is the same in greys with a padlock on the bay."""
    import math
    awning_end, road_start = 0.27, 0.80
    rows = []
    for py in range(SEAT_H):
        row = []
        for px in range(SEAT_W):
            acc = [0, 0, 0]
            for sx, sy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                x, y = (px + sx) / SEAT_W, (py + sy) / SEAT_H
                stripe = int(x * 10) % 2 == 0
                # The awning's edge hangs in one scallop per stripe.
                scallop = awning_end + 0.035 * math.sin(math.pi * ((x * 10) % 1.0))
                if y < 0.03:
                    c = (60, 40, 40)
                elif y < scallop:
                    c = (214, 48, 49) if stripe else (245, 240, 232)
                    if y > scallop - 0.03:
                        c = tuple(int(v * 0.8) for v in c)
                elif y < road_start:
                    c = (178, 176, 170)
                    # The bay's lines: both sides and a stop line at the back.
                    if x < 0.06 or x > 0.94 or (scallop + 0.02 < y < scallop + 0.05 and 0.06 < x < 0.94):
                        c = (250, 250, 250)
                    # Its shadow under the awning.
                    if y < scallop + 0.06:
                        c = tuple(int(v * 0.8) for v in c)
                else:
                    c = (66, 70, 76)
                    if abs(y - (road_start + 1.0) / 2) < 0.018 and int(x * 8) % 2 == 0:
                        c = (255, 213, 79)
                    if y < road_start + 0.02:
                        c = (120, 120, 120)
                if locked:
                    grey = int(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])
                    c = (grey * 3 // 4 + 30,) * 3
                    # A padlock on the bay: its shackle and its body.
                    u, v = (x - 0.5) * SEAT_W / SEAT_H, y - 0.53
                    shackle = 0.045 < math.hypot(u, v + 0.02) < 0.075 and v < -0.02
                    body = abs(u) < 0.1 and -0.03 < v < 0.13
                    hole = math.hypot(u, v - 0.04) < 0.022 or (abs(u) < 0.008 and 0.04 < v < 0.09)
                    if body and not hole:
                        c = (255, 193, 7)
                    elif body and hole:
                        c = (90, 60, 0)
                    elif shackle:
                        c = (200, 200, 200)
                acc = [acc[0] + c[0], acc[1] + c[1], acc[2] + c[2]]
            row += [a // 4 for a in acc] + [255]
        rows.append(row)
    return rows


def write_scene_atlas():
    """"PublicScene": the open and the locked seat side by side."""
    width = SEAT_W * len(SCENE_SPRITES)
    rows = [[] for _ in range(SEAT_H)]
    sprites = []
    for i, name in enumerate(SCENE_SPRITES):
        picture = paint_seat(name in LOCKED)
        for y in range(SEAT_H):
            rows[y] += picture[y]
        sprites.append({"name": name, "rect": [i * SEAT_W, 0, SEAT_W, SEAT_H]})
    with open(os.path.join(OUT, "PublicScene.png"), "wb") as f:
        f.write(png(width, SEAT_H, rows))
    with open(os.path.join(OUT, "PublicScene.spriteatlas"), "w", encoding="utf-8") as f:
        json.dump({"texture": "PublicScene.png", "sprites": sprites}, f, indent=1)
        f.write("\n")


# ---- drawn pictures: rounded buttons with simple icons, and car silhouettes ----

# The game's palette: every button face is one of these, every icon is drawn in INK on it.
PALETTE = {"green": (67, 160, 71), "blue": (30, 136, 229), "teal": (0, 150, 136), "orange": (251, 140, 0),
           "red": (229, 57, 53), "purple": (142, 36, 170), "amber": (255, 179, 0), "slate": (84, 110, 122),
           "brown": (141, 110, 99), "pink": (216, 27, 96)}
INK = (255, 255, 255)
OUTLINE = (33, 33, 33)
BUTTON = 96
# The main screen's buttons: sprite name -> (face colour, icon). Each view names its sprite.
BUTTONS = {
    "btn_invest": ("green", "chart"), "btn_cartype": ("blue", "car"), "btn_box": ("brown", "box"),
    "btn_rebuild": ("purple", "hammer"), "btn_levelup": ("red", "arrow"), "btn_travel": ("teal", "globe"),
    "btn_sevenday": ("purple", "calendar"), "btn_dayreward": ("teal", "star"), "btn_achievement": ("amber", "trophy"),
    "btn_goldsupply": ("orange", "cart"), "btn_addup": ("pink", "calendar"), "btn_daytask": ("blue", "list"),
    "btn_treasure": ("orange", "chest"), "btn_gift": ("red", "gift"), "btn_gift2": ("pink", "gift"),
    "btn_gift3": ("purple", "gift"), "btn_settings": ("slate", "gear"), "btn_rank": ("amber", "podium"),
    "btn_more": ("slate", "dots"), "btn_home": ("slate", "house"), "btn_plus": ("purple", "plus"),
    "guide_face": ("orange", "guide"), "icon_bar_gold": ("amber", "coin"), "icon_bar_stock": ("blue", "chart"), "icon_bar_diamond": ("purple", "diamond"),
    # The badge in the corner of a gift button: the bag is bought (a price tag).
    "badge_gift_iap": ("amber", "tag"),
}
BUTTON_DIR = os.path.join(OUT, "MainButtons")
# Buttons drawn without a caption under the icon.
UNCAPTIONED = {"btn_home", "btn_plus", "guide_face", "icon_bar_gold", "icon_bar_stock", "icon_bar_diamond", "badge_gift_iap"}


def _inside_polygon(x, y, pts):
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        (xi, yi), (xj, yj) = pts[i], pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def _in_round_rect(x, y, x0, y0, x1, y1, r):
    if x < x0 or x > x1 or y < y0 or y > y1:
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def _near_segment(x, y, ax, ay, bx, by, w):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
    return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= w * w


def icon_shape(kind, x, y):
    """Whether the point (x, y), in a unit square with y down, lies on the icon `kind`."""
    import math
    cx, cy = x - 0.5, y - 0.5
    d = math.hypot(cx, cy)
    if kind == "gear":
        a = math.atan2(cy, cx)
        tooth = 0.30 + (0.07 if math.cos(8 * a) > 0.3 else 0)
        return 0.12 < d < tooth
    if kind == "cart":
        basket = _inside_polygon(x, y, [(0.22, 0.28), (0.82, 0.28), (0.74, 0.58), (0.30, 0.58)])
        handle = _near_segment(x, y, 0.10, 0.22, 0.24, 0.28, 0.035)
        wheels = math.hypot(x - 0.36, y - 0.72) < 0.07 or math.hypot(x - 0.68, y - 0.72) < 0.07
        return basket or handle or wheels
    if kind == "gift":
        box = 0.20 < x < 0.80 and 0.40 < y < 0.82
        lid = 0.15 < x < 0.85 and 0.30 < y < 0.42
        bow = math.hypot(x - 0.40, y - 0.24) < 0.08 or math.hypot(x - 0.60, y - 0.24) < 0.08
        # The ribbon is the face showing through: down the middle and between lid and box.
        ribbon = abs(x - 0.5) < 0.045 and y > 0.30 or 0.42 <= y <= 0.45
        return (box or lid or bow) and not ribbon
    if kind == "trophy":
        cup = 0.28 < x < 0.72 and 0.18 < y < 0.42 or (math.hypot(cx, y - 0.42) < 0.22 and y >= 0.42)
        handles = any(0.05 < math.hypot(x - hx, y - 0.34) < 0.11 and abs(x - 0.5) > 0.22 for hx in (0.26, 0.74))
        stem = abs(cx) < 0.05 and 0.60 < y < 0.74
        base = abs(cx) < 0.18 and 0.74 < y < 0.84
        return cup or handles or stem or base
    if kind == "chart":
        bars = any(x0 < x < x0 + 0.13 and y > top for x0, top in ((0.18, 0.62), (0.38, 0.48), (0.58, 0.32))) and y < 0.82
        arrow = _near_segment(x, y, 0.16, 0.50, 0.74, 0.16, 0.04) or _inside_polygon(x, y, [(0.86, 0.08), (0.82, 0.30), (0.64, 0.14)])
        return bars or arrow
    if kind == "car":
        body = _in_round_rect(x, y, 0.10, 0.42, 0.90, 0.66, 0.06)
        cabin = _inside_polygon(x, y, [(0.28, 0.42), (0.36, 0.24), (0.64, 0.24), (0.74, 0.42)])
        wheels = math.hypot(x - 0.30, y - 0.68) < 0.09 or math.hypot(x - 0.70, y - 0.68) < 0.09
        return body or cabin or wheels
    if kind == "box":
        box = _in_round_rect(x, y, 0.18, 0.20, 0.82, 0.82, 0.06)
        mark = (_near_segment(x, y, 0.40, 0.38, 0.50, 0.32, 0.05) or _near_segment(x, y, 0.50, 0.32, 0.60, 0.40, 0.05) or
                _near_segment(x, y, 0.60, 0.40, 0.50, 0.52, 0.05) or _near_segment(x, y, 0.50, 0.52, 0.50, 0.58, 0.05) or
                math.hypot(x - 0.5, y - 0.70) < 0.05)
        return box and not mark
    if kind == "hammer":
        head = _inside_polygon(x, y, [(0.30, 0.16), (0.70, 0.16), (0.76, 0.30), (0.30, 0.34)])
        handle = abs(x - 0.50) < 0.06 and 0.30 < y < 0.84
        return head or handle
    if kind == "arrow":
        return _inside_polygon(x, y, [(0.5, 0.12), (0.84, 0.48), (0.62, 0.48), (0.62, 0.84), (0.38, 0.84),
                                      (0.38, 0.48), (0.16, 0.48)])
    if kind == "globe":
        ring = 0.28 < d < 0.34
        meridian = abs(cx) < 0.03 and d < 0.34 or (0.12 < math.hypot(cx * 2.2, cy) < 0.36 and abs(cx) < 0.17)
        parallel = abs(cy) < 0.03 and d < 0.34 or (abs(abs(cy) - 0.16) < 0.025 and d < 0.32)
        return ring or meridian or parallel
    if kind == "calendar":
        page = _in_round_rect(x, y, 0.18, 0.22, 0.82, 0.84, 0.06)
        hole = 0.26 < x < 0.74 and 0.40 < y < 0.76
        rings = (abs(x - 0.34) < 0.04 or abs(x - 0.66) < 0.04) and 0.12 < y < 0.30
        cells = hole and ((int((x - 0.26) / 0.16) + int((y - 0.40) / 0.12)) % 2 == 0)
        return (page and not hole) or rings or cells
    if kind == "star":
        pts = [(0.5 + (0.38 if i % 2 == 0 else 0.16) * math.sin(i * math.pi / 5),
                0.52 - (0.38 if i % 2 == 0 else 0.16) * math.cos(i * math.pi / 5)) for i in range(10)]
        return _inside_polygon(x, y, pts)
    if kind == "list":
        board = _in_round_rect(x, y, 0.20, 0.16, 0.80, 0.86, 0.06)
        lines = any(abs(y - ly) < 0.035 and 0.40 < x < 0.72 for ly in (0.36, 0.52, 0.68))
        ticks = any(math.hypot(x - 0.31, y - ly) < 0.045 for ly in (0.36, 0.52, 0.68))
        return board and not (lines or ticks)
    if kind == "chest":
        lid = _in_round_rect(x, y, 0.16, 0.24, 0.84, 0.46, 0.10)
        body = 0.16 < x < 0.84 and 0.46 < y < 0.80
        lock = abs(cx) < 0.07 and 0.40 < y < 0.56
        band = abs(y - 0.46) < 0.025
        return (lid or body) and not lock and not band
    if kind == "podium":
        return ((0.14 < x < 0.38 and 0.50 < y < 0.82) or (0.38 < x < 0.62 and 0.30 < y < 0.82) or
                (0.62 < x < 0.86 and 0.60 < y < 0.82) or math.hypot(x - 0.5, y - 0.18) < 0.08)
    if kind == "dots":
        return any(math.hypot(x - dx, y - 0.5) < 0.08 for dx in (0.25, 0.5, 0.75))
    if kind == "house":
        roof = _inside_polygon(x, y, [(0.5, 0.14), (0.88, 0.48), (0.12, 0.48)])
        wall = 0.22 < x < 0.78 and 0.46 < y < 0.84
        door = 0.42 < x < 0.58 and 0.60 < y < 0.84
        return (roof or wall) and not door
    if kind == "guide":
        # The factory's guide: a smiling face under a worker's cap.
        head = d < 0.30 and y > 0.26
        cap = _in_round_rect(x, y, 0.18, 0.16, 0.82, 0.34, 0.10) or (0.50 < x < 0.92 and 0.28 < y < 0.34)
        eyes = math.hypot(x - 0.40, y - 0.50) < 0.045 or math.hypot(x - 0.60, y - 0.50) < 0.045
        smile = abs(math.hypot(cx, y - 0.56) - 0.16) < 0.03 and y > 0.62
        return (head or cap) and not (eyes or smile)
    if kind == "plus":
        return (abs(cx) < 0.09 and abs(cy) < 0.32) or (abs(cy) < 0.09 and abs(cx) < 0.32)
    if kind == "note":
        head = math.hypot((x - 0.38) * 1.2, y - 0.72) < 0.12
        stem = 0.46 < x < 0.52 and 0.20 < y < 0.72
        flag = _near_segment(x, y, 0.52, 0.22, 0.72, 0.36, 0.05)
        return head or stem or flag
    if kind == "speaker":
        body = _inside_polygon(x, y, [(0.16, 0.40), (0.32, 0.40), (0.52, 0.22), (0.52, 0.78), (0.32, 0.60), (0.16, 0.60)])
        waves = 0.6 < x and (abs(d - 0.26) < 0.03 or abs(d - 0.38) < 0.03) and abs(cy) < 0.6 * max(cx, 0.0)
        return body or waves
    if kind == "tag":
        # A price tag pointing left, with the hole of its string.
        tag = _inside_polygon(x, y, [(0.10, 0.50), (0.36, 0.20), (0.88, 0.20), (0.88, 0.80), (0.36, 0.80)])
        return tag and math.hypot(x - 0.34, y - 0.50) > 0.08
    if kind == "coin":
        return d < 0.34 and not (0.22 < d < 0.26)
    if kind == "clock":
        # A round dial with a tick at each quarter and its two hands at ten past two.
        dial = 0.30 < d < 0.36
        ticks = d < 0.28 and d > 0.22 and (abs(cx) < 0.03 or abs(cy) < 0.03)
        hands = _near_segment(x, y, 0.5, 0.5, 0.5, 0.28, 0.035) or _near_segment(x, y, 0.5, 0.5, 0.66, 0.42, 0.035)
        return dial or ticks or hands or d < 0.05
    if kind == "packet":
        # A red envelope standing up: its flap folded down over the top, a round seal below it.
        envelope = _in_round_rect(x, y, 0.24, 0.14, 0.76, 0.86, 0.06)
        flap = _inside_polygon(x, y, [(0.24, 0.14), (0.76, 0.14), (0.76, 0.30), (0.5, 0.46), (0.24, 0.30)])
        fold = envelope and not flap and _inside_polygon(x, y, [(0.24, 0.26), (0.5, 0.50), (0.76, 0.26), (0.76, 0.33),
                                                                (0.5, 0.56), (0.24, 0.33)])
        seal = math.hypot(cx, y - 0.52) < 0.09
        return envelope and not fold and not seal or math.hypot(cx, y - 0.52) < 0.06
    if kind == "diamond":
        return _inside_polygon(x, y, [(0.30, 0.24), (0.70, 0.24), (0.86, 0.40), (0.5, 0.82), (0.14, 0.40)])
    return False


def paint(size, face, kind, grey=False, rounded=True, slash=False, caption=False):
    """RGBA rows of one picture: a rounded face in `face` with a dark rim and a lighter top half,
    the icon in INK (each pixel sampled four times so edges are smooth). With `caption` the icon
    keeps to the upper part, leaving a band at the bottom for the button's caption."""
    rows = []
    side = size * (0.64 if caption else 1.0) - (0 if caption else 16)
    left, top = (size - side) / 2, 6 if caption else 8
    r = min(size * 0.22, 12) if rounded and size < 64 else size * 0.22 if rounded else 0
    fr, fg, fb = (120, 120, 120) if grey else face
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sx, sy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                x, y = px + sx, py + sy
                if not _in_round_rect(x, y, 1, 1, size - 1, size - 1, r):
                    continue
                if not _in_round_rect(x, y, 4, 4, size - 4, size - 6, max(r - 3, 0)):
                    c = OUTLINE
                else:
                    shade = 1.12 if y < size * 0.45 else 0.92
                    c = tuple(min(255, int(v * shade)) for v in (fr, fg, fb))
                    u, v = (x - left) / side, (y - top) / side
                    if 0 <= u <= 1 and 0 <= v <= 1 and icon_shape(kind, u, v):
                        c = INK
                    if slash and _near_segment(u, v, 0.15, 0.15, 0.85, 0.85, 0.06):
                        c = (200, 40, 40)
                acc = [acc[0] + c[0], acc[1] + c[1], acc[2] + c[2], acc[3] + 255]
            row += [a // 4 for a in acc]
        rows.append(row)
    return rows


# The rounded face of every other button: white, sliced at its corners, so a view's colour tints it.
ROUND = "btn_round"
ROUND_SIZE, ROUND_BORDER = 48, 16


def round_face(fields, size):
    """Gives a button image of this size the rounded face (a full-screen catch area keeps its own)."""
    if 0 < size[0] <= 480 and 0 < size[1] <= 480:
        fields.update(sprite=ROUND, type="Sliced")
    return fields


def write_buttons():
    os.makedirs(BUTTON_DIR, exist_ok=True)
    with open(os.path.join(BUTTON_DIR, ROUND + "_face.png"), "wb") as f:
        f.write(png(ROUND_SIZE, ROUND_SIZE, paint(ROUND_SIZE, (255, 255, 255), None)))
    with open(os.path.join(BUTTON_DIR, ROUND + ".sprite"), "w", encoding="utf-8") as f:
        json.dump({"texture": ROUND + "_face.png", "border": [ROUND_BORDER] * 4}, f)
        f.write("\n")
    for name, (face, kind) in BUTTONS.items():
        # The picture is named apart from its sprite, so the folder's bundle holds each name once.
        with open(os.path.join(BUTTON_DIR, name + "_face.png"), "wb") as f:
            f.write(png(BUTTON, BUTTON, paint(BUTTON, PALETTE[face], kind, caption=name not in UNCAPTIONED)))
        with open(os.path.join(BUTTON_DIR, name + ".sprite"), "w", encoding="utf-8") as f:
            json.dump({"texture": name + "_face.png"}, f)
            f.write("\n")


# A soft round glow: white, full in the middle and fading to transparent at its rim, so a view's
# colour tints it (the reward popup's backdrop light and its reward glow effect).
GLOW = "glow_soft"
GLOW_SIZE = 128
# The effect prefabs drawn with the glow (they load the button faces' bundle with them): the
# reward glow, the attention glows behind the main screen's buttons and its task bar, and the
# floor's lights behind the top bar's figures and on the stalls.
GLOW_EFFECTS = ["car/reward_glow", "car/quality_select"] + [f"main/{n}" for n in (
    "task_flash", "task_running", "glow_day_reward", "glow_travel", "glow_gold_supply", "glow_treasure",
    "glow_addup_login", "button_burst", "staff_working", "staff_waiting")] + [f"floor/{n}" for n in (
    "stall_levelup", "stall_open", "bar_light", "tier_up", "tier_down", "rebuild_done", "car_out", "icon_gold",
    "icon_stock", "icon_diamond", "quality_2", "quality_3", "quality_4", "quality_5", "quality_6")]


def soft_glow(fields):
    """Gives an image the soft round glow in place of its flat rectangle."""
    fields.update(sprite=GLOW)
    return fields


def write_glow():
    os.makedirs(BUTTON_DIR, exist_ok=True)
    half = GLOW_SIZE / 2
    rows = []
    for y in range(GLOW_SIZE):
        row = []
        for x in range(GLOW_SIZE):
            r = ((x + 0.5 - half) ** 2 + (y + 0.5 - half) ** 2) ** 0.5 / half
            # smooth fall-off: 1 at the centre, 0 from the rim outwards
            t = max(0.0, 1.0 - r)
            row += [255, 255, 255, int(round(255 * t * t * (3 - 2 * t)))]
        rows.append(row)
    with open(os.path.join(BUTTON_DIR, GLOW + "_face.png"), "wb") as f:
        f.write(png(GLOW_SIZE, GLOW_SIZE, rows))
    with open(os.path.join(BUTTON_DIR, GLOW + ".sprite"), "w", encoding="utf-8") as f:
        json.dump({"texture": GLOW + "_face.png"}, f)
        f.write("\n")

# The blueprint page's covering tiles (make_views_car.py): the card of a car not owned lays tiles
# of blueprint paper over its picture, one for each chip still missing, each showing its own piece
# of the paper and a padlock. The paper repeats every 16 pixels, so any piece of it looks alike.
BLUEPRINT_COVER = "blueprint_cover"
BLUEPRINT_LOCK = "blueprint_lock"
COVER_SIZE = 128


def write_blueprint_art():
    os.makedirs(BUTTON_DIR, exist_ok=True)
    rows = []
    for y in range(COVER_SIZE):
        row = []
        for x in range(COVER_SIZE):
            fine = x % 16 in (0, 15) or y % 16 in (0, 15)
            bold = x % 64 in (0, 1, 63) or y % 64 in (0, 1, 63)
            c = (170, 205, 240) if bold else (88, 140, 200) if fine else (30, 78, 140)
            row += list(c) + [255]
        rows.append(row)
    # A texture of its own: the tiles are raw images, each showing a piece of it.
    with open(os.path.join(BUTTON_DIR, BLUEPRINT_COVER + ".png"), "wb") as f:
        f.write(png(COVER_SIZE, COVER_SIZE, rows))
    size = CELL
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc, hits = [0, 0, 0], 0
            for sy in (0.25, 0.75):
                for sx in (0.25, 0.75):
                    u, v = (px + sx) / size - 0.5, (py + sy) / size - 0.5
                    shackle = 0.13 < math.hypot(u, v + 0.02) < 0.21 and v < 0.0
                    body = _in_round_rect(u, v, -0.28, -0.02, 0.28, 0.40, 0.06)
                    hole = math.hypot(u, v - 0.14) < 0.06 or (abs(u) < 0.025 and 0.14 < v < 0.28)
                    if body and not hole:
                        c = (255, 193, 7)
                    elif body:
                        c = (110, 70, 0)
                    elif shackle:
                        c = (225, 228, 232)
                    else:
                        continue
                    acc = [acc[0] + c[0], acc[1] + c[1], acc[2] + c[2]]
                    hits += 1
            row += [a // hits for a in acc] + [hits * 255 // 4] if hits else [0, 0, 0, 0]
        rows.append(row)
    with open(os.path.join(BUTTON_DIR, BLUEPRINT_LOCK + "_face.png"), "wb") as f:
        f.write(png(size, size, rows))
    with open(os.path.join(BUTTON_DIR, BLUEPRINT_LOCK + ".sprite"), "w", encoding="utf-8") as f:
        json.dump({"texture": BLUEPRINT_LOCK + "_face.png"}, f)
        f.write("\n")


# The game's logo, one picture per language of the language table (LangImgLogo on the title and
# loading windows picks the device's): a blue plate with a gold rule under it and, so each
# language's picture can be told apart, as many gold studs as the language's place in the list.
LOGO = "logo"
LOGO_W, LOGO_H = 256, 96


def logo_names():
    return [f"{LOGO}_{lang}" for lang in LANGUAGES]


def write_logos():
    os.makedirs(BUTTON_DIR, exist_ok=True)
    plate, gold, rim = (58, 110, 165), (255, 213, 74), (24, 46, 74)
    for i, name in enumerate(logo_names()):
        rows = []
        for y in range(LOGO_H):
            row = []
            for x in range(LOGO_W):
                edge = min(x, y, LOGO_W - 1 - x, LOGO_H - 1 - y)
                if edge < 3:
                    px = rim + (255,)
                elif LOGO_H - 22 <= y < LOGO_H - 16 and 20 <= x < LOGO_W - 20:
                    px = gold + (255,)
                elif 8 <= y < 18 and any(14 + k * 16 <= x < 24 + k * 16 for k in range(i + 1)):
                    px = gold + (255,)
                else:
                    shade = 1.15 if y < LOGO_H // 2 else 1.0
                    px = tuple(min(255, int(c * shade)) for c in plate) + (255,)
                row += px
            rows.append(row)
        with open(os.path.join(BUTTON_DIR, name + "_face.png"), "wb") as f:
            f.write(png(LOGO_W, LOGO_H, rows))
        with open(os.path.join(BUTTON_DIR, name + ".sprite"), "w", encoding="utf-8") as f:
            json.dump({"texture": name + "_face.png"}, f)
            f.write("\n")


# Car families, one per stall: each stall's cars share a silhouette and differ in colour.
CAR_SHAPES = ["sedan", "van", "sports", "truck", "bus", "pickup", "jeep", "sedan", "sports"]
CAR_COLOURS = [(229, 57, 53), (30, 136, 229), (67, 160, 71), (251, 192, 45), (142, 36, 170), (255, 112, 67),
               (0, 172, 193), (236, 64, 122), (121, 85, 72)]


def car_shape(shape, x, y):
    """Whether (x, y) of a unit square (y down) lies on a car of this family; wheels are separate."""
    if shape == "van":
        return _in_round_rect(x, y, 0.08, 0.26, 0.90, 0.70, 0.08)
    if shape == "sports":
        return _inside_polygon(x, y, [(0.04, 0.60), (0.12, 0.50), (0.38, 0.44), (0.50, 0.34), (0.70, 0.36),
                                      (0.92, 0.52), (0.96, 0.66), (0.04, 0.68)])
    if shape == "truck":
        return _in_round_rect(x, y, 0.04, 0.22, 0.62, 0.68, 0.03) or _in_round_rect(x, y, 0.64, 0.38, 0.94, 0.68, 0.06)
    if shape == "bus":
        return _in_round_rect(x, y, 0.04, 0.18, 0.96, 0.70, 0.08)
    if shape == "pickup":
        return (_in_round_rect(x, y, 0.04, 0.48, 0.96, 0.68, 0.04) or
                _inside_polygon(x, y, [(0.48, 0.48), (0.54, 0.28), (0.80, 0.28), (0.90, 0.48)]))
    if shape == "jeep":
        return _in_round_rect(x, y, 0.08, 0.40, 0.92, 0.68, 0.04) or _in_round_rect(x, y, 0.22, 0.20, 0.78, 0.42, 0.03)
    return (_in_round_rect(x, y, 0.04, 0.46, 0.96, 0.68, 0.06) or
            _inside_polygon(x, y, [(0.24, 0.46), (0.34, 0.28), (0.66, 0.28), (0.78, 0.46)]))


def paint_car(size, shape, colour, shade):
    import math
    body = tuple(max(0, min(255, int(c * shade))) for c in colour)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sx, sy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                x, y = (px + sx) / size, (py + sy) / size
                wheel = math.hypot(x - 0.26, y - 0.70) < 0.11 or math.hypot(x - 0.76, y - 0.70) < 0.11
                hub = math.hypot(x - 0.26, y - 0.70) < 0.04 or math.hypot(x - 0.76, y - 0.70) < 0.04
                if wheel:
                    c, a = ((190, 190, 190) if hub else (40, 40, 40)), 255
                elif car_shape(shape, x, y):
                    # A window band across the upper body and a dark outline by the edge test.
                    edge = not car_shape(shape, x + 0.03, y) or not car_shape(shape, x - 0.03, y) or \
                        not car_shape(shape, x, y + 0.03) or not car_shape(shape, x, y - 0.03)
                    window = car_shape(shape, x, y - 0.10) and not car_shape(shape, x, y - 0.16) and 0.2 < x < 0.8
                    c = OUTLINE if edge else (180, 220, 240) if window else body
                    a = 255
                else:
                    continue
                acc = [acc[0] + c[0], acc[1] + c[1], acc[2] + c[2], acc[3] + a]
            row += [v // 4 for v in acc]
        rows.append(row)
    return rows


def write_car_atlas(atlas, icons):
    """Each car "car_<stall><nn>": its stall's silhouette in its stall's colour, lighter or darker per car."""
    rows_n = max(1, (len(icons) + COLUMNS - 1) // COLUMNS)
    width, height = CELL * COLUMNS, CELL * rows_n
    rows = [[0] * (width * 4) for _ in range(height)]
    out = []
    for i, name in enumerate(icons):
        digits = re.sub(r"\D", "", name)
        stall = int(digits[:-2] or 0) if len(digits) > 2 else 0
        n = int(digits[-2:] or 1) if digits else 1
        shape = CAR_SHAPES[(stall - 1) % len(CAR_SHAPES)]
        # Within a stall the hue turns and the shade changes, so neighbours are told apart at a glance.
        colour = CAR_COLOURS[(stall - 1 + n - 1) % len(CAR_COLOURS)]
        picture = paint_car(CELL, shape, colour, 0.75 + 0.12 * ((n - 1) % 4))
        cx, cy = (i % COLUMNS) * CELL, (i // COLUMNS) * CELL
        for y in range(CELL):
            rows[cy + y][cx * 4:(cx + CELL) * 4] = picture[y]
        out.append({"name": name, "rect": [cx, height - cy - CELL, CELL, CELL]})
    with open(os.path.join(OUT, atlas + ".png"), "wb") as f:
        f.write(png(width, height, rows))
    with open(os.path.join(OUT, atlas + ".spriteatlas"), "w", encoding="utf-8") as f:
        json.dump({"texture": atlas + ".png", "sprites": out}, f, indent=1)
        f.write("\n")


def main():
    write_atlas(ATLAS, names())
    for atlas, icons in car_atlases().items():
        write_car_atlas(atlas, icons)
    write_buttons()
    write_glow()
    write_blueprint_art()
    write_logos()
    write_atlas("QualityIcon", [f"quality_{row['id']}" for row in table("QualityConfig")])
    setting = table("SettingConfig")
    setting = setting[0] if isinstance(setting, list) else setting
    guide = ["UIOutLine"] + [f"iconSell_Staff_{i}" for i in range(1, int(setting["Sellnr2"]) + 1)]
    guide += [f"iconSell_Manager_{i}" for i in range(1, int(setting["Sellnr1"]) + 1)]
    write_atlas("Guide", guide)
    write_scene_atlas()
    langs = lang_sprites()
    marks = {}
    for row in table("LangImgArtConfig"):
        for i, lang in enumerate(LANGUAGES):
            if row.get(lang):
                marks[row[lang]] = i
    write_atlas("PublicLangS", langs, marks)


if __name__ == "__main__":
    main()
