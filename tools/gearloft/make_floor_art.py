#!/usr/bin/env python3
"""Writes the pictures of Gearloft's factory floor into assets/Proj_Gearloft/Model/FloorArt, one
bundle ("model/floorart.vorix3d") that the map models, their previews and the floor's scene
effects load with them (tables_floor.py lists it). Each picture is a PNG and a ".sprite" naming it
with its pixels per unit, so a map model names it as "sprite": "floor_sell".

  - "floor_ground_<map>": a tile of each map's ground (its own colour and pattern: grass, a
    flowered meadow, paving, pebbles, a tiled plaza, wheat, bricks), drawn tiled over the floor;
  - the floor's buildings, seen from the front: the sales building ("floor_sell": a shop with a
    striped awning, a shop window and a coin on its roof sign), the car show ("floor_carshow": a
    domed hall with a red car on its turntable and flags), the harbour ("floor_port": a pier, a
    crane and a container ship on the water), the relocation sign ("floor_removal": a signpost
    with two arrow boards and a moving van) and, seen from above, the airport ("floor_airport": a
    runway with its markings, a windsock and a tower); each also in grey ("<name>_bg"), the
    stand-in the floor shows while the harbour's view covers it;
  - the supply plane ("floor_plane"): a propeller plane seen from the side, nose to the left,
    with a supply crate painted on it;
  - the floor's scene effects, drawn white so the effect's own tint colours them: a puff of
    smoke, drifting cloud shadows, birds, a pile of coins and a bigger one, the airport's glow.

LAYOUT is where each object stands on the floor (world units, y up, the floor camera centred on
0, 0) and how large its picture is drawn; tables_floor.py builds the map models from it, so a
picture and its collider always cover the same place.
Run from the repository root: python3 tools/gearloft/make_floor_art.py"""
import json
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "Proj_Gearloft", "Model", "FloorArt")
FOLDER = "Model/FloorArt"
BUNDLE = "model/floorart.vorix3d"

# The buildings' pictures are 100 pixels a unit (so 75 and 50 screen pixels a unit on the two phone
# sizes keep them sharp); the ground's tile is 64 a unit, two units across.
PPU = 100
GROUND_PPU = 64
GROUND_TILE = 128

# name -> (x, y, picture width, picture height) in floor units. The sales building, car show and
# harbour stand in a row above the stalls (their centres 1.95 apart, as the tutorial points at
# them); the relocation sign and the airport stand in the open floor above them, left and right,
# clear of the stalls and of the screen's side buttons.
LAYOUT = {
    "Stell": (-1.95, 4.4, 1.9, 1.8),
    "CarShow": (0.0, 4.4, 1.9, 1.8),
    "Port": (1.95, 4.4, 1.9, 1.8),
    "Removal": (-3.2, 7.2, 1.9, 1.8),
    "Airport": (3.2, 7.2, 2.0, 1.5),
}
# The plane's picture, centred on the plane model.
PLANE_SIZE = (2.0, 1.2)
# What each floor object shows.
SPRITES = {"Stell": "floor_sell", "CarShow": "floor_carshow", "Port": "floor_port", "Removal": "floor_removal",
           "Airport": "floor_airport"}
PLANE_SPRITE = "floor_plane"
# The scene effects' pictures, by effect prefab (tables_floor.SCENE_EFFECTS), with their size in
# units: drawn white, tinted by the effect's colour.
EFFECT_SPRITES = {"plane_fog": ("floor_fx_fog", 1.6, 1.6), "ambient_clouds": ("floor_fx_clouds", 16.0, 16.0),
                  "ambient_birds": ("floor_fx_birds", 1.6, 0.8), "offline_coins": ("floor_fx_coins", 1.2, 1.2),
                  "offline_coins_double": ("floor_fx_coins_double", 1.4, 1.4),
                  "airport_flash": ("floor_fx_airport_glow", 2.4, 1.9)}
# Each map's ground: its colour and its pattern.
GROUNDS = {1: ("#5D8A3A", "grass"), 2: ("#7A8F3A", "meadow"), 3: ("#3A7A8F", "paving"), 4: ("#8F6A3A", "pebbles"),
           5: ("#6A3A8F", "plaza"), 6: ("#C9A227", "wheat"), 7: ("#A23A3A", "bricks")}


# The angles the plane model flies and waits at (the flight's ready state sets them), Euler degrees
# applied z, then x, then y.
PLANE_ANGLES = (9.786, -109.291, 25.678)


