#!/usr/bin/env python3
"""Writes the placeholder icons and theme backgrounds of the tile puzzle.

Every (atlas, sprite) pair the configuration tables name is collected (a row's "<x>Atals" /
"<x>AtalsRes" / "<x>IconAtals" field names the atlas, the sibling "<x>SpriteName" / "<x>Res" /
"<x>IconRes" field the sprite), plus the icons the windows set by name (EXTRA). Each atlas gets one
64x64 cell per sprite: a disc with a dark ring, and on it, for a prop, a setting, a chapter, a head,
a star, a coin or a box, a glyph of what it stands for (the others a disc in a colour taken from
the sprite's name). The
skin atlases (Skin1 to Skin5) are drawn by make_block_art.py and left alone. Theme rows name a
background texture: each becomes Textures/<name>.png, a vertical two-colour gradient.

The button faces (one per colour of the game's palette, nine-sliced) and icons go to
UIAtlas/Buttons (tools/ui_art.py draws them), with the game's marks beside them (a padlock, a
battle ticket, the battle score's marker, a soft glow); make_views.py puts them on the windows'
buttons and marks through dress_view, which also makes each view load that folder's bundle."""
import glob
import json
import os
import re
import sys
import zlib

sys_dir = os.path.dirname(__file__)
GAME = os.path.join(sys_dir, "..", "..", "assets", "Proj_Brov3D")
CELL = 64
SKIP = {"Skin1", "Skin2", "Skin3", "Skin4", "Skin5", "Theme"}
# Icons the windows choose by name rather than through a table.
EXTRA = {
    "UIIcon": ["bnt_music_open", "bnt_music_close", "bnt_shock_open", "bnt_shock_close", "coin", "head_player",
               "head_ai_1", "head_ai_2", "head_ai_3", "star_on", "star_off", "lock", "box_close", "box_open"],
    # The simulated opponents' heads (GameAIMgr: "block_skin1_n" or "block_skin7_n", n from 1 to 30).
    "BlockSkin": ["block_skin%d_%d" % (group, n) for group in (1, 7) for n in range(1, 31)],
}
# The icon each button wears beside or above its caption, or alone when it has none.
BUTTON_ICONS = {
    "Btn_Start": "play", "Btn_Battle": "trophy", "Btn_Chapter": "list", "Btn_Skin": "brush", "Btn_ChangeSkin": "brush",
    "Btn_ReTry": "restart", "Btn_ReStart": "restart", "Btn_Home": "home", "Btn_Continue": "play", "Btn_Pause": "play",
    "Btn_Claim": "gift", "Btn_VideoBuy": "video", "Btn_AddSkinVideo": "video", "Btn_Revive": "video",
    "Btn_ADThreeTimes": "video", "Btn_ADTwoTimes": "video", "Btn_Back": "back", "Btn_QuitMatch": "close",
    "Btn_Unlock": "play", "Btn_QuickActivity": "trophy",
}
# The bottom bar's tabs (store, events, home, battle, more): an icon above each caption.
TAB_ICONS = {"Tab0": "cart", "Tab1": "gift", "Tab2": "home", "Tab3": "trophy", "Tab4": "menu"}
# Buttons whose own picture is the game's (a board tile, the test menu's cells) keep it.
PLAIN_BUTTONS = {"BlockItem", "GCTestItem"}
# Images of the game's coin: price marks, the cat bank's coins and the in-game gift box's coin
# (its left half: the coins the box holds, the right half showing the prop drawn for it).
COIN_IMAGES = {"Img_CoinIcon", "Img_GoodsPriceIcon", "Img_CatCoinIcon", "Img_PriceIcon", "Img_LeftIcon"}
# The stars a level earns: on the play screen's progress bar and in the level-end window.
STAR_IMAGES = {"Img_Start1", "Img_Start2", "Img_Start3", "Img_Star1", "Img_Star2", "Img_Star3"}
# Images that show a picture the code takes from a table (a prop, a reward, a chapter, a head, a
# skin): drawn untinted, so the picture keeps its own colours.
TABLE_PICTURES = {"Img_ChapterIcon", "Img_GoodsIcon", "Img_RewardIcon", "Img_PropIcon", "Img_Prop", "Img_RightIcon",
                  "Img_Voice", "Img_Vibration", "Img_Skin", "Img_SkinPop", "Img_ItemSkin", "Img_HeadMe", "Img_HeadEnemy",
                  "Img_MeHead", "Img_EnemyHead"}
