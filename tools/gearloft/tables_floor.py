"""Rows of the factory floor: speed-up tiers per level, the maps (five on the main line, two
legend maps, nine stall unlock prices each), the floor's effects, help rows and texts, and the
settings the stalls, car show and harbour read.

Run directly (python3 tools/gearloft/tables_floor.py) to write the floor's window views and
effect prefabs under assets/Proj_Gearloft/Prefabs/."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_atlas  # noqa: E402
import make_floor_art as floor_art  # noqa: E402
from view_texts import CAPTIONS, FILLED  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from view_lang import localise  # noqa: E402

LEVEL_CAP = 300
# First level of each speed-up tier.
TIER_STARTS = [1, 10, 25, 50, 100, 150, 200, 250, 300]
HELP_KEYS = ["InvestGold", "InvestStock", "InvestDiamond", "SellUI", "HarborOpenUI", "OfflineEarnUI", "GoldRank", "StockRank",
             "CarRank", "Box", "Car", "Series", "AutoShowUI", "GlobalTravelUI", "RebuildUI", "RebuildListUI", "SevenDaysInUI",
             "TreasureUI", "DayRewardUI", "AchievementUI", "GoldSupplyUI"]
# Effect id -> (prefab under Prefabs/Effect/UI/, seconds, colour).
EFFECTS = {3: ("floor/stall_levelup", 0.8, "#FFE06680"), 1010: ("floor/stall_open", 1.0, "#8BC34A80"),
           4001: ("floor/bar_light", 0, "#FFFFFF20"), 7001: ("floor/rebuild_curtain", 1.5, "#000000C0"),
           11001: ("floor/tier_up", 0.6, "#FF9800A0"), 11002: ("floor/tier_down", 0.6, "#9E9E9EA0"),
           12012: ("floor/rebuild_done", 1.2, "#FFD54F80"), 12014: ("floor/car_out", 1.0, "#FFFFFF60"),
           12016: ("floor/icon_gold", 0, "#FFD70030"), 12017: ("floor/icon_stock", 0, "#4FC3F730"),
           12018: ("floor/icon_diamond", 0, "#E040FB30")}
for q in range(2, 7):
    EFFECTS[1000 + q] = (f"floor/quality_{q}", 0, "#FFFFFF30")


def tier_of(level):
    return sum(1 for s in TIER_STARTS if s <= level)


def extend(t, L):
    t["SpeedUpConfig"] = [dict(id=lv, type=[tier_of(lv)] * 9) for lv in range(1, LEVEL_CAP + 1)]

    def unlocks(scale):
        return ["0"] + [str(scale * 200 * 9 ** (s - 1)) for s in range(1, 9)]

    def mp(i, ty, rate, money, cup, rebuild, diamond=0, hours=0, product=""):
        return dict(id=i, mapName=L(f"GL.Map.Name.{i}", f"地图{i}", f"Map {i}"), rate=rate, type=ty, diamond=diamond, limitTime=hours,
                    productId=product, rebuild=rebuild, moneyNum=money, cup=cup, unlock=unlocks(10 ** (i - 1) if ty == 1 else 1),
                    des=L(f"GL.Map.Des.{i}", f"地图{i}说明", f"About map {i}"), img=f"map_{i}", res=f"map_{i}", bigImg=f"map_big_{i}",
                    effectImgName=f"map_fx_{i}", sceneEffects=[2002])
    t["RebuildConfig"] = [mp(1, 1, 10000, "0", "0", 0), mp(2, 1, 20000, "1000000", "10", 1), mp(3, 1, 40000, "100000000", "100", 2),
                          mp(4, 1, 80000, "10000000000", "1000", 3), mp(5, 1, 160000, "1000000000000", "10000", 4),
                          # A legend map adds its rate in whole multiples (integer division by 10000).
                          mp(6, 2, 20000, "0", "0", 0, diamond=300, hours=2, product="gl_map"),
                          mp(7, 2, 20000, "0", "0", 0, diamond=500, hours=4)]
    rows = {r["id"]: r for r in t["EffectConfig"]}
    for i, (res, secs, _) in EFFECTS.items():
        rows[i] = dict(id=i, type=0, res=res, duration=secs)
    # The map's ambient effects and the plane's fog play in the world (under the map's "bg" and the
    # airport).
    for i, (res, _, seconds) in SCENE_EFFECTS.items():
        rows[i] = dict(id=i, type=3, res=res, duration=seconds)
    t["EffectConfig"] = list(rows.values())
    have = {r["uiName"] for r in t["DesConfig"]}
    for key in HELP_KEYS:
        if key not in have:
            t["DesConfig"].append(dict(uiName=key, tittle=L(f"GL.Des.{key}.Title", f"{key}帮助", f"{key} help"),
                                       des=L(f"GL.Des.{key}", f"{key}的玩法_说明", f"How {key}_works")))
    L("GL.VirtualCurrency.NotFully.Gold", "金币不足", "Not enough gold")
    L("GL.Tip.MarkTip", "本次投资将花费超过十分之一的股票，确定吗？", "This costs more than a tenth of your stock. Go on?")
    L("GL.Harbor.Guide", "港口开放期间，收取的金币会翻倍！点击继续。", "While the harbour is open, collected gold is multiplied! Tap to go on.")
    L("GL.GoldInfo.Value", "10的{0}次方", "10 to the power {0}")
    L("GL.Share_Title", "一起来造车吧", "Build cars with me")
    L("GL.CarTypeNotUnLock", "车型未解锁", "Car type not unlocked")
    L("Item/name/7001", "车型碎片", "Car chip")


def settings(s):
    s.update(CarMoveOutTime=10000, StallLevelUpT1=0.5, StallLevelUpT2=0.1, StallCollectMinT=0.5, stalllevelUP1=1, stalllevelUP2=10,
             stalllevelUP3=25, stalllevelUPMax=-1, portT=30, portT2=600,
             # The harbour window shows its boost as a whole multiple (integer division by 10000).
             portN1=20000)


# ---- views ----

def rect(pos=(0, 0), size=(100, 40), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def node(name, r=None, comps=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = r or rect()
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(color, raycast=False, **extra):
    fields = {"color": color, "raycastTarget": raycast}
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def text(value, size=28, color="#FFFFFFFF", align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}}


def button():
    return {"type": "Button", "fields": {}}


def full(name, children, comps=None):
    return node(name, rect(size=(0, 0), amin=(0, 0), amax=(1, 1)), comps, children)


def btn(name, pos, size, label, color="#3F51B5FF"):
    # The colour on the rounded button face (make_atlas.py).
    face = image(color, True)
    make_atlas.round_face(face["fields"], size)
    return node(name, rect(pos, size), [face, button()], [node("label", rect(size=size), [text(label, 28)])])


def arrow_target(n, arrow_id):
    """The tutorial's arrow points at this node under `arrow_id` (ids in tables_guide.py)."""
    n.setdefault("components", []).append({"type": "Proj_Gearloft.GuideArrowTargetUI", "fields": {"id": arrow_id, "foucsPos": "."}})
    return n


