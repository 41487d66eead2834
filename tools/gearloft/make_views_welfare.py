#!/usr/bin/env python3
"""Writes the activity reward windows into assets/Proj_Gearloft/Prefabs/UI/MainMenu/ as view
JSON with their outlet lists: the treasure announcement and route (UnlockTreasureUI, TreasureUI
with six stops and six cars), GoldSupplyUI, GiftUI, DailyTaskUI, AchievementUI, SevenDaysInUI,
DayRewardUI and AddupLoginUI (one slot and one marker per cumulative-login row)."""
import json
import os

from make_views_main import GRADIENT
from make_views_reward import grid, image as plain_image, node, text
import make_atlas  # noqa: E402
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from view_lang import localise  # noqa: E402
from view_texts import CAPTIONS, FILLED  # noqa: E402

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "..", "assets", "Proj_Gearloft", "Prefabs", "UI", "MainMenu")
CONFIG = os.path.join(HERE, "..", "..", "assets", "Proj_Gearloft", "Data", "Config")


def rect(size, pos=(0, 0), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=None):
    r = {"anchorMin": list(amin), "anchorMax": list(amax), "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


STRETCH = rect((0, 0), (0, 0), (0, 0), (1, 1))


def image(color, raycast=True, filled=False):
    component = plain_image(color, raycast)
    if filled:
        component["fields"].update(type="Filled", fillMethod="Horizontal")
    return component




def label(name, value, r, size=30, color="#FFFFFF", extra=None):
    return node(name, r, [text(value, size, color)] + (extra or []))


def pic(name, r, color="#FFFFFF", raycast=False, children=None, active=True):
    return node(name, r, [image(color, raycast)], children, active)


def button(name, size, pos, color, caption="", children=None, active=True):
    kids = [label("Text", caption, STRETCH, 30)] if caption else []
    face = image(color)
    # Its colour on the rounded button face (make_atlas.py).
    make_atlas.round_face(face["fields"], size)
    return node(name, rect(size, pos), [face, {"type": "Button", "fields": {"targetGraphic": "."}}],
                kids + (children or []), active)


def help_button(pos):
    return button("DesBtn", (70, 70), pos, "#3C7AC0", "?")


def vertical(spacing):
    return {"type": "VerticalLayoutGroup", "fields": {"spacing": spacing, "childControlHeight": False,
                                                      "childControlWidth": False, "childAlignment": "UpperCenter"}}


def write(name, children, outlets, canvas=False):
    root = {"name": name, "rect": STRETCH, "children": children,
            "outlets": [{"name": o, "type": t, "object": p} for o, t, p in outlets]}
    if canvas:
        root["components"] = [{"type": "Canvas", "fields": {}}]
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(localise(root, CAPTIONS, FILLED), f, ensure_ascii=False, indent=1)
        f.write("\n")


def rows(table):
    with open(os.path.join(CONFIG, table + ".json"), encoding="utf-8") as f:
        return json.load(f)


def mask():
    return node("imgMask", STRETCH, [image("#000000B0")])


# ---- treasure ----

def unlock_treasure_ui():
    write("UnlockTreasureUI", [
        node("BG", STRETCH, [image("#000000B0")], [label("Tittle", "宝藏来袭", rect((500, 90), (0, 300)), 48)]),
        pic("FunctionIcon", rect((200, 200)), "#E0A030"),
        button("StartBtn", (320, 100), (0, -300), "#3C8D5A", "开始寻宝"),
    ], [("StartBtn", "Button", "StartBtn"), ("FunctionIcon", "GameObject", "FunctionIcon"), ("BG", "GameObject", "BG"),
        ("Tittle", "GameObject", "BG/Tittle")])


def treasure_ui():
    stops = len(rows("TreasureConfig"))
    places, cars = [], []
    for i in range(stops):
        x, y = -250 + (i % 3) * 250, 250 - (i // 3) * 300
        places.append(node(f"place{i + 1}", rect((160, 160), (x, y)), None, [
            pic("pic", rect((140, 140)), "#C09040"),
            label("name", str(i + 1), rect((60, 40), (0, -90)), 26),
            pic("mark", rect((50, 50), (55, 55)), "#404040", active=False),
        ]))
        # The lit car: a warm soft light over the car while it travels.
        lit = pic("lit", rect((90, 60)), "#FFF59DC0", active=False)
        make_atlas.soft_glow(lit["components"][0]["fields"])
        cars.append(node(f"car{i + 1}", rect((90, 60), (x, y - 110)), [image("#15CBF3", False)], [lit]))
    preview = node("nextRewardItem", rect((120, 150)), None, [
        pic("imgicon", rect((100, 100), (0, 20)), raycast=True),
        pic("imgQuality", rect((100, 100), (0, 20)), raycast=True, active=False,
            children=[pic("imgCar", rect((90, 90)))]),
        label("count", "", rect((120, 40), (0, -55)), 24),
    ], active=False, outlets=[("imgicon", "Image", "imgicon"), ("count", "Text", "count"),
                              ("imgQuality", "Image", "imgQuality"), ("imgCar", "Image", "imgQuality/imgCar")])
    write("TreasureUI", [
        mask(),
        node("Panel", rect((720, 1200)), [image("#203048F0")], [
            label("CountdownText", "", rect((600, 50), (0, 540)), 30),
            node("PlaceRoot", rect((720, 700), (0, 120))),
            node("CarRoot", rect((720, 700), (0, 120))),
            node("objRewardLayout", rect((600, 160), (0, -330)), [grid((120, 150), (20, 0), "FixedRowCount", 1)]),
            preview,
            label("ArriveTimeText", "", rect((600, 50), (0, -440)), 28),
            button("OpenBtn", (320, 100), (0, -530), "#3C8D5A", children=[label("OpenText", "", STRETCH, 32)]),
            node("AdBtnRoot", rect((600, 100), (0, -530)), None, [
                button("ADBtn", (300, 100), (-150, 0), "#B07A2A", "立即到达"),
                button("GrayBtn", (240, 100), (170, 0), "#808080", "看视频"),
            ], active=False),
            button("CloseBtn", (80, 80), (320, 560), "#C04040", "X"),
            help_button((-320, 560)),
        ]),
    ], [("CountdownText", "Text", "Panel/CountdownText"), ("ArriveTimeText", "Text", "Panel/ArriveTimeText"),
        ("OpenBtn", "Button", "Panel/OpenBtn"), ("CloseBtn", "Button", "Panel/CloseBtn"),
        ("PlaceRoot", "GameObject", "Panel/PlaceRoot"), ("CarRoot", "GameObject", "Panel/CarRoot"),
        ("OpenText", "Text", "Panel/OpenBtn/OpenText"), ("ADBtn", "Button", "Panel/AdBtnRoot/ADBtn"),
        ("DesBtn", "GameObject", "Panel/DesBtn"), ("GrayBtn", "Button", "Panel/AdBtnRoot/GrayBtn"),
        ("AdBtnRoot", "GameObject", "Panel/AdBtnRoot"), ("objRewardLayout", "GameObject", "Panel/objRewardLayout"),
        ("nextRewardItem", "GameObject", "Panel/nextRewardItem")])
    # The stops and cars are generated apart so their count follows the table.
    path = os.path.join(OUT, "TreasureUI.prefab")
    view = json.load(open(path, encoding="utf-8"))
    panel = view["children"][1]
    for child in panel["children"]:
        if child["name"] == "PlaceRoot":
            child["children"] = places
        if child["name"] == "CarRoot":
            child["children"] = cars
    with open(path, "w", encoding="utf-8") as f:
        json.dump(localise(view, CAPTIONS, FILLED), f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- gold supply ----

def gold_supply_ui():
    cell = node("GoldSupplyItem", rect((660, 180)), [image("#2B3A55F0")], [
        node("IconBG", rect((140, 140), (-240, 0)), [image("#FFE08040", False)], [pic("IconImg", rect((120, 120)))]),
        label("DesText", "", rect((250, 50), (-35, 40)), 28),
        label("GoldNum", "", rect((250, 50), (-35, -30)), 32, "#FFE040"),
        # The buy button (or its countdown) and the tips button in the cell's upper right corner.
        button("BuyBtn", (180, 84), (190, -14), "#3C8D5A", children=[
            pic("ButtonIcon", rect((36, 36), (-62, 0)), "#40C0FF"), label("ButtonText", "", STRETCH, 28)]),
        button("TipsBtn", (50, 50), (302, 62), "#B07A2A", "!"),
        label("CountDownTime", "", rect((180, 60), (190, -14)), 30, "#FF8080"),
    ], active=False, outlets=[
        ("IconImg", "Image", "IconBG/IconImg"), ("CountDownTime", "Text", "CountDownTime"),
        ("DesText", "Text", "DesText"), ("GoldNum", "Text", "GoldNum"), ("BuyBtn", "Button", "BuyBtn"),
        ("ButtonIcon", "GameObject", "BuyBtn/ButtonIcon"), ("ButtonText", "Text", "BuyBtn/ButtonText"),
        ("TipsBtn", "Button", "TipsBtn"), ("IconBG", "GameObject", "IconBG")])
    write("GoldSupplyUI", [
        mask(),
        node("Panel", rect((720, 1000)), [image("#203048F0")], [
            label("Title", "金币补给", rect((500, 80), (0, 440)), 44),
            node("Content", rect((680, 800), (0, -20)), [vertical(20)]),
            cell,
            button("CloseBtn", (80, 80), (320, 460), "#C04040", "X"),
            help_button((-320, 460)),
        ]),
    ], [("Content", "GameObject", "Panel/Content"), ("CloseBtn", "Button", "Panel/CloseBtn"),
        ("GoldSupplyItem", "GameObject", "Panel/GoldSupplyItem"), ("DesBtn", "GameObject", "Panel/DesBtn")])


# ---- gift bag ----

def gift_ui():
    cell = node("giftRewardItem", rect((140, 170)), [image("#FFFFFF20")], [
        pic("imgicon", rect((100, 100), (0, 20))),
        pic("imgQuality", rect((100, 100), (0, 20)), active=False, children=[pic("imgCar", rect((90, 90)))]),
        label("count", "", rect((140, 40), (0, -60)), 26),
    ], active=False, outlets=[("imgicon", "Image", "imgicon"), ("count", "Text", "count"),
                              ("imgQuality", "Image", "imgQuality"), ("imgCar", "Image", "imgQuality/imgCar")])
    write("GiftUI", [
        mask(),
        node("BG", rect((720, 1000)), [image("#5A2A48F0")], [
            label("title", "", rect((600, 90), (0, 420)), 48, extra=[GRADIENT]),
            pic("light", rect((300, 300), (0, 200))),
            node("di", rect((10, 10), (0, 200))),
            label("title2", "", rect((600, 80), (0, 20)), 30, extra=[GRADIENT]),
            node("objRewardLayout", rect((640, 180), (0, -170)), [grid((140, 170), (20, 0), "FixedRowCount", 1)]),
            cell,
            button("btnBuy", (320, 100), (0, -380), "#3C8D5A", children=[label("des", "", STRETCH, 34)]),
            button("btnClose", (80, 80), (320, 460), "#C04040", "X"),
        ]),
    ], [("btnBuy", "Button", "BG/btnBuy"), ("btnClose", "Button", "BG/btnClose"), ("des", "Text", "BG/btnBuy/des"),
        ("objRewardLayout", "GameObject", "BG/objRewardLayout"), ("giftRewardItem", "GameObject", "BG/giftRewardItem"),
        ("BG", "GameObject", "BG"), ("di", "GameObject", "BG/di"), ("title", "Text", "BG/title"),
        ("light", "Image", "BG/light"), ("title2", "Text", "BG/title2")])


# ---- daily tasks and achievements ----

def lang_image(n, key):
    """An image that carries words: its picture for the device language comes from the language
    image table (LangImgArtConfig) by `key` when it is created (UILangImgArt)."""
    n["components"].append({"type": "Proj_Gearloft.LangImgArt.UILangImgArt", "fields": {"key": key}})
    return n


# The language image of each task window's banner (LangImgArtConfig keys).
BANNERS = {"DailyTaskUI": "banner_daily", "AchievementUI": "banner_achieve"}


def task_window(name, item, title):
    cell = node(item, rect((660, 150)), [image("#2B3A55F0")], [
        label("NameText", "", rect((320, 45), (-20, 40)), 30),
        label("DesText", "", rect((320, 40), (-20, -5)), 24, "#D0D0D0"),
        label("ProgressText", "", rect((320, 40), (-20, -45)), 24, "#FFFF00"),
        button("RewardBtn", (90, 90), (-280, 0), "#FFFFFF", children=[label("RewardNum", "", rect((120, 30), (0, -55)), 22)]),
        button("ReceiveBtn", (160, 80), (230, 0), "#3C8D5A", children=[label("ReceiveText", "领取", STRETCH, 28)]),
        lang_image(pic("ReceiveImg", rect((140, 80), (230, 0)), "#A0A0A0", active=False), "LangImg.GetReward"),
    ], active=False, outlets=[
        ("NameText", "Text", "NameText"), ("DesText", "Text", "DesText"), ("ProgressText", "Text", "ProgressText"),
        ("RewardBtn", "Button", "RewardBtn"), ("ReceiveBtn", "Button", "ReceiveBtn"), ("ReceiveImg", "Image", "ReceiveImg"),
        ("RewardNum", "Text", "RewardBtn/RewardNum"), ("ReceiveText", "Text", "ReceiveBtn/ReceiveText")])
    fitter = {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}
    content = node("Content", rect((660, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)), [vertical(12), fitter])
    viewport = node("Viewport", STRETCH, [image("#FFFFFF01"), {"type": "RectMask2D"}], [content])
    scroll = node("ScrollView", rect((680, 820), (0, -40)), [image("#00000040"), {
        "type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                                         "vertical": True}}], [viewport])
    write(name, [
        mask(),
        node("Panel", rect((720, 1060)), [image("#203048F0")], [
            lang_image(pic("imgBanner", rect((520, 100), (0, 470))), BANNERS[name]),
            label("Title", title, rect((500, 80), (0, 470)), 44),
            node("TopPos", rect((10, 10), (0, 370))),
            node("BottomPos", rect((10, 10), (0, -450))),
            scroll, cell,
            button("Close", (80, 80), (320, 490), "#C04040", "X"),
            help_button((-320, 490)),
        ]),
    ], [("Close", "Button", "Panel/Close"), ("Content", "GameObject", "Panel/ScrollView/Viewport/Content"),
        (item, "GameObject", "Panel/" + item), ("DesBtn", "GameObject", "Panel/DesBtn"),
        ("TopPos", "GameObject", "Panel/TopPos"), ("BottomPos", "GameObject", "Panel/BottomPos"),
        ("ScrollView", "ScrollRect", "Panel/ScrollView")])


# ---- sign-in ----

def reward_widgets(size=100):
    return [pic("icon", rect((size, size), (0, 10))),
            pic("qualityBg", rect((size, size), (0, 10)), active=False, children=[pic("carImg", rect((size - 10, size - 10)))])]


# The sign-in grid: three days a row, cells 200 x 220 with 20 between them.
DAY_CELL, DAY_GAP, DAY_COLUMNS = (200, 220), 20, 3
# The seventh day spans the row under the other six, hung from the grid's top edge: the grid
# leaves it out of its own placing.
SEVENTH_DAY = (DAY_COLUMNS * DAY_CELL[0] + (DAY_COLUMNS - 1) * DAY_GAP, 250)
SEVENTH_DAY_TOP = -2 * (DAY_CELL[1] + DAY_GAP)


def day_cell(name, seven=False):
    # A seventh-day reward without a picture of its own (a currency) shows the template's: the
    # shipped rounds open the seventh day with diamonds.
    icon, quality = reward_widgets(80)
    icon["components"][0]["fields"]["sprite"] = {"atlas": "PublickIcon", "name": "icon_diamond"}
    slot = node("SlotRewardItem", rect((110, 130)), None, [icon, quality, label("count", "", rect((110, 30), (0, -50)), 22)],
                active=False, outlets=[("icon", "Image", "icon"), ("count", "Text", "count"),
                                       ("qualityBg", "Image", "qualityBg"), ("carImg", "Image", "qualityBg/carImg")])
    size = SEVENTH_DAY if seven else DAY_CELL
    half_w, half_h = size[0] / 2, size[1] / 2
    kids = [node("itemBg", STRETCH, [image("#2B3A55F0")],
                 [label("LastText", "", rect((600, 40), (0, 25 - half_h)), 24)] if seven else None),
            label("dayNum", "", rect((180, 40), (0, half_h - 25)), 26)]
    kids += [node("layoutSlot", rect((600, 130), (0, 5)), [grid((110, 130), (10, 0), "FixedRowCount", 1)]), slot] if seven else \
        reward_widgets() + [label("count", "", rect((190, 40), (0, -75)), 22)]
    kids += [button("infoBtn", (40, 40), (half_w - 25, half_h - 25), "#3C7AC0", "i"),
             pic("completeImg", rect((120, 80)), "#60C060", active=False)]
    outlets = [("dayNum", "Text", "dayNum"), ("itemBg", "GameObject", "itemBg"), ("completeImg", "GameObject", "completeImg"),
               ("infoBtn", "Button", "infoBtn")]
    if seven:
        outlets += [("SlotRewardItem", "GameObject", "SlotRewardItem"), ("layoutSlot", "GameObject", "layoutSlot")]
    else:
        outlets += [("icon", "Image", "icon"), ("count", "Text", "count"), ("qualityBg", "Image", "qualityBg"),
                    ("carImg", "Image", "qualityBg/carImg")]
    cell = node(name, rect(size), None, kids, active=False, outlets=outlets)
    if seven:
        cell["rect"] = rect(size, (0, SEVENTH_DAY_TOP), (0.5, 1), (0.5, 1), (0.5, 1))
        cell["components"] = [{"type": "LayoutElement", "fields": {"ignoreLayout": True}}]
    return cell


def seven_days_in_ui():
    write("SevenDaysInUI", [
        mask(),
        node("Panel", rect((720, 1180)), [image("#203048F0")], [
            label("titleTxt", "七日签到", rect((500, 80), (0, 540)), 44, extra=[GRADIENT]),
            node("layout", rect((680, 760), (0, 80)), [grid(DAY_CELL, (DAY_GAP, DAY_GAP), "FixedColumnCount", DAY_COLUMNS,
                                                             "UpperCenter")]),
            day_cell("SevenDayItem"), day_cell("SevenDayItemSeven", True),
            label("LastText", "", rect((600, 40), (0, -340)), 24),
            node("btnParent", rect((680, 110), (0, -470)), None, [
                button("btnSingle", (280, 100), (-160, 0), "#3C8D5A", "领取"),
                button("btnWatchAd", (280, 100), (160, 0), "#B07A2A", "双倍领取"),
            ]),
            label("feedBack", "明天再来", rect((400, 80), (0, -470)), 34),
            button("btnClose", (80, 80), (320, 560), "#C04040", "X"),
            help_button((-320, 560)),
        ]),
    ], [("layout", "GameObject", "Panel/layout"), ("SevenDayItemSeven", "GameObject", "Panel/SevenDayItemSeven"),
        ("btnWatchAd", "Button", "Panel/btnParent/btnWatchAd"), ("btnSingle", "Button", "Panel/btnParent/btnSingle"),
        ("SevenDayItem", "GameObject", "Panel/SevenDayItem"), ("btnParent", "GameObject", "Panel/btnParent"),
        ("feedBack", "GameObject", "Panel/feedBack"), ("btnClose", "Button", "Panel/btnClose"),
        ("LastText", "Text", "Panel/LastText"), ("DesBtn", "GameObject", "Panel/DesBtn"),
        ("titleTxt", "Text", "Panel/titleTxt")])


# ---- daily reward ----

def day_reward_ui():
    cell = node("dayRewardItem", rect((660, 190)), [image("#2B3A55F0")], [
        label("name", "", rect((300, 50), (-20, 50)), 30),
        node("iconBtn", rect((130, 130), (-240, 0)), [image("#FFFFFF10"), {"type": "Button", "fields": {"targetGraphic": "."}}],
             reward_widgets(110)),
        label("count", "", rect((300, 40), (-20, -10)), 26, "#FFE040"),
        label("residueTimes", "", rect((300, 40), (-20, -60)), 24),
        node("AdShow", rect((220, 100), (200, 0)), None, [
            button("btnWatchAd", (220, 100), (0, 0), "#B07A2A", children=[label("adDes", "", STRETCH, 28)])]),
        label("useUpTxt", "今日已领完", rect((220, 80), (200, 0)), 26, "#A0A0A0"),
    ], active=False, outlets=[
        ("name", "Text", "name"), ("icon", "Image", "iconBtn/icon"), ("count", "Text", "count"),
        ("qualityBg", "Image", "iconBtn/qualityBg"), ("carImg", "Image", "iconBtn/qualityBg/carImg"),
        ("btnWatchAd", "Button", "AdShow/btnWatchAd"), ("adDes", "Text", "AdShow/btnWatchAd/adDes"),
        ("residueTimes", "Text", "residueTimes"), ("AdShow", "GameObject", "AdShow"), ("useUpTxt", "GameObject", "useUpTxt"),
        ("iconBtn", "Button", "iconBtn")])
    write("DayRewardUI", [
        mask(),
        node("Panel", rect((720, 1000)), [image("#203048F0")], [
            label("titleTxt", "每日奖励", rect((500, 80), (0, 440)), 44, extra=[GRADIENT]),
            node("layuout", rect((680, 800), (0, -20)), [vertical(20)]),
            cell,
            button("btnClose", (80, 80), (320, 460), "#C04040", "X"),
            help_button((-320, 460)),
        ]),
    ], [("layuout", "GameObject", "Panel/layuout"), ("dayRewardItem", "GameObject", "Panel/dayRewardItem"),
        ("btnClose", "Button", "Panel/btnClose"), ("DesBtn", "GameObject", "Panel/DesBtn"),
        ("titleTxt", "Text", "Panel/titleTxt")])


# ---- cumulative login ----

def addup_login_ui():
    n = len(rows("AddupLoginConfig"))
    width = 660
    # Neighbours in a row (every other slot) stand 2 x 0.637 x 660 / (n - 1) apart: 64 wide for 14.
    cell_w = 62 if n > 10 else 90
    slots, hints = [], []
    for i in range(n):
        # Markers spread between the track's first (0.1825) and last (0.8195) fill.
        f = 0.1825 + (0.8195 - 0.1825) * (i / (n - 1) if n > 1 else 0)
        x = -width / 2 + f * width
        slots.append(node(f"slot{i + 1}", rect((cell_w, 110), (x, 90 if i % 2 == 0 else -90))))
        hints.append(pic(f"hint{i + 1}", rect((30, 30), (x, 0)), "#FFE040"))
    cell = node("AddUpLoginItem", rect((cell_w, 110)), None, [
        pic("bg", rect((cell_w - 2, 106)), "#2B3A55F0"),
        pic("imgicon", rect((56, 56), (0, 12)), raycast=True),
        pic("imgQuality", rect((56, 56), (0, 12)), raycast=True, active=False, children=[pic("imgCar", rect((48, 48)))]),
        label("textCount", "", rect((cell_w, 30), (0, -38)), 18),
        pic("imgGet", rect((30, 30), (18, 36)), "#60C060", active=False),
        pic("imgTarget", rect((24, 24), (-20, 38)), "#FF8040", active=False),
    ], active=False, outlets=[
        ("bg", "Image", "bg"), ("imgQuality", "Image", "imgQuality"), ("imgCar", "Image", "imgQuality/imgCar"),
        ("imgicon", "Image", "imgicon"), ("textCount", "Text", "textCount"), ("imgGet", "Image", "imgGet"),
        ("imgTarget", "Image", "imgTarget")])
    write("AddupLoginUI", [
        mask(),
        node("Panel", rect((720, 1000)), [image("#203048F0")], [
            label("textTip", "", rect((640, 60), (0, 400)), 30),
            pic("imgIcon", rect((160, 160), (-200, 250))),
            label("textDes", "", rect((360, 60), (100, 250)), 28),
            node("Track", rect((width, 30), (0, 0)), [image("#00000080")], [
                node("imgProgress", STRETCH, [image("#FFB040", False, filled=True)]),
                node("imgProgressHint", STRETCH, None, hints),
            ]),
            node("objList", rect((width, 300), (0, 0)), None, slots),
            cell,
            label("textNext", "", rect((600, 60), (0, -300)), 28),
            button("btnGet", (300, 100), (0, -400), "#3C8D5A", "领取"),
            button("btnBack", (80, 80), (320, 460), "#C04040", "X"),
        ]),
    ], [("textTip", "Text", "Panel/textTip"), ("imgIcon", "Image", "Panel/imgIcon"), ("textDes", "Text", "Panel/textDes"),
        ("objList", "GameObject", "Panel/objList"), ("AddUpLoginItem", "GameObject", "Panel/AddUpLoginItem"),
        ("btnGet", "Button", "Panel/btnGet"), ("textNext", "Text", "Panel/textNext"), ("btnBack", "Button", "Panel/btnBack"),
        ("imgProgress", "Image", "Panel/Track/imgProgress"), ("imgProgressHint", "GameObject", "Panel/Track/imgProgressHint")])


def task_reward_glow():
    """The glow on a task cell's claim button: its particles are clipped to the list's visible band
    (the cut-out component), so the glow of a cell scrolled out of view does not show."""
    path = os.path.join(HERE, "..", "..", "assets", "Proj_Gearloft", "Prefabs", "Effect", "UI", "welfare",
                        "task_reward_glow.prefab")
    view = {"name": "task_reward_glow", "rect": rect((200, 120)),
            "components": [image("#FFE08040", False), {"type": "Proj_Gearloft.Cut"}],
            "children": [{"name": "lizi", "rect": rect((160, 100)),
                          "components": [{"type": "ParticleSystem", "fields": {"sortingOrder": 1}}]}]}
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(localise(view, CAPTIONS, FILLED), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    task_reward_glow()
    unlock_treasure_ui()
    treasure_ui()
    gold_supply_ui()
    gift_ui()
    task_window("DailyTaskUI", "DailyTaskItem", "每日任务")
    task_window("AchievementUI", "AchievementItem", "成就")
    seven_days_in_ui()
    day_reward_ui()
    addup_login_ui()


def small_atlas(name, sprites):
    """A placeholder atlas of 64x64 icons, drawn as make_atlas draws the shared one."""
    import make_atlas
    cell, columns = make_atlas.CELL, 8
    count = max(1, (len(sprites) + columns - 1) // columns)
    width, height = cell * columns, cell * count
    pixels = [[0] * (width * 4) for _ in range(height)]
    out = []
    for i, sprite in enumerate(sprites):
        cx, cy = (i % columns) * cell, (i // columns) * cell
        r, g, b = make_atlas.colour(sprite)
        for y in range(4, cell - 4):
            for x in range(4, cell - 4):
                edge = x < 8 or y < 8 or x >= cell - 8 or y >= cell - 8
                pixels[cy + y][(cx + x) * 4:(cx + x) * 4 + 4] = (30, 30, 30, 255) if edge else (r, g, b, 255)
        out.append({"name": sprite, "rect": [cx, height - cy - cell, cell, cell]})
    folder = make_atlas.OUT
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".png"), "wb") as f:
        f.write(make_atlas.png(width, height, pixels))
    with open(os.path.join(folder, name + ".spriteatlas"), "w", encoding="utf-8") as f:
        json.dump({"texture": name + ".png", "sprites": out}, f, indent=1)
        f.write("\n")


def atlases():
    gifts = sorted({r["icon"].split(";")[0] for r in rows("ItemsConfig") if r.get("subType") == 10 and r.get("icon")})
    small_atlas("Gift", gifts)
    # Button sprites: every literal name the game's code passes with "PublickBtn".
    import glob
    import re
    literal = re.compile(r'"([A-Za-z0-9_]+)"\s*,\s*"PublickBtn"')
    # The travel window's rate buttons take their two backgrounds from members, which the scan cannot see.
    buttons = {"tubiaodi", "btnInvest_1"}
    for path in glob.glob(os.path.join(HERE, "..", "..", "games", "gearloft", "**", "*.cpp"), recursive=True):
        buttons.update(literal.findall(open(path, encoding="utf-8").read()))
    small_atlas("PublickBtn", sorted(buttons))


if __name__ == "__main__":
    atlases()
