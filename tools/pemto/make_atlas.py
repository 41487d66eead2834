# Writes the ball game's sprite atlases (assets/Proj_pemto/UIAtlas) and the badge texture.
# One palette for the whole game: navy panels, a green "go", a warm yellow for gold, red for
# warnings, purple and slate for the two tool balls. Buttons are a white rounded shape, nine-
# sliced and tinted by each button's colour (PublickBtn "btn_round"); icons are white glyphs
# with a dark edge, so they read on any button colour; balls and coins carry their number or
# mark in large, outlined digits.
import json, os, struct, zlib, math
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'Proj_pemto')
OUT = os.path.join(ROOT, 'UIAtlas')

PALETTE = {
    "navy": (27, 35, 64), "panel": (38, 49, 89), "green": (67, 160, 71), "gold": (255, 200, 87),
    "goldDark": (184, 134, 11), "red": (229, 57, 53), "purple": (171, 71, 188), "slate": (69, 90, 100),
    "blue": (79, 195, 247), "teal": (0, 137, 123), "white": (255, 255, 255), "ink": (20, 24, 40),
    "grey": (144, 164, 174), "pink": (240, 98, 146), "orange": (255, 152, 0),
}

def png(path, w, h, pixels):
    raw = b''.join(b'\x00' + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)

class Cell:
    """One sprite's picture: straight-alpha RGBA floats, y down, drawn with 3x3 supersampling."""
    def __init__(self, size):
        self.n = size
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]
    def fill(self, inside, color, alpha=1.0):
        r, g, b = color
        for y in range(self.n):
            for x in range(self.n):
                hits = sum(1 for sy in (0.17, 0.5, 0.83) for sx in (0.17, 0.5, 0.83) if inside(x + sx, y + sy))
                if not hits: continue
                a = alpha * hits / 9.0
                p = self.px[y * self.n + x]
                out = a + p[3] * (1 - a)
                if out <= 0: continue
                for i, c in enumerate((r, g, b)):
                    p[i] = (c * a + p[i] * p[3] * (1 - a)) / out
                p[3] = out

# Shapes in cell coordinates (0..n).
def disc(cx, cy, r): return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r
def ring(cx, cy, r0, r1): return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1
def box(x0, y0, x1, y1): return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1
def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1): return False
        cx = min(max(x, x0 + r), x1 - r); cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside
def poly(points):
    def inside(x, y):
        c = False
        for i in range(len(points)):
            (x0, y0), (x1, y1) = points[i], points[i - 1]
            if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0: c = not c
        return c
    return inside
def line(x0, y0, x1, y1, w):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (w / 2) ** 2
    return inside
def star(cx, cy, r0, r1):
    return poly([(cx + (r1 if i % 2 == 0 else r0) * math.sin(i * math.pi / 5), cy - (r1 if i % 2 == 0 else r0) * math.cos(i * math.pi / 5)) for i in range(10)])
def union(*shapes): return lambda x, y: any(s(x, y) for s in shapes)
def grow(shape, d):
    # The shape with an edge of `d` all round (for outlines).
    offs = [(d * math.cos(a), d * math.sin(a)) for a in [i * math.pi / 4 for i in range(8)]] + [(0, 0)]
    return lambda x, y: any(shape(x + ox, y + oy) for ox, oy in offs)

