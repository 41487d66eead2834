# Writes the ball game's window effects (assets/Proj_pemto/Prefabs/Effect/UI): each is a soft round
# glow in its colour ("fx_glow", white, full in the middle and fading to nothing at its rim, tinted
# by the effect's image), drawn behind or over what the window shows: the lights behind the round
# ends' titles and the level boxes, the reward glows, the merge and target flashes. The glow is a
# bundle of its own (UIAtlas/Effects), loaded with each effect (bundles.json).
import json, os, struct, zlib
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'Proj_pemto')
OUT = os.path.join(ROOT, 'Prefabs', 'Effect', 'UI')
GLOW_FOLDER = "UIAtlas/Effects"
GLOW, GLOW_SIZE = "fx_glow", 128

# Effect id: its tint (#RRGGBBAA; the glow fades out from its centre, so the tint is strong).
EFFECTS = {
    3001: "#FFFFFFCC", 3002: "#FFD54FCC", 3003: "#B3E5FCCC", 3004: "#FFFFFFCC", 3005: "#FFCC80CC",
    3006: "#FFF59DCC", 3007: "#FF7043CC", 3008: "#FF8A65CC",
    4001: "#FFF59DCC", 4002: "#B0BEC5CC", 4003: "#FFEB3BCC", 4004: "#FFB74DCC", 4005: "#FFE082CC",
    4006: "#FFF176CC", 4010: "#81C784CC", 4011: "#E57373CC", 4021: "#FFD740CC",
    14001: "#CE93D8CC",
}


def png(path, w, h, pixels):
    raw = b''.join(b'\x00' + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
    with open(path, 'wb') as f:
        f.write(data)


def write_glow():
    half = GLOW_SIZE / 2
    pix = bytearray(GLOW_SIZE * GLOW_SIZE * 4)
    for y in range(GLOW_SIZE):
        for x in range(GLOW_SIZE):
            r = ((x + 0.5 - half) ** 2 + (y + 0.5 - half) ** 2) ** 0.5 / half
            t = max(0.0, 1.0 - r)  # smooth fall-off: 1 at the centre, 0 from the rim outwards
            o = (y * GLOW_SIZE + x) * 4
            pix[o:o + 4] = bytes([255, 255, 255, int(round(255 * t * t * (3 - 2 * t)))])
    folder = os.path.join(ROOT, GLOW_FOLDER)
    os.makedirs(folder, exist_ok=True)
    png(os.path.join(folder, GLOW + "_face.png"), GLOW_SIZE, GLOW_SIZE, pix)
    with open(os.path.join(folder, GLOW + ".sprite"), "w", encoding="utf-8") as f:
        json.dump({"texture": GLOW + "_face.png"}, f)
        f.write("\n")


def write_effect(effect_id, color):
    name = "pemto_Effect_%d" % effect_id
    view = {"name": name, "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [160, 160]},
            "components": [{"type": "Image", "fields": {"color": color, "raycastTarget": False, "sprite": GLOW}}]}
    with open(os.path.join(OUT, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(view, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_bundle_rules():
    """The glow's folder is a bundle, a dependency of every effect's bundle."""
    path = os.path.join(ROOT, "bundles.json")
    rules = json.load(open(path, encoding="utf-8")) if os.path.exists(path) else {}
    folders = rules.setdefault("folders", ["Data/Config"])
    if GLOW_FOLDER not in folders:
        folders.append(GLOW_FOLDER)
    deps = rules.setdefault("dependencies", {})
    glow_bundle = GLOW_FOLDER.lower() + ".vorix3d"
    for effect_id in EFFECTS:
        deps["prefabs/effect/ui/pemto_effect_%d.prefab.vorix3d" % effect_id] = [glow_bundle]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(rules, f, ensure_ascii=False, indent=1)
        f.write("\n")


os.makedirs(OUT, exist_ok=True)
write_glow()
for effect_id, color in EFFECTS.items():
    write_effect(effect_id, color)
write_bundle_rules()
print("effects ok")