def _rotation(ax, ay, az):
    """The matrix of Euler angles in degrees, as the engine turns (R = Ry * Rx * Rz)."""
    x, y, z = (math.radians(a) for a in (ax, ay, az))
    rx = [[1, 0, 0], [0, math.cos(x), -math.sin(x)], [0, math.sin(x), math.cos(x)]]
    ry = [[math.cos(y), 0, math.sin(y)], [0, 1, 0], [-math.sin(y), 0, math.cos(y)]]
    rz = [[math.cos(z), -math.sin(z), 0], [math.sin(z), math.cos(z), 0], [0, 0, 1]]

    def mul(a, b):
        return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]
    return mul(mul(ry, rx), rz)


def plane_body_rotation():
    """Local Euler angles of the plane's picture under the model that undo the model's turn: the
    picture faces the camera, upright, while the model flies and waits."""
    m = _rotation(*PLANE_ANGLES)
    inv = [[m[j][i] for j in range(3)] for i in range(3)]
    x = math.degrees(math.asin(max(-1.0, min(1.0, -inv[1][2]))))
    y = math.degrees(math.atan2(inv[0][2], inv[2][2]))
    z = math.degrees(math.atan2(inv[1][0], inv[1][1]))
    return [round(x, 3), round(y, 3), round(z, 3)]


def _footprint(size, m):
    """The outline on the camera's view (x right, y up) of a box of `size` turned by m: the convex
    hull of its corners' x and y."""
    corners = []
    for sx in (-0.5, 0.5):
        for sy in (-0.5, 0.5):
            for sz in (-0.5, 0.5):
                p = (sx * size[0], sy * size[1], sz * size[2])
                corners.append((sum(m[0][i] * p[i] for i in range(3)), sum(m[1][i] * p[i] for i in range(3))))
    pts = sorted(set(corners))

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def _inside(hull, x, y):
    n = len(hull)
    return all((hull[(i + 1) % n][0] - hull[i][0]) * (y - hull[i][1]) -
               (hull[(i + 1) % n][1] - hull[i][1]) * (x - hull[i][0]) >= 0 for i in range(n))


def plane_collider_size():
    """The plane model's box: turned as the model waits at the airport, its outline on the screen
    spans the picture's width and height and covers as much of the picture, and as little
    beside it, as a turned box can. Rounded to centimetres."""
    m = _rotation(*PLANE_ANGLES)
    w, h = PLANE_SIZE
    a = [[abs(m[r][c]) for c in range(3)] for r in range(2)]
    grid = [((i + 0.5) / 40 - 0.5) * w * 1.4 for i in range(40)], [((j + 0.5) / 24 - 0.5) * h * 1.4 for j in range(24)]
    best, best_score = None, -1.0
    for k in range(1, 60):
        sz = k * 0.04
        # The outline's width and height are a[0] . size and a[1] . size: solve for x and y.
        rx, ry = w - a[0][2] * sz, h - a[1][2] * sz
        det = a[0][0] * a[1][1] - a[0][1] * a[1][0]
        sx, sy = (rx * a[1][1] - ry * a[0][1]) / det, (a[0][0] * ry - a[1][0] * rx) / det
        if sx < 0.1 or sy < 0.1:
            continue
        hull = _footprint((sx, sy, sz), m)
        inner = outer = total = 0
        for x in grid[0]:
            for y in grid[1]:
                on_picture = abs(x) <= w / 2 and abs(y) <= h / 2
                total += on_picture
                if _inside(hull, x, y):
                    inner += on_picture
                    outer += not on_picture
        score = (inner - outer) / total
        if score > best_score:
            best, best_score = (sx, sy, sz), score
    return [round(v, 2) for v in best]


def ground_sprite(map_id):
    return f"floor_ground_{map_id}"


def grey_sprite(name):
    return name + "_bg"


# ---- a small rasteriser: shapes with bounding boxes, painted with 3x3 samples a pixel

SAMPLES = 3


class Shape:
    def __init__(self, inside, box):
        self.inside = inside
        self.box = box  # x0, y0, x1, y1 in pixels, y down

    def __call__(self, x, y):
        return self.inside(x, y)


def rect(x0, y0, x1, y1):
    return Shape(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, (x0, y0, x1, y1))


def rrect(x0, y0, x1, y1, r):
    def f(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return Shape(f, (x0, y0, x1, y1))


def ellipse(cx, cy, rx, ry):
    return Shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, (cx - rx, cy - ry, cx + rx, cy + ry))