# A 5x7 pixel font for the numbers and the few letters the pictures carry.
FONT = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "A": ["00100", "01010", "10001", "11111", "10001", "10001", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "$": ["00100", "01111", "10100", "01110", "00101", "11110", "00100"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
}
def text_shape(s, cx, cy, h):
    # Glyphs of height h centred at (cx, cy), one pixel of space between them.
    u = h / 7.0
    w = len(s) * 6 * u - u
    x0, y0 = cx - w / 2, cy - h / 2
    cells = set()
    for i, ch in enumerate(s):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "1": cells.add((i * 6 + col, row))
    return lambda x, y: (math.floor((x - x0) / u), math.floor((y - y0) / u)) in cells
def label(c, s, cx, cy, h, color=PALETTE["white"], edge=PALETTE["ink"]):
    shape = text_shape(s, cx, cy, h)
    c.fill(grow(shape, max(1.2, h / 12)), edge)
    c.fill(shape, color)

def glyph(c, shape, color=PALETTE["white"]):
    # A white icon with a dark edge.
    c.fill(grow(shape, 2.0), PALETTE["ink"], 0.8)
    c.fill(shape, color)

def ball(c, color, text=None, shine=True):
    n = c.n
    c.fill(disc(n / 2, n / 2 + 1, n * 0.44), tuple(int(v * 0.6) for v in color))
    c.fill(disc(n / 2, n / 2, n * 0.42), color)
    if shine: c.fill(disc(n * 0.36, n * 0.33, n * 0.1), PALETTE["white"], 0.55)
    if text: label(c, text, n / 2, n / 2 + 1, n * 0.36)

def coin(c, rim, face, mark):
    n = c.n
    c.fill(disc(n / 2, n / 2, n * 0.44), rim)
    c.fill(disc(n / 2, n / 2, n * 0.35), face)
    mark(c)

def bolt(c):
    n = c.n
    glyph(c, poly([(n * .56, n * .18), (n * .32, n * .55), (n * .48, n * .55), (n * .42, n * .84), (n * .68, n * .44), (n * .52, n * .44)]), PALETTE["gold"])

def city(c, back=PALETTE["teal"]):
    n = c.n
    c.fill(rounded(4, 4, n - 4, n - 4, 12), back)
    glyph(c, union(box(n * .2, n * .45, n * .36, n * .8), box(n * .4, n * .25, n * .6, n * .8), box(n * .64, n * .38, n * .8, n * .8)))

ICONS = {}
def icon(name):
    def register(f):
        ICONS[name] = f
        return f
    return register

@icon("icon_pause")
def _(c):
    n = c.n; glyph(c, union(rounded(n * .28, n * .22, n * .42, n * .78, 3), rounded(n * .58, n * .22, n * .72, n * .78, 3)))
@icon("icon_play")
def _(c):
    n = c.n; glyph(c, poly([(n * .32, n * .2), (n * .32, n * .8), (n * .8, n * .5)]))
@icon("icon_home")
def _(c):
    n = c.n; glyph(c, union(poly([(n * .5, n * .16), (n * .14, n * .5), (n * .86, n * .5)]), box(n * .24, n * .48, n * .76, n * .82)))
@icon("icon_restart")
def _(c):
    n = c.n
    arc = lambda x, y: ring(n / 2, n / 2, n * .22, n * .34)(x, y) and not (x > n / 2 and y < n / 2 and (x - n / 2) > (n / 2 - y) * 0.2)
    glyph(c, union(arc, poly([(n * .5, n * .06), (n * .5, n * .34), (n * .74, n * .2)])))
@icon("icon_close")
def _(c):
    n = c.n; glyph(c, union(line(n * .25, n * .25, n * .75, n * .75, n * .14), line(n * .75, n * .25, n * .25, n * .75, n * .14)))
@icon("icon_plus")
def _(c):
    n = c.n; glyph(c, union(box(n * .42, n * .18, n * .58, n * .82), box(n * .18, n * .42, n * .82, n * .58)))
@icon("icon_video")
def _(c):
    n = c.n; glyph(c, union(rounded(n * .1, n * .28, n * .66, n * .72, 5), poly([(n * .62, n * .5), (n * .9, n * .28), (n * .9, n * .72)])))
    c.fill(poly([(n * .3, n * .38), (n * .3, n * .62), (n * .48, n * .5)]), PALETTE["red"])
@icon("icon_share")
def _(c):
    n = c.n
    glyph(c, union(line(n * .3, n * .5, n * .7, n * .26, n * .08), line(n * .3, n * .5, n * .7, n * .74, n * .08),
                   disc(n * .3, n * .5, n * .12), disc(n * .7, n * .26, n * .12), disc(n * .7, n * .74, n * .12)))
@icon("icon_noads")
def _(c):
    n = c.n
    c.fill(disc(n / 2, n / 2, n * .44), PALETTE["white"])
    label(c, "AD", n / 2, n / 2, n * .36, PALETTE["ink"], PALETTE["white"])
    c.fill(union(ring(n / 2, n / 2, n * .38, n * .45), line(n * .22, n * .22, n * .78, n * .78, n * .07)), PALETTE["red"])
@icon("icon_cart")
def _(c):
    n = c.n
    glyph(c, union(poly([(n * .14, n * .26), (n * .84, n * .26), (n * .74, n * .6), (n * .26, n * .6)]), line(n * .06, n * .18, n * .2, n * .2, n * .07),
                   disc(n * .32, n * .76, n * .08), disc(n * .68, n * .76, n * .08)))
@icon("icon_lock")
def _(c):
    n = c.n; glyph(c, union(ring(n / 2, n * .4, n * .12, n * .2), rounded(n * .24, n * .44, n * .76, n * .84, 4)))
@icon("icon_crown")
def _(c):
    n = c.n
    glyph(c, union(poly([(n * .12, n * .3), (n * .32, n * .52), (n * .5, n * .2), (n * .68, n * .52), (n * .88, n * .3), (n * .8, n * .76), (n * .2, n * .76)]),
                   box(n * .2, n * .72, n * .8, n * .84)), PALETTE["gold"])
# The top ball (number 11): a purple ball with a star.
@icon("icon_topball")
def _(c):
    n = c.n
    ball(c, PALETTE["purple"])
    c.fill(star(n / 2, n / 2 + 1, n * .1, n * .24), PALETTE["gold"])
@icon("icon_gift")
def _(c):
    n = c.n
    c.fill(rounded(n * .14, n * .36, n * .86, n * .86, 4), PALETTE["red"])
    c.fill(rounded(n * .1, n * .28, n * .9, n * .46, 4), (239, 83, 80))
    c.fill(union(box(n * .44, n * .28, n * .56, n * .86), ring(n * .38, n * .2, n * .04, n * .1), ring(n * .62, n * .2, n * .04, n * .1)), PALETTE["gold"])
@icon("icon_gold")
def _(c): coin(c, PALETTE["goldDark"], PALETTE["gold"], lambda c: c.fill(star(c.n / 2, c.n / 2 + 1, c.n * .1, c.n * .24), PALETTE["goldDark"]))
ICONS["icon_gold1"] = ICONS["icon_gold"]
@icon("energyCoin")
def _(c): coin(c, (2, 119, 189), PALETTE["blue"], bolt)
ICONS["zjm_kt_rwjm_05"] = ICONS["energyCoin"]
@icon("icon_nelt_gold")
def _(c): coin(c, PALETTE["teal"], PALETTE["gold"], lambda c: c.fill(star(c.n / 2, c.n / 2 + 1, c.n * .1, c.n * .24), PALETTE["teal"]))
ICONS["icon_gold_nelt"] = ICONS["icon_nelt_gold"]
@icon("nelkIton")
def _(c): city(c)
# The two tool balls: the colour ball in rainbow quarters, the explode ball a bomb.
@icon("dj_01")
def _(c):
    n = c.n
    for i, col in enumerate([PALETTE["red"], PALETTE["gold"], PALETTE["green"], PALETTE["blue"]]):
        c.fill(lambda x, y, i=i: disc(n / 2, n / 2, n * .42)(x, y) and (int((math.atan2(y - n / 2, x - n / 2) + math.pi) / (math.pi / 2)) % 4) == i, col)
    c.fill(disc(n * .36, n * .33, n * .1), PALETTE["white"], 0.55)
@icon("dj_02")
def _(c):
    n = c.n
    c.fill(line(n * .6, n * .3, n * .78, n * .1, n * .08), PALETTE["grey"])
    c.fill(disc(n * .8, n * .1, n * .08), PALETTE["orange"])
    ball(c, (40, 44, 52))
# The tool window's pictures of the same two balls.
ICONS["dj_03"] = ICONS["dj_01"]
ICONS["dj_04"] = ICONS["dj_02"]
# The coin of the channels that pay plain gold.
ICONS["normalIcon"] = ICONS["icon_gold"]
@icon("kt_pf_01")
def _(c): c.fill(disc(c.n / 2, c.n / 2, c.n * .22), PALETTE["grey"])
@icon("kt_pf_02")
def _(c): c.fill(disc(c.n / 2, c.n / 2, c.n * .26), PALETTE["white"])
# The plaque behind the settle window's title (its text is the window's own).
@icon("img_sb_title")
def _(c):
    n = c.n; c.fill(rounded(2, n * .25, n - 2, n * .75, 8), PALETTE["gold"]); c.fill(rounded(6, n * .31, n - 6, n * .69, 6), (255, 224, 130))

# The tick on a skin in use: a white check on a green disc.
@icon("icon_tick")
def _(c):
    n = c.n
    c.fill(disc(n / 2, n / 2, n * .44), PALETTE["ink"], 0.8)
    c.fill(disc(n / 2, n / 2, n * .4), PALETTE["green"])
    c.fill(union(line(n * .28, n * .52, n * .44, n * .68, n * .12), line(n * .44, n * .68, n * .74, n * .34, n * .12)), PALETTE["white"])
# The next-ball preview of the start boosts: the launcher's next ball seen through an eye.
@icon("icon_preview")
def _(c):
    n = c.n
    eye = lambda x, y: disc(n / 2, n * .28, n * .5)(x, y) and disc(n / 2, n * .72, n * .5)(x, y)
    c.fill(grow(eye, 2.0), PALETTE["ink"], 0.8)
    c.fill(eye, PALETTE["white"])
    c.fill(disc(n / 2, n / 2, n * .23), PALETTE["orange"])
    label(c, "2", n / 2, n / 2 + 1, n * .22)
# The guide's finger: a hand pointing up, its fingertip at the top middle, skin-coloured with a
# dark edge so it reads over the darkened screen.
@icon("icon_finger")
def _(c):
    n = c.n
    hand = union(rounded(n * .42, n * .05, n * .58, n * .56, n * .08), rounded(n * .56, n * .38, n * .7, n * .6, n * .06),
                 rounded(n * .68, n * .42, n * .82, n * .62, n * .06), rounded(n * .34, n * .46, n * .84, n * .92, n * .14),
                 line(n * .44, n * .7, n * .22, n * .5, n * .14))
    c.fill(grow(hand, 2.5), (92, 52, 30))
    c.fill(hand, (255, 213, 170))
    c.fill(rounded(n * .45, n * .08, n * .55, n * .2, n * .04), (255, 236, 214))
# A white disc: the face of round gauges (tinted, and filled round for a countdown).
@icon("img_disc")
def _(c): c.fill(disc(c.n / 2, c.n / 2, c.n / 2 - 1), PALETTE["white"])

# Skins: ball sets as numbered balls in the set's colour, tables as felt in a frame, pictures
# as a shape on a card, super balls gold with a star.
BALL_SETS = [("2", PALETTE["orange"]), ("4", PALETTE["purple"]), ("8", PALETTE["blue"])]
TABLES = [((46, 125, 50), (121, 85, 72)), ((21, 101, 192), (96, 125, 139))]
def skin_icon(c, name):
    n = c.n
    kind, _, num = name.rpartition("_")
    k = max(0, int(num) - 1) if num.isdigit() else 0
    if kind == "skin_ball":
        text, col = BALL_SETS[k % len(BALL_SETS)]
        ball(c, col, text)
    elif kind == "skin_table":
        felt, frame = TABLES[k % len(TABLES)]
        c.fill(rounded(4, 10, n - 4, n - 10, 6), frame)
        c.fill(rounded(10, 16, n - 10, n - 16, 3), felt)
    elif kind == "skin_pic":
        c.fill(rounded(6, 6, n - 6, n - 6, 8), PALETTE["white"])
        if k % 2 == 0: c.fill(star(n / 2, n / 2, n * .14, n * .32), PALETTE["gold"])
        else: c.fill(union(disc(n * .38, n * .42, n * .14), disc(n * .62, n * .42, n * .14), poly([(n * .25, n * .48), (n * .75, n * .48), (n * .5, n * .8)])), PALETTE["red"])
    elif kind == "skin_super":
        ball(c, PALETTE["gold"] if k % 2 == 0 else PALETTE["pink"])
        c.fill(star(n / 2, n / 2 + 1, n * .1, n * .24), PALETTE["white"])
    else:
        ball(c, PALETTE["grey"])

def atlas(name, sprites, cell=64, draw=None, borders=None):
    cols = 8
    rows = (len(sprites) + cols - 1) // cols
    w, h = cols * cell, rows * cell
    pix = bytearray(w * h * 4)
    entries = []
    for i, s in enumerate(sprites):
        c = Cell(cell)
        draw(c, s)
        cx, cy = (i % cols) * cell, (i // cols) * cell
        for y in range(cell):
            for x in range(cell):
                p = c.px[y * cell + x]
                o = ((cy + y) * w + cx + x) * 4
                pix[o:o + 4] = bytes([int(p[0]), int(p[1]), int(p[2]), int(round(p[3] * 255))])
        # Sprite rects count from the texture's bottom edge.
        e = {"name": s, "rect": [cx, h - cy - cell, cell, cell]}
        if borders and s in borders: e["border"] = borders[s]
        entries.append(e)
    png(f'{OUT}/{name}.png', w, h, pix)
    json.dump({"texture": f"{name}.png", "sprites": entries}, open(f'{OUT}/{name}.spriteatlas', 'w'), indent=1)

def draw_icon(c, s):
    if s in ICONS: ICONS[s](c)
    elif s.startswith("skin_"): skin_icon(c, s)
    else: ball(c, PALETTE["grey"])

skins = [r["icon"] for r in json.load(open(os.path.join(ROOT, 'Data', 'Config', 'SkinConfig.json')))]
items = [r["icon"] for r in json.load(open(os.path.join(ROOT, 'Data', 'Config', 'ItemConfig.json')))]
atlas("PublickIcon", sorted(set(["normalIcon", "energyCoin", "kt_pf_01", "kt_pf_02", "img_sb_title", "dj_01", "dj_02", "dj_03", "dj_04",
                                 "icon_gold", "icon_gold1", "nelkIton", "icon_gold_nelt", "zjm_kt_rwjm_05", "img_disc"] + skins + items +
                                [k for k in ICONS if k.startswith("icon_")])), draw=draw_icon)

def draw_panel(c, s):
    n = c.n
    if s == "panel_bg":
        c.fill(rounded(1, 1, n - 1, n - 1, 18), PALETTE["panel"])
    else:  # a title plaque
        c.fill(rounded(1, n * .2, n - 1, n * .8, 12), PALETTE["gold"])
        c.fill(rounded(5, n * .26, n - 5, n * .7, 9), (255, 224, 130))
atlas("PublickBK", ["img_gg_title", "panel_bg"], draw=draw_panel, borders={"panel_bg": [24, 24, 24, 24]})

def speaker(c, on):
    n = c.n
    glyph(c, poly([(n * .18, n * .4), (n * .32, n * .4), (n * .5, n * .22), (n * .5, n * .78), (n * .32, n * .6), (n * .18, n * .6)]))
    if on: glyph(c, union(lambda x, y: ring(n * .5, n * .5, n * .18, n * .25)(x, y) and x > n * .58, lambda x, y: ring(n * .5, n * .5, n * .31, n * .38)(x, y) and x > n * .62))
    else: c.fill(union(line(n * .6, n * .38, n * .84, n * .62, n * .08), line(n * .84, n * .38, n * .6, n * .62, n * .08)), PALETTE["red"])
def phone(c, on):
    n = c.n
    glyph(c, union(rounded(n * .36, n * .2, n * .64, n * .8, 4)))
    c.fill(box(n * .41, n * .28, n * .59, n * .68), PALETTE["slate"])
    if on: glyph(c, union(line(n * .2, n * .35, n * .26, n * .5, n * .05), line(n * .26, n * .5, n * .2, n * .65, n * .05),
                          line(n * .8, n * .35, n * .74, n * .5, n * .05), line(n * .74, n * .5, n * .8, n * .65, n * .05)))
    else: c.fill(line(n * .22, n * .22, n * .78, n * .78, n * .08), PALETTE["red"])
def draw_settings(c, s):
    n = c.n
    if s in ("logo", "logo_01"):
        for i, (t, col) in enumerate([("2", PALETTE["orange"]), ("4", PALETTE["purple"]), ("8", PALETTE["blue"])]):
            sub = Cell(n // 2)
            ball(sub, col, t)
            ox, oy = [(0, n // 4), (n // 4, 0), (n // 2, n // 4)][i]
            for y in range(sub.n):
                for x in range(sub.n):
                    p = sub.px[y * sub.n + x]
                    if p[3] > 0: c.fill(box(ox + x, oy + y, ox + x + 1, oy + y + 1), tuple(int(v) for v in p[:3]), p[3])
        return
    c.fill(rounded(2, 2, n - 2, n - 2, n * .22), (92, 107, 192))
    if s.startswith("public_audio"): speaker(c, "_on_" in s)
    else: phone(c, "_on_" in s)
# The logo is shown at its own size: a larger cell.
atlas("PublickBK_01", ["logo", "public_audio_on_01", "public_audio_off_01", "public_shake_on_01", "public_shake_off_01"], cell=96, draw=draw_settings)
atlas("Loading", ["logo_01"], cell=128, draw=draw_settings)

def draw_button(c, s):
    n = c.n
    # A white rounded shape with a darker lip along the bottom, tinted by the image's colour.
    c.fill(rounded(1, 3, n - 1, n - 1, 20), (200, 200, 200))
    c.fill(rounded(1, 1, n - 1, n - 5, 20), {"btn_green": PALETTE["green"], "btn_yellow": PALETTE["gold"]}.get(s, PALETTE["white"]))
    c.fill(rounded(8, 5, n - 8, n * .4, 12), PALETTE["white"], 0.18)
def draw_shape(c, s):
    n = c.n
    if s == "btn_frame":
        # A rounded white outline (the highlight round a chosen cell), tinted by the image's colour.
        c.fill(lambda x, y: rounded(1, 1, n - 1, n - 1, 20)(x, y) and not rounded(7, 7, n - 7, n - 7, 14)(x, y), PALETTE["white"])
    else:
        draw_button(c, s)
atlas("PublickBtn", ["btn_green", "btn_yellow", "btn_round", "btn_frame"], draw=draw_shape,
      borders={k: [24, 24, 24, 24] for k in ("btn_green", "btn_yellow", "btn_round", "btn_frame")})

# The default badge picture: a red disc with a light rim, loaded as "Textures/img_reddot.png".
def red_dot(size=32):
    pix = bytearray(size * size * 4)
    c = (size - 1) / 2.0
    for y in range(size):
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= c:
                o = (y * size + x) * 4
                pix[o:o + 4] = bytes([255, 235, 235, 255]) if d > c - 2 else bytes([229, 57, 53, 255])
    os.makedirs(os.path.join(ROOT, 'Textures'), exist_ok=True)
    png(os.path.join(ROOT, 'Textures', 'img_reddot.png'), size, size, pix)
red_dot()


# The balls' pictures, loaded as "Textures/ball_00.png" ... "ball_10.png", one per ball of a set
# (2, 4, 8 ... 2048): wrapped around the ball (u around it, v from pole to pole), white with a
# grey pattern of the ball's own, so the ball's colour tints it and each number is its own drawing:
# a band, two bands, dots, segments, a zigzag, stars, checks, polar caps, a spiral, a globe's lines
# and diamonds.
def ball_pattern(index, u, v):
    import math
    tri = lambda t: abs((t % 1.0) * 2 - 1)
    du = lambda k: min((u * k) % 1.0, 1 - (u * k) % 1.0) / k  # distance in u to the nearest of k marks
    if index == 0:
        return abs(v - 0.5) < 0.11
    if index == 1:
        return abs(v - 0.36) < 0.06 or abs(v - 0.64) < 0.06
    if index == 2:
        return any(math.hypot(du(8) * 2.2, v - row) < 0.06 for row in (0.3, 0.5, 0.7)) and abs(v - 0.5) < 0.3
    if index == 3:
        return int(u * 8) % 2 == 0
    if index == 4:
        return abs(v - 0.5 - 0.09 * (tri(u * 10) * 2 - 1)) < 0.05
    if index == 5:
        x, y = du(6) * 2.2, v - 0.5
        a, r = math.atan2(y, x), math.hypot(x, y)
        return r < 0.11 * (0.5 + 0.5 * abs(math.cos(2.5 * a)))
    if index == 6:
        return (int(u * 8) + int(v * 6)) % 2 == 0
    if index == 7:
        return v < 0.24 or v > 0.76
    if index == 8:
        return ((u * 3 + v * 2) % 1.0) < 0.28
    if index == 9:
        return any(abs(v - row) < 0.025 for row in (0.3, 0.5, 0.7)) or du(4) < 0.012
    return abs(du(6) * 2.2) + abs(v - 0.5) < 0.1 or abs(v - 0.2) < 0.03 or abs(v - 0.8) < 0.03


def ball_pictures(w=128, h=64):
    os.makedirs(os.path.join(ROOT, 'Textures'), exist_ok=True)
    for index in range(11):
        pix = bytearray(w * h * 4)
        for y in range(h):
            for x in range(w):
                # Four samples a pixel for smooth edges.
                marks = sum(ball_pattern(index, (x + sx) / w, (y + sy) / h) for sx in (0.25, 0.75) for sy in (0.25, 0.75))
                g = int(255 - marks / 4 * 120)
                o = (y * w + x) * 4
                pix[o:o + 4] = bytes([g, g, g, 255])
        png(os.path.join(ROOT, 'Textures', 'ball_%02d.png' % index), w, h, pix)
ball_pictures()
print("atlases ok")
