#!/usr/bin/env python3
"""Writes the main screen's windows (function bar, settings, purchase waiting, unfinished order,
investment with its project cell, sales with its staff cell and the champion popup, offline
earnings, harbour open and earnings) into assets/Proj_Gearloft/Prefabs/UI/UI/ as view JSON with
their outlet lists, and their effect placeholders into Prefabs/Effect/UI/main/."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_atlas  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from view_lang import localise  # noqa: E402
import ui_art  # noqa: E402
from view_texts import CAPTIONS, FILLED  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Gearloft", "Prefabs", "UI", "UI")
EFFECT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Gearloft", "Prefabs", "Effect", "UI", "main")
# Effect id -> (prefab name, seconds, colour); the rows are in tables_mainui.py.
EFFECTS = {4: ("task_flash", 1.0, "#FFF17680"), 12013: ("task_running", 0, "#FFEB3B40"),
           12005: ("glow_day_reward", 0, "#FFC10740"), 12006: ("glow_travel", 0, "#03A9F440"),
           12007: ("glow_gold_supply", 0, "#FFD70040"), 12008: ("glow_treasure", 0, "#FF980040"),
           15004: ("glow_addup_login", 0, "#E91E6340"), 8002: ("button_burst", 0.8, "#FFFFFF80"),
           5001: ("staff_working", 0, "#4CAF5040"), 5002: ("staff_waiting", 0, "#FFC10740")}


def rect(size, pos=(0, 0), amin=(0.5, 0.5), amax=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "sizeDelta": list(size), "anchoredPosition": list(pos)}


STRETCH = rect((0, 0), (0, 0), (0, 0), (1, 1))


def node(name, r, comps=None, children=None, active=True):
    n = {"name": name, "rect": r}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(color, raycast=True):
    f = {"color": color}
    if not raycast:
        f["raycastTarget"] = False
    return {"type": "Image", "fields": f}


def label(value, size=36, color="#FFFFFF", name="Text"):
    return node(name, STRETCH, [{"type": "Text", "fields": {"text": value, "fontSize": size, "color": color,
                                                            "alignment": "MiddleCenter", "raycastTarget": False}}])


def rounded(color, size):
    """A button's image: its colour on the rounded face (make_atlas.py)."""
    face = image(color)
    make_atlas.round_face(face["fields"], size)
    return face


def button(name, size, pos, color, caption, extra=None):
    return node(name, rect(size, pos), [rounded(color, size), {"type": "Button", "fields": {"targetGraphic": "."}}],
                [label(caption)] + (extra or []))


def write(name, children, outlets, root_comps=None, out=OUT):
    root = {"name": name, "rect": STRETCH, "children": children,
            "outlets": [{"name": o, "type": t, "object": p} for o, t, p in outlets]}
    if root_comps:
        root["components"] = root_comps
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(localise(root, CAPTIONS, FILLED), f, ensure_ascii=False, indent=1)
        f.write("\n")


# A title's vertical gradient: light gold at the top, deep orange below.
GRADIENT = {"type": "GameFrame.TextVerticalGradientTwoColor", "fields": {"topColor": "#FFF3B0", "bottomColor": "#FF9A1F"}}

def text(name, value, pos=(0, 0), size=(300, 60), font=32, color="#FFFFFF", key=None, active=True, gradient=False):
    comps = [{"type": "Text", "fields": {"text": value, "fontSize": font, "color": color, "alignment": "MiddleCenter",
                                         "raycastTarget": False, "supportRichText": True}}]
    if key:
        comps.append({"type": "GameFrame.UILangText", "fields": {"key": key}})
    if gradient:
        comps.append(GRADIENT)
    return node(name, rect(size, pos), comps, active=active)


# The caption colour a greyed button returns to, by its key in the colour table (ColorArtConfig).
CAPTION_COLOUR_KEY, CAPTION_COLOUR = "btn_caption", "#FFF3C4"


def colour_art(n, key=CAPTION_COLOUR_KEY, colour=CAPTION_COLOUR):
    """A text whose default colour is the colour table's `key`: drawn in it, and given it again
    (UIColorArtText.SetDefaultColor) when its window takes the grey off."""
    n["components"][0]["fields"]["color"] = colour
    n["components"].append({"type": "Proj_Gearloft.ColorArt.UIColorArtText", "fields": {"defaultColorkey": key}})
    return n


def btn(name, size, pos, color, caption, children=None, active=True):
    n = node(name, rect(size, pos), [rounded(color, size), {"type": "Button", "fields": {"targetGraphic": "."}}],
             [label(caption, 28)] + (children or []), active=active)
    return n


def img(name, size, pos, color, children=None, active=True, raycast=False, sprite=None):
    """An image; `sprite` names a picture of the icon atlas it shows (make_atlas.py)."""
    component = image(color, raycast)
    if sprite:
        component["fields"]["sprite"] = {"atlas": "PublickIcon", "name": sprite}
    return node(name, rect(size, pos), [component], children, active=active)


