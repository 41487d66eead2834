#!/usr/bin/env python3
"""Writes the car windows into assets/Proj_Gearloft/Prefabs/UI/MainMenu/ as view JSON with
their outlet lists: the quality-up popup CarQualityUpUI, the series reach popup
CarFetterReachUI (member cell template objCarTypeItem), the car-type quality list
AutoTypeDrawQualityUI (row template AutoQualityItem) and the car-type selection window
SelectAutoTypeUI (cell template CarTypeItem in a two-column grid)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_views_reward import OUT, STRETCH, button, grid, image, label, node, rect, text, write  # noqa: E402
from tables_car import EFFECTS  # noqa: E402
import make_atlas  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from view_lang import localise  # noqa: E402
from view_texts import CAPTIONS, FILLED  # noqa: E402

# Backgrounds of the car windows: quality frames ("bgATDItem_" + quality), the quality list's
# current and other rows, and the atlas' fallback.
BK_SPRITES = [f"bgATDItem_{q}" for q in range(1, 7)] + ["bgATDQ_2", "bgATDQ_3", "Default"]


def background_atlas():
    """The stand-in "PublickBK" atlas: one flat 64x64 tile per background."""
    cell, count = make_atlas.CELL, len(BK_SPRITES)
    width, height = cell * count, cell
    rows = [[0] * (width * 4) for _ in range(height)]
    sprites = []
    for i, name in enumerate(BK_SPRITES):
        r, g, b = make_atlas.colour(name)
        for y in range(cell):
            for x in range(cell):
                rows[y][(i * cell + x) * 4:(i * cell + x) * 4 + 4] = (r, g, b, 255)
        sprites.append({"name": name, "rect": [i * cell, 0, cell, cell]})
    with open(os.path.join(make_atlas.OUT, "PublickBK.png"), "wb") as f:
        f.write(make_atlas.png(width, height, rows))
    with open(os.path.join(make_atlas.OUT, "PublickBK.spriteatlas"), "w", encoding="utf-8") as f:
        json.dump({"texture": "PublickBK.png", "sprites": sprites}, f, indent=1)
        f.write("\n")

# The tutorial's arrow on the copper box's open button (id in tables_guide.py).
ARROW_BOX = {"type": "Proj_Gearloft.GuideArrowTargetUI", "fields": {"id": 9, "foucsPos": "."}}

EFFECT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Gearloft", "Prefabs", "Effect", "UI")


# Effects drawn round a reward's icon in a cell of its own (a sign-in day, a seventh-day reward
# 110 wide): as wide as the narrowest such cell, so the glow stays on its cell.
EFFECT_SIZES = {"car/quality_select": (110, 110)}


def effect_prefabs():
    """Stand-in effects: one tinted square each (a glow: the soft round glow, tinted)."""
    for res, color in EFFECTS.values():
        path = os.path.join(EFFECT_DIR, res + ".prefab")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        view = {"name": res.split("/")[-1], "rect": rect(EFFECT_SIZES.get(res, (160, 160))), "components": [image(color, False)]}
        if res in make_atlas.GLOW_EFFECTS:
            make_atlas.soft_glow(view["components"][0]["fields"])
        if res.startswith("car/box_open"):
            # An opening animation: a touch-taking cover and a box with its lid.
            view["rect"] = STRETCH
            view["children"] = [node("cover", STRETCH, [image("#00000060")]),
                                node("box", rect((300, 300)), [image(color, False)], [node("lid", rect((300, 80), (0, 150)),
                                                                                          [image(color, False)])])]
        with open(path, "w", encoding="utf-8") as f:
            json.dump(localise(view, CAPTIONS, FILLED), f, ensure_ascii=False, indent=1)
            f.write("\n")


def slider(name, size, pos):
    fill = node("Fill", rect((0, 0), (0, 0), (0, 0), (1, 1)), [image("#4FC3F7", False)])
    return node(name, rect(size, pos), [image("#1E2A3A", False),
                                        {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "interactable": False,
                                                                      "fillRect": "Fill"}}], [fill])


def car_picture(sprite):
    """The car announcement's car or badge: blank for the window to fill, or a picture of the icon atlas."""
    fields = {"color": "#FFFFFF", "raycastTarget": False}
    if sprite:
        fields["sprite"] = {"atlas": "PublickIcon", "name": sprite}
    return {"type": "Image", "fields": fields}