def toggle(name, pos, label, group):
    return node(name, rect(pos, (150, 70)), [image("#455A64FF", True), {"type": "Toggle", "fields": {"group": group}}],
                [node(f"text{name}", rect(size=(150, 70)), [text(label, 30, "#FFEB3BFF")]),
                 node(f"text{name}mask", rect(size=(150, 70)), [text(label, 30, "#B0BEC5FF")])])


def views():
    v = {}
    v["UI/LockUI"] = full("LockUI", [node("blocker", rect(size=(0, 0), amin=(0, 0), amax=(1, 1)), [image("#00000001", True)])])
    v["UI/TipTextUI"] = full("TipTextUI", [
        node("objTip", rect((0, -200), (640, 80)), [image("#000000B0")], [node("textTip", rect(size=(620, 70)), [text("", 30)])], False)])
    dialog = lambda name, buttons: full(name, [
        node("mask", rect(size=(0, 0), amin=(0, 0), amax=(1, 1)), [image("#00000080", True)]),
        node("objTip", rect((0, 0), (620, 360)), [image("#263238F0", True)],
             [node("textTip", rect((0, 50), (560, 200)), [text("", 30)])] + buttons)])
    v["UI/TipOneClickUI"] = dialog("TipOneClickUI", [btn("btnOKClick", (0, -120), (220, 80), "确定")])
    v["UI/TipTwoClickUI"] = dialog("TipTwoClickUI", [btn("btnOKClick", (120, -120), (200, 80), "确定"),
                                                     btn("btnBackClick", (-120, -120), (200, 80), "返回", "#607D8BFF")])
    v["UI/DesUI"] = full("DesUI", [node("mask", rect(size=(0, 0), amin=(0, 0), amax=(1, 1)), [image("#00000080", True)]),
                                   node("panel", rect((0, 0), (680, 600)), [image("#263238F0", True)], [
                                       node("TittleText", rect((0, 250), (600, 60)), [text("", 36, "#FFD54AFF")]),
                                       node("DesText", rect((0, 0), (600, 400)), [text("", 28, align="UpperLeft")]),
                                       btn("Close", (0, -250), (200, 70), "X", "#B71C1CFF")])])
    v["UI/ItemDesUI"] = full("ItemDesUI", [node("mask", rect(size=(0, 0), amin=(0, 0), amax=(1, 1)), [image("#00000080", True)]),
                                           node("panel", rect((0, 0), (620, 480)), [image("#263238F0", True)], [
                                               node("ItemIcon", rect((0, 140), (120, 120)), [image("#FFFFFFFF")]),
                                               node("TittleText", rect((0, 40), (560, 60)), [text("", 34, "#FFD54AFF")]),
                                               node("DesText", rect((0, -80), (560, 160)), [text("", 26)]),
                                               btn("Close", (0, -200), (200, 70), "X", "#B71C1CFF")])])
    v["MainMenu/StallUpdateUI"] = full("StallUpdateUI", [
        node("backdrop", rect(size=(0, 0), amin=(0, 0), amax=(1, 1)), [image("#00000070")]),
        node("objUpdateArea", rect((0, 110), (0, 220), (0, 0), (1, 0), (0.5, 0.5)), [image("#1A237EE0", True)], [
            node("objUpdateListGroup", rect((0, 30), (680, 90)), [{"type": "ToggleGroup", "fields": {"allowSwitchOff": False}}], [
                toggle("toggleUp1", (-255, 0), "+1", ".."), toggle("toggleUp2", (-85, 0), "+10", ".."),
                toggle("toggleUp3", (85, 0), "+25", ".."), toggle("toggleUpMax", (255, 0), "+Max", "..")]),
            node("textStallUpValue", rect((0, -50), (300, 50)), [text("+1", 34, "#FFEB3BFF")]),
            btn("btnStallUp", (250, -50), (160, 60), "升级", "#2E7D32FF"),
            arrow_target(btn("btnAutoUpdateBack", (-250, -50), (160, 60), "返回", "#607D8BFF"), 4)])])
    cell = node("GoldInfoItem", rect((0, 0), (600, 90)), [image("#37474FFF", True), {"type": "Button", "fields": {}}], [
        node("objInfo", rect((0, 0), (600, 90)), None, [
            node("textGoldInfo", rect((-230, 0), (120, 80)), [text("", 34, "#FFD54AFF")]),
            node("textGoldValue", rect((-60, 0), (200, 80)),
                 [text("", 24), {"type": "GameFrame.UILangText", "fields": {"key": "GL.GoldInfo.Value"}}]),
            node("textDes", rect((170, 0), (260, 80)), [text("", 26)])])], False)
    v["GoldInfoUI/GoldInfoUI"] = full("GoldInfoUI", [
        node("mask", rect(size=(0, 0), amin=(0, 0), amax=(1, 1)), [image("#00000090", True)]),
        node("objGoldInfo", rect((0, 0), (660, 900)), [image("#263238F0", True)], [
            node("textTip", rect((0, 400), (600, 60)), [text("", 34, "#FFD54AFF")]),
            node("imgGoldIcon", rect((-200, 330), (60, 60)), [image("#FFC107FF")]),
            node("textGold", rect((40, 330), (360, 60)), [text("0", 34)]),
            node("scvGlodInfo", rect((0, -40), (620, 640)), [image("#00000040", True)], [
                node("contentGoldInfo", rect((0, 0), (620, 640)),
                     [{"type": "VerticalLayoutGroup", "fields": {"spacing": 8, "childControlHeight": False, "childControlWidth": False}}],
                     [cell])]),
            btn("btnBack", (0, -400), (200, 70), "返回", "#607D8BFF")])])
    # The fingers are the tutorial's drawn hand ("guide_hand", made with the tutorial's overlay in
    # make_views_main.py), the fingertip their pivot, so the tip lands on the stall's centre.
    def finger(name, active, comps=()):
        return node(name, rect((0, 0), (120, 120), pivot=(0.5, 0.95)), [image("#FFFFFF", sprite="guide_hand"), *comps],
                    None, active)
    v["UI/UtilityUI"] = full("UtilityUI", [
        node("imgMask", rect(size=(0, 0), amin=(0, 0), amax=(1, 1)), [image("#00000000")], None, False),
        node("imgHarborTime", rect((0, -160), (360, 70), (0.5, 1), (0.5, 1)), [image("#01579BD0")], [
            node("timePanel", rect(size=(360, 70)), None, [node("textHarborTime", rect(size=(340, 60)), [text("0.0", 36)])])], False),
        node("portProfitBg", rect((0, -240), (360, 70), (0.5, 1), (0.5, 1)), [image("#004D40D0")], [
            node("txtPortProfit", rect((-40, 0), (240, 60)), [text("0", 32, "#FFD54AFF")],
                 [node("textMul", rect((160, 0), (100, 60)), [text("X1", 32, "#FF7043FF")])])], False),
        btn("btnRightNowClose", (0, -320), (240, 60), "关闭", "#B71C1CFF") | {"active": False},
        node("GuideDialog", rect(size=(0, 0), amin=(0, 0), amax=(1, 1)), None, [
            node("imgMask", rect(size=(0, 0), amin=(0, 0), amax=(1, 1)), [image("#00000090", True)]),
            node("txtDialog", rect((0, 0), (600, 240)),
                 [text("", 30), {"type": "GameFrame.UILangText", "fields": {"key": "GL.Harbor.Guide"}}])], False),
        finger("imgFinger", False),
        finger("imgFingerAnima", False, [{"type": "Canvas", "fields": {"overrideSorting": True}}])])
    # The currency bar, left to right on a 720-wide screen: the place windows move their help button
    # to, the gold figure inside its info button, the stock figure inside the car-show button, the
    # diamonds with their add button, then home. Each button holds its own icon and figure, so a
    # figure never lies under another's button; the help place is the bar's left end, where no
    # window keeps a control of its own.
    def figure(icon, sprite, text_name):
        return [node(icon, rect((28, 0), (44, 44), (0, 0.5), (0, 0.5)), [image("#FFFFFFFF", sprite=sprite)]),
                node(text_name, rect((118, 0), (128, 56), (0, 0.5), (0, 0.5)), [text("0", 28, align="MiddleLeft")])]
    top = {"name": "MainSceneTopUI", "rect": rect(size=(0, 0), amin=(0, 0), amax=(1, 1)), "children": [
        node("objMainInfoArea", rect((0, 0), (0, 110), (0, 1), (1, 1), (0.5, 1)), [image("#00000080")], [
            node("btnMoneyInfo", rect((171, -55), (190, 80), (0, 1), (0, 1)), [image("#FFFFFF14", True), button()],
                 figure("imgGoldIcon", "icon_bar_gold", "textGold")),
            node("btnMarketHelp", rect((367, -55), (190, 80), (0, 1), (0, 1)), [image("#FFFFFF14", True), button()],
                 figure("imgMarketIcon", "icon_bar_stock", "textMarket")),
            node("imgDiamondIcon", rect((490, -55), (44, 44), (0, 1), (0, 1)), [image("#FFFFFFFF", sprite="icon_bar_diamond")]),
            node("textDiamond", rect((553, -55), (76, 56), (0, 1), (0, 1)), [text("0", 28, align="MiddleLeft")]),
            # The add and home buttons wear the function bar's faces (UIAtlas/MainButtons).
            node("btnAddDiamond", rect((611, -55), (36, 36), (0, 1), (0, 1)),
                 [image("#FFFFFFFF", True, sprite="btn_plus"), button()]),
            node("btnHome", rect((-40, -55), (64, 64), (1, 1), (1, 1)), [image("#FFFFFFFF", True, sprite="btn_home"), button()]),
            node("lightObj", rect((0, 0), (10, 10))),
            node("HelpBtnPos", rect((40, -55), (60, 60), (0, 1), (0, 1)))])]}
    v["UI/MainSceneTopUI"] = top
    return v


