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


def cup_frame(k, c):
    """Cup frame k (40 x 100, y up): 6 transparent rows at the bottom and 10 at the top, a solid
    3-row base and side walls in the skin's colour around clear glass. Each skin is its own cup:
    1 a plain tube, 2 a beaker with measuring marks, 3 a test tube with a flared silver lip and a
    rounded base, 4 a glass with dots, 5 a glass with slanted stripes and a double wall, 6 a glass
    with stars and a flared lip. The glass keeps its middle column clear above the base, where the
    game measures the picture's margins."""
    import math
    dark = mix(c, (0, 0, 0), 0.35)

    def star(x, y, cx, cy, r):
        a = math.atan2(y - cy, x - cx)
        d = math.hypot(x - cx, y - cy)
        return d < r * (0.55 + 0.45 * abs(math.cos(2.5 * a)))

    def pixel(x, y):
        if y < 6 or y >= 90:
            return (0, 0, 0, 0)
        # A rounded base (test tube): the bottom corners are cut away.
        if k == 3 and y < 14 and math.hypot(max(0, abs(x - 19.5) - 13), max(0, 14 - y)) > 7:
            return (0, 0, 0, 0)
        # A flared lip at the top of the walls.
        if k in (3, 6) and y >= 84 and (x < 5 or x >= 35):
            return ((230, 230, 235) if k == 3 else dark) + (255,)
        wall = x < 3 or x >= 37 or y < 9
        if wall:
            return c + (255,)
        if k == 5 and (x < 6 or x >= 34):
            return (c + (255,)) if x in (5, 34) else (255, 255, 255, 60)
        # The middle column stays clear glass.
        if 17 <= x <= 22:
            return (255, 255, 255, 40)
        if k == 2 and x >= 29 and (y - 9) % 12 == 0:
            return dark + (230,)
        if k == 2 and x >= 32 and (y - 9) % 6 == 0:
            return dark + (200,)
        if k == 4 and (math.hypot((x % 12) - 6, (y % 14) - 7) < 2.6):
            return c + (150,)
        if k == 5 and ((x + y) % 10) < 2:
            return c + (110,)
        if k == 6 and any(star(x, y, sx, sy, 4.5) for sx, sy in ((9, 70), (30, 52), (9, 34), (30, 18))):
            return c + (190,)
        return (255, 255, 255, 40)
    return pixel


def cup_icon(frame):
    """The skin's cup drawn small for its skin cell: the frame scaled into a 24 x 24 square, its
    glass a little more opaque so the pattern shows."""
    def pixel(x, y):
        if not 5 <= x < 19:
            return (0, 0, 0, 0)
        fx, fy = int((x - 5 + 0.5) * 40 / 14), int(6 + (y + 0.5) * 84 / 24)
        r, g, b, a = frame(fx, fy)
        return (r, g, b, min(255, a * 3) if a < 255 else 255)
    return pixel


for k in range(1, 7):
    top = BG[k - 1]
    bottom = mix(top, (255, 255, 255), 0.35)
    png(f"SkinImgs/bg_{k:02d}.png", 36, 64, lambda x, y, t=top, b=bottom: mix(b, t, y / 63) + (255,))
    png(f"SkinImgs/iconBg_{k:02d}.png", 24, 24, lambda x, y, t=top: t + (255,))
    c = CUP[k - 1]
    frame = cup_frame(k, c)
    png(f"SkinImgs/CupFrame_{k:02d}.png", 40, 100, frame)
    png(f"SkinImgs/Cupinside_{k:02d}.png", 34, 80, lambda x, y, c=c: mix(c, (255, 255, 255), 0.7) + (90,))
    png(f"SkinImgs/iconCup_{k:02d}.png", 24, 24, cup_icon(frame))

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
# The icons the water sort's views name (the shared set grows with the other games').
ICONS = ["back", "brush", "cart", "close", "coin", "cup_plus", "gear", "gift", "hand", "home", "list", "menu", "pause",
         "play", "plus", "restart", "tick", "trophy", "undo", "video"]
ui_art.write_button_art("../UIAtlas/Buttons", ui_art.PALETTES["DwPuzzle"], ICONS)