def announcement(name, extra, extra_outlets, car=None, badge=None):
    """The common frame of both car announcements. The quality-up window puts its car and quality
    into the blank pictures; a window that leaves them names its own (`car`, `badge`)."""
    area = node("objAirborneSupplyArea", rect((720, 820), (0, 40)), None, [
        node("imgAirborneSupplyBg", rect((700, 700)), [image("#FFE08040", False)]),
        node("bgEffect", rect((10, 10), (0, 120))),
        label("", 44, name="textAirborneSupplyTitle", r=rect((600, 80), (0, 340))),
        node("objCarType", rect((300, 300), (0, 120)), None, [
            node("imgCarType", rect((260, 200)), [car_picture(car)]),
            node("imgCarQualityIcon", rect((90, 90), (120, 110)), [car_picture(badge)]),
        ]),
        label("", 36, name="textCarTypeName", r=rect((500, 60), (0, -60))),
    ] + extra + [label("", 28, "#FFFFFFB0", "textClickToNext", rect((600, 50), (0, -360)))])
    write(name, [node("imgMask", STRETCH, [image("#000000B0")]), area,
                 button("closeBtn", (80, 80), (300, 460), "#C04040", "X")], [
        ("objAirborneSupplyArea", "GameObject", "objAirborneSupplyArea"),
        ("imgAirborneSupplyBg", "GameObject", "objAirborneSupplyArea/imgAirborneSupplyBg"),
        ("textClickToNext", "Text", "objAirborneSupplyArea/textClickToNext"),
        ("imgCarType", "Image", "objAirborneSupplyArea/objCarType/imgCarType"),
        ("textCarTypeName", "Text", "objAirborneSupplyArea/textCarTypeName"),
        ("imgCarQualityIcon", "Image", "objAirborneSupplyArea/objCarType/imgCarQualityIcon"),
        ("textAirborneSupplyTitle", "Text", "objAirborneSupplyArea/textAirborneSupplyTitle"),
        ("imgMask", "Image", "imgMask"), ("closeBtn", "Button", "closeBtn"),
        ("bgEffect", "GameObject", "objAirborneSupplyArea/bgEffect"),
        ("objCarType", "GameObject", "objAirborneSupplyArea/objCarType")] + extra_outlets)


def car_quality_up_ui():
    announcement("CarQualityUpUI", [], [])


def car_fetter_reach_ui():
    cell = node("objCarTypeItem", rect((150, 150)), None, [
        node("imgCarType", rect((130, 100), (0, 15)), [image("#FFFFFF", False)]),
        label("", 24, name="textCarTypeName", r=rect((150, 40), (0, -55))),
    ], active=False, outlets=[("imgCarType", "Image", "imgCarType"), ("textCarTypeName", "Text", "textCarTypeName")])
    fetter = node("FetterArea", rect((680, 300), (0, -190)), None, [
        label("", 34, "#FFD54F", "fetterName", rect((600, 50), (0, 120))),
        node("layout", rect((680, 160), (0, 10)), [grid((150, 150), (10, 10), "FixedRowCount", 1)]),
        label("", 28, name="fetterRate", r=rect((600, 50), (0, -110))),
        button("imgButton", (10, 10), (0, -140), "#00000000", ""),
    ])
    a = "objAirborneSupplyArea/FetterArea/"
    announcement("CarFetterReachUI", [fetter, cell], [
        ("fetterName", "Text", a + "fetterName"), ("layout", "GameObject", a + "layout"),
        ("fetterRate", "Text", a + "fetterRate"), ("objCarTypeItem", "GameObject", "objAirborneSupplyArea/objCarTypeItem"),
        ("FetterArea", "GameObject", "objAirborneSupplyArea/FetterArea"), ("imgButton", "Button", a + "imgButton")],
        car="icon_car", badge="icon_series_reached")


