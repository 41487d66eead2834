#!/usr/bin/env python3
"""Button faces and icons shared by the games' art generators, drawn without any imaging library.

write_button_art(folder, palette) writes, into one folder the game packs as one bundle:
  - "face_<colour>": a rounded button face per palette colour (a lighter top, a darker lip at the
    bottom, a thin dark edge), 96x96 with a 32-pixel nine-slice border, so a button of any size
    keeps its corners;
  - "icon_<name>": a 64x64 white glyph with a soft dark shadow (the coin and the star are gold,
    the guide's pointing hand skin-coloured with a dark outline), drawn to sit on any face.
Each sprite is a PNG and a ".sprite" file naming it with its border, so a view names it as
"sprite": "face_green".

dress(node, palette, icons) puts a face on every button of a view tree (a node with a Button or
rewarded-video button whose Image is opaque) and, where the game names an icon for the button, an
"icon" child: beside the caption on a wide button, above it on a tall one, alone on a button
without a caption.

add_bundle_rules(game_dir, folder) makes the folder one bundle and a dependency of every view, so
the faces are loaded whenever a window's view is."""
import json
import math
import os
import struct
import zlib

# One palette of button colours per game; a view's button takes the face nearest its colour.
PALETTES = {
    # Water sort: cool, clear colours that sit on the blue play backdrop.
    "DwPuzzle": {"blue": "#2F7FD8", "green": "#3BAA5C", "orange": "#F08C2E", "red": "#E0524A", "purple": "#8A4FC8",
                 "teal": "#1E9E8E", "slate": "#4A5A70", "grey": "#9AA3AE", "yellow": "#F4C542", "brown": "#7A5A48"},
    # Tile puzzle: warm colours that sit on the cream page.
    "Proj_Brov3D": {"green": "#4CAF50", "orange": "#FF9800", "purple": "#8E44AD", "blue": "#3A7BD5",
                    "red": "#E74C3C", "slate": "#546E7A", "amber": "#FFC107", "pink": "#F48FB1", "brown": "#8D6E63",
                    "grey": "#9E9E9E", "mint": "#A5D6A7", "cream": "#FFF3E0", "indigo": "#5C6BC0"},
}
FACE = 96
BORDER = 32
ICON = 64
SAMPLES = 4  # per axis: 16 samples a pixel smooth the edges


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


# ---- shapes: functions of a point (x right, y down, in pixels) that say whether it is inside

def rrect(x0, y0, x1, y1, r):
    def f(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return f


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1, a0=None, a1=None):
    """A ring between radii r0 and r1; with angles (degrees, 0 to the right, counter-clockwise on
    screen), only the arc from a0 to a1."""
    def f(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        if d < r0 * r0 or d > r1 * r1:
            return False
        if a0 is None:
            return True
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (a - a0) % 360 <= (a1 - a0) % 360
    return f


def poly(points):
    def f(x, y):
        inside = False
        n = len(points)
        for i in range(n):
            (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
            if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                inside = not inside
        return inside
    return f


def bar(xa, ya, xb, yb, w):
    """A stroke from (xa, ya) to (xb, yb), w wide, with round ends."""
    dx, dy = xb - xa, yb - ya
    length = dx * dx + dy * dy

    def f(x, y):
        t = max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / length))
        px, py = xa + t * dx - x, ya + t * dy - y
        return px * px + py * py <= (w / 2.0) ** 2
    return f


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, *cut):
    return lambda x, y: a(x, y) and not any(s(x, y) for s in cut)