def disc(cx, cy, r):
    return ellipse(cx, cy, r, r)


def poly(points):
    def f(x, y):
        inside = False
        n = len(points)
        for i in range(n):
            (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
            if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                inside = not inside
        return inside
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return Shape(f, (min(xs), min(ys), max(xs), max(ys)))


def line(xa, ya, xb, yb, w):
    """A stroke w wide with round ends."""
    dx, dy = xb - xa, yb - ya
    length = dx * dx + dy * dy or 1.0
    h = w / 2.0

    def f(x, y):
        t = max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / length))
        px, py = xa + t * dx - x, ya + t * dy - y
        return px * px + py * py <= h * h
    return Shape(f, (min(xa, xb) - h, min(ya, yb) - h, max(xa, xb) + h, max(ya, yb) + h))


def arc(cx, cy, r0, r1, a0, a1):
    """The ring between radii r0 and r1 from angle a0 to a1 (degrees, 0 to the right, counter-clockwise on screen)."""
    def f(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        if d < r0 * r0 or d > r1 * r1:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (a - a0) % 360 <= (a1 - a0) % 360
    return Shape(f, (cx - r1, cy - r1, cx + r1, cy + r1))


def union(*shapes):
    return Shape(lambda x, y: any(s(x, y) for s in shapes),
                 (min(s.box[0] for s in shapes), min(s.box[1] for s in shapes),
                  max(s.box[2] for s in shapes), max(s.box[3] for s in shapes)))


def minus(a, *cut):
    return Shape(lambda x, y: a(x, y) and not any(s(x, y) for s in cut), a.box)


def clip(a, b):
    """The part of a inside b."""
    return Shape(lambda x, y: a(x, y) and b(x, y),
                 (max(a.box[0], b.box[0]), max(a.box[1], b.box[1]), min(a.box[2], b.box[2]), min(a.box[3], b.box[3])))


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def dark(c, t=0.35):
    return mix(c, (0, 0, 0), t)


def light(c, t=0.35):
    return mix(c, (255, 255, 255), t)


class Picture:
    """Straight-alpha RGBA pixels, painted source-over, each pixel the mean of its samples."""

    def __init__(self, w, h, wrap=False):
        self.w, self.h = w, h
        self.wrap = wrap  # a tile: what crosses an edge comes back on the other side
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]  # premultiplied

    def paint(self, shape, colour, alpha=1.0):
        r, g, b = colour[:3]
        a = (colour[3] / 255.0 if len(colour) > 3 else 1.0) * alpha
        x0, y0, x1, y1 = shape.box
        offsets = [(i + 0.5) / SAMPLES for i in range(SAMPLES)]
        full = SAMPLES * SAMPLES
        xa, xb = int(math.floor(x0)), int(math.ceil(x1))
        ya, yb = int(math.floor(y0)), int(math.ceil(y1))
        if not self.wrap:
            xa, ya, xb, yb = max(0, xa), max(0, ya), min(self.w, xb), min(self.h, yb)
        for py in range(ya, yb):
            for px in range(xa, xb):
                hits = sum(1 for oy in offsets for ox in offsets if shape(px + ox, py + oy))
                if not hits:
                    continue
                k = a * hits / full
                p = self.px[(py % self.h) * self.w + (px % self.w)]
                p[0] = r * k + p[0] * (1 - k)
                p[1] = g * k + p[1] * (1 - k)
                p[2] = b * k + p[2] * (1 - k)
                p[3] = k + p[3] * (1 - k)

    def fill(self, colour):
        self.paint(rect(0, 0, self.w, self.h), colour)

    def glow(self, cx, cy, rx, ry, colour, strength=1.0, power=2.0):
        """A soft spot that fades from its centre to nothing at its edge."""
        for py in range(max(0, int(cy - ry)), min(self.h, int(cy + ry) + 1)):
            for px in range(max(0, int(cx - rx)), min(self.w, int(cx + rx) + 1)):
                d = math.hypot((px + 0.5 - cx) / rx, (py + 0.5 - cy) / ry)
                if d >= 1:
                    continue
                k = strength * (1 - d) ** power
                p = self.px[py * self.w + px]
                for i in range(3):
                    p[i] = colour[i] * k + p[i] * (1 - k)
                p[3] = k + p[3] * (1 - k)

    def rows(self, grey=False):
        out = []
        for py in range(self.h):
            row = []
            for px in range(self.w):
                r, g, b, a = self.px[py * self.w + px]
                if a <= 0:
                    row += [0, 0, 0, 0]
                    continue
                c = [min(255, int(round(v / a))) for v in (r, g, b)]
                if grey:
                    # The stand-in: the same drawing in light greys, so it reads as out of use.
                    lum = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
                    c = [int(round(90 + lum * 0.55))] * 3
                row += c + [int(round(min(1.0, a) * 255))]
            out.append(row)
        return out


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write(name, picture, ppu, grey=False):
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(png(picture.w, picture.h, picture.rows(grey)))
    with open(os.path.join(OUT, name + ".sprite"), "w", encoding="utf-8") as f:
        json.dump({"texture": name + ".png", "pixelsPerUnit": ppu}, f)
        f.write("\n")