def auto_type_draw_quality_ui():
    row = node("AutoQualityItem", rect((600, 80)), [image("#FFFFFF", False)], [
        node("imgAutoQualityBg", STRETCH, [image("#FFFFFF", False)]),
        node("imgQualityIcon", rect((60, 60), (-250, 0)), [image("#FFFFFF", False)]),
        label("", 28, "#FFD54F", "textQualityName", rect((250, 60), (-80, 0))),
        label("", 28, "#FFD54F", "textQualityValue", rect((200, 60), (180, 0))),
    ], active=False, outlets=[("imgAutoQualityBg", "Image", "imgAutoQualityBg"), ("imgQualityIcon", "Image", "imgQualityIcon"),
                              ("textQualityName", "Text", "textQualityName"), ("textQualityValue", "Text", "textQualityValue")])
    area = node("objATDQArea", rect((680, 1000)), [image("#2B3A55F0")], [
        node("objATDItem", rect((220, 180), (-200, 380)), [image("#FFFFFF", False)], [
            node("objATDItemTypeIcon", rect((200, 150)), [image("#FFFFFF", False)])]),
        label("", 36, name="textAutoName", r=rect((380, 60), (120, 440))),
        label("", 24, name="textAutoGetType", r=rect((380, 50), (120, 380))),
        slider("sliderobjATDItem", (380, 30), (120, 320)),
        label("", 24, name="textAutoDescribe", r=rect((620, 80), (0, 230))),
        node("scvATDQInfo", rect((620, 600), (0, -140)), [image("#00000040", False)], [
            node("contentQualityArea", rect((620, 600)), [grid((600, 80), (0, 10), "FixedColumnCount", 1, "UpperCenter")])]),
        row,
        button("btnATDQBack", (80, 80), (300, 470), "#C04040", "X"),
        button("helpBtn", (70, 70), (-300, 470), "#3C8DDA", "?"),
    ])
    p = "objATDQArea/"
    write("AutoTypeDrawQualityUI", [node("imgMask", STRETCH, [image("#000000B0")]), area], [
        ("objATDQArea", "GameObject", "objATDQArea"), ("objATDItemTypeIcon", "Image", p + "objATDItem/objATDItemTypeIcon"),
        ("sliderobjATDItem", "Slider", p + "sliderobjATDItem"), ("textAutoName", "Text", p + "textAutoName"),
        ("textAutoGetType", "Text", p + "textAutoGetType"), ("textAutoDescribe", "Text", p + "textAutoDescribe"),
        ("scvATDQInfo", "GameObject", p + "scvATDQInfo"), ("contentQualityArea", "GameObject", p + "scvATDQInfo/contentQualityArea"),
        ("AutoQualityItem", "GameObject", p + "AutoQualityItem"), ("btnATDQBack", "Button", p + "btnATDQBack"),
        ("objATDItem", "Image", p + "objATDItem"), ("imgMask", "GameObject", "imgMask"), ("helpBtn", "Button", p + "helpBtn")])


CAR_CELL = (300, 260)


