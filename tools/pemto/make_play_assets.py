# The play scene's authored assets: one table scene per table skin of the skin table
# ("Scene/MainPlay_Cartoon_NN.vorix", NN the skin's art set), and the clip the merged ball plays
# when it becomes the target ("Prefabs/Animation/RWM_Anima_QIU_hecheng.prefab").
#
# A table scene carries the look of its table: the felt, the rails, the caps on the rails and
# the markings drawn on the felt. Its builder "MainPlay_Cartoon" dresses the table of the play
# scene in that look (the table's shape and colliders stay, so play is the same on every table).
# Positions are in the table's own space: x across, y up from the felt, z along the table from
# its middle; the table is 20 wide and 24 long with rails 6 high.
import json, math, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'Proj_pemto')

def box(name, pos, size, color):
    return {"name": name, "pos": pos, "size": size, "color": color}

def lanes(color):
    return [box("lane_L", [-4.5, 0.03, 0], [0.3, 0.02, 23.5], color),
            box("lane_R", [4.5, 0.03, 0], [0.3, 0.02, 23.5], color)]

def waves(color):
    return [box("wave_%d" % i, [0, 0.03, z], [19.5, 0.02, 0.45], color) for i, z in enumerate((-6, 0, 6))]

def caps(color):
    return [box("cap_L", [-9.5, 6.1, 0], [1.4, 0.2, 24.2], color),
            box("cap_R", [9.5, 6.1, 0], [1.4, 0.2, 24.2], color),
            box("cap_F", [0, 6.1, 12.5], [20.2, 0.2, 1.4], color)]

# Art set -> look. Art sets without a look of their own reuse these in turn.
LOOKS = {
    1: {"title": "Meadow", "felt": "#4D8C6B", "wood": "#8C613D", "decor": lanes("#7FBF8F") + caps("#D9B37A")},
    2: {"title": "Harbour", "felt": "#3A5CAD", "wood": "#523D57", "decor": waves("#E8F0FF") + caps("#E8E8F0")},
    3: {"title": "Sunset", "felt": "#9E3D42", "wood": "#CCB88C", "decor": lanes("#F2C27A") + caps("#5C3A2E")},
}

def table_scene(obj_type):
    look = LOOKS[(obj_type - 1) % len(LOOKS) + 1]
    name = "MainPlay_Cartoon_%02d" % obj_type
    return name, {"builder": "MainPlay_Cartoon",
                  "objects": [{"name": "TableDress_%02d" % obj_type, "active": False, "table": look}]}

skins = json.load(open(os.path.join(ROOT, 'Data', 'Config', 'SkinConfig.json')))
for obj_type in sorted({r["objType"] for r in skins if r["skinType"] == 2}):
    name, scene = table_scene(obj_type)
    json.dump(scene, open(os.path.join(ROOT, 'Scene', name + '.vorix'), 'w'), indent=1)

# The raise clip: the merged ball swells, turns once and settles at a size a little above its own.
swell = [[0, 1], [0.4, 1.45], [0.8, 1.1], [1.2, 1.2]]
clip = {"name": "RWM_Anima_QIU_hecheng", "length": 1.2, "wrapMode": "Once",
        "curves": {
            "localScale.x": swell, "localScale.y": swell, "localScale.z": swell,
            "localEulerAngles.y": [[0, 0], [1.2, 360]],
            "localPosition.y": [[0, 20], [0.4, 22], [1.2, 20]]}}
prefab = {"name": "RWM_Anima_QIU_hecheng", "active": False,
          "components": [{"type": "engine.Animation", "fields": {"playAutomatically": True, "clip": clip}}]}
json.dump(prefab, open(os.path.join(ROOT, 'Prefabs', 'Animation', 'RWM_Anima_QIU_hecheng.prefab'), 'w'), indent=1)

# The backdrop circle's picture ("Textures/bg_circle.png"): a pale bubble, clear in the middle,
# brighter towards its rim and soft at its edge, so the drifting circles read as light spots on
# the dark backdrop around the table.
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from ui_art import png  # noqa: E402

SIZE = 128
rows = []
for y in range(SIZE):
    row = []
    for x in range(SIZE):
        # Distance from the middle, 0 at the centre and 1 at the edge of the disc.
        d = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2) / (SIZE / 2)
        if d >= 1.0:
            alpha = 0.0
        else:
            body = 0.18 + 0.32 * d * d          # clearer in the middle
            edge = min(1.0, (1.0 - d) / 0.08)   # a soft outer edge
            rim = math.exp(-((d - 0.86) / 0.07) ** 2) * 0.35
            alpha = min(1.0, (body + rim) * edge)
        row += [214, 232, 255, int(round(alpha * 255))]
    rows.append(row)
open(os.path.join(ROOT, 'Textures', 'bg_circle.png'), 'wb').write(png(SIZE, SIZE, rows))