# Cell templates: each copy binds its own elements, so the template carries outlets of its own.
CELLS = ("InvestProjectItem", "StaffManagerItem", "RankItem")
# Tutorial arrow targets (ids in tables_guide.py): (window, element) -> arrow id.
ARROWS = {("MainSceneFunUI", "btnLevelUp"): 3, ("MainSceneFunUI", "btnInvest"): 5, ("MainSceneFunUI", "btnTreasureBox"): 8,
          ("MainSceneFunUI", "btnGlobalTravel"): 16, ("MainSceneFunUI", "btnTaskInfo"): 18, ("InvestUI", "btnInvestBack"): 6,
          ("SellUI", "btnAddSellTime"): 11, ("HarborOpenUI", "btnHarborOpen"): 14}


def nodes_below(n, path=""):
    """Every node below `n` with its path, and whether it is the first of its name (its outlet)."""
    seen = set()

    def walk(n, path):
        for c in n.get("children", []):
            p = path + "/" + c["name"] if path else c["name"]
            yield c, p, c["name"] not in seen
            seen.add(c["name"])
            yield from walk(c, p)
    return walk(n, path)


def with_outlets(name, children, root_comps=None, out=OUT):
    """Writes a view whose every named node is an outlet of its root, bound by name (first wins)."""
    rows = []
    for c, p, first in nodes_below({"children": children}):
        if first:
            rows.append((c["name"], "GameObject", p))
        if c["name"] in CELLS:
            c["outlets"] = [{"name": n["name"], "type": "GameObject", "object": q} for n, q, f in nodes_below(c) if f]
        if (name, c["name"]) in ARROWS:
            c.setdefault("components", []).append(
                {"type": "Proj_Gearloft.GuideArrowTargetUI", "fields": {"id": ARROWS[(name, c["name"])], "foucsPos": "."}})
    write(name, children, rows, root_comps, out)


def help_btn():
    return btn("DesBtn", (60, 60), (250, 380), "#3F51B5", "?", active=False)


# Where the function bar's groups hold on any screen height: the bottom row and the task row above
# it keep to the bottom edge (the bar lifts both, and the settings button, on screens taller than
# 1284, SetPosByScreen), the rank button and the production line keep under the currency bar, and
# the side columns keep to the middle.
BOTTOM = ((0.5, 0), (0.5, 0))
TOP = ((0.5, 1), (0.5, 1))
# Height of the currency bar drawn above this window (MainSceneTopUI).
TOP_BAR = 110
# Centre height of the task row over the bottom row (140 high), and its centre's offset to the right.
TASK_ROW = 140 + 10 + 45
TASK_X = 25


def face(sprite):
    """A button face drawn by make_atlas.py (UIAtlas/MainButtons): the picture shows untinted."""
    return {"type": "Image", "fields": {"color": "#FFFFFF", "sprite": sprite}}


def icon_btn(name, size, pos, sprite, caption, children=None, button=True, font=22):
    """A rounded button with its icon and, in the band under the icon, its caption."""
    comps = [face(sprite)] + ([{"type": "Button", "fields": {"targetGraphic": "."}}] if button else [])
    caption_rect = rect((size[0] - 8, size[1] * 0.3), (0, size[1] * 0.17), (0.5, 0), (0.5, 0))
    return node(name, rect(size, pos), comps, [label(caption, font, name="Text") | {"rect": caption_rect}] + (children or []))


def badge(name):
    """The price-tag badge in the top right corner of a gift button (make_atlas.py draws it)."""
    picture = face("badge_gift_iap")
    picture["fields"]["raycastTarget"] = False
    return node(name, rect((30, 30), (35, 35)), [picture])