def select_auto_type_ui():
    cell = node("CarTypeItem", rect(CAR_CELL), [image("#FFFFFF10")], [
        node("imgCarTypeItemBg", STRETCH, [image("#FFFFFF", False)]),
        node("imgSelect", rect((310, 270)), [image("#FFD54FA0", False)], active=False),
        node("imgCarType", rect((220, 140), (0, 30)), [image("#FFFFFF", False)]),
        node("objName", rect((280, 50), (0, -70)), None, [label("", 28, name="carTypeName")]),
        # The earnings' coin: the window never changes it.
        node("imgCarTypePayIcon", rect((40, 40), (-90, -110)), [{"type": "Image", "fields": {
            "color": "#FFFFFF", "sprite": {"atlas": "PublickIcon", "name": "icon_gold"}, "raycastTarget": False}}]),
        label("", 26, name="textCarTypePayValue", r=rect((200, 40), (20, -110))),
    ], active=False, outlets=[("imgCarTypeItemBg", "Image", "imgCarTypeItemBg"), ("imgCarType", "Image", "imgCarType"),
                              ("imgCarTypePayIcon", "Image", "imgCarTypePayIcon"),
                              ("textCarTypePayValue", "Text", "textCarTypePayValue"),
                              ("carTypeName", "Text", "objName/carTypeName")])
    # The list hangs from the top of the view and grows with its rows. The window scrolls by
    # whole rows of cell plus spacing, so the last row keeps one spacing below it as well: the
    # window's position for the last row is then exactly the end of the list.
    cells = grid(CAR_CELL, (20, 20), "FixedColumnCount", 2, "UpperCenter")
    cells["fields"]["padding"] = {"left": 0, "right": 0, "top": 0, "bottom": 20}
    content_rect = rect((640, 840), (0, 0), (0.5, 1), (0.5, 1))
    content_rect["pivot"] = [0.5, 1]
    content = node("contentCarTypes", content_rect,
                   [cells, {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}])
    view = node("scrollViewCarTypes", rect((660, 700), (0, -40)), [
        image("#00000040"), {"type": "ScrollRect", "fields": {"content": "Viewport/contentCarTypes", "viewport": "Viewport",
                                                               "horizontal": False, "vertical": True}}],
        [node("Viewport", STRETCH, [image("#FFFFFF01"), {"type": "RectMask2D"}], [content])])
    area = node("objSelectAutoType", rect((700, 1000)), [image("#2B3A55F0")], [
        label("选择车型", 40, r=rect((500, 70), (0, 450))), view, cell,
        button("btnSelectAutoTypeBack", (80, 80), (310, 470), "#C04040", "X")])
    write("SelectAutoTypeUI", [node("imgMask", STRETCH, [image("#000000B0")]), area], [
        ("objSelectAutoType", "GameObject", "objSelectAutoType"),
        ("scrollViewCarTypes", "ScrollRect", "objSelectAutoType/scrollViewCarTypes"),
        ("contentCarTypes", "GameObject", "objSelectAutoType/scrollViewCarTypes/Viewport/contentCarTypes"),
        ("btnSelectAutoTypeBack", "Button", "objSelectAutoType/btnSelectAutoTypeBack"),
        ("CarTypeItem", "GameObject", "objSelectAutoType/CarTypeItem")])


def toggle(name, size, pos, caption, on=False, color="#3949AB", caption_when_on=False):
    # Always written: a toggle left without the field would start on.
    f = {"group": "..", "isOn": on}
    if caption_when_on:
        # The caption is the toggle's checkmark: the window's grey mask label stands in while it is off.
        f["graphic"] = "Text"
    return node(name, rect(size, pos), [image(color), {"type": "Toggle", "fields": f}], [label(caption, 26)])


