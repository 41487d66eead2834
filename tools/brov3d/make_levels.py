#!/usr/bin/env python3
"""Writes the tile puzzle's level file (assets/Proj_Brov3D/Data/LevelMgr.txt) and level rows.

Each stack is a list of layers, bottom first: (StartX, StartY, EndX, EndY, offsetx, offsety, holes).
Blocks fill each layer's range except the holes; the top layer loses blocks from its end until the
stack's count is whole groups of three. Run it again after changing the shapes below.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Brov3D", "Data")


def layer(sx, sy, ex, ey, ox=0, oy=0, holes=()):
    return dict(sx=sx, sy=sy, ex=ex, ey=ey, ox=ox, oy=oy, holes=set(holes))


def ring(sx, sy, ex, ey):
    return {(x, y) for x in range(sx + 1, ex) for y in range(sy + 1, ey)}


STACKS = {
    # Level 1: the guide's top-row cells are columns 2..4 of row 1 on the top layer.
    1: [layer(0, 0, 6, 2), layer(0, 0, 5, 1, 1, 0)],
    2: [layer(0, 0, 5, 3)],
    3: [layer(0, 0, 4, 4), layer(0, 0, 4, 4)],
    4: [layer(0, 0, 5, 4), layer(0, 0, 5, 3, 0, 1), layer(0, 0, 5, 4)],
    5: [layer(0, 0, 5, 5), layer(0, 0, 4, 4, 1, 1), layer(1, 1, 4, 4)],
    6: [layer(0, 0, 6, 5), layer(0, 0, 5, 5, 1, 0), layer(1, 0, 5, 5), layer(1, 0, 4, 4, 1, 1)],
    7: [layer(0, 0, 6, 6), layer(0, 0, 5, 5, 1, 1), layer(1, 1, 5, 5), layer(1, 1, 4, 4, 1, 1),
        layer(2, 2, 4, 4)],
    8: [layer(0, 0, 6, 6), layer(0, 0, 5, 6, 1, 0), layer(1, 0, 5, 6), layer(1, 0, 5, 5, 0, 1),
        layer(1, 1, 5, 5), layer(2, 1, 4, 4, 1, 1)],
    # More than a hundred blocks over six layers.
    9: [layer(0, 0, 7, 8), layer(0, 0, 6, 7, 1, 1), layer(0, 0, 7, 8), layer(0, 0, 6, 7, 1, 1),
        layer(1, 1, 6, 7), layer(1, 1, 5, 6, 1, 1)],
    # Wider than the board area (8 cells).
    10: [layer(0, 0, 10, 3), layer(0, 0, 9, 2, 1, 1), layer(2, 1, 8, 2)],
    # Taller than the board area (9 cells).
    11: [layer(0, 0, 3, 10), layer(0, 0, 2, 9, 1, 1), layer(1, 1, 2, 9)],
    12: [layer(0, 0, 6, 6, 0, 0, ring(0, 0, 6, 6)), layer(1, 1, 5, 5), layer(2, 2, 4, 4)],
    13: [layer(0, 0, 7, 4), layer(0, 0, 6, 4, 1, 0), layer(0, 0, 6, 4, 1, 0), layer(1, 0, 6, 4)],
    14: [layer(0, 0, 5, 6), layer(0, 0, 5, 5, 0, 1), layer(0, 0, 5, 5, 0, 1), layer(0, 1, 5, 5)],
    15: [layer(0, 0, 6, 6), layer(1, 1, 5, 5), layer(2, 2, 4, 4), layer(3, 3, 3, 3)],
    16: [layer(0, 0, 6, 6, 0, 0, {(3, y) for y in range(7)}), layer(0, 0, 5, 5, 1, 1),
         layer(0, 0, 6, 6, 0, 0, {(x, 3) for x in range(7)})],
    17: [layer(0, 0, 4, 4, 1, 0), layer(0, 0, 4, 4, 0, 1), layer(0, 0, 4, 4, 1, 1), layer(0, 0, 4, 4),
         layer(1, 1, 3, 3, 1, 1)],
    18: [layer(0, 0, 7, 7), layer(0, 0, 6, 6, 1, 1), layer(1, 1, 6, 6), layer(1, 1, 5, 5, 1, 1),
         layer(2, 2, 5, 5), layer(2, 2, 4, 4, 1, 1)],
    19: [layer(0, 0, 2, 2), layer(0, 0, 2, 2)],
    20: [layer(0, 0, 6, 3, 0, 1), layer(0, 0, 6, 3), layer(0, 0, 5, 3, 1, 1), layer(1, 0, 5, 2, 0, 1)],
}


def build(stack_id, layers):
    blocks = []
    for index, l in enumerate(layers):
        for x in range(l["sx"], l["ex"] + 1):
            for y in range(l["sy"], l["ey"] + 1):
                if (x, y) not in l["holes"]:
                    blocks.append({"layer": index + 1, "x": x, "y": y})
    top = len(layers)
    guard = {(top, 2, 1), (top, 3, 1), (top, 4, 1)} if stack_id == 1 else set()
    while len(blocks) % 3:
        for i in range(len(blocks) - 1, -1, -1):
            b = blocks[i]
            if b["layer"] == top and (b["layer"], b["x"], b["y"]) not in guard:
                del blocks[i]
                break
    layer_models = []
    for l in layers:
        layer_models.append({"w": l["ex"] - l["sx"] + 1, "h": l["ey"] - l["sy"] + 1, "offsetx": l["ox"],
                             "offsety": l["oy"], "StartX": l["sx"], "StartY": l["sy"], "EndX": l["ex"],
                             "EndY": l["ey"]})
    return {"levelId": stack_id, "layerModels": layer_models, "blockModels": blocks}


def main():
    stacks = [build(i, STACKS[i]) for i in sorted(STACKS)]
    with open(os.path.join(ROOT, "LevelMgr.txt"), "w") as f:
        json.dump({"levels": stacks}, f, separators=(",", ":"))
    counts = {s["levelId"]: len(s["blockModels"]) for s in stacks}
    # Level rows: the first twenty use the stacks in order, the rest revisit them harder.
    order = list(range(1, 21)) + [3, 5, 6, 8, 9, 12, 13, 15, 17, 18, 20, 9]
    rows = []
    for level, model in enumerate(order, start=1):
        groups = counts[model] // 3
        types = max(3, min(10, 3 + level // 3, groups))
        difficulty = 1 if level <= 4 else (2 if level <= 14 else 3)
        rows.append({"id": level, "modelID": model, "SkinArrNum": groups, "SkinTypeNum": types,
                     "DifficultyId": difficulty, "LevelTime": [20 + groups, 20 + groups, 30 + groups],
                     "QuickModeTypeNum": min(types + 1, 10), "QuickModeDiffId": 4,
                     "BattleModeTypeNum": types, "BattleModeDiffId": 2})
    with open(os.path.join(ROOT, "Config", "LevelItemTypeAConfig.json"), "w") as f:
        json.dump(rows, f, indent=1)
    # The B and C variants carry the core columns for the same level file; B keeps A's values,
    # C runs a little slower on the star timer. Play always reads A.
    core = ("id", "SkinArrNum", "SkinTypeNum", "DifficultyId", "LevelTime")
    for letter, extra in (("B", 0), ("C", 5)):
        variant = [{k: r[k] for k in core} for r in rows]
        for r in variant:
            r["LevelTime"] = [t + extra for t in r["LevelTime"]]
        with open(os.path.join(ROOT, "Config", "LevelItemType%sConfig.json" % letter), "w") as f:
            json.dump(variant, f, indent=1)
    for s in stacks:
        print(s["levelId"], len(s["layerModels"]), "layers", len(s["blockModels"]), "blocks", file=sys.stderr)


if __name__ == "__main__":
    main()