def fun_ui():
    def audio(name, x, caption):
        # The caption in the band under the note or speaker the bar puts on the button.
        n = btn(name, (90, 90), (x, 0), "#FFFFFF40", caption)
        n["children"][0] = label(caption, 20) | {"rect": rect((82, 27), (0, 15), (0.5, 0), (0.5, 0))}
        return n
    setting = img("objSetting", (220, 120), (170, 0), "#2B3A55F0", [
        audio("btnAudioBGM", -52, "音乐"), audio("btnAudioEffect", 52, "音效")], active=False)
    # The task row leaves its left end to the floor's relocation sign, which stands there.
    task = img("btnTaskInfoFa", (460, 90), (TASK_X, TASK_ROW), "#00000060", [
        node("btnTaskInfo", rect((440, 80)), [image("#3C4F76"), {"type": "Button", "fields": {"targetGraphic": "."}}], [
            node("textTaskInfo", STRETCH, [{"type": "Text", "fields": {"text": "", "fontSize": 26, "color": "#FFFFFF",
                                                                         "alignment": "MiddleCenter", "supportRichText": True,
                                                                         "raycastTarget": False}},
                                           {"type": "Animator", "fields": {}}]),
            img("ImgFocus", (460, 96), (0, 0), "#FFF17660", active=False),
            img("ImgFocus_taskGuide", (60, 60), (200, 30), "#FF5252", active=False),
            img("taskRunningObj", (20, 20), (-210, 30), "#FFEB3B", active=False)])])
    task["rect"].update(anchorMin=list(BOTTOM[0]), anchorMax=list(BOTTOM[1]))
    right = node("rightArea", rect((120, 900), (300, 60)), [{"type": "VerticalLayoutGroup", "fields": {
        "spacing": 8, "childControlHeight": False, "childControlWidth": False}}], [
        icon_btn("btnSevenDay", (100, 100), (0, 0), "btn_sevenday", "七日"),
        icon_btn("btnDayReward", (100, 100), (0, 0), "btn_dayreward", "每日"),
        icon_btn("btnAchievement", (100, 100), (0, 0), "btn_achievement", "成就"),
        icon_btn("btnGoldSupply", (100, 100), (0, 0), "btn_goldsupply", "金币"),
        node("AddupLoginRoot", rect((100, 100)), None, [icon_btn("btnAddupLogin", (100, 100), (0, 0), "btn_addup", "累登")]),
        icon_btn("btnDayTask", (100, 100), (0, 0), "btn_daytask", "任务"),
        node("TreasureRoot", rect((100, 100)), None, [icon_btn("btnTreasure", (100, 100), (0, 0), "btn_treasure", "宝藏")])])
    bottom = img("objBottom", (720, 140), (0, 70), "#1E2A40E0", [
        icon_btn("btnInvest", (110, 110), (-300, 0), "btn_invest", "投资"),
        icon_btn("btnCarType", (110, 110), (-180, 0), "btn_cartype", "车型"),
        icon_btn("btnTreasureBox", (110, 110), (-60, 0), "btn_box", "抽车", [img("imgBtnTreasureBoxTip", (30, 30), (40, 40), "#FF5252")]),
        icon_btn("btnTalent", (110, 110), (60, 0), "btn_rebuild", "改建", button=False),
        icon_btn("btnLevelUp", (110, 110), (180, 0), "btn_levelup", "升级"),
        icon_btn("btnGlobalTravel", (110, 110), (300, 0), "btn_travel", "旅行", button=False)], raycast=True)
    bottom["rect"].update(anchorMin=list(BOTTOM[0]), anchorMax=list(BOTTOM[1]))
    gifts = node("objFunctionArea", rect((120, 340), (-300, 200)), None, [
        node("btnGiftObj", rect((100, 100), (0, 115)), None, [icon_btn("btnGift", (100, 100), (0, 0), "btn_gift", "礼包"),
                                                             badge("giftSupportIap")]),
        node("btnGiftObj2", rect((100, 100), (0, 0)), None, [icon_btn("btnGift2", (100, 100), (0, 0), "btn_gift2", "礼包2"),
                                                            badge("giftSupportIap2")]),
        node("btnGiftObj3", rect((100, 100), (0, -115)), None, [icon_btn("btnGift3", (100, 100), (0, 0), "btn_gift3", "礼包3"),
                                                               badge("giftSupportIap3")])])
    # The "more" button heads the left column under the gift buttons; its drop-down opens to its right.
    more = node("objMainSceneMore", rect((100, 100), (-305, -90)), None, [
        icon_btn("btnobjMainMore", (90, 90), (0, 0), "btn_more", "更多", button=False, font=20),
        setting])
    settings = icon_btn("btnStartGame", (90, 90), (305, TASK_ROW), "btn_settings", "设置", font=20)
    settings["rect"].update(anchorMin=list(BOTTOM[0]), anchorMax=list(BOTTOM[1]))
    rank = icon_btn("btnRank", (90, 90), (-305, -(TOP_BAR + 10 + 45)), "btn_rank", "排行", button=False, font=20)
    rate = node("objProductInfoArea", rect((360, 56), (0, -(TOP_BAR + 10 + 28))), [image("#00000060", False)], [
        text("textProductRate", "0", (0, 0), (340, 56), 30, "#FFE066")])
    for n in (rank, rate):
        n["rect"].update(anchorMin=list(TOP[0]), anchorMax=list(TOP[1]))
    children = [
        rate, task, right, bottom, gifts, more,
        node("btnCloseSettingBtn", STRETCH, [image("#00000001")], active=False),
        settings, rank,
    ]
    # The close area sits under the drop-down so a tap beside it folds it.
    children.insert(0, children.pop(children.index(children[-3])))
    with_outlets("MainSceneFunUI", children)