OUTLINE = (38, 40, 52)
SHADOW = (0, 0, 0, 70)


def outlined(p, shape, colour, width=2.5):
    """A shape with a dark rim: the rim is the shape grown by `width`."""
    grown = Shape(lambda x, y: any(shape(x + dx, y + dy) for dx, dy in
                                   ((width, 0), (-width, 0), (0, width), (0, -width),
                                    (width * .7, width * .7), (-width * .7, width * .7),
                                    (width * .7, -width * .7), (-width * .7, -width * .7))),
                  (shape.box[0] - width, shape.box[1] - width, shape.box[2] + width, shape.box[3] + width))
    p.paint(grown, OUTLINE)
    p.paint(shape, colour)


def coin(p, cx, cy, r):
    gold, deep = (255, 193, 7), (196, 128, 0)
    outlined(p, disc(cx, cy, r), deep, 2)
    p.paint(disc(cx, cy, r * 0.8), gold)
    p.paint(minus(disc(cx, cy, r * 0.55), disc(cx, cy, r * 0.4)), deep)
    p.paint(rect(cx - r * 0.1, cy - r * 0.35, cx + r * 0.1, cy + r * 0.35), deep)


# ---- the buildings (190 x 180 pixels, the ground line near the bottom)

def sales_building():
    p = Picture(190, 180)
    blue, wall = (30, 136, 229), (227, 242, 253)
    p.paint(ellipse(95, 170, 88, 9), SHADOW)
    outlined(p, rect(18, 56, 172, 168), wall)
    # Roof edge and the sign on it: a gold coin and a rising green arrow.
    outlined(p, rect(12, 48, 178, 62), blue)
    outlined(p, rrect(40, 6, 150, 46, 8), (255, 255, 255))
    p.paint(rrect(44, 10, 146, 42, 6), light(blue, 0.75))
    coin(p, 72, 26, 13)
    p.paint(union(line(96, 34, 112, 20, 6), line(112, 20, 124, 28, 6), line(124, 28, 138, 14, 6)), (67, 160, 71))
    p.paint(poly([(140, 9), (141, 22), (130, 14)]), (67, 160, 71))
    # Three windows upstairs.
    for x in (32, 82, 132):
        outlined(p, rect(x, 68, x + 26, 86), (144, 202, 249), 2)
        p.paint(line(x + 4, 82, x + 12, 72, 3), (255, 255, 255, 160))
    # The awning: blue and white stripes with a scalloped edge.
    stripes = [rect(18 + 19.25 * i, 94, 18 + 19.25 * (i + 1), 108) for i in range(8)]
    p.paint(rect(14, 92, 176, 108), OUTLINE)
    for i, s in enumerate(stripes):
        p.paint(s, blue if i % 2 == 0 else (255, 255, 255))
        p.paint(disc(18 + 19.25 * (i + 0.5), 108, 9.6), blue if i % 2 == 0 else (255, 255, 255))
    # The shop window with goods and the door.
    outlined(p, rect(28, 122, 116, 160), (178, 235, 242), 2)
    for x, c in ((36, (239, 83, 80)), (58, (255, 202, 40)), (80, (102, 187, 106))):
        p.paint(rrect(x, 140, x + 16, 158, 3), c)
    p.paint(line(34, 150, 56, 126, 4), (255, 255, 255, 150))
    outlined(p, rect(128, 120, 160, 168), dark(blue, 0.3), 2)
    p.paint(rect(133, 126, 155, 146), (144, 202, 249))
    p.paint(disc(153, 154, 2.5), (255, 213, 79))
    return p


