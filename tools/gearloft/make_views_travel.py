#!/usr/bin/env python3
"""Writes the car show, world travel and energy red-packet windows (UI/MainMenu/AutoShowUI,
GlobalTravelUI with its CountryAwardItem cell, EnergyRedPacketUI with its EnergyRedPacketItem
cell) and the relocation, map-list and map-preview windows (UI/Rebuild/RebuildUI with its
RebuildFactorItem row, RebuildListUI with its MapItem cell and ConditionItem row, MapPreviewUI)
into assets/Proj_Gearloft/Prefabs/UI/ as view JSON with their outlet lists."""
import json
import os

from make_views_main import GRADIENT, colour_art
from make_views_reward import node
import make_atlas  # noqa: E402
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from view_lang import localise  # noqa: E402
from view_texts import CAPTIONS, FILLED  # noqa: E402

BASE = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Gearloft", "Prefabs", "UI")


def rect(size, pos=(0, 0), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=None):
    r = {"anchorMin": list(amin), "anchorMax": list(amax), "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


STRETCH = rect((0, 0), (0, 0), (0, 0), (1, 1))


def image(color, raycast=True, filled=False):
    f = {"color": color}
    if not raycast:
        f["raycastTarget"] = False
    if filled:
        f.update({"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})
    return {"type": "Image", "fields": f}


def text(value, size=30, color="#FFFFFF"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": "MiddleCenter",
                                       "raycastTarget": False, "resizeTextForBestFit": True, "resizeTextMaxSize": size}}


def lang(key):
    return {"type": "GameFrame.UILangText", "fields": {"key": key}}



def label(name, value, r, size=30, color="#FFFFFF", key=None, gradient=False):
    comps = [text(value, size, color)]
    if key:
        comps.append(lang(key))
    if gradient:
        comps.append(GRADIENT)
    return node(name, r, comps)


def with_arrow(n, arrow_id):
    """The node carries the tutorial's arrow target `arrow_id`."""
    n["components"].append({"type": "Proj_Gearloft.GuideArrowTargetUI", "fields": {"id": arrow_id, "foucsPos": "."}})
    return n


def button(name, size, pos, color, children=None, caption=None, active=True):
    kids = list(children or [])
    if caption is not None:
        kids.append(label("Text", caption, STRETCH, 30))
    face = image(color)
    # Its colour on the rounded button face (make_atlas.py).
    make_atlas.round_face(face["fields"], size)
    return node(name, rect(size, pos), [face, {"type": "Button", "fields": {"targetGraphic": "."}}], kids,
                active=active)


def write(folder, name, children, outlets, root_comps=None):
    root = {"name": name, "rect": STRETCH, "children": children,
            "outlets": [{"name": o, "type": t, "object": p} for o, t, p in outlets]}
    if root_comps:
        root["components"] = root_comps
    out = os.path.join(BASE, folder)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(localise(root, CAPTIONS, FILLED), f, ensure_ascii=False, indent=1)
        f.write("\n")


def outlets_of(paths):
    """(name, type, path) for each path; the outlet name is the last path segment."""
    return [(p.split("/")[-1], t, p) for p, t in paths]


def help_button(pos=(300, 560)):
    return button("DesBtn", (70, 70), pos, "#3C6DDA", caption="?", active=False)


# ---------------------------------------------------------------- car show

def auto_show_ui():
    panel = node("objAutoShow", rect((700, 900)), [image("#2B3A55F0")], [
        node("imgCaption", rect((500, 80), (0, 400)), [image("#E0A030", False)]),
        label("textAutoShowTitle", "车展", rect((500, 80), (0, 400)), 44, key="GL.AutoShow.Title", gradient=True),
        label("textBeforeMarketValue", "0", rect((300, 60), (-170, 250)), 34),
        label("textBeforeProfitRate", "", rect((300, 50), (-170, 190)), 26),
        label("textAfterMarketValue", "0", rect((300, 60), (170, 250)), 34, "#FFE080"),
        label("textAfterProfitRate", "", rect((300, 50), (170, 190)), 26, "#FFE080"),
        node("boxImg", rect((120, 120), (-60, 40)), [image("#FFFFFF", False)]),
        label("boxCount", "X0", rect((120, 60), (80, 40)), 34),
        label("textTimeDownValue", "", rect((600, 60), (0, -120)), 30, key="GL.AutoShow.TimeDown"),
        # The hold button, shown once the countdown is over, covers the video button.
        button("btnTimeCountDownWatchAd", (360, 100), (0, -300), "#B07A2A",
               [colour_art(label("textCutTimeCountAd", "", STRETCH, 28, key="GL.AutoShow.CutTime"))]),
        button("btnTimeCountDown", (300, 100), (0, -300), "#3C8D5A",
               [colour_art(label("textCutTimeCount", "", STRETCH, 30, key="GL.AutoShow.Hold"))]),
        button("btnAutoShowBack", (80, 80), (300, 420), "#C04040", caption="X"),
        help_button((-300, 420)),
    ])
    write("MainMenu", "AutoShowUI", [node("imgMask", STRETCH, [image("#000000B0")]), panel], outlets_of([
        ("objAutoShow", "GameObject"), ("objAutoShow/imgCaption", "Image"),
        ("objAutoShow/textBeforeMarketValue", "Text"), ("objAutoShow/textBeforeProfitRate", "Text"),
        ("objAutoShow/textAfterMarketValue", "Text"), ("objAutoShow/textAfterProfitRate", "Text"),
        ("objAutoShow/textTimeDownValue", "Text"), ("objAutoShow/btnTimeCountDown", "Button"),
        ("objAutoShow/btnTimeCountDown/textCutTimeCount", "Text"), ("objAutoShow/btnAutoShowBack", "Button"),
        ("objAutoShow/btnTimeCountDownWatchAd", "Button"),
        ("objAutoShow/btnTimeCountDownWatchAd/textCutTimeCountAd", "Text"), ("objAutoShow/boxImg", "Image"),
        ("objAutoShow/boxCount", "Text"), ("objAutoShow/DesBtn", "Button"), ("objAutoShow/textAutoShowTitle", "Text")]))


# ---------------------------------------------------------------- world travel

def country_award_item():
    body = node("objCountryAward", STRETCH, [image("#34507A")], [
        node("imgItemSelectMask", STRETCH, [{"type": "Image", "enabled": False,
                                                                "fields": {"color": "#FFE08080", "raycastTarget": False}}]),
        label("textCountryName", "", rect((110, 36), (-16, 60)), 24),
        node("imgCountryAwardIcon", rect((80, 80), (0, 5)), [image("#FFFFFF", False)]),
        node("imgCarChipQuality", rect((90, 90), (0, 5)), [image("#FFFFFF", False)],
             [node("imgCar", rect((70, 70)), [image("#FFFFFF", False)])], active=False),
        label("textCountryAward", "", rect((160, 36), (0, -60)), 20),
        button("infoBtn", (36, 36), (62, 62), "#3C6DDA", caption="i"),
    ])
    # The cell takes its taps through its body, so the four hidden middle cells of the ring (under
    # the start button) take none.
    return node("CountryAwardItem", rect((170, 170)), [image("#00000001", False)], [body], active=False, outlets=outlets_of([
        ("objCountryAward", "GameObject"), ("objCountryAward/imgItemSelectMask", "Image"),
        ("objCountryAward/textCountryName", "Text"), ("objCountryAward/imgCountryAwardIcon", "Image"),
        ("objCountryAward/textCountryAward", "Text"), ("objCountryAward/imgCarChipQuality", "Image"),
        ("objCountryAward/imgCarChipQuality/imgCar", "Image"), ("objCountryAward/infoBtn", "Button")]))


def multiple_button(name, text_name, caption, x):
    return button(name, (150, 70), (x, -520), "#5A6A8A", [label(text_name, caption, STRETCH, 28)])


def global_travel_ui():
    grid = {"type": "GridLayoutGroup", "fields": {"cellSize": [170, 170], "spacing": [6, 6],
                                                  "constraint": "FixedColumnCount", "constraintCount": 4,
                                                  "childAlignment": "MiddleCenter"}}
    area = node("objGlobalTravelArea", rect((720, 1200)), [image("#203048F0")], [
        label("textGlobalTravelTip", "环球旅行", rect((500, 70), (0, 540)), 42, key="GL.GlobalTravel.Title"),
        node("objTurnplateArea", rect((700, 700), (0, 120)), [grid]),
        # The tutorial's arrow points at the start button (id 17, tables_guide.py).
        with_arrow(button("btnStartGlobalTravel", (300, 300), (0, 120), "#C07A2A",
                          [label("textStartGlobalTravel", "", rect((280, 60), (0, 20)), 30),
                           label("rateConsumeDex", "", rect((280, 40), (0, -40)), 22)]), 17),
        node("sliderEnergyPercent", rect((500, 40), (0, -300)), [image("#00000080"), {"type": "Slider", "fields": {
            "minValue": 0, "maxValue": 1, "interactable": False, "fillRect": "Fill"}}],
             [node("Fill", STRETCH, [image("#40C060", False)])]),
        label("textEnergyPercent", "0 / 0", rect((500, 40), (0, -300)), 26),
        node("objEnergyreRecoverTip", rect((600, 40), (0, -350)), None,
             [label("textEnergyreRecoverTip", "", STRETCH, 24)]),
        label("textAppleTip", "", rect((600, 40), (0, -390)), 22),
        button("btnRedPacket", (120, 120), (280, -420), "#D04040", caption="红包"),
        multiple_button("btnOneEnergy", "textOneEnergy", "x1", -180),
        multiple_button("btnDoubleEnergy", "textDoubleEnergy", "x2", 0),
        multiple_button("btnTenEnergy", "textTenEnergy", "x10", 180),
        label("textOne", "", rect((10, 10), (0, -600)), 10),
        button("btnGlobalTravelBack", (80, 80), (310, 560), "#C04040", caption="X"),
        help_button((-310, 560)),
    ])
    write("MainMenu", "GlobalTravelUI", [node("imgMask", STRETCH, [image("#000000C0")]), area,
                                         country_award_item()], outlets_of([
        ("objGlobalTravelArea/objTurnplateArea", "GameObject"), ("objGlobalTravelArea", "GameObject"),
        ("objGlobalTravelArea/sliderEnergyPercent", "Slider"), ("objGlobalTravelArea/textEnergyPercent", "Text"),
        ("objGlobalTravelArea/objEnergyreRecoverTip", "GameObject"),
        ("objGlobalTravelArea/btnOneEnergy", "Button"), ("objGlobalTravelArea/btnOneEnergy/textOneEnergy", "Text"),
        ("objGlobalTravelArea/textOne", "Text"), ("objGlobalTravelArea/textGlobalTravelTip", "Text"),
        ("objGlobalTravelArea/btnStartGlobalTravel", "Button"), ("objGlobalTravelArea/btnGlobalTravelBack", "Button"),
        ("objGlobalTravelArea/btnRedPacket", "Button"), ("CountryAwardItem", "GameObject"),
        ("objGlobalTravelArea/objEnergyreRecoverTip/textEnergyreRecoverTip", "Text"),
        ("objGlobalTravelArea/textAppleTip", "Text"), ("objGlobalTravelArea/DesBtn", "Button"),
        ("objGlobalTravelArea/btnStartGlobalTravel/rateConsumeDex", "Text"),
        ("objGlobalTravelArea/btnStartGlobalTravel/textStartGlobalTravel", "Text"),
        ("objGlobalTravelArea/btnDoubleEnergy", "Button"),
        ("objGlobalTravelArea/btnDoubleEnergy/textDoubleEnergy", "Text"),
        ("objGlobalTravelArea/btnTenEnergy", "Button"), ("objGlobalTravelArea/btnTenEnergy/textTenEnergy", "Text")]))


# ---------------------------------------------------------------- energy red packets

def energy_red_packet_item():
    return node("EnergyRedPacketItem", rect((600, 150)), [image("#00000001")], [
        node("imgERPItemBg", STRETCH, [image("#5A2A2A")]),
        node("imgRedPacketIcon", rect((100, 100), (-220, 0)), [{"type": "Image", "fields": {
            "color": "#FFFFFF", "sprite": {"atlas": "PublickIcon", "name": "icon_red_packet"}, "raycastTarget": False}}]),
        label("textERPAddInfo", "", rect((260, 60), (-40, 0)), 28, key="GL.EnergyRedPacket.AddInfo"),
        button("btnGetERP", (180, 80), (190, 0), "#B07A2A",
               [colour_art(label("textGetERP", "打开", rect((180, 40), (0, 15)), 28, key="GL.EnergyRedPacket.Open")),
                label("textGetERPAD", "看视频", rect((180, 30), (0, -20)), 20, key="GL.EnergyRedPacket.Video")]),
        button("btnGetERPForNotAD", (180, 80), (190, 0), "#80808060", active=False),
    ], active=False, outlets=outlets_of([
        ("imgERPItemBg", "Image"), ("textERPAddInfo", "Text"), ("imgRedPacketIcon", "Image"), ("btnGetERP", "Button"),
        ("btnGetERPForNotAD", "Button"), ("btnGetERP/textGetERPAD", "Text"), ("btnGetERP/textGetERP", "Text")]))


def energy_red_packet_ui():
    vertical = {"type": "VerticalLayoutGroup", "fields": {"spacing": 20, "childControlHeight": False,
                                                          "childControlWidth": False, "childAlignment": "UpperCenter"}}
    area = node("objERPArea", rect((680, 800)), [image("#402030F0")], [
        label("textERPTitle", "体力红包", rect((500, 80), (0, 340)), 44, key="GL.EnergyRedPacket.Title", gradient=True),
        node("objERPGroup", rect((620, 560), (0, -20)), [vertical]),
        button("btnERPBack", (80, 80), (300, 360), "#C04040", caption="X"),
        help_button((-300, 360)),
    ])
    write("MainMenu", "EnergyRedPacketUI", [node("imgMask", STRETCH, [image("#000000B0")]), area,
                                            energy_red_packet_item()], outlets_of([
        ("objERPArea", "GameObject"), ("objERPArea/objERPGroup", "GameObject"), ("EnergyRedPacketItem", "GameObject"),
        ("objERPArea/btnERPBack", "Button"), ("objERPArea/DesBtn", "Button"), ("objERPArea/textERPTitle", "Text")]))


# ---------------------------------------------------------------- relocation

def factor_row(name, width=560, height=90):
    """A relocation condition: its name over its progress bar, the bar's figure drawn on the bar."""
    line, bar = height * 0.4, height * 0.3
    return node(name, rect((width, height)), None, [
        label("txtFactorName", "", rect((width, line), (0, height / 2 - line / 2)), int(line * 0.72)),
        node("imgFactorPb", rect((width - 20, bar), (0, -height / 2 + bar / 2 + 4)), [image("#40C060", False, filled=True)]),
        label("txtFPValue", "", rect((width - 20, bar), (0, -height / 2 + bar / 2 + 4)), int(bar * 0.78)),
    ], active=False, outlets=outlets_of([("txtFactorName", "Text"), ("imgFactorPb", "Image"), ("txtFPValue", "Text")]))


def rebuild_ui():
    vertical = {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childControlHeight": False,
                                                          "childControlWidth": False, "childAlignment": "UpperCenter"}}
    area = node("objRebuildArea", rect((700, 1000)), [image("#2B3A55F0")], [
        label("modelTitle", "搬迁", rect((500, 80), (0, 450)), 44, key="GL.Rebuild.Title", gradient=True),
        node("imgMineMap", rect((600, 300), (0, 240)), [image("#FFFFFF", False)]),
        node("imgEffect", rect((600, 300), (0, 240)), [image("#FFFFFF40", False)]),
        label("txtMapTitle", "", rect((500, 50), (0, 60)), 34),
        label("txtRotaText", "", rect((500, 40), (0, 15)), 26),
        # The preview button sits on the map's lower right corner, clear of the title and rate lines.
        button("btnLookMineMap", (200, 70), (190, 130), "#3C6DDA", caption="预览"),
        node("objRebuildFactorParent", rect((560, 300), (0, -160)), [vertical]),
        button("btnReBuild", (300, 100), (0, -400), "#3C8D5A", caption="搬迁"),
        node("Mark", rect((10, 10), (0, -470))),
        button("btnClose", (80, 80), (300, 450), "#C04040", caption="X"),
        help_button((-300, 450)),
    ])
    write("Rebuild", "RebuildUI", [node("imgMask", STRETCH, [image("#000000B0")]), area, factor_row("RebuildFactorItem")],
          outlets_of([
              ("objRebuildArea/imgMineMap", "Image"), ("objRebuildArea/txtMapTitle", "Text"),
              ("objRebuildArea/txtRotaText", "Text"), ("objRebuildArea/btnLookMineMap", "Button"),
              ("objRebuildArea/btnReBuild", "Button"), ("objRebuildArea/objRebuildFactorParent", "GameObject"),
              ("RebuildFactorItem", "GameObject"), ("objRebuildArea/btnClose", "Button"),
              ("objRebuildArea/Mark", "GameObject"), ("objRebuildArea/imgEffect", "Image"),
              ("objRebuildArea/DesBtn", "Button"), ("objRebuildArea/modelTitle", "Text")]))


def map_item():
    vertical = {"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "childControlHeight": False,
                                                          "childControlWidth": False, "childAlignment": "UpperCenter"}}
    pay = lambda name, btn, txt, time_name, x, colour: node(name, rect((200, 140), (x, -40)), None, [
        button(btn, (190, 70), (0, -20), colour, [label(txt, "", STRETCH, 26)]),
        label(time_name, "", rect((200, 40), (0, 40)), 20)], active=False)
    cell = node("MapItem", rect((680, 266.24), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)), [image("#34507A")], [
        node("imgMap", rect((200, 200), (-220, 0)), [image("#FFFFFF", False)]),
        node("imgEffect", rect((200, 200), (-220, 0)), [image("#FFFFFF40", False)]),
        label("textName", "", rect((300, 44), (60, 95)), 30),
        label("textRate", "", rect((300, 36), (60, 55)), 24),
        node("imgUsed", rect((80, 80), (290, 90)), [image("#40C060", False)], active=False),
        button("btnMore", (70, 70), (-120, 80), "#3C6DDA", caption="..."),
        node("objUsedNormal", rect((300, 80), (100, -60)), None, [label("Text", "使用中", STRETCH, 28)], active=False),
        node("objUseNormal", rect((300, 80), (100, -60)), None,
             [button("btnUseNormal", (200, 70), (0, 0), "#3C8D5A", caption="切换")], active=False),
        node("objLock", rect((420, 156), (110, -52)), None, [
            node("objCondition", rect((300, 156), (-60, 0)), [vertical]),
            button("btnBuild", (110, 70), (160, 0), "#3C8D5A", caption="搬迁"),
            factor_row("ConditionItem", 300, 50)], active=False),
        node("objUsedjLegend", rect((300, 80), (100, -60)), None, [
            button("btnjUseLegend", (200, 70), (0, 0), "#3C8D5A", caption="切换", active=False),
            label("textUsedLegend", "使用中", STRETCH, 28)], active=False),
        pay("objPayDiamond", "btnPayDiamond", "textPayDiamond", "textDiamondTime", 0, "#3C6DDA"),
        node("objUseDiamond", rect((200, 140), (0, -40)), None, [
            button("btnUseDiamond", (190, 70), (0, -20), "#3C8D5A", caption="切换", active=False),
            label("textUseDiamond", "使用中", rect((190, 70), (0, -20)), 26),
            label("textUseTime", "", rect((200, 40), (0, 40)), 22)], active=False),
        pay("objPayMoney", "btnPayMoney", "textPayMoney", "textPayTime", 220, "#B07A2A"),
    ], active=False, outlets=outlets_of([
        ("imgEffect", "Image"), ("textName", "Text"), ("imgMap", "Image"), ("imgUsed", "GameObject"), ("textRate", "Text"),
        ("btnMore", "Button"), ("objUsedNormal", "GameObject"), ("objUseNormal", "GameObject"),
        ("objUseNormal/btnUseNormal", "Button"), ("objLock", "GameObject"), ("objLock/objCondition", "GameObject"),
        ("objLock/btnBuild", "Button"), ("objLock/ConditionItem", "GameObject"), ("objUsedjLegend", "GameObject"),
        ("objPayDiamond", "GameObject"), ("objPayDiamond/btnPayDiamond", "Button"),
        ("objPayDiamond/btnPayDiamond/textPayDiamond", "Text"), ("objUseDiamond", "GameObject"),
        ("objUseDiamond/btnUseDiamond", "Button"), ("objUseDiamond/textUseTime", "Text"), ("objPayMoney", "GameObject"),
        ("objPayMoney/btnPayMoney", "Button"), ("objPayMoney/btnPayMoney/textPayMoney", "Text"),
        ("objUsedjLegend/btnjUseLegend", "Button"), ("objUsedjLegend/textUsedLegend", "Text"),
        ("objPayDiamond/textDiamondTime", "Text"), ("objPayMoney/textPayTime", "Text"),
        ("objUseDiamond/textUseDiamond", "Text")]))
    return cell