def invest_ui():
    cell = node("InvestProjectItem", rect((640, 150)), [image("#2E3B55"), {"type": "Proj_Gearloft.GuideArrowTargetUI", "fields": {"foucsPos": "."}}], [
        node("objInvestProject", STRETCH, None, [
            img("imgInvestProjectIcon", (100, 100), (-250, 0), "#FFFFFF"),
            img("imgInfoBg", (220, 110), (-90, 0), "#00000040", [
                # The cell writes the stall's number into its format (InvestProjectItem.SetData).
                text("textParkingInfo", "", (0, 30), (220, 40), 22),
                text("textAutoTypeInfo", "", (0, -20), (220, 60), 20)]),
            # The description above the buy button, right of the stall's lines.
            text("textInvestInfo", "", (170, 38), (280, 60), 22),
            node("btnInvestProject", rect((160, 60), (230, -35)), [image("#3C8D5A"), {"type": "Button", "fields": {"targetGraphic": "."}}], [
                img("imgInvestTypeIcon", (40, 40), (-50, 0), "#FFFFFF"),
                text("textInvestValue", "", (20, 0), (110, 60), 24)])]),
        img("UIOutLine", (650, 160), (0, 0), "#FFEB3B60", active=False),
        # The finger a task points at the cell with: the tutorial's drawn hand, its tip on the button.
        node("imgFingerAnima", dict(rect((70, 70), (230, -35)), pivot=[0.5, 0.95]),
             [{"type": "Image", "fields": {"color": "#FFFFFF", "sprite": "guide_hand", "raycastTarget": False}}],
             active=False)], active=False)
    toggles = node("objInvestArea", rect((680, 1000)), [image("#1E2A40F0")], [
        node("toggleGroupPage", rect((660, 90), (0, 440)), [{"type": "ToggleGroup", "fields": {"allowSwitchOff": False}}], [
            node("toggleMoneyInvest", rect((180, 80), (-230, 0)), [image("#3C8D5A"), {"type": "Toggle", "fields": {"group": "..", "isOn": True}}],
                 [label("金币", 28), text("textTtoggleMoneyShow", "金币投资", (0, -60), (200, 40), 22)]),
            node("toggleMarketInvest", rect((180, 80), (-40, 0)), [image("#3C6A8D"), {"type": "Toggle", "fields": {"group": "..", "isOn": False}}],
                 [label("市值", 28), text("textToggleMarketShow", "市值投资", (0, -60), (200, 40), 22, active=False)]),
            node("toggleJewelInvest", rect((180, 80), (150, 0)), [image("#8D3C7A"), {"type": "Toggle", "fields": {"group": "..", "isOn": False}}],
                 [label("钻石", 28), text("textToggleJewelShow", "钻石投资", (0, -60), (200, 40), 22, active=False)])]),
        node("objMarketFunArea", rect((400, 70), (0, 340)), [{"type": "ToggleGroup", "fields": {"allowSwitchOff": False}}], [
            node("toggleGain", rect((180, 60), (-100, 0)), [image("#546A8C"), {"type": "Toggle", "fields": {"group": "..", "isOn": True}}], [label("收益", 24)]),
            node("toggleUpdate", rect((180, 60), (100, 0)), [image("#546A8C"), {"type": "Toggle", "fields": {"group": "..", "isOn": False}}], [label("升级", 24)])],
             active=False),
        node("scvMoneyInvestProject", rect((660, 640), (0, -20)), [image("#00000030"), {"type": "Proj_Gearloft.UI.ScrollVIewDrag", "fields": {
            "content": "contentInvestProject", "horizontal": False}}, {"type": "RectMask2D", "fields": {}}], [
            # The list hangs from the top of the view and grows downwards with its cells, so its
            # first cell is whole at the top; the window puts it back there on every page.
            node("contentInvestProject", rect((640, 0), (0, 0), (0.5, 1), (0.5, 1)) | {"pivot": [0.5, 1]}, [
                {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childControlHeight": False, "childControlWidth": False}},
                {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}], [cell])]),
        node("btnInvestAll", rect((240, 80), (-150, -420)), [image("#FF9800"), {"type": "Button", "fields": {"targetGraphic": "."}}],
             [colour_art(text("textInvestAll", "一键投资", (0, 0), (240, 80), 28))], active=False),
        btn("btnInvestBack", (200, 80), (150, -420), "#8C3C3C", "返回"),
        # The help button at the right end of the tab row.
        node("helpBtn", rect((60, 60), (295, 440)), [image("#3F51B5"), {"type": "Button", "fields": {"targetGraphic": "."}}], [label("?", 30)])])
    with_outlets("InvestUI", [node("imgMask", STRETCH, [image("#00000090")]), toggles])


def staff_cell():
    return node("StaffManagerItem", rect((120, 160)), [image("#2E3B55")], [
        img("imgClock", (30, 30), (-40, 60), "#FFFFFF", sprite="icon_clock"),
        node("btnStaffManager1", rect((110, 110), (0, 10)), [image("#3C8D5A"), {"type": "Button", "fields": {"targetGraphic": "."}}], [
            img("imgStaffManager1", (100, 100), (0, 0), "#FFFFFF20"),
            img("iconImg", (80, 80), (0, 0), "#FFFFFF"),
            text("textStaffManager1", "", (0, -60), (120, 30), 18, key="GL.Sell.StaffRate")]),
        node("btnStaffManagerForNotAd", rect((110, 110), (0, 10)), [image("#546A8C"), {"type": "Button", "fields": {"targetGraphic": "."}}], [
            img("iconImgNotAd", (80, 80), (0, 0), "#FFFFFF"),
            text("textStaffManager1NotAd", "", (0, -60), (120, 30), 18, key="GL.Sell.StaffRate")]),
        img("btnStaffManagerAfterAd", (110, 110), (0, 10), "#FFD54F", [img("iconImgAfterAd", (80, 80), (0, 0), "#FFFFFF")], active=False)],
        active=False)


def sell_ui():
    area = node("objSellArea", rect((680, 1000)), [image("#1E2A40F0")], [
        img("imgSellClockIcon", (60, 60), (-250, 400), "#FFFFFF", raycast=True, sprite="icon_clock"),
        text("textSellWorkTime", "", (-60, 400), (300, 60), 30, key="GL.Sell.WorkTime"),
        img("objBuff", (80, 80), (200, 400), "#4CAF50", raycast=True),
        node("textSellRateValue", rect((200, 60), (-60, 320)), [
            {"type": "Text", "fields": {"text": "10", "fontSize": 36, "color": "#FFE066", "alignment": "MiddleCenter", "raycastTarget": False}},
            {"type": "GameFrame.JumpingNumberTextComponent", "fields": {}}]),
        text("textSellRateValueLater", "", (120, 320), (100, 40), 22),
        text("text1Later", "", (-200, 320), (100, 40), 22),
        text("text2Later", "", (200, 320), (100, 40), 22),
        text("textSellWorkInfo", "", (0, 250), (600, 40), 22, key="GL.Sell.WorkInfo"),
        text("textSellAddStaffInfo", "", (0, 190), (600, 40), 22, key="GL.Sell.AddStaffInfo"),
        node("objSellAddStaff", rect((640, 170), (0, 90)), [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 10, "childControlHeight": False, "childControlWidth": False}}]),
        text("textSellAddManagerInfo", "", (0, -10), (600, 40), 22, key="GL.Sell.AddManagerInfo"),
        node("objSellAddManager", rect((640, 170), (0, -110)), [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 10, "childControlHeight": False, "childControlWidth": False}}]),
        node("objSellAdver", rect((640, 100), (0, -240)), None, [
            btn("btnAddSellTime", (200, 80), (-220, 0), "#FF9800", "免费", [text("textAddSellTime", "免费加时", (0, -50), (200, 30), 18)]),
            node("btnAddSellTimeAD", rect((200, 80), (0, 0)), [image("#3C8D5A"), {"type": "Button", "fields": {"targetGraphic": "."}}],
                 [colour_art(text("textAddSellTimeAD", "", (0, 0), (200, 80), 22, key="GL.Sell.AddTimeAD"))]),
            node("NoAdHint", rect((200, 80), (220, 0)), [{"type": "Animator", "fields": {}}], [
                node("btnAddSellTimeNotAD", rect((200, 80)), [image("#546A8C"), {"type": "Button", "fields": {"targetGraphic": "."}}],
                     [text("textAddSellTimeNotAd", "", (0, 0), (200, 80), 22)])])]),
        node("objSellForeverArea", rect((640, 100), (0, -350)), None, [
            btn("btnSellChampionNotActive", (300, 80), (-120, 0), "#E53935", "销售冠军"),
            img("btnSellChampionActive", (200, 80), (180, 0), "#FFD54F", active=False)]),
        btn("btnSellBack", (200, 80), (0, -440), "#8C3C3C", "返回"),
        help_btn(),
        staff_cell()])
    with_outlets("SellUI", [node("imgMask", STRETCH, [image("#00000090")]), area])