def car_show():
    p = Picture(190, 180)
    purple = (142, 36, 170)
    p.paint(ellipse(95, 170, 90, 9), SHADOW)
    outlined(p, rrect(8, 146, 182, 170, 6), dark(purple, 0.25))
    # The hall under its dome, with a band of stars.
    outlined(p, rect(20, 66, 170, 148), (243, 229, 245))
    outlined(p, clip(ellipse(95, 70, 82, 54), rect(0, 0, 190, 70)), purple)
    p.paint(clip(ellipse(95, 70, 64, 40), rect(0, 0, 190, 70)), light(purple, 0.25))
    for x in (55, 95, 135):
        p.paint(poly([(x + 8 * math.cos(math.radians(90 + 72 * i + (36 if j else 0))) * (1 if j == 0 else 0.45),
                       52 - 8 * math.sin(math.radians(90 + 72 * i + (36 if j else 0))) * (1 if j == 0 else 0.45))
                      for i in range(5) for j in (0, 1)]), (255, 213, 79))
    # Flags on the dome.
    for x, c in ((48, (255, 213, 79)), (142, (240, 98, 146))):
        p.paint(line(x, 6, x, 34, 3), OUTLINE)
        p.paint(poly([(x + 1, 6), (x + 22, 12), (x + 1, 19)]), c)
    # The glass front, a spotlight and the red car on its turntable.
    outlined(p, rect(30, 78, 160, 140), (225, 245, 254), 2)
    p.paint(poly([(80, 80), (110, 80), (138, 136), (52, 136)]), (255, 249, 196, 150))
    p.paint(ellipse(95, 132, 58, 9), (158, 158, 158))
    p.paint(ellipse(95, 130, 52, 6), (189, 189, 189))
    car = union(rrect(52, 106, 138, 128, 8), poly([(70, 107), (84, 90), (112, 90), (126, 107)]))
    outlined(p, car, (229, 57, 53))
    p.paint(poly([(76, 105), (86, 94), (96, 94), (96, 105)]), (187, 222, 251))
    p.paint(poly([(100, 105), (100, 94), (110, 94), (120, 105)]), (187, 222, 251))
    for x in (72, 118):
        outlined(p, disc(x, 128, 9), (50, 50, 56), 1.5)
        p.paint(disc(x, 128, 4), (190, 190, 190))
    p.paint(rect(132, 112, 138, 117), (255, 241, 118))
    return p


def harbour():
    p = Picture(190, 180)
    p.paint(rrect(4, 92, 186, 176, 10), OUTLINE)
    p.paint(rrect(6, 94, 184, 174, 9), (30, 136, 229))
    p.paint(rrect(6, 134, 184, 174, 9), (21, 101, 192))
    for y, x0 in ((112, 20), (126, 110), (150, 30), (162, 120), (140, 150)):
        p.paint(arc(x0 + 8, y + 8, 6, 8.5, 30, 150), (255, 255, 255, 170))
        p.paint(arc(x0 + 24, y + 8, 6, 8.5, 30, 150), (255, 255, 255, 170))
    # The pier with its planks and bollards.
    outlined(p, rect(6, 78, 184, 96), (141, 110, 99))
    for x in range(20, 184, 18):
        p.paint(rect(x, 79, x + 1.5, 95), dark((141, 110, 99), 0.3))
    for x in (30, 160):
        outlined(p, rrect(x - 4, 70, x + 4, 80, 2), (66, 66, 66), 1.5)
    # The crane: its tower, its jib and a container on its hook.
    yellow = (251, 192, 45)
    outlined(p, union(rect(140, 14, 150, 80), poly([(132, 80), (158, 80), (150, 70), (140, 70)])), yellow, 2)
    for y in range(20, 70, 12):
        p.paint(line(141, y, 149, y + 10, 2), dark(yellow, 0.35))
    outlined(p, rect(64, 14, 178, 24), yellow, 2)
    p.paint(line(84, 24, 84, 40, 2), OUTLINE)
    outlined(p, rect(70, 40, 98, 56), (229, 57, 53), 2)
    p.paint(rect(75, 43, 77, 53), dark((229, 57, 53), 0.3))
    p.paint(rect(83, 43, 85, 53), dark((229, 57, 53), 0.3))
    p.paint(rect(91, 43, 93, 53), dark((229, 57, 53), 0.3))
    # The container ship.
    hull = poly([(14, 120), (132, 120), (120, 150), (26, 150)])
    outlined(p, hull, (55, 71, 79))
    p.paint(poly([(16, 126), (130, 126), (128, 131), (18, 131)]), (229, 57, 53))
    for i, c in enumerate(((38, 166, 154), (255, 152, 0), (66, 165, 245), (38, 166, 154))):
        outlined(p, rect(26 + i * 18, 102, 42 + i * 18, 120), c, 1.5)
    outlined(p, rect(100, 90, 118, 120), (250, 250, 250), 1.5)
    p.paint(rect(104, 95, 114, 101), (144, 202, 249))
    p.paint(rect(106, 80, 112, 90), (229, 57, 53))
    return p