def effect_prefab(name, color):
    view = {"name": name.split("/")[-1], "rect": rect(size=(160, 160)), "components": [image(color)]}
    # A light is the soft round glow, tinted, not a tinted square.
    if name in make_atlas.GLOW_EFFECTS:
        make_atlas.soft_glow(view["components"][0]["fields"])
    # A car-quality glow carries its particles: "lizi", and from quality 6 on also "lizi2".
    if name.startswith("floor/quality_"):
        quality = int(name.rsplit("_", 1)[1])
        parts = ["lizi"] + (["lizi2"] if quality > 5 else [])
        view["children"] = [{"name": part, "rect": rect(size=(120, 120)),
                             "components": [{"type": "ParticleSystem", "fields": {"sortingOrder": 0}}]} for part in parts]
    return view


def with_outlets(view):
    """Every named node of a window is an outlet of its root, bound by name (first one wins)."""
    rows, seen = [], set()

    def walk(n, path):
        for c in n.get("children", []):
            p = path + "/" + c["name"] if path else c["name"]
            if c["name"] not in seen:
                seen.add(c["name"])
                rows.append({"name": c["name"], "type": "GameObject", "object": p})
            walk(c, p)
    walk(view, "")
    view["outlets"] = rows
    return view


# The supply plane's park place (PlaneControl::kParkPos) under "Plane", which sits in front of the
# stalls; "Plane" is placed so that the plane parks on the airport (floor_art.LAYOUT).
PLANE_PARK = (5.07, -3.98, 0.0)
PLANE_DEPTH = 30.0