# Marks the views draw as pictures of the game's own (a padlock on what is locked, a battle ticket,
# the battle page's score marker) where a flat box stood: image name -> sprite in the buttons folder.
MARK_IMAGES = {"Img_LockUndo": "pic_lock", "Img_LockAnswer": "pic_lock", "Img_LockRefresh": "pic_lock",
               "Img_MapLock": "pic_lock", "Img_Lock": "pic_lock", "Img_TicketIcon": "pic_ticket",
               "Img_Ticket": "pic_ticket", "Img_ScoreBG": "pic_marker", "Img_Clock": "pic_clock"}
# The battle page's reward cards: a rounded card per state (not reached, to claim, claimed) and a
# light frame behind a prop's picture, nine-sliced from the button faces.
CARD_IMAGES = {"Img_RewardUnPass": "face_grey", "Img_RewardNew": "face_amber", "Img_RewardPass": "face_green",
               "Node_RewardBG": "face_cream"}
# Glows (the cat bank's joy and its sparkle, a box ready to open, a prop button's call): a soft
# round glow in the image's own colour where a square of it stood.
GLOW_IMAGES = {"Ani_Piggy", "lizi", "Img_BoxEffect", "brov3D_Effect_BtnUndo", "brov3D_Effect_BtnAnswer",
               "brov3D_Effect_BtnRefresh"}
BUTTON_FOLDER = "UIAtlas/Buttons"
ATLAS_KEY = re.compile(r"^(.*?)(Atals|AtalsRes|Atlas)$")


def png(width, height, rows):
    return _ui_art().png(width, height, rows)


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


def _pictures():
    """The icons that stand for something a player tells apart (a prop, a setting, a chapter, a
    head): sprite name -> (disc colour, glyph, glyph colour). The rest stay plain discs."""
    u = _ui_art()
    disc, rrect, poly, bar, ring, union, minus = u.disc, u.rrect, u.poly, u.bar, u.ring, u.union, u.minus
    bulb = union(disc(32, 26, 15), rrect(25, 38, 39, 50, 3), bar(27, 54, 37, 54, 4))
    bolt = poly([(36, 6), (16, 36), (30, 36), (26, 58), (48, 26), (34, 26), (40, 6)])
    hammer = union(rrect(14, 10, 50, 24, 4), bar(32, 22, 32, 58, 9))
    heart = union(disc(23, 25, 12), disc(41, 25, 12), poly([(12, 30), (52, 30), (32, 54)]))
    lock = union(minus(rrect(14, 28, 50, 56, 5), disc(32, 40, 5)), ring(32, 28, 9, 15, 0, 180))
    note = union(disc(22, 48, 8), disc(44, 42, 8), bar(29, 48, 29, 14, 5), bar(51, 42, 51, 10, 5),
                 bar(29, 14, 51, 10, 7))
    phone = union(minus(rrect(22, 10, 42, 54, 5), rrect(26, 16, 38, 46, 1)),
                  ring(32, 32, 22, 26, 300, 60), ring(32, 32, 22, 26, 120, 240))
    slash = bar(10, 54, 54, 10, 7)
    ticket = minus(rrect(6, 18, 58, 46, 4), disc(6, 32, 7), disc(58, 32, 7), bar(40, 20, 40, 44, 2))
    face = union(minus(disc(32, 32, 22), disc(24, 28, 4), disc(40, 28, 4), ring(32, 34, 10, 14, 200, 340)))
    leaf = union(poly([(32, 8), (50, 28), (44, 48), (32, 54), (20, 48), (14, 28)]), bar(32, 50, 32, 60, 4))
    wave = union(ring(20, 40, 8, 13, 0, 180), ring(44, 40, 8, 13, 180, 360), ring(20, 26, 8, 13, 0, 180),
                 ring(44, 26, 8, 13, 180, 360))
    sun = union(disc(32, 32, 12), *(bar(32 + 16 * c, 32 + 16 * s_, 32 + 24 * c, 32 + 24 * s_, 5)
                                    for c, s_ in [(1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7),
                                                  (0.7, -0.7), (-0.7, -0.7)]))
    moon = minus(disc(32, 32, 20), disc(42, 26, 17))
    tree = union(disc(32, 24, 16), rrect(28, 36, 36, 56, 2))
    peaks = poly([(6, 52), (24, 18), (34, 36), (42, 24), (58, 52)])
    box_shut = union(rrect(12, 26, 52, 54, 3), rrect(8, 18, 56, 28, 3))
    box_open = union(rrect(12, 30, 52, 54, 3), poly([(8, 26), (30, 10), (34, 16), (12, 32)]))
    star = u.star()
    # A dial's face with its hands at ten past two and a tick at each quarter.
    clock = minus(disc(32, 32, 26), bar(32, 32, 32, 14, 5), bar(32, 32, 44, 25, 5), disc(32, 32, 4),
                  *(bar(32 + 20 * c, 32 + 20 * s_, 32 + 24 * c, 32 + 24 * s_, 3) for c, s_ in
                    [(1, 0), (-1, 0), (0, 1), (0, -1)]))
    white, dark = (255, 255, 255), (60, 40, 30)
    return {
        "prop_undo": ("#3A7BD5", u.undo(), white), "prop_answer": ("#F9A825", bulb, white),
        "prop_refresh": ("#43A047", u.circular_arrow(True), white), "prop_thunder": ("#7E57C2", bolt, (255, 235, 59)),
        "prop_hammer": ("#8D6E63", hammer, white), "prop_revive": ("#E53935", heart, white),
        "coin": ("#FFC107", u.coin(), (196, 128, 0)), "lock": ("#607D8B", lock, white),
        "star_on": ("#FFF3E0", star, (255, 193, 7)), "star_off": ("#FFF3E0", star, (158, 158, 158)),
        "bnt_music_open": ("#26A69A", note, white), "bnt_music_close": ("#9E9E9E", union(note, slash), white),
        "bnt_shock_open": ("#26A69A", phone, white), "bnt_shock_close": ("#9E9E9E", union(phone, slash), white),
        "battle_ticket": ("#FFB74D", ticket, white), "box_close": ("#8D6E63", box_shut, (255, 213, 79)),
        "box_open": ("#FFCA28", box_open, (141, 110, 99)), "clock": ("#1E88E5", clock, white),
        "chapter_1": ("#81C784", tree, (46, 125, 50)), "chapter_2": ("#4FC3F7", wave, white),
        "chapter_3": ("#A1887F", peaks, white),
        "head_player": ("#42A5F5", face, white), "head_ai_1": ("#EF5350", face, white),
        "head_ai_2": ("#AB47BC", face, white), "head_ai_3": ("#FF7043", face, white),
        "icon_bg_desert": ("#FFCC80", sun, (239, 108, 0)), "icon_bg_leaves": ("#A5D6A7", leaf, (46, 125, 50)),
        "icon_bg_night": ("#283593", moon, (255, 241, 118)), "icon_bg_sea": ("#4FC3F7", wave, white),
    }, dark