def relocation_sign():
    p = Picture(190, 180)
    orange, wood = (251, 140, 0), (141, 110, 99)
    p.paint(ellipse(95, 170, 70, 8), SHADOW)
    # Grass at the post's foot.
    for x in range(62, 130, 9):
        p.paint(poly([(x, 170), (x + 4, 156), (x + 8, 170)]), (85, 139, 47))
    outlined(p, rect(88, 26, 102, 170), wood)
    p.paint(rect(98, 28, 101, 168), dark(wood, 0.2))
    # Two arrow boards: to the right and to the left, with a map pin and a house.
    right = poly([(30, 34), (150, 34), (174, 52), (150, 70), (30, 70)])
    left = poly([(40, 80), (160, 80), (160, 116), (40, 116), (16, 98)])
    outlined(p, right, orange)
    outlined(p, left, light(orange, 0.3))
    p.paint(union(disc(60, 47, 8), poly([(53, 50), (67, 50), (60, 63)])), (255, 255, 255))
    p.paint(disc(60, 47, 3.2), orange)
    p.paint(union(line(80, 52, 140, 52, 6), poly([(138, 44), (150, 52), (138, 60)])), (255, 255, 255))
    house = union(poly([(132, 86), (146, 98), (118, 98)]), rect(121, 97, 143, 110))
    p.paint(minus(house, rect(129, 102, 135, 110)), (255, 255, 255))
    p.paint(union(line(104, 98, 60, 98, 6), poly([(62, 90), (50, 98), (62, 106)])), (255, 255, 255))
    # A small moving van with boxes.
    outlined(p, rrect(110, 128, 168, 160, 3), (255, 255, 255), 2)
    outlined(p, union(rrect(150, 138, 184, 160, 4), poly([(150, 138), (172, 138), (184, 150), (150, 150)])),
             (66, 165, 245), 2)
    p.paint(poly([(160, 141), (171, 141), (179, 149), (160, 149)]), (187, 222, 251))
    p.paint(rect(118, 136, 136, 152), (188, 143, 101))
    p.paint(rect(126, 136, 128, 152), dark((188, 143, 101), 0.3))
    for x in (124, 170):
        outlined(p, disc(x, 161, 6), (50, 50, 56), 1.5)
        p.paint(disc(x, 161, 2.5), (190, 190, 190))
    return p


def airport():
    p = Picture(200, 150)
    p.paint(rrect(4, 10, 196, 146, 14), OUTLINE)
    p.paint(rrect(6, 12, 194, 144, 12), (158, 158, 158))
    # The runway with its edges, threshold stripes and centre line.
    p.paint(rect(14, 54, 186, 110), (69, 74, 84))
    p.paint(rect(14, 56, 186, 58), (245, 245, 245))
    p.paint(rect(14, 106, 186, 108), (245, 245, 245))
    for x0 in (20, 166):
        for i in range(5):
            p.paint(rect(x0, 63 + 8.5 * i, x0 + 14, 67 + 8.5 * i), (245, 245, 245))
    for x in range(44, 160, 20):
        p.paint(rect(x, 80.5, x + 11, 83.5), (255, 213, 79))
    # A control tower and a windsock on the apron.
    outlined(p, rect(30, 22, 40, 50), (236, 239, 241), 1.5)
    outlined(p, poly([(22, 22), (48, 22), (44, 12), (26, 12)]), (77, 182, 172), 1.5)
    p.paint(rect(28, 15, 42, 20), (178, 235, 242))
    p.paint(line(166, 48, 166, 18, 2.5), OUTLINE)
    p.paint(poly([(167, 18), (190, 22), (190, 30), (167, 32)]), (229, 57, 53))
    p.paint(poly([(176, 20), (182, 21), (182, 30), (176, 31)]), (255, 255, 255))
    # A parking cross for the plane.
    p.paint(union(rect(92, 118, 108, 122), rect(98, 113, 102, 127)), (255, 213, 79))
    p.paint(union(rect(92, 28, 108, 32), rect(98, 23, 102, 37)), (255, 213, 79))
    return p