PLANE_SOUND_BUNDLE = "audio/once/plane_idle.wav.vorix3d"


def supply_plane():
    """The plane of a map model: "Plane" with its path (way points in, out), the engine sound and
    the model "fj_1" (collider, tap, propeller animator) with its picture, and the airport it parks
    at. The flights come in from above the right side buttons and leave over the left ones."""
    ax, ay = floor_art.LAYOUT["Airport"][:2]
    dx, dy = ax - PLANE_PARK[0], ay - PLANE_PARK[1]

    def point(name, x, y):
        # Way points are local to "Plane": given here where they lie on the floor.
        return {"name": name, "rect": {"localPosition": [round(x - dx, 3), round(y - dy, 3), 0.0]}}
    way_in = [point("in0", 13.0, 11.0), point("in1", 9.5, 9.8), point("in2", 6.2, 8.4), point("in3", ax, ay)]
    way_out = [point("out0", 1.2, 7.8), point("out1", -2.5, 9.2), point("out2", -7.0, 10.6), point("out3", -13.5, 12.5)]
    # The model turns as it flies (the flight states set its angles); its picture keeps facing the
    # camera, and the collider is sized so that, turned as the model waits at the airport, it
    # covers the picture.
    body = {"name": "body", "rect": {"rotation": floor_art.plane_body_rotation()}, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": floor_art.PLANE_SPRITE, "color": "#FFFFFF",
                                              "sortingLayerName": "Top", "sortingOrder": 6}}]}
    plane = {"name": "Plane", "rect": {"localPosition": [round(dx, 3), round(dy, 3), PLANE_DEPTH]}, "components": [
        {"type": "Proj_Gearloft.MovePath", "fields": {
            "moveInPath": [p["name"] for p in way_in], "moveOutPath": [p["name"] for p in way_out],
            "startFog": 1, "inSpeed": 2, "outSpeed": 2}},
        {"type": "AudioSource", "fields": {"clip": "plane_idle", "loop": True}}],
        "children": way_in + way_out + [
            {"name": "fj_1", "rect": {"localPosition": list(PLANE_PARK)}, "components": [
                {"type": "BoxCollider", "fields": {"size": floor_art.plane_collider_size()}},
                {"type": "Proj_Gearloft.PlaneModelClick"},
                {"type": "Proj_Gearloft.GuideArrowPlaneTarget3D", "fields": {"id": 7}}],
             "children": [body, {"name": "propeller", "components": [{"type": "Animator"}]}]}]}
    airport = {"name": "Airport", "rect": {"localPosition": [ax, ay, PLANE_DEPTH + 1.0]},
               "components": [{"type": "SpriteRenderer", "fields": {
                   "sprite": floor_art.SPRITES["Airport"], "color": "#FFFFFF", "sortingOrder": 2}}]}
    return [plane, airport]


