# Placeholder sprite atlases: one coloured square per sprite name.
import json, os, struct, zlib, colorsys
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'Proj_pemto')
OUT = os.path.join(ROOT, 'UIAtlas')
def png(path, w, h, pixels):
    raw = b''.join(b'\x00' + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)
def atlas(name, sprites, cell=64):
    cols = 8
    rows = (len(sprites) + cols - 1) // cols
    w, h = cols * cell, rows * cell
    pix = bytearray(w * h * 4)
    entries = []
    for i, s in enumerate(sprites):
        cx, cy = (i % cols) * cell, (i // cols) * cell
        r, g, b = colorsys.hsv_to_rgb((i * 0.137) % 1.0, 0.55, 0.95)
        for y in range(cy + 2, cy + cell - 2):
            for x in range(cx + 2, cx + cell - 2):
                o = (y * w + x) * 4
                edge = x < cx + 6 or x >= cx + cell - 6 or y < cy + 6 or y >= cy + cell - 6
                k = 0.7 if edge else 1.0
                pix[o:o + 4] = bytes([int(r * 255 * k), int(g * 255 * k), int(b * 255 * k), 255])
        entries.append({"name": s, "rect": [cx, cy, cell, cell]})
    png(f'{OUT}/{name}.png', w, h, pix)
    json.dump({"texture": f"{name}.png", "sprites": entries}, open(f'{OUT}/{name}.spriteatlas', 'w'), indent=1)
skins = [r["icon"] for r in json.load(open(os.path.join(ROOT, 'Data', 'Config', 'SkinConfig.json')))]
items = [r["icon"] for r in json.load(open(os.path.join(ROOT, 'Data', 'Config', 'ItemConfig.json')))]
atlas("PublickIcon", sorted(set(["normalIcon", "energyCoin", "kt_pf_01", "kt_pf_02", "img_sb_title", "dj_01", "dj_02", "dj_03", "dj_04",
                                 "icon_gold", "icon_gold1", "nelkIton", "icon_gold_nelt", "zjm_kt_rwjm_05"] + skins + items)))
atlas("PublickBK", ["img_gg_title", "panel_bg"])
atlas("PublickBK_01", ["logo", "public_audio_on_01", "public_audio_off_01", "public_shake_on_01", "public_shake_off_01"])
atlas("Loading", ["logo_01"])
atlas("PublickBtn", ["btn_green", "btn_yellow"])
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
print("atlases ok")