def plane():
    p = Picture(200, 120)
    white, red, wing = (250, 250, 250), (229, 57, 53), (176, 190, 197)
    # Far wing, tail plane, fin, fuselage, near wing.
    outlined(p, poly([(78, 58), (118, 58), (132, 30), (112, 30)]), dark(wing, 0.15))
    outlined(p, poly([(160, 60), (188, 60), (194, 52), (170, 50)]), wing)
    outlined(p, poly([(150, 58), (176, 16), (190, 16), (186, 58)]), red)
    body = union(ellipse(100, 62, 84, 20), poly([(120, 46), (190, 54), (190, 66), (120, 80)]))
    outlined(p, body, white)
    p.paint(clip(rect(20, 64, 192, 71), body), red)
    outlined(p, poly([(72, 66), (122, 66), (138, 104), (110, 104)]), wing)
    # Windows and the cockpit.
    p.paint(poly([(34, 52), (50, 46), (52, 58), (32, 60)]), (100, 181, 246))
    for x in range(64, 120, 16):
        p.paint(disc(x, 55, 4.5), (100, 181, 246))
    # The supply crate painted on the side.
    outlined(p, rect(128, 52, 146, 68), (188, 143, 101), 1.5)
    p.paint(union(line(129, 53, 145, 67, 2.5), line(145, 53, 129, 67, 2.5)), dark((188, 143, 101), 0.35))
    # The nose: a spinner before a blurred propeller disc.
    p.paint(ellipse(14, 62, 5, 34), (120, 144, 156, 110))
    outlined(p, ellipse(18, 62, 7, 8), red, 2)
    # The wheels.
    p.paint(line(74, 80, 70, 98, 3), OUTLINE)
    outlined(p, disc(70, 102, 6), (50, 50, 56), 1.5)
    return p


# ---- the grounds: one tile each, seamless

def ground(map_id):
    colour, kind = GROUNDS[map_id]
    base = hex_rgb(colour)
    p = Picture(GROUND_TILE, GROUND_TILE, wrap=True)
    p.fill(base)
    rnd = random.Random(map_id * 7919)
    n = GROUND_TILE
    if kind in ("grass", "meadow"):
        for _ in range(26):
            x, y = rnd.uniform(0, n), rnd.uniform(0, n)
            shade = dark(base, 0.22) if rnd.random() < 0.6 else light(base, 0.18)
            p.paint(union(line(x, y, x - 4, y - 8, 2), line(x, y, x + 1, y - 10, 2), line(x, y, x + 5, y - 7, 2)), shade)
        if kind == "meadow":
            for _ in range(12):
                x, y = rnd.uniform(0, n), rnd.uniform(0, n)
                c = rnd.choice([(255, 235, 59), (255, 255, 255), (244, 143, 177)])
                for a in range(0, 360, 72):
                    p.paint(disc(x + 2.6 * math.cos(math.radians(a)), y + 2.6 * math.sin(math.radians(a)), 1.8), c)
                p.paint(disc(x, y, 1.4), (255, 160, 0))
    elif kind == "paving":
        for row in range(4):
            for col in range(4):
                x0 = col * 32 + (16 if row % 2 else 0)
                shade = mix(base, (255, 255, 255), rnd.uniform(0.02, 0.12))
                p.paint(rrect(x0 + 1.5, row * 32 + 1.5, x0 + 30.5, row * 32 + 30.5, 3), shade)
    elif kind == "pebbles":
        for _ in range(40):
            x, y = rnd.uniform(0, n), rnd.uniform(0, n)
            shade = dark(base, rnd.uniform(0.1, 0.3)) if rnd.random() < 0.5 else light(base, rnd.uniform(0.1, 0.25))
            p.paint(ellipse(x, y, rnd.uniform(2, 4.5), rnd.uniform(1.5, 3)), shade)
    elif kind == "plaza":
        for row in range(5):
            for col in range(5):
                cx, cy = col * 32, row * 32
                if (row + col) % 2:
                    p.paint(poly([(cx, cy - 16), (cx + 16, cy), (cx, cy + 16), (cx - 16, cy)]), light(base, 0.15))
        for c in range(0, n, 32):
            p.paint(line(c, 0, c + n, n, 1.5), dark(base, 0.25))
            p.paint(line(c + n, 0, c, n, 1.5), dark(base, 0.25))
            p.paint(line(c - n, 0, c, n, 1.5), dark(base, 0.25))
            p.paint(line(c, 0, c - n, n, 1.5), dark(base, 0.25))
    elif kind == "wheat":
        for c in range(-n, n, 16):
            p.paint(line(c, n, c + n, 0, 5), light(base, 0.2))
            p.paint(line(c + 8, n, c + 8 + n, 0, 2), dark(base, 0.2))
        for _ in range(14):
            x, y = rnd.uniform(0, n), rnd.uniform(0, n)
            p.paint(ellipse(x, y, 1.6, 3.2), dark(base, 0.3))
    elif kind == "bricks":
        for row in range(8):
            for col in range(4):
                x0 = col * 32 + (16 if row % 2 else 0)
                shade = mix(base, (0, 0, 0) if rnd.random() < 0.5 else (255, 255, 255), rnd.uniform(0.02, 0.1))
                p.paint(rect(x0 + 1, row * 16 + 1, x0 + 31, row * 16 + 15), shade)
    return p