# The map model's fixed entries, tapped in the world: (name, arrow target kind and id); where each
# stands and how large it is drawn is floor_art.LAYOUT. They stay clear of the window buttons drawn
# over the floor (the side columns, the bottom bar and the "more" button) and of the stalls, so a
# tap where an entry is drawn reaches it.
ENTRIES = [("Stell", "GuideArrowTarget3D", 10), ("CarShow", None, 0), ("Port", "GuideArrowTarget3D", 13),
           ("Removal", "GuideArrowRebuildTarget3D", 15)]
ENTRY_DEPTH = 35.0
# The element of each entry that its scene hint (a bubble, the harbour's dot) sits on: the UI node
# the hint tables name, a small world-space canvas over the entry.
ENTRY_HINTS = {"Stell": "btnSell", "CarShow": "btnCarShow", "Port": "btnPort", "Removal": "btnRemoval"}


def entry_hint(name):
    """A world-space canvas one unit per 100 pixels, 1.8 by 1.0 over its entry, that attaches its
    hint point (id 1) to itself."""
    return {"name": ENTRY_HINTS[name],
            "rect": {"sizeDelta": [180, 100], "localPosition": [0.0, 0.0, -0.5], "scale": [0.01, 0.01, 1]},
            "components": [{"type": "Canvas", "fields": {"renderMode": "WorldSpace", "overrideSorting": True, "sortingOrder": 5}},
                           {"type": "Proj_Gearloft.ModleHint", "fields": {"Canvas": "."}}]}