def sell_champion_ui():
    panel = node("Panel", rect((560, 500)), [image("#2B3A55F0")], [
        text("TittleText", "销售冠军", (0, 190), (500, 60), 36),
        text("DesText", "永久雇佣全部销售人员", (0, 60), (500, 120), 28),
        btn("btnBuy", (240, 90), (0, -120), "#3C8D5A", "购买", [text("price", "", (0, -60), (240, 40), 24)]),
        btn("Close", (70, 70), (240, 210), "#C04040", "X")])
    with_outlets("SellChampionUI", [node("imgMask", STRETCH, [image("#00000090")]), panel])


def offline_earn_ui():
    area = node("objOfflineEarnArea", rect((600, 760)), [image("#2B3A55F0")], [
        text("textOfflineEarnTItle", "离线收益", (0, 320), (500, 70), 40, gradient=True),
        node("objTime", rect((500, 80), (0, 200)), None, [
            text("textTime_HH", "0", (-120, 0), (100, 70), 36, gradient=True), text("ColonA", ":", (-60, 0), (20, 70), 36),
            text("textTime_MM", "00", (0, 0), (100, 70), 36, gradient=True), text("ColonB", ":", (60, 0), (20, 70), 36),
            text("textTime_SS", "00", (120, 0), (100, 70), 36, gradient=True)]),
        node("textOfflineEarnValue", rect((500, 80), (0, 80)), [{"type": "Text", "fields": {
            "text": "0", "fontSize": 44, "color": "#FFE066", "alignment": "MiddleCenter", "raycastTarget": False}}],
             [img("imgOfflineCoin", (60, 60), (-220, 0), "#FFD700")]),
        text("textMaxTime", "", (0, -20), (500, 50), 24, key="GL.Offline.MaxTime"),
        node("btnGetOfflineEarn", rect((260, 90), (0, -140)), [image("#3C8D5A"), {"type": "Button", "fields": {"targetGraphic": "."}}], [
            text("textOfflineEarnRate", "", (0, 0), (260, 90), 28, key="GL.Offline.Rate")]),
        btn("btnOfflineEarnBack", (260, 80), (0, -260), "#546A8C", "直接领取"),
        help_btn()])
    # The backdrop blurs the factory behind the earnings and fades the blur out on close.
    with_outlets("OfflineEarnUI", [node("imgMask", STRETCH, [image("#00000090"), {"type": "Proj_Gearloft.Gauss.GaussPanelScript"}]), area])