def picture_rows(sprite, pictures, edge):
    """The 64x64 rows of a named icon: its disc with a dark ring and its glyph, drawn smaller."""
    u = _ui_art()
    back, glyph, ink = pictures[sprite]
    k = 0.72
    small = lambda x, y: glyph(32 + (x - 32) / k, 32 + (y - 32) / k)
    return u.render(CELL, [(u.disc(32, 32, 30), edge + (255,)), (u.disc(32, 32, 27), u.hex_rgb(back) + (255,)),
                           (small, ink + (255,))])


def marker_layers():
    """The battle score's marker: an orange tag whose point reaches up to the bar."""
    u = _ui_art()
    tag = u.union(u.poly([(32, 2), (14, 22), (50, 22)]), u.rrect(8, 18, 56, 58, 9))
    return [(u.shifted(u.grown(tag, 2), 0, 2), (0, 0, 0, 80)), (u.grown(tag, 2), (120, 50, 20, 255)),
            (tag, (255, 112, 67, 255)), (u.rrect(14, 24, 50, 34, 4), (255, 171, 145, 255))]


def write_marks(folder):
    """The pictures of MARK_IMAGES: the padlock, the ticket and the quick mode's clock as the atlas
    draws them, and the marker."""
    u = _ui_art()
    pictures, edge = _pictures()
    os.makedirs(folder, exist_ok=True)
    for name, sprite in (("pic_lock", "lock"), ("pic_ticket", "battle_ticket"), ("pic_clock", "clock")):
        with open(os.path.join(folder, name + ".png"), "wb") as f:
            f.write(png(CELL, CELL, picture_rows(sprite, pictures, edge)))
        with open(os.path.join(folder, name + ".sprite"), "w", encoding="utf-8") as f:
            json.dump({"texture": name + ".png"}, f)
            f.write("\n")
    u.write_sprite(folder, "pic_marker", CELL, marker_layers())
    # Rings of white, each a little more opaque towards the middle: tinted by the image's colour.
    u.write_sprite(folder, "pic_glow", CELL, [(u.disc(32, 32, r), (255, 255, 255, 48)) for r in (31, 27, 23, 19, 15, 11)])