# World effects: id -> (prefab under Prefabs/Effect/Scene/, colour, seconds).
SCENE_EFFECTS = {2001: ("plane_fog", "#FFFFFF50", 1.5), 2002: ("ambient_clouds", "#FFFFFF30", 0),
                 2003: ("ambient_birds", "#30303060", 0),
                 # The offline coins landing on a stall (plain and multiplied) and the airport's highlight.
                 10001: ("offline_coins", "#FFD700A0", 1.0), 10002: ("offline_coins_double", "#FF8F00C0", 1.0),
                 12004: ("airport_flash", "#FFFFFF80", 0)}


def scene_entries():
    """The market, car-show, harbour and relocation entries of a map model, each with its picture and
    a collider over it, and a grey stand-in ("<name>Bg") shown while the harbour view covers the
    floor; and the ambient effects' parent "bg"."""
    out = [{"name": "bg", "rect": {"localPosition": [0.0, 0.0, ENTRY_DEPTH + 5.0]}}]
    for name, arrow, arrow_id in ENTRIES:
        x, y, w, h = floor_art.LAYOUT[name]
        sprite = floor_art.SPRITES[name]
        # The sales building's press is its own component (a model click that opens the sales window).
        click = "Proj_Gearloft.Sell.SellEnter" if name == "Stell" else "GameFrame.ModelClick"
        comps = [{"type": "SpriteRenderer", "fields": {"sprite": sprite, "color": "#FFFFFF", "sortingOrder": 3}},
                 {"type": "BoxCollider", "fields": {"size": [w, h, 0.6]}},
                 {"type": click}]
        if arrow:
            comps.append({"type": "Proj_Gearloft." + arrow, "fields": {"id": arrow_id}})
        where = {"localPosition": [x, y, ENTRY_DEPTH]}
        out.append({"name": name, "rect": where, "components": comps, "children": [entry_hint(name)]})
        out.append({"name": name + "Bg", "rect": where, "active": False, "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": floor_art.grey_sprite(sprite), "color": "#FFFFFF",
                                                  "sortingOrder": 3}}]})
    return out


def map_ground(map_id):
    """The map's ground: its tile repeated far past the floor camera's view on any screen, behind
    everything on the floor."""
    return {"name": "ground", "rect": {"localPosition": [0.0, 0.0, 50.0]}, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": floor_art.ground_sprite(map_id), "color": "#FFFFFF",
                                              "drawMode": "Tiled", "size": [24, 32], "sortingOrder": -10}}]}


def map_preview(map_id):
    """The relocation window's preview of a map: its ground and its buildings, drawn only."""
    children = [map_ground(map_id)]
    for name in ("Stell", "CarShow", "Port", "Removal", "Airport"):
        x, y, _, _ = floor_art.LAYOUT[name]
        children.append({"name": name, "rect": {"localPosition": [x, y, 0.0]}, "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": floor_art.SPRITES[name], "color": "#FFFFFF", "sortingOrder": 3}}]})
    return {"name": f"map_{map_id}", "children": children}