def blueprint_cell():
    """ATDFiledItem: icon under the chip grids, name, quality badge and chip bar. The window sizes
    the grids' tiles to split the picture into rows of equal tiles; each grid takes as many tiles
    a row as fit its width and shows nothing beyond the picture, so no tile lies on a neighbour."""
    grid_rect = rect((200, 200), (0, 30))

    def tiles(name, child):
        return node(name, grid_rect, [grid((66, 66), (0, 0), "Flexible", 1, "UpperLeft"), {"type": "RectMask2D"}], [child])
    # A car not owned: a tile of blueprint paper (make_atlas.py) with its padlock per missing chip.
    clock_part = node("imgATDFiledClockPart", rect((66, 66)),
                      [{"type": "RawImage", "fields": {"color": "#FFFFFF", "texture": make_atlas.BLUEPRINT_COVER}}],
                      [node("mark", rect((36, 36)), [{"type": "Image", "fields": {
                          "color": "#FFFFFF", "sprite": make_atlas.BLUEPRINT_LOCK, "raycastTarget": False}}])], active=False)
    part = node("imgATDFiledPart", rect((66, 66)), [{"type": "RawImage", "fields": {"color": "#FFFFFF"}}], active=False)
    return node("ATDFiledItem", rect((220, 300)), [image("#FFFFFF10")], [
        node("imgNowQuality", STRETCH, [image("#FFFFFF", False)]),
        node("imgATDFiledBg", grid_rect, [image("#263238", False)]),
        node("imgAutoBg", grid_rect, [image("#FFFFFF", False)]),
        tiles("objATDFiledInfo", part),
        tiles("objATDFiledClock", clock_part),
        node("objRow", grid_rect, [grid((200, 2), (0, 64), "FixedColumnCount", 1, "UpperLeft")],
             [node("imgRowLine", rect((200, 2)), [image("#FFFFFF80", False)], active=False)]),
        node("objCol", grid_rect, [grid((2, 200), (64, 0), "FixedRowCount", 1, "UpperLeft")],
             [node("imgColLine", rect((2, 200)), [image("#FFFFFF80", False)], active=False)]),
        node("imgAutoQualityIcon", rect((50, 50), (-80, 120)), [image("#FFFFFF", False)]),
        slider("sliderATDFiled", (200, 20), (0, -90)),
        label("", 26, name="textCarName", r=rect((210, 40), (0, -125))),
        node("Focus", rect((220, 300))),
    ], active=False, outlets=[(n, t, p) for n, t, p in [
        ("imgATDFiledBg", "GameObject", "imgATDFiledBg"), ("imgAutoBg", "Image", "imgAutoBg"),
        ("objATDFiledInfo", "GridLayoutGroup", "objATDFiledInfo"),
        ("imgATDFiledPart", "RawImage", "objATDFiledInfo/imgATDFiledPart"),
        ("imgAutoQualityIcon", "Image", "imgAutoQualityIcon"), ("sliderATDFiled", "Slider", "sliderATDFiled"),
        ("objATDFiledClock", "GridLayoutGroup", "objATDFiledClock"),
        ("imgATDFiledClockPart", "RawImage", "objATDFiledClock/imgATDFiledClockPart"),
        ("textCarName", "Text", "textCarName"), ("imgNowQuality", "Image", "imgNowQuality"),
        ("objRow", "GridLayoutGroup", "objRow"), ("imgRowLine", "Image", "objRow/imgRowLine"),
        ("objCol", "GridLayoutGroup", "objCol"), ("imgColLine", "Image", "objCol/imgColLine"), ("Focus", "GameObject", "Focus")]])


def series_panel():
    """CarFetterItem: the series rows (CarTypeListItem with CarTypeFetterItem members) and the total."""
    member = node("CarTypeFetterItem", rect((150, 170)), [image("#FFFFFF10")], [
        node("qualityBg", STRETCH, [image("#FFFFFF", False)]),
        node("carImg", rect((130, 100), (0, 20)), [image("#FFFFFF", False)]),
        node("unLockImg", rect((40, 40), (50, 60)), [image("#607D8B", False)]),
        label("", 22, name="carNameTxt", r=rect((150, 36), (0, -62))),
    ], active=False, outlets=[("qualityBg", "Image", "qualityBg"), ("carImg", "Image", "carImg"),
                              ("unLockImg", "GameObject", "unLockImg"), ("carNameTxt", "Text", "carNameTxt")])
    row = node("CarTypeListItem", rect((660, 260)), None, [
        node("carTypeListBg", STRETCH, [image("#37474F", False)], [node("titleFetterImg", rect((660, 50), (0, 105)),
                                                                          [image("#37474F", False)])]),
        label("", 28, "#FFD54F", "typeName", rect((300, 50), (-160, 105))),
        label("", 26, "#FFD54F", "typeRate", rect((260, 50), (180, 105))),
        node("hintParObj", rect((30, 30), (310, 110))),
        node("layoutObj", rect((640, 180), (0, -20)), [grid((150, 170), (10, 10), "FixedRowCount", 1, "MiddleLeft")]),
        member,
    ], active=False, outlets=[("typeName", "Text", "typeName"), ("typeRate", "Text", "typeRate"),
                              ("layoutObj", "GameObject", "layoutObj"), ("CarTypeFetterItem", "GameObject", "CarTypeFetterItem"),
                              ("hintParObj", "GameObject", "hintParObj")])
    return node("CarFetterItem", rect((680, 900)), None, [
        label("", 30, "#FFD54F", "wholeFetterRateTxt", rect((600, 50), (0, 420))),
        node("layout", rect((680, 800), (0, -40)), [{"type": "VerticalLayoutGroup", "fields": {
            "spacing": 16, "childControlHeight": False, "childControlWidth": False, "childForceExpandHeight": False}}]),
        node("hintParObj", rect((30, 30), (320, 430))),
        row,
    ], active=False, outlets=[("layout", "GameObject", "layout"), ("CarTypeListItem", "GameObject", "CarTypeListItem"),
                              ("wholeFetterRateTxt", "Text", "wholeFetterRateTxt"), ("hintParObj", "GameObject", "hintParObj")])