def harbor_open_ui():
    area = node("objHarborOpenArea", rect((600, 760)), [image("#2B3A55F0")], [
        text("textHarborOpenTitle", "港口", (0, 320), (500, 70), 40, gradient=True),
        text("textProfit1", "收益", (-150, 200), (150, 60), 30, gradient=True),
        text("textHarborOpenValue", "", (0, 200), (120, 60), 40, "#FFE066"),
        text("textProfit2", "倍", (150, 200), (150, 60), 30, gradient=True),
        text("textNextFreeTip", "", (0, 100), (500, 50), 26, key="GL.HarborOpen.NextFreeTip"),
        text("textNextFreeTime_H", "00", (-100, 30), (90, 60), 34, gradient=True), text("textNextFreeTime_M", "00", (0, 30), (90, 60), 34, gradient=True),
        text("textNextFreeTime_S", "00", (100, 30), (90, 60), 34, gradient=True),
        node("btnHarborOpen", rect((260, 90), (0, -120)), [image("#3C8D5A"), {"type": "Button", "fields": {"targetGraphic": "."}}], [
            colour_art(text("textHarborOpen", "开启", (0, 0), (260, 90), 30))]),
        node("btnHarborOpenAd", rect((260, 90), (0, -230)), [image("#FF9800"), {"type": "Button", "fields": {"targetGraphic": "."}}], [
            colour_art(text("textHarborOpenAd", "", (0, 0), (260, 90), 26, key="GL.HarborOpen.Ad"))]),
        btn("btnHarborOpenBack", (70, 70), (250, 330), "#C04040", "X"),
        help_btn()])
    with_outlets("HarborOpenUI", [node("imgMask", STRETCH, [image("#00000090")]), area])


def harbor_earn_ui():
    area = node("objHarborEarnArea", rect((600, 600)), [image("#2B3A55F0")], [
        text("textHarborEarnTitle", "港口收益", (0, 230), (500, 70), 40, gradient=True),
        img("imgHarborEarnIcon", (80, 80), (-200, 80), "#FFD700"),
        text("textHarborEarnValue", "0", (40, 80), (380, 80), 44, "#FFE066"),
        btn("btnHarborEarn", (260, 90), (0, -120), "#3C8D5A", "确定"),
        btn("btnHarborEarnBack", (70, 70), (250, 240), "#C04040", "X")])
    with_outlets("HarborEarnUI", [node("imgMask", STRETCH, [image("#00000090")]), area])


def effects():
    os.makedirs(EFFECT_DIR, exist_ok=True)
    for name, _, color in EFFECTS.values():
        view = {"name": name, "rect": rect((160, 160)), "components": [image(color, False)]}
        # A glow, not a tinted square behind the button it lights.
        if "main/" + name in make_atlas.GLOW_EFFECTS:
            make_atlas.soft_glow(view["components"][0]["fields"])
        with open(os.path.join(EFFECT_DIR, name + ".prefab"), "w", encoding="utf-8") as f:
            json.dump(localise(view, CAPTIONS, FILLED), f, ensure_ascii=False, indent=1)
            f.write("\n")