# ---- the scene effects, drawn white

def fx_fog():
    p = Picture(160, 160)
    for cx, cy, r in ((80, 80, 70), (52, 92, 40), (108, 90, 42), (80, 60, 40)):
        p.glow(cx, cy, r, r * 0.85, (255, 255, 255), 0.9, 1.5)
    return p


def fx_clouds():
    p = Picture(256, 256)
    rnd = random.Random(2002)
    for _ in range(7):
        cx, cy = rnd.uniform(30, 226), rnd.uniform(30, 226)
        for _ in range(4):
            p.glow(cx + rnd.uniform(-18, 18), cy + rnd.uniform(-8, 8), rnd.uniform(18, 30), rnd.uniform(10, 16),
                   (255, 255, 255), 0.8, 1.2)
    return p


def fx_birds():
    p = Picture(160, 80)
    for cx, cy, s in ((40, 40, 1.0), (84, 26, 0.8), (118, 52, 0.9)):
        p.paint(union(arc(cx - 9 * s, cy, 7 * s, 10 * s, 20, 160), arc(cx + 9 * s, cy, 7 * s, 10 * s, 20, 160)),
                (255, 255, 255))
    return p


def fx_coins(count):
    """A pile of coins lying flat: three, or six stacked higher."""
    size = 120 if count <= 3 else 140
    p = Picture(size, size)
    if count <= 3:
        spots = [(36, 86), (84, 86), (60, 76)]
    else:
        spots = [(46, 104), (94, 104), (70, 108), (58, 86), (84, 86), (70, 66)]
    for cx, cy in spots:
        p.paint(ellipse(cx, cy + 4, 22, 11), (120, 120, 120))
        p.paint(ellipse(cx, cy, 22, 11), (250, 250, 250))
        p.paint(ellipse(cx, cy, 15, 7), (205, 205, 205))
        p.paint(ellipse(cx, cy, 11, 5), (245, 245, 245))
    return p


def fx_airport_glow():
    p = Picture(240, 190)
    ring = minus(rrect(4, 4, 236, 186, 24), rrect(20, 20, 220, 170, 16))
    p.paint(ring, (255, 255, 255, 120))
    p.paint(minus(rrect(12, 12, 228, 178, 20), rrect(18, 18, 222, 172, 17)), (255, 255, 255))
    return p


BUILDINGS = {"floor_sell": sales_building, "floor_carshow": car_show, "floor_port": harbour,
             "floor_removal": relocation_sign, "floor_airport": airport}
EFFECTS = {"floor_fx_fog": fx_fog, "floor_fx_clouds": fx_clouds, "floor_fx_birds": fx_birds,
           "floor_fx_coins": lambda: fx_coins(3), "floor_fx_coins_double": lambda: fx_coins(6),
           "floor_fx_airport_glow": fx_airport_glow}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in BUILDINGS.items():
        picture = draw()
        write(name, picture, PPU)
        # The entries' stand-ins (the airport has none).
        if name != SPRITES["Airport"]:
            write(grey_sprite(name), picture, PPU, grey=True)
    write(PLANE_SPRITE, plane(), PPU)
    for map_id in GROUNDS:
        write(ground_sprite(map_id), ground(map_id), GROUND_PPU)
    for prefab, (name, w, _) in EFFECT_SPRITES.items():
        picture = EFFECTS[name]()
        write(name, picture, round(picture.w / w))


if __name__ == "__main__":
    main()