def write_views():
    root = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Gearloft", "Prefabs")
    # Each caption shows the device's language through its key (tools/view_lang.py).
    out = {os.path.join("UI", k + ".prefab"): with_outlets(localise(v, CAPTIONS, FILLED)) for k, v in views().items()}
    for i, (res, _, color) in EFFECTS.items():
        out[os.path.join("Effect", "UI", res + ".prefab")] = effect_prefab(res, color)
    for res, color, _ in SCENE_EFFECTS.values():
        out[os.path.join("Effect", "Scene", res + ".prefab")] = {
            "name": res, "components": [{"type": "SpriteRenderer", "fields": {
                "sprite": floor_art.EFFECT_SPRITES[res][0], "color": color, "sortingOrder": 9}}]}
    # The car on its seat: its picture (64 pixels, 0.64 across) untinted and grown to fill half
    # the seat's 3.0, one order above the seat (the view puts it on the seat's sorting layer).
    car = {"name": "res1", "rect": {"scale": [2.4, 2.4, 1]},
           "components": [{"type": "SpriteRenderer", "fields": {"color": "#FFFFFFFF", "sortingOrder": 1}}]}
    out[os.path.join("car", "res1.prefab")] = car
    models = os.path.join(root, "..", "Model", "SceneMap")
    os.makedirs(models, exist_ok=True)
    for i in range(1, 8):
        ground = {"name": f"map_{i}", "components": [{"type": "Proj_Gearloft.GameSceneMono"}], "children": [
            map_ground(i), *scene_entries(), *supply_plane()]}
        with open(os.path.join(models, f"map_{i}.prefab"), "w", encoding="utf-8") as f:
            json.dump(ground, f, ensure_ascii=False, indent=1)
            f.write("\n")
    # The relocation window's previews, one per map of the rebuild table.
    previews = os.path.join(root, "..", "Model", "SceneMapShow")
    os.makedirs(previews, exist_ok=True)
    for i in range(1, 8):
        preview = map_preview(i)
        with open(os.path.join(previews, f"map_{i}.prefab"), "w", encoding="utf-8") as f:
            json.dump(preview, f, ensure_ascii=False, indent=1)
            f.write("\n")
    # The offline earnings' flying coin: a window-space holder whose first child is the coin.
    out[os.path.join("Effect", "Fly", "Money.prefab")] = {
        "name": "Money", "rect": rect(size=(60, 60)),
        "children": [{"name": "coin", "rect": rect(size=(60, 60)), "components": [image("#FFD700FF")]}]}
    # The plane's engine sound is named by the map models: its bundle loads with theirs.
    rules = {"dependencies": {f"model/scenemap/map_{i}.prefab.vorix3d": [PLANE_SOUND_BUNDLE, floor_art.BUNDLE]
                              for i in range(1, 8)}}
    rules["folders"] = ["Data/Config", "UIAtlas/MainButtons", floor_art.FOLDER]
    # The floor's pictures (make_floor_art.py) load with the map previews and the scene effects too.
    for i in range(1, 8):
        rules["dependencies"][f"model/scenemapshow/map_{i}.prefab.vorix3d"] = [floor_art.BUNDLE]
    for res, _, _ in SCENE_EFFECTS.values():
        rules["dependencies"][f"prefabs/effect/scene/{res}.prefab.vorix3d"] = [floor_art.BUNDLE]
    # The button faces (make_atlas.py) are one bundle, loaded with every window's view; the list
    # is taken from the views on disk, so this runs after the other view generators.
    ui = os.path.join(root, "UI")
    for folder, _, files in sorted(os.walk(ui)):
        for name in sorted(files):
            if name.endswith(".prefab"):
                rel = os.path.relpath(os.path.join(folder, name), os.path.join(root, "..")).replace(os.sep, "/").lower()
                rules["dependencies"][rel + ".vorix3d"] = ["uiatlas/mainbuttons.vorix3d"]
    # So are the effects drawn with the soft glow that sits beside the faces.
    for res in make_atlas.GLOW_EFFECTS:
        rules["dependencies"][f"prefabs/effect/ui/{res}.prefab.vorix3d"] = ["uiatlas/mainbuttons.vorix3d"]
    with open(os.path.join(root, "..", "bundles.json"), "w", encoding="utf-8") as f:
        json.dump(rules, f, ensure_ascii=False, indent=1)
        f.write("\n")
    for path, data in out.items():
        full_path = os.path.join(root, path)
        os.makedirs(os.path.dirname(full_path), exist_ok=True)
        with open(full_path, "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    write_views()