def invest_atlas():
    """The "InvestIcon" atlas: one placeholder icon per research type (sprite "invest_<type>")."""
    import make_atlas
    names = [f"invest_{r}" for r in range(1, 9)]
    cell, width = make_atlas.CELL, make_atlas.CELL * len(names)
    rows = [[0] * (width * 4) for _ in range(cell)]
    sprites = []
    for i, name in enumerate(names):
        r, g, b = make_atlas.colour(name)
        for y in range(4, cell - 4):
            for x in range(4, cell - 4):
                rows[y][(i * cell + x) * 4:(i * cell + x) * 4 + 4] = (r, g, b, 255)
        sprites.append({"name": name, "rect": [i * cell, 0, cell, cell]})
    out = make_atlas.OUT
    with open(os.path.join(out, "InvestIcon.png"), "wb") as f:
        f.write(make_atlas.png(width, cell, rows))
    with open(os.path.join(out, "InvestIcon.spriteatlas"), "w", encoding="utf-8") as f:
        json.dump({"texture": "InvestIcon.png", "sprites": sprites}, f, indent=1)
        f.write("\n")


def guide_ui():
    """The tutorial's overlay. Only the touch layer of a touch-anywhere step takes taps: the dim,
    the dialog and the focus frame let them through to the element the step points at."""
    def words(value, size, color, alignment):
        return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": alignment,
                                           "raycastTarget": False}}
    # The dialog spans the 720-wide screen with a margin; the guide figure stands in its left end,
    # the words fill the rest.
    dialog = node("DialogBox", rect((700, 220), (0, -420)), [image("#FFF6DCFF", False)], [
        node("imgGuider", rect((150, 150), (85, 20), (0, 0.5), (0, 0.5)),
             [{"type": "Image", "fields": {"color": "#FFFFFF", "sprite": "guide_face", "raycastTarget": False}}]),
        node("txtDialog", rect((-200, -40), (85, 0), (0, 0), (1, 1)), [words("", 32, "#4A3020", "MiddleLeft")])])
    anywhere = node("clickEveryWhere", STRETCH, [image("#00000001")], [
        # Just above the dialog (the steps place it at (0, -420), its upper edge 310 below the
        # middle), clear of the function bar under it.
        node("txtContinue", rect((600, 50), (0, -282)), [words("点击任意位置继续", 28, "#FFFFFF", "MiddleCenter")])],
                    active=False)
    # The finger the step points with: the drawn hand of tools/ui_art.py, its fingertip the pivot.
    ui_art.write_sprite(make_atlas.BUTTON_DIR, "guide_hand", ui_art.ICON, ui_art.icon_layers("hand"))
    hand = node("ImgFocus", dict(rect((120, 120)), pivot=[0.5, 0.95]),
                [{"type": "Image", "fields": {"color": "#FFFFFF", "sprite": "guide_hand", "raycastTarget": False}}])
    write("GuideUI", [dialog, hand, anywhere],
          [("DialogBox", "RectTransform", "DialogBox"), ("txtDialog", "Text", "DialogBox/txtDialog"),
           ("ImgFocus", "RectTransform", "ImgFocus"), ("clickEveryWhere", "GameObject", "clickEveryWhere")],
          [image("#00000066", False)])


def rank_ui():
    """The leaderboard: three tabs, the scrolled list of places with its cell template, the
    player's place, close and help."""
    def tab(name, x, caption, on):
        return node(name, rect((200, 70), (x, 0)), [image("#3949AB"), {"type": "Toggle", "fields": {"group": "..", "isOn": on}}],
                    [label(caption, 26, name="label")])
    cell = node("RankItem", rect((640, 90)), [image("#283593")], [
        img("isPlayerImg", (640, 90), (0, 0), "#FFC10780", active=False),
        img("icon", (64, 64), (-270, 0), "#FFFFFF"),
        text("rankTxt", "", (-270, 0), (64, 64), 28),
        text("name", "", (-60, 0), (300, 60), 28),
        text("value", "", (200, 0), (220, 60), 28, "#FFE066")])
    content = node("layout", rect((640, 0), (0, 0), (0.5, 1), (0.5, 1)), [
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 6, "childControlHeight": False, "childControlWidth": False}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}], [cell])
    content["rect"]["pivot"] = [0.5, 1]
    panel = node("panel", rect((700, 1080)), [image("#1A237EF0")], [
        text("title", "排行榜", (0, 490), (500, 70), 40),
        node("tabs", rect((660, 80), (0, 412)), [{"type": "ToggleGroup", "fields": {"allowSwitchOff": False}}], [
            tab("ToggleGold", -220, "金币", True), tab("ToggleStock", 0, "股票", False), tab("ToggleCarNumber", 220, "车型", False)]),
        node("scroll", rect((660, 760), (0, -10)), [image("#00000040"), {"type": "ScrollRect", "fields": {
            "content": "Viewport/layout", "viewport": "Viewport", "horizontal": False, "vertical": True}}],
             [node("Viewport", STRETCH, [image("#FFFFFF01"), {"type": "RectMask2D", "fields": {}}], [content])]),
        text("myRankTxt", "", (0, -430), (600, 60), 30),
        btn("btnClose", (80, 80), (300, 500), "#C04040", "X"),
        btn("helpBtn", (60, 60), (-300, 500), "#3F51B5", "?")])
    with_outlets("RankUI", [node("mask", STRETCH, [image("#00000090")]), panel],
                 out=os.path.join(OUT, "..", "MainMenu"))