# The popup windows' card: a warm cream face with a lighter rim along its top (within the
# nine-slice border, so it does not stretch), inside a deep blue edge that
# matches the play backdrop; 96 x 96 with a 32-pixel nine-slice border like the button faces.
PANEL_EDGE, PANEL_BODY, PANEL_TOP = (0x2B, 0x3A, 0x67), (0xFF, 0xF1, 0xD0), (0xFF, 0xF8, 0xE6)
PANEL_FACE = ui_art.rrect(6, 6, 90, 90, 21)
ui_art.write_sprite("../UIAtlas/Buttons", "panel_popup", 96, [
    (ui_art.rrect(1, 1, 95, 95, 26), PANEL_EDGE + (255,)),
    (PANEL_FACE, PANEL_BODY + (255,)),
    (lambda x, y: PANEL_FACE(x, y) and y < 26, PANEL_TOP + (255,)),
], [32] * 4)

# The glow behind a won window's title: soft yellow rings, brightest in the middle, fading to
# nothing at the edge, so the light has no hard rectangle around it.
ui_art.write_sprite("../UIAtlas/Buttons", "glow_light", 128, [
    (ui_art.disc(64, 64, 64 - 7 * i), (0xFF, 0xF1, 0x76, 34)) for i in range(9)])

# The skin window's cells and the settings window's switch marks: pictures a player reads at a
# glance, never flat squares. A locked cell is a dark card with a padlock; an owned cell a light
# card; the skin in use wears a green tick badge; a switch that is off wears a red "off" badge
# (a barred circle); the sound and vibration switches wear a speaker and a buzzing phone.
A = ui_art
LOCK = A.union(A.minus(A.ring(32, 26, 10, 17, 0, 180), A.rrect(0, 26, 64, 64, 0)),
               A.rrect(15, 24, 22, 32, 1), A.rrect(42, 24, 49, 32, 1),
               A.minus(A.rrect(11, 28, 53, 58, 7), A.disc(32, 40, 5), A.poly([(29, 41), (35, 41), (36, 51), (28, 51)])))
SPEAKER = A.union(A.rrect(6, 24, 20, 40, 2), A.poly([(18, 24), (34, 10), (34, 54), (18, 40)]),
                  A.ring(34, 32, 8, 13, -45, 45), A.ring(34, 32, 17, 22, -45, 45))
PHONE = A.union(A.minus(A.rrect(20, 6, 44, 58, 6), A.rrect(25, 13, 39, 47, 2)), A.disc(32, 52, 2.5),
                A.bar(10, 22, 6, 32, 4), A.bar(6, 32, 10, 42, 4), A.bar(54, 22, 58, 32, 4), A.bar(58, 32, 54, 42, 4))
SHADOW = (0, 0, 0, 90)
WHITE = (255, 255, 255, 255)


def glyph(shape):
    return [(A.shifted(shape, 0, 2.5), SHADOW), (shape, WHITE)]


A.write_sprite("../UIAtlas/Buttons", "icon_lock", 64, glyph(LOCK))
A.write_sprite("../UIAtlas/Buttons", "icon_sound", 64, glyph(SPEAKER))
A.write_sprite("../UIAtlas/Buttons", "icon_vibrate", 64, glyph(PHONE))
# The off badge: a red disc with a white rim and a white bar across it.
A.write_sprite("../UIAtlas/Buttons", "badge_off", 64, [
    (A.disc(32, 34, 29), (0, 0, 0, 80)), (A.disc(32, 32, 29), WHITE), (A.disc(32, 32, 25), (0xE0, 0x40, 0x3A, 255)),
    (A.bar(17, 17, 47, 47, 8), WHITE)])
# The in-use badge: a green disc with a white rim and a tick.
A.write_sprite("../UIAtlas/Buttons", "badge_use", 64, [
    (A.disc(32, 34, 29), (0, 0, 0, 80)), (A.disc(32, 32, 29), WHITE), (A.disc(32, 32, 25), (0x3B, 0xAA, 0x5C, 255)),
    (A.union(A.bar(19, 33, 28, 42, 7), A.bar(28, 42, 45, 23, 7)), WHITE)])
# Cell cards, nine-sliced like the faces: a locked skin's dark slate card with a deeper edge, an
# owned skin's light card with a pale blue edge.
for name, edge, body in (("cell_locked", (0x2A, 0x34, 0x44), (0x4A, 0x5A, 0x70)),
                         ("cell_owned", (0xB8, 0xD4, 0xEE), (0xFF, 0xFF, 0xFF))):
    A.write_sprite("../UIAtlas/Buttons", name, 96, [
        (A.rrect(1, 1, 95, 95, 22), edge + (255,)), (A.rrect(5, 5, 91, 91, 18), body + (255,))], [32] * 4)