def box_column(i, x, name, price_key, ten_key, open_n_key):
    """One kind of box: count badge, countdown, the five buttons and their labels."""
    btn = lambda n, y, color, caption: button(n, (220, 70), (0, y), color, caption)  # noqa: E731
    children = [
        # The box's picture: the window puts the icon atlas's "icon_box_cu/ag/au" on it (the tint
        # shows until it has loaded); its opening effect plays over it.
        node(f"objBox{i}", rect((160, 160), (0, 170)), [image(["#C87832", "#C0C0C0", "#FFD700"][i - 1], False)]),
        label(name, 30, r=rect((200, 40), (0, 270))),
        node(f"imgATDAwardNumberBg{'' if i == 1 else i}", rect((60, 40), (80, 240)), [image("#E53935", False)],
             [label("0", 24, name=f"textATDAwardNumber{i}")]),
        label("", 22, "#FFFFFFB0", f"textATDAwardPayTimeDown{i}", rect((220, 36), (0, 70))),
        node(f"btnATDAwardPay{i}", rect((220, 70), (0, 10)), [image("#3C8D5A"), {"type": "Button", "fields": {"targetGraphic": "."}}],
             [label("", 24, name=f"textATDAwardPayValue{i}")]),
        node(f"btnOpen{i}", rect((220, 70), (0, 10)), ([image("#3C8DDA"), {"type": "Button", "fields": {"targetGraphic": "."}}]
             if i < 3 else [image("#3C8DDA")]) + ([ARROW_BOX] if i == 1 else []),
             [label("", 24, name=f"openTxt{i}")], active=False),
        node(price_key[0], rect((220, 70), (0, -80)), [image("#2E7D32"), {"type": "Button", "fields": {"targetGraphic": "."}}],
             [label("", 24, name=price_key[1])]),
        node(open_n_key[0], rect((220, 70), (0, -80)), [image("#1565C0"), {"type": "Button", "fields": {"targetGraphic": "."}}],
             [label("", 24, name=open_n_key[1])], active=False),
        btn(ten_key, -80, "#6A1B9A", "开启10个"),
    ]
    children[-1]["active"] = False
    return node(f"ATDAwardItem{i}", rect((220, 620), (x, 0)), None, children)