def tab(name, caption, x):
    return button(name, (250, 80), (x, 520), "#5A6A8A",
                  [node("Image", STRETCH, [image("#E0A030", False)]), label("Text", caption, STRETCH, 30)])


def rebuild_list_ui():
    vertical = {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childControlHeight": False,
                                                          "childControlWidth": False, "childAlignment": "UpperCenter"}}
    fitter = {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}
    content = node("Content", rect((680, 0), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)), [vertical, fitter])
    viewport = node("Viewport", STRETCH, [image("#FFFFFF01"), {"type": "RectMask2D"}], [content])
    scroll = node("svMaps", rect((700, 900), (0, -40)), [image("#00000040"), {
        "type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                                         "vertical": True}}], [viewport])
    area = node("objMapArea", rect((720, 1180)), [image("#203048F0")], [
        tab("btnNormal", "普通地图", -140), tab("btnLegend", "传奇地图", 140),
        label("textNow", "", rect((600, 50), (0, 450)), 28),
        scroll,
        button("btnClose", (80, 80), (320, 560), "#C04040", caption="X"),
        help_button((-320, 560)),
    ])
    write("Rebuild", "RebuildListUI", [node("imgMask", STRETCH, [image("#000000C0")]), area, map_item()], outlets_of([
        ("objMapArea/btnNormal", "Button"), ("objMapArea/btnLegend", "Button"), ("objMapArea/textNow", "Text"),
        ("objMapArea/svMaps", "ScrollRect"), ("objMapArea/svMaps/Viewport/Content", "RectTransform"),
        ("MapItem", "GameObject"), ("objMapArea/btnClose", "Button"), ("objMapArea/DesBtn", "Button")]))


def map_preview_ui():
    area = node("objPreviewArea", rect((700, 1000)), [image("#2B3A55F0")], [
        node("imgPreview", rect((640, 800), (0, 40)), [image("#00000080", False)]),
        node("imgPreviewRaw", rect((640, 800), (0, 40)), [{"type": "RawImage", "fields": {"raycastTarget": False}}],
             active=False),
        node("imgEffect", rect((640, 800), (0, 40)), [image("#FFFFFF10", False)]),
        label("txtMapTitle", "", rect((500, 60), (0, 460)), 38),
        label("txtRotaText", "", rect((500, 44), (0, -400)), 28),
        button("btnLeft", (90, 120), (-300, 40), "#5A6A8A", caption="<"),
        button("btnRight", (90, 120), (300, 40), "#5A6A8A", caption=">"),
        button("btnClose", (80, 80), (300, 460), "#C04040", caption="X"),
    ])
    bg = button("btnBg", (0, 0), (0, 0), "#000000B0")
    # The backdrop dims the whole screen and closes the preview when tapped beside the map.
    bg["rect"] = STRETCH
    write("Rebuild", "MapPreviewUI", [bg, area], outlets_of([
        ("objPreviewArea/imgPreview", "Image"), ("objPreviewArea/txtMapTitle", "Text"),
        ("objPreviewArea/txtRotaText", "Text"), ("objPreviewArea/btnClose", "Button"), ("btnBg", "Button"),
        ("objPreviewArea/imgEffect", "Image"), ("objPreviewArea/btnLeft", "Button"),
        ("objPreviewArea/btnRight", "Button"), ("objPreviewArea/imgPreviewRaw", "RawImage")]))


if __name__ == "__main__":
    auto_show_ui()
    global_travel_ui()
    energy_red_packet_ui()
    rebuild_ui()
    rebuild_list_ui()
    map_preview_ui()