def write_atlas(name, sprites):
    sprites = sorted(sprites)
    per_row = 8
    width = CELL * min(per_row, len(sprites))
    height = CELL * ((len(sprites) + per_row - 1) // per_row)
    rows = [[0] * (width * 4) for _ in range(height)]
    entries = []
    c = (CELL - 1) / 2.0
    pictures, edge = _pictures()
    for i, sprite in enumerate(sprites):
        ox, oy = (i % per_row) * CELL, (i // per_row) * CELL
        if sprite in pictures:
            for y, row in enumerate(picture_rows(sprite, pictures, edge)):
                rows[oy + y][ox * 4:(ox + CELL) * 4] = row
            entries.append({"name": sprite, "rect": [ox, height - oy - CELL, CELL, CELL]})
            continue
        r, g, b = colour(sprite)
        for y in range(CELL):
            for x in range(CELL):
                d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
                if d <= CELL / 2 - 2:
                    px = (r, g, b, 255) if d <= CELL / 2 - 6 else (35, 35, 35, 255)
                    rows[oy + y][(ox + x) * 4:(ox + x) * 4 + 4] = px
        # Sprite rects count rows from the picture's bottom edge; the pixel rows above, from its top.
        entries.append({"name": sprite, "rect": [ox, height - oy - CELL, CELL, CELL]})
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


def _ui_art():
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    import ui_art
    return ui_art


def _tab(tab, icon):
    # Each of the tab's looks (Node_Off, Node_On) shows the icon in its upper half, the caption below.
    for look in tab.get("children", []):
        kids = look.get("children", [])
        label = next((k for k in kids if k["name"] == "Text"), None)
        if label is None or any(k["name"] == "icon" for k in kids):
            continue
        kids.append({"name": "icon", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [46, 46],
                                              "anchoredPosition": [0, 20]},
                     "components": [{"type": "Image", "fields": {"color": "#FFFFFF", "sprite": "icon_" + icon,
                                                                 "raycastTarget": False, "preserveAspect": True}}]})
        label["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 44],
                         "anchoredPosition": [0, 4]}
        for c in label.get("components", []):
            if c["type"] == "Text":
                c["fields"]["fontSize"] = min(c["fields"].get("fontSize", 28), 24)


def _walk(n):
    if n["name"] in TAB_ICONS:
        _tab(n, TAB_ICONS[n["name"]])
    if n["name"] in COIN_IMAGES:
        for c in n.get("components", []):
            if c["type"] == "Image":
                c["fields"].update({"color": "#FFFFFF", "sprite": "icon_coin"})
    if n["name"] in TABLE_PICTURES:
        for c in n.get("components", []):
            if c["type"] == "Image" and "sprite" not in c["fields"]:
                c["fields"]["color"] = "#FFFFFF"
    if n["name"] in MARK_IMAGES:
        for c in n.get("components", []):
            if c["type"] == "Image":
                c["fields"].update({"color": "#FFFFFF", "sprite": MARK_IMAGES[n["name"]], "preserveAspect": True})
    if n["name"] in GLOW_IMAGES:
        for c in n.get("components", []):
            if c["type"] == "Image":
                c["fields"]["sprite"] = "pic_glow"
    if n["name"] in CARD_IMAGES:
        for c in n.get("components", []):
            if c["type"] == "Image":
                c["fields"].update({"color": "#FFFFFF", "sprite": CARD_IMAGES[n["name"]], "type": "Sliced"})
    if n["name"] in STAR_IMAGES:
        for c in n.get("components", []):
            if c["type"] == "Image":
                c["fields"].update({"color": "#FFFFFF", "sprite": "icon_star", "preserveAspect": True})
    for child in n.get("children", []):
        _walk(child)


def dress_view(root, prefab_path):
    """Puts the button faces and icons on a view about to be written to prefab_path, and makes that
    view's bundle load the faces' bundle."""
    ui_art = _ui_art()
    ui_art.dress(root, ui_art.PALETTES["Proj_Brov3D"], BUTTON_ICONS, PLAIN_BUTTONS)
    _walk(root)
    ui_art.add_bundle_dependency(GAME, BUTTON_FOLDER, prefab_path)


if __name__ == "__main__":
    _ui_art().write_button_art(os.path.join(GAME, BUTTON_FOLDER), _ui_art().PALETTES["Proj_Brov3D"])
    write_marks(os.path.join(GAME, BUTTON_FOLDER))
    print("button faces, icons and marks in", BUTTON_FOLDER)
    atlases, textures = collect()
    for name, sprites in sorted(atlases.items()):
        write_atlas(name, sprites)
        print(name, len(sprites), "sprites")
    for name in sorted(textures):
        write_texture(name)
    print(len(textures), "theme textures")