def shifted(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def arrow_head(cx, cy, angle, size):
    """A triangle pointing along angle (degrees, screen counter-clockwise) with its tip size/2 ahead of (cx, cy)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), -math.sin(a)
    px, py = -uy, ux
    tip = (cx + ux * size * 0.6, cy + uy * size * 0.6)
    left = (cx - ux * size * 0.4 + px * size * 0.55, cy - uy * size * 0.4 + py * size * 0.55)
    right = (cx - ux * size * 0.4 - px * size * 0.55, cy - uy * size * 0.4 - py * size * 0.55)
    return poly([tip, left, right])


def circular_arrow(clockwise):
    # An arc of 280 degrees around the centre, its head at the open end.
    c, r0, r1 = 32, 14, 21
    if clockwise:
        arc = ring(c, c, r0, r1, 120, 40)  # from 120 round through the bottom to 40
        a = math.radians(40)
        head = arrow_head(c + math.cos(a) * 17.5, c - math.sin(a) * 17.5, 40 + 90, 20)
    else:
        arc = ring(c, c, r0, r1, 140, 60)
        a = math.radians(140)
        head = arrow_head(c + math.cos(a) * 17.5, c - math.sin(a) * 17.5, 140 - 90, 20)
    return union(arc, head)


def undo():
    # A hook over the top from the right, its head pointing down on the left: a step taken back.
    arc = ring(34, 34, 12, 20, 0, 180)
    tail = bar(50, 34, 50, 52, 8)
    head = arrow_head(18, 38, 270, 22)
    return union(arc, tail, head)


def gear():
    c = 32

    def tooth(x, y):
        # Eight teeth, each 22.5 of every 45 degrees, reaching out to radius 28.
        return math.hypot(x - c, y - c) <= 28 and (math.degrees(math.atan2(y - c, x - c)) + 11.25) % 45 < 22.5
    return minus(union(disc(c, c, 21), tooth), disc(c, c, 8))


def cart():
    basket = poly([(8, 16), (56, 16), (50, 38), (16, 38)])
    handle = bar(2, 10, 10, 12, 5)
    rail = bar(10, 12, 18, 44, 5)
    bottom = bar(18, 44, 50, 44, 5)
    return union(minus(basket, bar(24, 22, 24, 32, 3), bar(33, 22, 33, 32, 3), bar(42, 22, 42, 32, 3)),
                 handle, rail, bottom, disc(22, 53, 5), disc(46, 53, 5))


def gift():
    box = rrect(10, 30, 54, 56, 3)
    lid = rrect(6, 20, 58, 28, 3)
    ribbon = rrect(29, 20, 35, 56, 0)
    bow = union(ring(24, 13, 3, 7), ring(40, 13, 3, 7))
    return union(minus(union(box, lid), ribbon), bow)


def trophy():
    cup = union(rrect(18, 8, 46, 20, 0), lambda x, y: y >= 20 and (x - 32) ** 2 + (y - 20) ** 2 <= 14 * 14)
    handles = union(ring(16, 20, 4, 8, 90, 270), ring(48, 20, 4, 8, 270, 90))
    stem = rrect(29, 32, 35, 46, 0)
    base = union(rrect(20, 46, 44, 52, 2), rrect(16, 52, 48, 58, 2))
    return union(cup, handles, stem, base)


def home():
    roof = poly([(32, 6), (60, 32), (4, 32)])
    body = rrect(12, 30, 52, 58, 2)
    door = rrect(26, 40, 38, 58, 2)
    return minus(union(roof, body), door)


def list_icon():
    rows = []
    for y in (14, 32, 50):
        rows += [disc(12, y, 5), bar(24, y, 56, y, 8)]
    return union(*rows)


def brush():
    handle = bar(50, 8, 30, 34, 8)
    ferrule = bar(30, 34, 25, 40, 11)
    tip = poly([(18, 36), (30, 46), (22, 56), (6, 60), (10, 46)])
    return union(handle, ferrule, tip)


def plus():
    return union(bar(32, 10, 32, 54, 12), bar(10, 32, 54, 32, 12))


def cup_plus():
    glass = minus(rrect(6, 10, 34, 58, 6), rrect(12, 10, 28, 52, 3))
    return union(glass, bar(48, 18, 48, 46, 9), bar(34, 32, 62, 32, 9))


def menu():
    return union(bar(10, 16, 54, 16, 9), bar(10, 32, 54, 32, 9), bar(10, 48, 54, 48, 9))


def pause():
    return union(rrect(14, 10, 26, 54, 3), rrect(38, 10, 50, 54, 3))


def close():
    return union(bar(14, 14, 50, 50, 10), bar(50, 14, 14, 50, 10))


def play():
    return poly([(18, 8), (56, 32), (18, 56)])


def back():
    return union(bar(40, 10, 18, 32, 10), bar(18, 32, 40, 54, 10))


def video():
    screen = rrect(4, 14, 46, 50, 6)
    lens = poly([(44, 32), (60, 18), (60, 46)])
    return union(minus(screen, poly([(18, 22), (34, 32), (18, 42)])), lens)


def coin():
    return disc(32, 32, 27)


def tick():
    return union(bar(12, 34, 26, 48, 10), bar(26, 48, 52, 18, 10))


def dot():
    return disc(32, 32, 24)


def star():
    """A five-pointed star, one point up."""
    points = []
    for i in range(10):
        a = math.radians(90 + 36 * i)
        r = 29 if i % 2 == 0 else 12
        points.append((32 + r * math.cos(a), 34 - r * math.sin(a)))
    return poly(points)


def hand():
    """A hand pointing up with its index finger, the fingertip at the top middle: the finger,
    three folded fingers, the palm and the thumb across it."""
    finger = rrect(27, 3, 38, 36, 5.5)
    folded = union(rrect(37, 24, 46, 38, 4.5), rrect(45, 27, 54, 40, 4.5), rrect(52, 31, 60, 42, 4))
    palm = rrect(23, 30, 59, 60, 9)
    thumb = bar(29, 44, 16, 32, 9)
    return union(finger, folded, palm, thumb)


def grown(shape, d):
    """The shape grown by about d pixels in every direction."""
    steps = [(d * math.cos(math.radians(a)), d * math.sin(math.radians(a))) for a in range(0, 360, 45)]
    return union(shape, *(shifted(shape, dx, dy) for dx, dy in steps))


ICONS = {
    "gear": gear, "cart": cart, "gift": gift, "trophy": trophy, "home": home, "list": list_icon,
    "brush": brush, "undo": undo, "restart": lambda: circular_arrow(True),
    "plus": plus, "cup_plus": cup_plus, "menu": menu, "pause": pause, "close": close, "play": play,
    "back": back, "video": video, "coin": coin, "hand": hand, "star": star, "dot": dot, "tick": tick,
}


def render(size, layers):
    """Paints layers (shape, (r, g, b, a)) in order into size x size RGBA rows, top row first."""
    rows = []
    step = 1.0 / SAMPLES
    offsets = [(i + 0.5) * step for i in range(SAMPLES)]
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0.0
            for shape, (cr, cg, cb, ca) in layers:
                hits = sum(1 for oy in offsets for ox in offsets if shape(px + ox, py + oy))
                if not hits:
                    continue
                k = hits / (SAMPLES * SAMPLES) * ca / 255.0
                # Source over destination, in premultiplied terms.
                r, g, b = cr * k + r * (1 - k), cg * k + g * (1 - k), cb * k + b * (1 - k)
                a = k + a * (1 - k)
            if a > 0:
                row += [min(255, int(round(r / a))), min(255, int(round(g / a))), min(255, int(round(b / a))),
                        int(round(a * 255))]
            else:
                row += [0, 0, 0, 0]
        rows.append(row)
    return rows


def face_layers(rgb):
    dark = mix(rgb, (0, 0, 0), 0.35)
    light = mix(rgb, (255, 255, 255), 0.18)
    edge = mix(rgb, (0, 0, 0), 0.55)
    r = 26
    outer = rrect(1, 1, FACE - 1, FACE - 1, r)
    lip = rrect(3, 3, FACE - 3, FACE - 3, r - 2)
    top = rrect(3, 3, FACE - 3, FACE - 10, r - 2)
    shine = lambda x, y: top(x, y) and y < FACE / 2 - 4
    return [(outer, edge + (255,)), (lip, dark + (255,)), (top, rgb + (255,)), (shine, light + (255,))]


def icon_layers(name):
    shape = ICONS[name]()
    if name == "coin":
        gold, deep = (255, 193, 7), (196, 128, 0)
        return [(disc(32, 33, 28), (120, 80, 0, 120)), (shape, deep + (255,)), (disc(32, 32, 22), gold + (255,)),
                (minus(disc(32, 32, 15), disc(32, 32, 11)), deep + (255,)), (rrect(29, 22, 35, 42, 2), deep + (255,))]
    if name == "star":
        gold, edge = (255, 214, 0), (150, 90, 0)
        return [(shifted(grown(shape, 2), 0, 2), (0, 0, 0, 90)), (grown(shape, 2), edge + (255,)), (shape, gold + (255,))]
    if name == "hand":
        # The guide's finger: a warm skin tone with a dark outline, seen on any backdrop.
        skin, nail, edge = (255, 213, 170), (255, 236, 214), (92, 52, 30)
        return [(shifted(grown(shape, 2.5), 0, 3), (0, 0, 0, 80)), (grown(shape, 2.5), edge + (255,)),
                (shape, skin + (255,)), (rrect(29, 5, 36, 13, 3), nail + (255,))]
    return [(shifted(shape, 0, 2.5), (0, 0, 0, 90)), (shape, (255, 255, 255, 255))]


def write_sprite(folder, name, size, layers, border=None):
    with open(os.path.join(folder, name + ".png"), "wb") as f:
        f.write(png(size, size, render(size, layers)))
    meta = {"texture": name + ".png"}
    if border:
        meta["border"] = border
    with open(os.path.join(folder, name + ".sprite"), "w", encoding="utf-8") as f:
        json.dump(meta, f)
        f.write("\n")


def write_button_art(folder, palette, icons=None):
    os.makedirs(folder, exist_ok=True)
    for name, colour in palette.items():
        write_sprite(folder, "face_" + name, FACE, face_layers(hex_rgb(colour)), [BORDER] * 4)
    for name in icons or sorted(ICONS):
        write_sprite(folder, "icon_" + name, ICON, icon_layers(name))


# ---- dressing the views

def nearest(palette, colour):
    rgb = hex_rgb(colour)
    return min(palette, key=lambda n: sum((a - b) ** 2 for a, b in zip(hex_rgb(palette[n]), rgb)))


def opaque(colour):
    return isinstance(colour, str) and colour.startswith("#") and (len(colour) == 7 or colour[7:].upper() == "FF")


def caption_of(n):
    for child in n.get("children", []):
        if child["name"] == "Text":
            for c in child.get("components", []):
                if c["type"] == "Text":
                    return child, c["fields"].get("text", "")
    return None, ""


def icon_node(name, size, pos):
    return {"name": "icon", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [size, size],
                                     "anchoredPosition": pos},
            "components": [{"type": "Image", "fields": {"color": "#FFFFFF", "sprite": "icon_" + name,
                                                        "raycastTarget": False, "preserveAspect": True}}]}


def dress(n, palette, icons, skip=()):
    """Faces and icons on every button below and at n (see the module's note)."""
    comps = n.get("components", [])
    kinds = [c["type"] for c in comps]
    img = next((c for c in comps if c["type"] == "Image"), None)
    if (img and n["name"] not in skip and ("Button" in kinds or "GameFrame.UIVideoBtn" in kinds) and
            opaque(img["fields"].get("color")) and "sprite" not in img["fields"]):
        img["fields"]["sprite"] = "face_" + nearest(palette, img["fields"]["color"])
        img["fields"]["type"] = "Sliced"
        img["fields"]["color"] = "#FFFFFF"
        icon = icons.get(n["name"])
        size = n.get("rect", {}).get("sizeDelta") or [0, 0]
        w, h = size
        label, caption = caption_of(n)
        if icon and w > 0 and h > 0:
            if not caption.strip():
                n.setdefault("children", []).append(icon_node(icon, round(min(w, h) * 0.6), [0, 0]))
            elif w >= 1.8 * h:
                # Beside the caption: the icon takes the left square, the caption the rest.
                s = round(h * 0.55)
                n["children"].append(icon_node(icon, s, [round(-w / 2 + h * 0.5), 0]))
                label["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-round(h * 0.8), 0],
                                 "anchoredPosition": [round(h * 0.4), 0]}
            elif h >= 100:
                # Above the caption: the icon in the upper half, the caption in the lower.
                s = round(h * 0.42)
                n["children"].append(icon_node(icon, s, [0, round(h * 0.22)]))
                label["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, round(h * 0.08)],
                                 "anchoredPosition": [0, round(-h * 0.04)]}
                for c in label.get("components", []):
                    if c["type"] == "Text":
                        c["fields"]["fontSize"] = min(c["fields"].get("fontSize", 40), round(h * 0.3))
    for child in n.get("children", []):
        dress(child, palette, icons, skip)
    return n


def _rules(game_dir, folder):
    path = os.path.join(game_dir, "bundles.json")
    rules = json.load(open(path, encoding="utf-8")) if os.path.exists(path) else {}
    folders = rules.setdefault("folders", ["Data/Config"])
    if folder not in folders:
        folders.append(folder)
    rules.setdefault("dependencies", {})
    return path, rules


def _save(path, rules):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(rules, f, ensure_ascii=False, indent=1)
        f.write("\n")


def _depend(rules, game_dir, folder, prefab_path):
    rel = os.path.relpath(os.path.abspath(prefab_path), os.path.abspath(game_dir)).replace(os.sep, "/")
    if rel.startswith("../"):
        return False  # a view written elsewhere (a scratch folder) is no bundle of the game
    rel = rel.lower() + ".vorix3d"
    needs = rules["dependencies"].setdefault(rel, [])
    if folder.lower() + ".vorix3d" not in needs:
        needs.append(folder.lower() + ".vorix3d")
    return True


def add_bundle_rules(game_dir, folder):
    """Packs folder (under the game) as one bundle that every view under Prefabs loads with it."""
    path, rules = _rules(game_dir, folder)
    for root, _, files in sorted(os.walk(os.path.join(game_dir, "Prefabs"))):
        for name in sorted(files):
            if name.endswith(".prefab"):
                _depend(rules, game_dir, folder, os.path.join(root, name))
    _save(path, rules)


def add_bundle_dependency(game_dir, folder, prefab_path):
    """Packs folder as one bundle and makes the view at prefab_path load it."""
    path, rules = _rules(game_dir, folder)
    if _depend(rules, game_dir, folder, prefab_path):
        _save(path, rules)