def setting_ui():
    border = [node("Border", rect((220, 90)), [image("#FFFFFF30", False)])]
    panel = node("Panel", rect((600, 820)), [image("#2B3A55F0")], [
        label("设置", 48, name="Title"),
        node("MusicBG", rect((240, 100), (-140, 260)), [image("#185CAA", False)], [button("MusicBtn", (200, 80), (0, 0), "#FFFFFF40", "音乐")]),
        node("SoundBG", rect((240, 100), (140, 260)), [image("#185CAA", False)], [button("SoundBtn", (200, 80), (0, 0), "#FFFFFF40", "音效")]),
        button("ShareBtn", (220, 90), (-140, 120), "#3C8D5A", "分享", border),
        button("FeedBackBtn", (220, 90), (140, 120), "#3C8D5A", "反馈", border),
        node("AgreementBtnParent", rect((500, 90), (0, -10)), None, [button("AgreementBtn", (460, 80), (0, 0), "#546A8C", "用户协议")]),
        node("PrivacyBtnParent", rect((500, 90), (0, -110)), None, [button("PrivacyBtn", (460, 80), (0, 0), "#546A8C", "隐私政策")]),
        button("btn_RestorePur", (460, 80), (0, -230), "#B07A2A", "恢复购买"),
        node("CloseBtn", rect((80, 80), (260, 370)), [image("#C04040")], [label("X", 40)]),
    ])
    panel["children"][0]["rect"] = rect((600, 80), (0, 370))
    write("SettingUI", [node("imgMask", STRETCH, [image("#00000090")]), panel], [
        ("btn_RestorePur", "Button", "Panel/btn_RestorePur"), ("MusicBtn", "Button", "Panel/MusicBG/MusicBtn"),
        ("SoundBtn", "Button", "Panel/SoundBG/SoundBtn"), ("ShareBtn", "Button", "Panel/ShareBtn"),
        ("FeedBackBtn", "Button", "Panel/FeedBackBtn"), ("AgreementBtn", "Button", "Panel/AgreementBtnParent/AgreementBtn"),
        ("PrivacyBtn", "Button", "Panel/PrivacyBtnParent/PrivacyBtn"), ("CloseBtn", "Image", "Panel/CloseBtn"),
        ("MusicBG", "Image", "Panel/MusicBG"), ("SoundBG", "Image", "Panel/SoundBG"),
        ("AgreementBtnParent", "GameObject", "Panel/AgreementBtnParent"),
        ("PrivacyBtnParent", "GameObject", "Panel/PrivacyBtnParent")])


def iap_loading_ui():
    write("IapLoadingUI", [node("imgMask", STRETCH, [image("#00000080")]),
                           node("imgLoading", rect((120, 120)), [image("#FFD54A", False)], [label("···", 48, "#303030")])],
          [("imgLoading", "Image", "imgLoading")])


def iap_unfinish_ui():
    panel = node("Panel", rect((560, 420)), [image("#2B3A55F0")], [
        node("textTips", rect((500, 200), (0, 60)), [{"type": "Text", "fields": {
            "text": "该商品有未完成的订单，是否继续购买？", "fontSize": 34, "color": "#FFFFFF", "alignment": "MiddleCenter"}}]),
        button("btn_Ok", (200, 90), (-120, -130), "#3C8D5A", "继续"),
        button("btn_No", (200, 90), (120, -130), "#8C3C3C", "取消"),
    ])
    write("IapUnFinishUI", [node("imgMask", STRETCH, [image("#00000090")]), panel],
          [("btn_Ok", "Button", "Panel/btn_Ok"), ("btn_No", "Button", "Panel/btn_No")])


if __name__ == "__main__":
    guide_ui()
    rank_ui()
    setting_ui()
    iap_loading_ui()
    iap_unfinish_ui()
    fun_ui()
    invest_ui()
    sell_ui()
    sell_champion_ui()
    offline_earn_ui()
    harbor_open_ui()
    harbor_earn_ui()
    effects()
    invest_atlas()