def auto_type_draw_ui():
    award = node("objATDAwardArea", rect((700, 640), (0, -40)), None, [
        box_column(1, -235, "铜箱", ("btnATDAwardPayCu10", "textATDAwardPayValueCu10"), "btnATDCuOpenTen",
                   ("btnATDCuOpenN", "textATDCuOpenN")),
        box_column(2, 0, "银箱", ("btnATDAwardPaySliver10", "textATDAwardPaySliverValue10"), "btnATDSliverOpenTen",
                   ("btnATDSliverOpenN", "textATDSliverOpenN")),
        box_column(3, 235, "金箱", ("btnATDAwardPayGold10", "textATDAwardPayGoldValue10"), "btnATDGoldOpenTen",
                   ("btnATDGoldOpenN", "textATDGoldOpenN")),
    ])
    pages = node("contentATDType", rect((700, 70), (0, 330)), [{"type": "ToggleGroup", "fields": {"allowSwitchOff": True}}],
                 [toggle(f"toggleType{k}", (72, 60), (-312 + 78 * (k - 1), 0), str(k), color="#455A64") for k in range(1, 10)])
    filed = node("objATDFiledArea", rect((700, 800), (0, -40)), None, [
        pages,
        node("objATDProgress", rect((600, 40), (0, 280)), None, [
            node("textCollectInfo", STRETCH, [text("", 26), {"type": "GameFrame.UILangText", "fields": {"key": "GL.AutoTypeDraw.CollectInfo"}}])]),
        node("contentATDFiled", rect((700, 620), (0, -80)), [grid((220, 300), (10, 10), "FixedColumnCount", 3, "UpperCenter")]),
        blueprint_cell(),
    ], active=False)
    # Each tab's grey caption, shown while the tab is off, lies on its own toggle.
    masks = [label("宝箱", 26, "#FFFFFF80", "textATDAwardMask", STRETCH),
             node("textATDMask", STRETCH, [text("图纸", 26, "#FFFFFF80")]),
             label("系列", 26, "#FFFFFF80", "textFetMask", STRETCH)]
    tabs = node("objATDProjectArea", rect((700, 80), (0, 440)), [{"type": "ToggleGroup", "fields": {"allowSwitchOff": False}}], [
        toggle("toggleATDAward", (220, 70), (-230, 0), "宝箱", on=True, caption_when_on=True),
        toggle("toggleATD", (220, 70), (0, 0), "图纸", caption_when_on=True),
        toggle("toggleCarFetter", (220, 70), (230, 0), "系列", caption_when_on=True),
    ])
    for tab_node, mask_node in zip(tabs["children"], masks):
        tab_node["children"].append(mask_node)
    fetter = node("CarFetterParent", rect((700, 800), (0, -60)), None, [series_panel()])
    area = node("objAutoTypeDrawArea", rect((720, 1100)), [image("#2B3A55F0")], [tabs] + [
        award, filed, fetter,
        node("btnAutoTypeDrawBack", rect((80, 80), (320, 520)), [image("#C04040")], [label("X")]),
        button("helpBtn", (70, 70), (-320, 520), "#3C8DDA", "?"),
    ])
    view = node("AutoTypeDrawUI", STRETCH, None, [node("imgMask", STRETCH, [image("#000000B0")]), area])
    # Every named node is an outlet of the root, bound by name (the first of a name wins).
    outlets, seen = [], set()
    types = {"Toggle": ("toggleATDAward", "toggleATD", "toggleCarFetter", *[f"toggleType{k}" for k in range(1, 9)]),
             "ToggleGroup": ("contentATDType",)}

    def kind(n):
        for t, names in types.items():
            if n["name"] in names:
                return t
        comps = [c["type"] for c in n.get("components", [])]
        for t in ("Button", "Text", "Slider"):
            if t in comps and not (t == "Text" and n["name"] == "textATDMask"):
                return t
        return "GameObject"

    def walk(n, path, inside_template):
        for c in n.get("children", []):
            p = path + "/" + c["name"] if path else c["name"]
            if c["name"] not in seen and c["name"] != "Text" and not inside_template:
                seen.add(c["name"])
                outlets.append({"name": c["name"], "type": kind(c), "object": p})
            walk(c, p, inside_template or "outlets" in c)
    walk(view, "", False)
    view["outlets"] = outlets
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "AutoTypeDrawUI.prefab"), "w", encoding="utf-8") as f:
        json.dump(localise(view, CAPTIONS, FILLED), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    car_quality_up_ui()
    car_fetter_reach_ui()
    auto_type_draw_quality_ui()
    select_auto_type_ui()
    auto_type_draw_ui()
    effect_prefabs()
    background_atlas()
