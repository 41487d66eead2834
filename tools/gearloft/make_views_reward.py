#!/usr/bin/env python3
"""Writes the reward popup and its reward cell (PubRewardPopUI, with the cell template
RewardItem inside) and the outlet-only supply window AirborneSupplyUI into
assets/Proj_Gearloft/Prefabs/UI/MainMenu/ as view JSON with their outlet lists."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_atlas  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from view_lang import localise  # noqa: E402
from view_texts import CAPTIONS, FILLED  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Gearloft", "Prefabs", "UI", "MainMenu")


def rect(size, pos=(0, 0), amin=(0.5, 0.5), amax=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "sizeDelta": list(size), "anchoredPosition": list(pos)}


STRETCH = rect((0, 0), (0, 0), (0, 0), (1, 1))


def node(name, r, comps=None, children=None, active=True, outlets=None):
    n = {"name": name, "rect": r}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    if outlets:
        n["outlets"] = [{"name": o, "type": t, "object": p} for o, t, p in outlets]
    return n


def image(color, raycast=True):
    f = {"color": color}
    if not raycast:
        f["raycastTarget"] = False
    return {"type": "Image", "fields": f}


def text(value, size=30, color="#FFFFFF"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": "MiddleCenter",
                                       "raycastTarget": False, "resizeTextForBestFit": True, "resizeTextMaxSize": size}}


def label(value, size=36, color="#FFFFFF", name="Text", r=STRETCH):
    return node(name, r, [text(value, size, color)])


def button(name, size, pos, color, caption):
    face = image(color)
    # Its colour on the rounded button face (make_atlas.py).
    make_atlas.round_face(face["fields"], size)
    return node(name, rect(size, pos), [face, {"type": "Button", "fields": {"targetGraphic": "."}}],
                [label(caption)])


def grid(cell, spacing, constraint, count, align="MiddleCenter"):
    return {"type": "GridLayoutGroup", "fields": {"cellSize": list(cell), "spacing": list(spacing),
                                                  "constraint": constraint, "constraintCount": count,
                                                  "childAlignment": align}}


def write(name, children, outlets):
    root = {"name": name, "rect": STRETCH, "children": children,
            "outlets": [{"name": o, "type": t, "object": p} for o, t, p in outlets]}
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(localise(root, CAPTIONS, FILLED), f, ensure_ascii=False, indent=1)
        f.write("\n")


CELL = (160, 200)
# The popups' backdrops blur the game behind them and fade the blur out as the window closes.
BLUR = {"type": "Proj_Gearloft.Gauss.GaussPanelScript"}


def reward_item():
    quality = node("carQualityImg", rect((120, 120), (0, 20)), [image("#FFFFFF", False), {"type": "GameFrame.MeshMask"}],
                   active=False)
    content = node("content", STRETCH, None, [
        node("iconObj", rect((120, 120), (0, 20)), None, [
            node("imgAirborneSupply", rect((100, 100)), [image("#FFFFFF", False)]),
            quality,
            node("imgAirborneItem", rect((100, 100)), [image("#FFFFFF", False)], active=False),
        ]),
        node("chipImg", rect((44, 44), (55, 75)), [image("#3C8DDA", False)], [label("1", 26, name="chipTxt")],
             active=False),
        node("effectObj", rect((10, 10), (0, 20))),
        label("", 28, name="textAirborneSupplyTip", r=rect((160, 50), (0, -70))),
    ])
    return node("RewardItem", rect(CELL), None, [content], active=False, outlets=[
        ("content", "GameObject", "content"), ("iconObj", "GameObject", "content/iconObj"),
        ("imgAirborneSupply", "Image", "content/iconObj/imgAirborneSupply"),
        ("imgAirborneItem", "Image", "content/iconObj/imgAirborneItem"),
        ("textAirborneSupplyTip", "Text", "content/textAirborneSupplyTip"),
        ("carQualityImg", "Image", "content/iconObj/carQualityImg"), ("chipImg", "GameObject", "content/chipImg"),
        ("chipTxt", "Text", "content/chipImg/chipTxt"), ("effectObj", "GameObject", "content/effectObj")])


def pub_reward_pop_ui():
    area = node("objAirborneSupplyArea", rect((720, 900), (0, 40)), None, [
        node("imgAirborneSupply", rect((500, 90), (0, 390)), [image("#E0A030", False)]),
        label("恭喜获得", 44, name="textAirborneSupply", r=rect((500, 90), (0, 390))),
        node("objAirborneSupply", rect((720, 620), (0, 20)),
             [grid((720, 200), (0, 30), "FixedColumnCount", 1, "UpperCenter")]),
        label("点击领取奖励", 28, "#FFFFFFB0", "textAirborneSupplyTip", rect((600, 50), (0, -330))),
    ])
    row = node("objAirborneSupplyRow", rect((720, 200)), [grid(CELL, (30, 30), "FixedRowCount", 1)], active=False)
    write("PubRewardPopUI", [
        node("imgMask", STRETCH, [image("#000000B0"), BLUR]),
        # A warm light behind the rewards, fading out round its rim (make_atlas.py's soft glow).
        node("imgAirborneSupplyBg", rect((760, 760), (0, 60)), [{"type": "Image", "fields": make_atlas.soft_glow(
            image("#FFE08070", False)["fields"])}]),
        area, row, reward_item(),
        node("btnAirborneSupplyForNotAd", rect((420, 130), (0, -470)), [image("#FFFFFF20", False)]),
        button("btnAirborneSupply", (320, 100), (0, -470), "#3C8D5A", "领取"),
        button("btnAirborneSupplyAd", (360, 100), (0, -470), "#B07A2A", "看视频领取"),
        button("btnAirborneSupplyBack", (80, 80), (300, 500), "#C04040", "X"),
    ], [
        ("objAirborneSupplyArea", "GameObject", "objAirborneSupplyArea"),
        ("imgAirborneSupply", "Image", "objAirborneSupplyArea/imgAirborneSupply"),
        ("textAirborneSupplyTip", "Text", "objAirborneSupplyArea/textAirborneSupplyTip"),
        ("textAirborneSupply", "Text", "objAirborneSupplyArea/textAirborneSupply"),
        ("btnAirborneSupplyAd", "Button", "btnAirborneSupplyAd"), ("btnAirborneSupply", "Button", "btnAirborneSupply"),
        ("objAirborneSupply", "GridLayoutGroup", "objAirborneSupplyArea/objAirborneSupply"),
        ("objAirborneSupplyRow", "GridLayoutGroup", "objAirborneSupplyRow"), ("RewardItem", "GameObject", "RewardItem"),
        ("btnAirborneSupplyBack", "Button", "btnAirborneSupplyBack"),
        ("imgAirborneSupplyBg", "GameObject", "imgAirborneSupplyBg"),
        ("btnAirborneSupplyForNotAd", "GameObject", "btnAirborneSupplyForNotAd"), ("imgMask", "Image", "imgMask")])


def airborne_supply_ui():
    area = node("objAirborneSupplyArea", rect((600, 600)), [image("#2B3A55F0")], [
        node("imgAirborneSupply", rect((200, 200), (0, 80)), [image("#FFFFFF", False)]),
        label("空降补给", 34, name="textAirborneSupplyTip", r=rect((500, 60), (0, -80))),
        button("btnAirborneSupply", (260, 90), (0, -210), "#3C8D5A", "领取"),
        button("btnAirborneSupplyBack", (70, 70), (260, 260), "#C04040", "X"),
    ])
    write("AirborneSupplyUI", [node("imgMask", STRETCH, [image("#00000090"), BLUR]), area], [
        ("objAirborneSupplyArea", "GameObject", "objAirborneSupplyArea"),
        ("imgAirborneSupply", "Image", "objAirborneSupplyArea/imgAirborneSupply"),
        ("textAirborneSupplyTip", "Text", "objAirborneSupplyArea/textAirborneSupplyTip"),
        ("btnAirborneSupply", "Button", "objAirborneSupplyArea/btnAirborneSupply"),
        ("btnAirborneSupplyBack", "Button", "objAirborneSupplyArea/btnAirborneSupplyBack")])


if __name__ == "__main__":
    pub_reward_pop_ui()
    airborne_supply_ui()
