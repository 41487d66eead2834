#!/usr/bin/env python3
"""Writes the tile puzzle's window views (assets/Proj_Brov3D/Prefabs/UI/...) as view JSON: named
objects with sizes, colours and texts on a 720x1280 screen, and each view's outlet list. Every
outlet a window binds is listed under the name its code asks for."""
import json
import os
import sys

from make_tables import VIEW_TEXTS
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from view_lang import localise  # noqa: E402
from make_ui_art import dress_view

ROOT = sys.argv[1] if len(sys.argv) > 1 else "assets/Proj_Brov3D/Prefabs/UI"


def rect(size=None, pos=None, amin=None, amax=None, pivot=None):
    r = {}
    if amin is not None:
        r["anchorMin"] = amin
    if amax is not None:
        r["anchorMax"] = amax
    if pivot is not None:
        r["pivot"] = pivot
    r["sizeDelta"] = size if size is not None else [0, 0]
    if pos is not None:
        r["anchoredPosition"] = pos
    return r


STRETCH = rect([0, 0], [0, 0], [0, 0], [1, 1])


def pop_clip(name, length, hold_until=None):
    """A scale pop from nothing: up past full size, settle, then (after `hold_until`) shrink away."""
    keys = [[0, 0], [0.15, 1.2], [0.3, 1]]
    if hold_until is not None:
        keys.append([hold_until, 1])
    keys.append([length, 0])
    return {"name": name, "length": length, "wrapMode": "Once",
            "curves": {"localScale.x": keys, "localScale.y": keys}}


PIGGY_JOY = pop_clip("Piggy_Joy", 0.6)
# The battle's ready countdown is 3 seconds in the shipped settings.
BATTLE_READY = pop_clip("Battle_Ready", 3.0, 2.7)


def node(name, r=None, comps=None, children=None, active=True):
    n = {"name": name, "rect": r or rect([0, 0], [0, 0], [0.5, 0.5], [0.5, 0.5])}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def at(size, pos, amin=(0.5, 0.5), amax=None):
    return rect(list(size), list(pos), list(amin), list(amax or amin))


def image(color="#FFFFFF", raycast=False, **fields):
    f = {"color": color, "raycastTarget": raycast}
    f.update(fields)
    return {"type": "Image", "fields": f}


def text(value, size=32, color="#FFFFFF", align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align,
                                       "raycastTarget": False}}


def label(name, value, size=(300, 50), pos=(0, 0), font=32, color="#FFFFFF", active=True):
    return node(name, at(size, pos), [text(value, font, color)], active=active)


def box(name, size, pos, color, children=None, active=True, raycast=False):
    return node(name, at(size, pos), [image(color, raycast)], children, active)


def button(name, size, pos, color, caption=None, font=30, children=None, active=True):
    kids = [node("Text", STRETCH, [text(caption, font)])] if caption else []
    kids += children or []
    return node(name, at(size, pos), [image(color, True), {"type": "Button", "fields": {"targetGraphic": "."}}],
                kids, active)


def video_button(name, size, pos, color, caption, video_id, children=None):
    kids = [node("Text", STRETCH, [text(caption, 30)])] if caption else []
    kids += children or []
    return node(name, at(size, pos), [image(color, True),
                                      {"type": "GameFrame.UIVideoBtn", "fields": {"targetGraphic": ".", "videoID": video_id}}],
                kids)


def video_coins():
    """The face of a button that pays coins for a watched video: the video sign, then the coins."""
    return [node("Img_Video", at((44, 44), (-110, 0)), [image("#FFFFFF", sprite="icon_video", preserveAspect=True)]),
            label("Txt_ADCoin", "", (220, 60), (22, 0), 30)]


def blocker(name, active=False, color="#00000001"):
    return node(name, STRETCH, [image(color, True)], active=active)


def find_paths(root):
    paths = {}

    def walk(n, prefix):
        for c in n.get("children", []):
            p = prefix + c["name"]
            paths.setdefault(c["name"], p)
            walk(c, p + "/")
    walk(root, "")
    return paths


def outlets_of(root, names):
    """Outlets by name; each name is the first object of that name below the root."""
    paths = find_paths(root)
    out = []
    for n in names:
        kind = "GameObject"
        if isinstance(n, tuple):
            n, kind = n
        if n not in paths:
            raise SystemExit("outlet %s missing in %s" % (n, root["name"]))
        out.append({"name": n, "type": kind, "object": paths[n]})
    return out


# Labels the windows' code fills: the level line, the battle's player names, the play-time notice.
FILLED = {"Txt_Level", "Txt_NameMe", "Txt_NameEnemy", "AntiAddictionTxt"}


def write(folder, root, names):
    root["outlets"] = outlets_of(root, names)
    localise(root, VIEW_TEXTS, FILLED)
    path = os.path.join(ROOT, folder)
    os.makedirs(path, exist_ok=True)
    dress_view(root, os.path.join(path, root["name"] + ".prefab"))
    with open(os.path.join(path, root["name"] + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write("\n")


def popup(name, size, children, color="#F5F0E1", back="#000000A0"):
    return node(name, STRETCH, [image(back, True)], [box("Panel", size, (0, 0), color, children, raycast=True)])


def info_flow(size, pos):
    """The native feed advert's place: its picture and footer rectangles the ads service fills."""
    w, h = size
    return node("InformationFlowRoot", at(size, pos), None, [
        node("PictureRect", at((w * 0.45, h - 10), (-w * 0.25, 0)), [image("#00000000")]),
        node("FooterRect", at((w * 0.45, h - 10), (w * 0.25, 0)), [image("#00000000")])])


# ---- in-game window

def prop_button(name, pos, caption, key):
    btn_glow = "brov3D_Effect_Btn" + key
    empty = node("Node_" + key, STRETCH, None, [
        box("Img_" + key + "Empty", (100, 100), (0, 0), "#6D7B8D"),
        box("Img_" + key + "EmptyIcon", (60, 60), (0, 0), "#9AA7B8"),
        box("Img_" + key + "Add", (40, 40), (40, 40), "#43A047", [label("Txt", "+", (40, 40), font=30)]),
    ])
    has = node("Node_has" + key, STRETCH, None, [
        box("Img_" + key + "Count", (44, 44), (40, 40), "#E53935", [label("Txt_" + key + "Num", "0", (44, 44), font=26)]),
    ])
    return button(name, (120, 120), pos, "#3A6EA5", None, children=[
        box(btn_glow, (136, 136), (0, 0), "#FFEB3B40", active=False),
        label("Txt_Name", caption, (120, 30), (0, -75), 22),
        empty, has,
        box("Img_Lock" + key, (56, 56), (0, 0), "#37474F"),
    ])


def effect(name):
    return node(name, STRETCH, [image("#FFFFFF30")], active=False)


def game_ui():
    root = node("Brov3D_GameUI", STRETCH, [image("#2E3B4E")], [
        node("Img_Theme", STRETCH, [image("#2E3B4E")]),
        node("Node_NormalMode_Top", STRETCH, None, [
            label("Txt_Level", "第1章 第1关", (400, 50), (0, 560), 34),
            box("Img_CoinBack", (200, 56), (-230, 600), "#00000060", [
                box("Img_CoinIcon", (40, 40), (-70, 0), "#FFC107"),
                label("Txt_Coin", "0", (140, 50), (20, 0), 30)]),
            button("Btn_Pause", (80, 80), (290, 600), "#546E7A", "II", 30),
            button("Btn_ChangeSkin", (80, 80), (290, 500), "#6A1B9A", "皮肤", 24),
            # The level's star bar belongs to the normal mode: the quick mode's coins and the
            # battle's clock stand where it would.
            box("Img_StarBack", (320, 28), (0, 500), "#444444", [
                node("Img_ProgressFiller", rect([310, 24], [5, 0], [0, 0.5], [0, 0.5], [0, 0.5]), [image("#FFC107")]),
                # The stars sit on the bar as its marks, below the level's name.
                box("Img_Start1", (44, 44), (-60, 0), "#FFD700"),
                box("Img_Start2", (44, 44), (0, 0), "#FFD700"),
                box("Img_Start3", (44, 44), (60, 0), "#FFD700"),
            ]),
        ]),
        node("Node_Piggy", at((120, 120), (-290, 480)), None, [
            button("Btn_Piggy", (100, 100), (0, 0), "#F48FB1", None, children=[
                box("Img_CatCoinIcon", (40, 40), (0, 10), "#FFC107"),
                label("Txt_Piggy", "0", (100, 36), (0, -30), 24)]),
            # The bank's joy: a glow that pops over it when the coins land, hidden at rest.
            node("Ani_Piggy", dict(at((150, 150), (0, 0)), scale=[0, 0, 1]), [image("#FFEB3B80"), {
                "type": "Animation", "fields": {"playAutomatically": False, "clip": PIGGY_JOY}}]),
            node("lizi", STRETCH, [image("#FFF59D40")], active=False),
        ]),
        # The board stays below the top row (pause, skin, cat bank, star bar; the battle heads and
        # the surrender button) and above the tray.
        node("Img_BlocksBG", at((660, 700), (0, 70)), [image("#26334A")]),
        node("ContainerParent", at((652, 693.5), (0, 70))),
        box("Img_TrayBack", (660, 120), (0, -420), "#1E2836"),
        # Tray slot k is drawn at k times the slot step from this node's origin: the origin is
        # the first slot's centre, so the seven slots sit centred on the tray.
        node("Node_Bottom", rect([540, 110], [-270, -420], [0.5, 0.5], [0.5, 0.5], [0, 0.5])),
        node("Node_BottomPos0", at((0, 0), (-270, 0)), active=True),
        node("Node_BottomPos1", at((0, 0), (-180, 0)), active=True),
        node("Node_EliminateEffect", at((0, 0), (0, 100))),
        node("Node_Effect_combo", at((0, 0), (0, 420))),
        # The prop buttons sit high enough that their names below them clear the screen's bottom edge.
        node("Node_NormalMode_Bottom", STRETCH, None, [
            prop_button("Btn_BackStep", (-200, -530), "撤销", "Undo"),
            prop_button("Btn_Answer", (0, -530), "提示", "Answer"),
            prop_button("Btn_Refresh", (200, -530), "刷新", "Refresh"),
            button("Btn_Box", (80, 80), (-310, -530), "#8D6E63", "礼盒", 24),
        ]),
        node("Node_QuickMode", STRETCH, None, [
            box("Img_QuickBack", (420, 30), (0, 560), "#444444", [
                node("Img_QuickProgressFiller", rect([410, 26], [5, 0], [0, 0.5], [0, 0.5], [0, 0.5]), [image("#4FC3F7")]),
                box("Img_Clock", (36, 36), (-220, 0), "#FFFFFF")]),
            label("Txt_QuickModeCoin", "0", (160, 50), (0, 500), 30),
            button("Btn_QuitQuickMode", (100, 70), (290, 600), "#C62828", "退出", 26),
        ], active=False),
        node("Node_BattleMode", STRETCH, None, [
            box("Img_HeadMe", (80, 80), (-280, 580), "#90CAF9"),
            box("Img_HeadEnemy", (80, 80), (280, 580), "#EF9A9A"),
            label("Txt_NameMe", "我", (160, 36), (-200, 620), 24),
            label("Txt_NameEnemy", "对手", (160, 36), (200, 620), 24),
            label("Txt_ScoreMe", "0", (120, 36), (-200, 580), 26),
            label("Txt_ScoreEnemy", "0", (120, 36), (200, 580), 26),
            box("Img_BattleBar", (400, 24), (0, 530), "#444444", [
                node("Img_MyProgressFiller", rect([200, 24], [0, 0], [0, 0.5], [0, 0.5], [0, 0.5]), [image("#42A5F5")]),
                node("Img_EnemyProgressFiller", rect([200, 24], [0, 0], [1, 0.5], [1, 0.5], [1, 0.5]), [image("#EF5350")]),
                node("Node_BattleProgress", rect([200, 24], [0, 0], [0, 0.5], [0, 0.5], [0, 0.5]))]),
            label("Txt_Timer", "00:00", (160, 40), (0, 480), 28),
            # Shown through the ready countdown, then shrunk away as the battle clock starts.
            node("Node_BattleStartCountDown", dict(STRETCH, scale=[0, 0, 1]), [{
                "type": "Animation", "fields": {"playAutomatically": False, "clip": BATTLE_READY}}],
                 [label("Txt_Ready", "VS", (400, 200), (0, 0), 120, "#FFD54F")], active=False),
        ], active=False),
        node("Node_Surrender", STRETCH, None, [button("Btn_Surrender", (100, 60), (290, 470), "#6D4C41", "投降", 26)],
             active=False),
        effect("brov3D_Effect_Undo"), effect("brov3D_Effect_Answer"), effect("brov3D_Effect_Refresh"),
        effect("brov3D_Effect_Thunder"), effect("brov3D_Effect_Hammer"),
        node("Node_PiggyCoinAni", STRETCH),
        box("Img_CatBankCoin", (30, 30), (0, 0), "#FFC107", active=False),
        box("Img_GuideRed", (90, 90), (0, 0), "#FF000060", active=False),
        node("BlockItem", at((80, 80), (0, 0)), [image("#F5F0E1", True), {"type": "Button", "fields": {"targetGraphic": "."}}], [
            node("Img_ItemSkin", at((66, 66), (0, 0)), [image("#FFFFFF")]),
            node("Img_Mask", at((80, 80), (0, 0)), [image("#00000080")], active=False),
        ], active=False),
        blocker("Img_AllBtnDisable"),
    ])
    names = ["Txt_Level", "Txt_Coin", ("ContainerParent", "RectTransform"), ("BlockItem", "GameObject"),
             "Node_BottomPos0", "Node_BottomPos1", "Img_BlocksBG", "Btn_Pause", "Btn_BackStep", "Btn_Answer",
             "Btn_Refresh", "Txt_UndoNum", "Img_UndoAdd", "Txt_AnswerNum", "Img_AnswerAdd", "Txt_RefreshNum",
             "Img_RefreshAdd", "Node_Effect_combo", "brov3D_Effect_Undo", "brov3D_Effect_Answer", "brov3D_Effect_Refresh",
             "brov3D_Effect_Thunder", "brov3D_Effect_Hammer", "brov3D_Effect_BtnUndo", "brov3D_Effect_BtnAnswer",
             "brov3D_Effect_BtnRefresh", "Node_Undo", "Img_LockUndo", "Node_hasUndo", "Node_Answer", "Node_hasAnswer",
             "Img_LockAnswer", "Node_Refresh", "Img_LockRefresh", "Node_hasRefresh", "Img_GuideRed", "Img_Theme",
             "Img_ProgressFiller", "Img_Start3", "Img_Start2", "Img_Start1", "Node_Bottom", "Node_EliminateEffect",
             "Btn_Piggy", "Txt_Piggy", "Btn_Box", "Img_AllBtnDisable", "Node_PiggyCoinAni", "Img_CatBankCoin",
             "Btn_ChangeSkin", "Node_NormalMode_Top", "Node_NormalMode_Bottom", "Node_QuickMode", "Btn_QuitQuickMode",
             "Txt_QuickModeCoin", "Img_QuickProgressFiller", "Img_Clock", "Node_Surrender", "Btn_Surrender", "Node_Piggy",
             "Node_BattleMode", "Img_HeadMe", "Img_HeadEnemy", "Txt_NameMe", "Txt_NameEnemy", "Txt_ScoreMe",
             "Txt_ScoreEnemy", "Img_MyProgressFiller", "Img_EnemyProgressFiller", "Txt_Timer", "Node_BattleStartCountDown",
             "Img_CatCoinIcon", "Ani_Piggy", "lizi", "Node_BattleProgress"]
    # The prop texts "Txt_UndoNum" ... are named after the prop keys.
    write("Game", root, names)


def load_ui():
    root = node("Brov3D_LoadUI", STRETCH, [image("#1B2735", True)], [
        label("Txt_Title", "Brov3D", (500, 120), (0, 200), 80, "#FFC107"),
        box("Img_ProgressBack", (640, 36), (0, -300), "#37474F", [
            node("Img_ProgressFill", rect([0, 28], [4, 0], [0, 0.5], [0, 0.5], [0, 0.5]), [image("#4CAF50")]),
            node("Img_ProgBright", rect([0, 28], [4, 0], [0, 0.5], [0, 0.5], [0, 0.5]), [image("#C8E6C9")]),
        ]),
        # Shown before the language table is in: no words, only the bar's progress and dots.
        label("Txt_Loading", "...", (300, 40), (0, -250), 28),
        box("Img_logo_CN", (200, 80), (0, 400), "#FFFFFF20"), box("Img_logo_EN", (200, 80), (0, 400), "#FFFFFF20"),
        box("Img_logo_JP", (200, 80), (0, 400), "#FFFFFF20"), box("Img_logo_TW", (200, 80), (0, 400), "#FFFFFF20"),
    ])
    write("Game", root, ["Img_ProgressFill", "Img_ProgBright", "Img_logo_CN", "Img_logo_EN", "Img_logo_JP", "Img_logo_TW"])


def pad_mask():
    write("Game", node("PadMaskUI", STRETCH), [])


def guide_ui():
    root = node("Brov3D_GuideUI", STRETCH, [image("#00000090", True)], [
        label("GuideContent", "", (600, 80), (0, -250), 32),
        box("Img_NewUserBox", (300, 120), (0, 100), "#FFEB3B30"),
        box("Img_GuidePropBox", (140, 140), (0, 0), "#FFEB3B30"),
        box("Finger", (60, 60), (0, 0), "#FFFFFF", [label("Txt", "☝", (60, 60), font=40, color="#333333")]),
    ])
    write("Game", root, ["GuideContent", "Finger", "Img_NewUserBox", "Img_GuidePropBox"])


def box_reward_ui():
    root = popup("Brov3D_GameViewBoxRewardUI", (560, 520), [
        label("Txt_Title", "礼盒", (400, 60), (0, 200), 40, "#333333"),
        box("Img_LeftIcon", (100, 100), (-120, 60), "#FFC107"),
        label("Txt_LeftGiftCount", "x0", (160, 50), (-120, -20), 32, "#333333"),
        node("Img_RightIcon", at((100, 100), (120, 60)), [image("#3A6EA5")]),
        label("Txt_RightGiftCount", "x0", (160, 50), (120, -20), 32, "#333333"),
        video_button("Btn_Claim", (260, 90), (0, -120), "#43A047", "看视频领取", 1002),
        button("Btn_Cancle", (200, 60), (0, -210), "#9E9E9E", "不要了", 26),
        button("Btn_Close", (60, 60), (240, 220), "#E53935", "X", 30),
        blocker("Img_ClickMask"),
    ])
    write("Game", root, ["Btn_Close", "Txt_LeftGiftCount", "Img_RightIcon", "Txt_RightGiftCount", "Btn_Cancle",
                         "Btn_Claim", "Img_ClickMask"])


def pass_ui():
    fly = node("Node_Fly", at((0, 0), (0, 0)), None,
               [box("Img_FlyCoin%d" % i, (36, 36), (0, 0), "#FFC107") for i in range(1, 7)], active=False)
    root = popup("Brov3D_PassUI", (600, 820), [
        label("Txt_Title", "过关！", (500, 90), (0, 330), 64, "#FF8F00"),
        label("Txt_Level", "", (500, 50), (0, 260), 32, "#333333"),
        box("Img_Star1", (80, 80), (-110, 170), "#FFD700"),
        box("Img_Star2", (80, 80), (0, 190), "#FFD700"),
        box("Img_Star3", (80, 80), (110, 170), "#FFD700"),
        box("Img_LevelCoinBack", (240, 70), (0, 70), "#FFF3E0", [
            box("Img_LevelCoinIcon", (40, 40), (-70, 0), "#FFC107"),
            label("Txt_LevelCoin", "0", (140, 60), (20, 0), 40, "#F57F17")]),
        # Over the play screen's own coin panel.
        box("Img_CoinBack", (200, 56), (-230, 600), "#00000060", [
            node("Img_Coin", at((40, 40), (-70, 0)), [image("#FFC107")]),
            label("Txt_Coin", "0", (140, 50), (20, 0), 30)]),
        node("Node_MoreCoin", at((380, 100), (0, -60)), None, [
            video_button("Btn_MoreCoin", (380, 100), (0, 0), "#43A047", None, 1003,
                         [label("Txt_ADCoin", "", (360, 80), (0, 0), 34)])]),
        button("Btn_Continue", (300, 90), (0, -190), "#1E88E5", "继续", 36),
        button("Btn_Home", (200, 70), (-150, -310), "#78909C", "首页", 30),
        button("Btn_Share", (200, 70), (150, -310), "#8E24AA", "分享", 30),
        info_flow((560, 120), (0, -480)),
        fly,
        blocker("Img_ClickMask"),
    ])
    write("Game", root, ["Txt_Level", "Txt_Coin", "Txt_LevelCoin", ("InformationFlowRoot", "RectTransform"), "Txt_ADCoin",
                         "Btn_MoreCoin", "Btn_Home", "Btn_Share", "Btn_Continue", "Img_Coin", "Node_Fly",
                         "Img_ClickMask", "Node_MoreCoin", "Img_Star1", "Img_Star2", "Img_Star3"])


def fail_ui():
    root = popup("Brov3D_FailUI", (560, 620), [
        label("Txt_Title", "失败", (400, 90), (0, 230), 60, "#C62828"),
        label("Txt_Level", "", (460, 50), (0, 150), 32, "#333333"),
        label("Text", "再试一次吧", (460, 50), (0, 70), 30, "#555555"),
        button("Btn_ReTry", (300, 90), (0, -40), "#1E88E5", "重试", 36),
        button("Btn_Home", (200, 70), (-130, -170), "#78909C", "首页", 30),
        button("Btn_Share", (200, 70), (130, -170), "#8E24AA", "分享", 30),
        info_flow((520, 100), (0, -400)),
        blocker("Img_DisableClick"),
    ])
    write("Game", root, ["Txt_Level", ("InformationFlowRoot", "RectTransform"), "Text", "Btn_ReTry", "Btn_Home",
                         "Btn_Share", "Img_DisableClick"])


def revive_ui():
    root = popup("Brov3D_ReviveUI", (520, 560), [
        label("Txt_Title", "复活", (400, 80), (0, 200), 56, "#333333"),
        box("Img_TimerBack", (160, 160), (0, 50), "#FFB300", [label("Tmp_Timer", "10", (160, 160), font=80)]),
        video_button("Btn_Revive", (300, 90), (0, -110), "#43A047", "看视频复活", 1001),
        button("Btn_Skip", (200, 60), (0, -210), "#9E9E9E", "放弃", 28),
        info_flow((520, 100), (0, -380)),
    ])
    write("Game", root, ["Tmp_Timer", "Btn_Revive", "Btn_Skip", ("InformationFlowRoot", "RectTransform")])


def pause_ui():
    root = popup("Brov3D_PauseUI", (560, 700), [
        label("Txt_Title", "暂停", (400, 80), (0, 270), 56, "#333333"),
        button("Btn_Voice", (120, 120), (-90, 140), "#5C6BC0", None, children=[
            node("Img_Voice", at((80, 80), (0, 0)), [image("#FFFFFF")]), label("Txt", "声音", (120, 30), (0, -75), 24, "#333333")]),
        button("Btn_Vibration", (120, 120), (90, 140), "#5C6BC0", None, children=[
            node("Img_Vibration", at((80, 80), (0, 0)), [image("#FFFFFF")]), label("Txt", "振动", (120, 30), (0, -75), 24, "#333333")]),
        button("Btn_Pause", (320, 86), (0, -20), "#43A047", "继续", 34),
        button("Btn_ReStart", (320, 86), (0, -120), "#1E88E5", "重新开始", 34),
        button("Btn_Home", (320, 86), (0, -220), "#78909C", "首页", 34),
        info_flow((520, 100), (0, -440)),
        blocker("Img_DisableClick"),
    ])
    write("Game", root, [("InformationFlowRoot", "RectTransform"), "Btn_Pause", "Btn_ReStart", "Btn_Home", "Btn_Voice",
                         "Btn_Vibration", "Img_Voice", "Img_Vibration", "Img_DisableClick"])


# Texts written on the cream pages of the home screen.
PAGE_INK = "#5D4037"


def page(name, title, color, children, outlets):
    n = node(name, rect([720, 1280], [0, 0], [0, 0.5], [0, 0.5], [0, 0.5]), [image(color)],
             [label("Txt_PageTitle", title, (500, 80), (0, 360), 48, PAGE_INK)] + children, active=False)
    n["outlets"] = outlets_of(n, outlets)
    return n


PAGES = ["StoreView", "ActivityView", "HomeView", "BattleView", "MoreView"]


def start_ui():
    home = page("Brov3D_HomeViewItem", "", "#00000000", [
        box("Img_logo_CN", (300, 120), (0, 420), "#FFFFFF20"), box("Img_logo_EN", (300, 120), (0, 420), "#FFFFFF20"),
        box("Img_logo_JP", (300, 120), (0, 420), "#FFFFFF20"), box("Img_logo_TW", (300, 120), (0, 420), "#FFFFFF20"),
        node("Img_ChapterIcon", at((260, 260), (0, 150)), [image("#FFCC80")]),
        node("Txt_ChapterName", at((400, 50), (0, 0)), [text("", 34, PAGE_INK), {"type": "GameFrame.UILangText", "fields": {}}]),
        label("Txt_Level", "", (400, 50), (0, -60), 32, PAGE_INK),
        button("Btn_Start", (340, 110), (0, -200), "#43A047", "开始游戏", 44),
        # Wide enough for the English captions beside their icons.
        button("Btn_Chapter", (190, 80), (-200, -340), "#FB8C00", "关卡", 30),
        button("Btn_Skin", (190, 80), (200, -340), "#6A1B9A", "皮肤", 30, [box("Img_redPoitn", (24, 24), (85, 30), "#FF1744")]),
        button("Btn_Share", (120, 60), (-260, 520), "#8E24AA", "分享", 24),
        button("Btn_EU", (120, 60), (-260, 440), "#546E7A", "GDPR", 24),
        button("Btn_FeedBack", (120, 60), (260, 440), "#546E7A", "反馈", 24),
        node("UserAndPrivteItem", at((600, 60), (0, -430)), None, [
            button("btnUserDeal", (180, 50), (-200, 0), "#455A64", "用户协议", 22),
            button("btnPivacy", (180, 50), (0, 0), "#455A64", "隐私政策", 22),
            button("btnArticle", (180, 50), (200, 0), "#455A64", "版号", 22),
            box("imgOnceTip", (24, 24), (-120, 20), "#FF1744")]),
        node("AntiAddiction", at((600, 60), (0, -500)),
             [{"type": "GameFrame.AntiAddiction", "fields": {"AntiAddictionTxt": "AntiAddictionTxt"}}],
             [node("AntiAddictionTxt", at((600, 40), (0, 0)), [text("健康游戏忠告：适度游戏益脑，沉迷游戏伤身", 22)])]),
    ], ["Btn_EU", "Btn_Share", "Btn_FeedBack", "Btn_Start", "Btn_Skin", "btnPivacy", "btnUserDeal", "imgOnceTip",
        "btnArticle", "Txt_Level", "Txt_ChapterName", "Btn_Chapter", "Img_logo_CN", "Img_logo_EN", "Img_logo_JP",
        "Img_logo_TW", "Img_redPoitn", "Img_ChapterIcon", "AntiAddiction", "UserAndPrivteItem"])
    goods = node("Brov3D_GoodsItem", at((620, 150), (0, 0)), [image("#FFF8E1")], [
        node("Img_GoodsIcon", at((110, 110), (-220, 0)), [image("#90CAF9")]),
        label("Txt_GoosNum", "X1", (140, 50), (-80, 0), 34, "#333333"),
        button("Btn_Buy", (220, 90), (170, 0), "#43A047", None, children=[
            node("Img_GoodsPriceIcon", at((40, 40), (-60, 0)), [image("#FFC107")]),
            label("Txt_GoodsPrice", "0", (120, 50), (20, 0), 32)]),
    ], active=False)
    goods["outlets"] = outlets_of(goods, ["Img_GoodsIcon", "Txt_GoosNum", "Btn_Buy", "Img_GoodsPriceIcon",
                                          "Txt_GoodsPrice"])
    # The list starts below the page's title.
    store_list = node("Node_GoodsParent", at((640, 800), (0, -80)),
                      [{"type": "VerticalLayoutGroup", "fields": {"spacing": 20, "childAlignment": "UpperCenter",
                                                                  "childControlWidth": False,
                                                                  "childControlHeight": False,
                                                                  "childForceExpandWidth": False,
                                                                  "childForceExpandHeight": False}}])
    pages = [page("Brov3D_StoreViewItem", "商店", "#00000000", [store_list, goods],
                  ["Node_GoodsParent", "Brov3D_GoodsItem"]),
             page("Brov3D_ActivityViewItem", "活动", "#00000000", [
                 button("Btn_QuickActivity", (560, 220), (0, 160), "#0288D1", "限时消除", 48,
                        [label("Txt_QuicklyModeQicket", "", (400, 40), (0, -80), 28)]),
                 button("Btn_QuickActivity_0", (560, 160), (0, -60), "#78909C", "敬请期待", 40),
                 button("Btn_QuickActivity_1", (560, 160), (0, -240), "#78909C", "敬请期待", 40),
             ], ["Btn_QuickActivity", "Txt_QuicklyModeQicket", "Btn_QuickActivity_0", "Btn_QuickActivity_1"]),
             home,
             page("Brov3D_BattleViewItem", "对战", "#00000000", battle_page(),
                  ["Node_RewardParent", "Img_ProgressBG", "Img_Mask", "Img_ScoreBG", "Brov3D_BattleRewardItem",
                   "Txt_BattleTimes", "Txt_NowScore", "Btn_Battle", "Img_ProgressFill", "ScrollViewBattle"]),
             # The page has nothing to run yet: a picture and a line that say more is to come.
             page("Brov3D_MoreViewItem", "更多", "#00000000", [
                 node("Img_MoreSoon", at((200, 200), (0, 120)), [image("#FFFFFF", sprite="face_amber", type="Sliced")],
                      [node("icon", at((120, 120), (0, 6)), [image("#FFFFFF", sprite="icon_gift", preserveAspect=True)])]),
                 label("Txt_MoreSoon", "更多玩法即将上线", (600, 60), (0, -40), 34, PAGE_INK),
             ], [])]
    tabs = []
    for i, (caption, x) in enumerate([("商店", -288), ("活动", -144), ("首页", 0), ("对战", 144), ("更多", 288)]):
        tabs.append(node("Tab%d" % i, at((140, 110), (x, 0)),
                         [image("#00000001", True), {"type": "Button", "fields": {"targetGraphic": "."}},
                          {"type": "Proj_Brov3D.HomeViewItem", "fields": {"ItemEnum": PAGES[i]}}], [
            node("Node_Off", STRETCH, [image("#37474F")], [node("Text", STRETCH, [text(caption, 28, "#B0BEC5")])]),
            node("Node_On", STRETCH, [image("#FFB300")], [node("Text", STRETCH, [text(caption, 30)])], active=False)]))
    scroll = node("mScrollView", STRETCH, [image("#00000001", True),
                                            {"type": "Proj_Brov3D.DefinedScrollRect",
                                             "fields": {"horizontal": True, "vertical": False, "movementType": "Clamped",
                                                        "inertia": False, "content": "Node_MainUI"}},
                                            {"type": "RectMask2D"}], [
        node("Node_MainUI", rect([3600, 0], [0, 0], [0, 0], [0, 1], [0, 0.5]))])
    root = node("Brov3D_StartUI", STRETCH, [image("#FFE0B2", True)], [
        scroll,
        node("Img_Top", rect([0, 120], [0, 0], [0, 1], [1, 1], [0.5, 1]), [image("#00000040")], [
            label("Txt_ViewName", "", (400, 60), (0, -60), 40),
            box("Img_CoinBack", (200, 56), (220, -60), "#00000060", [
                box("Img_CoinIcon", (40, 40), (-70, 0), "#FFC107"), label("Txt_Coin", "0", (140, 50), (20, 0), 30)]),
            button("Btn_Back", (100, 70), (-290, -60), "#546E7A", "返回", 28)]),
        node("Node_Bottom", rect([0, 120], [0, 60], [0, 0], [1, 0], [0.5, 0.5]), [image("#263238")], tabs),
        node("Node_Templates", STRETCH, None, pages),
        blocker("Img_DisableClick"),
    ])
    write("Game", root, ["Node_MainUI", "Node_Bottom", "Txt_Coin", "Txt_ViewName", "Brov3D_ActivityViewItem",
                         "Brov3D_BattleViewItem", "Brov3D_HomeViewItem", "Brov3D_StoreViewItem", "Brov3D_MoreViewItem",
                         ("mScrollView", "Proj_Brov3D.DefinedScrollRect"), "Img_DisableClick", "Btn_Back"])


def lang_label(name, key, size=(300, 50), pos=(0, 0), font=32, color="#FFFFFF"):
    return node(name, at(size, pos), [text("", font, color), {"type": "GameFrame.UILangText", "fields": {"key": key}}])


def buy_ui():
    root = popup("Brov3D_BuyUI", (560, 700), [
        lang_label("Txt_PropName", "", (400, 60), (0, 280), 44, "#333333"),
        # Over the play screen's own coin panel.
        box("Img_CoinBack", (200, 56), (-230, 600), "#00000060", [
            box("Img_CoinIcon", (40, 40), (-70, 0), "#FFC107"), label("Txt_Coin", "0", (140, 50), (20, 0), 30)]),
        node("Img_Prop", at((140, 140), (0, 140)), [image("#3A6EA5")]),
        label("Txt_PropNum", "X1", (160, 50), (0, 40), 34, "#333333"),
        lang_label("Txt_PropDesc", "", (460, 50), (0, -20), 28, "#555555"),
        button("Btn_Buy", (300, 90), (0, -120), "#1E88E5", None, children=[
            box("Img_PriceIcon", (40, 40), (-70, 0), "#FFC107"), label("Txt_Price", "0", (160, 60), (20, 0), 36)]),
        video_button("Btn_AddCoin", (300, 80), (0, -230), "#43A047", None, 1004, video_coins()),
        button("Btn_Close", (60, 60), (240, 310), "#E53935", "X", 30),
    ])
    write("Game", root, ["Txt_Coin", "Txt_PropName", "Btn_Close", "Img_Prop", "Txt_PropNum", "Txt_PropDesc", "Btn_Buy",
                         "Txt_Price", "Btn_AddCoin", "Txt_ADCoin"])


def box_button(name, pos, size=(110, 110)):
    return node(name, at(size, pos),
                [image("#00000001", True), {"type": "Button", "fields": {"targetGraphic": "."}},
                 {"type": "Proj_Brov3D.TransureBoxItem",
                  "fields": {"mBoxOpen": "Img_BoxOpen", "mBoxClose": "Img_BoxClose", "mEffect": "Img_BoxEffect"}}], [
        node("Img_BoxEffect", at((130, 130), (0, 0)), [image("#FFEB3B60")], active=False),
        node("Img_BoxClose", at((100, 100), (0, 0)), [image("#8D6E63")], [label("Txt", "宝箱", (100, 40), font=24)]),
        node("Img_BoxOpen", at((100, 100), (0, 0)), [image("#FFCA28")], [label("Txt", "已开", (100, 40), font=24)],
             active=False),
    ])


# Chapter nodes on the 2520-wide map; the scroll position (x + 900) / 1800 centres each.
CHAPTER_X = [-900, -640, -380, -120, 140, 400, 660, 900]


def chapter_node(i):
    x = CHAPTER_X[i]
    y = 120 if i % 2 == 0 else -120
    return node("Btn%d" % (i + 1), at((200, 200), (x, y)),
                [image("#A5D6A7", True), {"type": "Button", "fields": {"targetGraphic": "."}},
                 {"type": "Proj_Brov3D.ChapterState", "fields": {}}], [
        node("Img_Select", at((220, 220), (0, 0)), [image("#FFEB3B50")], active=False),
        node("Img_Flag", at((60, 60), (60, 80)), [image("#E53935")]),
        node("Img_FlagLock", at((60, 60), (60, 80)), [image("#757575")], active=False),
        node("Img_MapLock", at((80, 80), (0, 0)), [image("#37474F")], active=False),
        label("Txt_Name", "", (200, 40), (0, -70), 28),
        node("Node_Level", at((200, 36), (0, -105)), None, [label("Txt_Level", "", (200, 36), (0, 0), 24)]),
        node("chapterProgress", at((0, 0), (0, 120))),
    ])


def chapter_ui():
    # Pivot at the map's centre, so a node's local x is its distance from the centre.
    content = node("Content", rect([2520, 0], [1260, 0], [0, 0], [0, 1], [0.5, 0.5]), None,
                   [node("Img_Map", STRETCH, [image("#81C784")])] + [chapter_node(i) for i in range(8)])
    # The nodes' x positions are measured from the map's centre.
    for c in content["children"][1:]:
        c["rect"]["anchorMin"] = [0.5, 0.5]
        c["rect"]["anchorMax"] = [0.5, 0.5]
    scroll = node("ScrollView", rect([0, -400], [0, 0], [0, 0], [1, 1]),
                  [image("#00000001", True),
                   {"type": "ScrollRect", "fields": {"horizontal": True, "vertical": False, "movementType": "Clamped",
                                                     "inertia": False, "content": "Content"}},
                   {"type": "RectMask2D"}], [content])
    root = node("Brov3D_ChapterLevelUI", STRETCH, [image("#33691E", True)], [
        scroll,
        node("Img_Conquest", at((60, 60), (0, 0)), [image("#FF5722")], [label("Txt", "★", (60, 60), font=40)]),
        node("Img_Top", rect([0, 160], [0, 0], [0, 1], [1, 1], [0.5, 1]), [image("#00000060")], [
            label("Txt_ChapterLevel", "", (400, 60), (0, -50), 36),
            button("Btn_Back", (110, 70), (-290, -50), "#546E7A", "返回", 28)]),
        node("Node_StarBar", at((560, 140), (0, -540)), [image("#00000060")], [
            box("Img_StarBack", (380, 30), (-40, 0), "#444444", [
                node("Img_LevelPregress", rect([6, 30], [0, 0], [0, 0.5], [0, 0.5], [0, 0.5]), [image("#FFC107")])]),
            label("Txt_NowStarNum", "0", (100, 40), (-160, 40), 28),
            label("Txt_EndStarNum", "0", (100, 40), (100, 40), 28),
            box_button("Btn_StarBox", (220, 0)),
        ]),
    ])
    write("Game", root, ["Btn1", "Btn2", "Btn3", "Btn4", "Btn5", "Btn6", "Btn7", "Btn8", "Btn_Back", "Txt_ChapterLevel",
                         "Img_Conquest", "ScrollView", "Btn_StarBox", "Img_LevelPregress",
                         "Txt_NowStarNum", "Txt_EndStarNum"])


def level_ui():
    cell = node("LevelItem", at((120, 140), (0, 0)),
                [image("#FFF3E0", True), {"type": "Button", "fields": {"targetGraphic": "."}}], [
        node("Img_BG", at((120, 120), (0, 10)), [image("#FFCC80")]),
        node("Img_PassBG", at((110, 110), (0, 10)), [image("#FFB74D")], active=False),
        label("Txt_Level", "1", (100, 60), (0, 10), 40, "#5D4037"),
        node("Img_Lock", at((60, 60), (0, 10)), [image("#607D8B")], active=False),
        box("Img_Star1", (30, 30), (-35, -55), "#FFD700", active=False),
        box("Img_Star2", (30, 30), (0, -55), "#FFD700", active=False),
        box("Img_Star3", (30, 30), (35, -55), "#FFD700", active=False),
    ], active=False)
    cell["outlets"] = outlets_of(cell, ["Img_BG", "Img_PassBG", "Txt_Level", "Img_Lock", "Img_Star1", "Img_Star2",
                                        "Img_Star3"])
    root = popup("Brov3D_LevelUI", (640, 960), [
        lang_label("Txt_LevelTitle", "", (400, 60), (0, 420), 44, "#333333"),
        button("Btn_Close", (60, 60), (280, 440), "#E53935", "X", 30),
        node("Content", at((600, 700), (0, 0)),
             [{"type": "GridLayoutGroup", "fields": {"cellSize": [120, 140], "spacing": [20, 20],
                                                     "childAlignment": "UpperCenter"}}]),
        node("Node_Star", at((400, 80), (-60, -410)), None, [
            box("Img_StarIcon", (50, 50), (-80, 0), "#FFD700"),
            label("Txt_StarNum", "0/0", (200, 50), (40, 0), 34, "#333333")]),
        box_button("Btn_StarBox", (200, -410)),
        cell,
    ])
    write("Game", root, ["Btn_Close", "Content", "LevelItem", "Txt_LevelTitle", "Txt_StarNum", "Btn_StarBox"])


def box_ui():
    prop = node("Node_Prop", at((120, 140), (0, 0)), [{"type": "Proj_Brov3D.BoxProp",
                                                       "fields": {"mPropIcon": "Img_PropIcon", "mTxtNum": "Txt_PropNum"}}], [
        node("Img_PropIcon", at((100, 100), (0, 15)), [image("#3A6EA5")]),
        label("Txt_PropNum", "x0", (120, 40), (0, -55), 30, "#333333")])
    root = popup("Brov3D_BoxUI", (560, 640), [
        lang_label("Txt_Title", "UI.BoxUI.GetReward", (400, 60), (0, 250), 44, "#333333"),
        node("Node_Coin", at((300, 70), (0, 140)), None, [
            box("Img_Coin", (50, 50), (-60, 0), "#FFC107"), label("Txt_CoinNum", "+0", (160, 60), (40, 0), 36, "#F57F17")]),
        node("Node_Props", at((520, 150), (0, 0)),
             [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 20, "childAlignment": "MiddleCenter",
                                                           "childControlWidth": False, "childControlHeight": False,
                                                           "childForceExpandWidth": False,
                                                           "childForceExpandHeight": False}}], [prop]),
        node("Node_VideoSkin", at((300, 90), (0, -150)), None, [
            video_button("Btn_AddSkinVideo", (300, 90), (0, 0), "#43A047", "看视频多倍领取", 1005)]),
        button("Btn_Close", (200, 70), (0, -250), "#78909C", "收下", 30),
    ])
    write("Game", root, ["Btn_Close", "Node_Coin", "Node_Prop", "Node_VideoSkin",
                         "Btn_AddSkinVideo", "Txt_CoinNum"])


def skin_scroll(name, content):
    page = node("Page_" + content.split("_")[1], rect([600, 600], [0, 0], [0, 0.5], [0, 0.5], [0, 0.5]),
                [{"type": "GridLayoutGroup", "fields": {"cellSize": [180, 180], "spacing": [20, 20],
                                                        "childAlignment": "MiddleCenter"}}])
    return node(name, at((600, 640), (0, 20)),
                [image("#00000001", True),
                 {"type": "Proj_Brov3D.SkinScrollView",
                  "fields": {"horizontal": True, "vertical": False, "movementType": "Clamped", "inertia": False,
                             "content": content}},
                 {"type": "RectMask2D"}], [
        # The window places the pages side by side and sizes this content to hold them.
        node(content, rect([600, 0], [0, 0], [0, 0], [0, 1], [0, 0.5]), None, [page])])


def skin_ui():
    item = node("SkinItem", at((180, 180), (0, 0)),
                [image("#FFF8E1", True), {"type": "Button", "fields": {"targetGraphic": "."}}], [
        node("Img_Skin", at((150, 150), (0, 0)), [image("#FFFFFF")]),
        node("Img_LockGray", at((180, 180), (0, 0)), [image("#00000080")], active=False),
        node("Img_Select", at((190, 190), (0, 0)), [image("#FFEB3B50")], active=False),
        node("Img_Use", at((50, 50), (60, -60)), [image("#43A047")], [label("Txt", "用", (50, 50), font=18)],
             active=False),
        node("Img_NewUnlock", at((40, 40), (65, 65)), [image("#FF1744")], active=False),
    ], active=False)
    item["outlets"] = outlets_of(item, ["Img_Skin", "Img_Select", "Img_LockGray", "Img_Use", "Img_NewUnlock"])
    root = node("Brov3D_SkinUI", STRETCH, [image("#4E342E", True)], [
        node("Img_Top", rect([0, 160], [0, 0], [0, 1], [1, 1], [0.5, 1]), [image("#00000060")], [
            box("Img_CoinBack", (220, 56), (200, -60), "#00000060", [
                box("Img_CoinIcon", (40, 40), (-70, 0), "#FFC107"), label("Txt_Coin", "0", (140, 50), (20, 0), 30)]),
            button("Btn_Close", (110, 70), (-290, -60), "#546E7A", "返回", 28)]),
        node("Node_Tabs", at((600, 100), (0, 420)), None, [
            button("Btn_Skin", (280, 90), (-150, 0), "#6D4C41", "方块", 32,
                   [node("Node_BtnSkin", STRETCH, [image("#FFB300")], [node("Text", STRETCH, [text("方块", 32)])])]),
            button("Btn_Theme", (280, 90), (150, 0), "#6D4C41", "主题", 32,
                   [node("Node_BtnTheme", STRETCH, [image("#FFB300")], [node("Text", STRETCH, [text("主题", 32)])],
                         active=False)])]),
        skin_scroll("ScrollView_Skin", "Content_Skin"),
        skin_scroll("ScrollView_Theme", "Content_Theme"),
        button("Btn_Left", (80, 120), (-320, 20), "#8D6E63", "<", 40),
        button("Btn_Right", (80, 120), (320, 20), "#8D6E63", ">", 40),
        node("Node_pagePoint", at((400, 40), (0, -340)),
             [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 20, "childAlignment": "MiddleCenter",
                                                           "childControlWidth": False, "childControlHeight": False,
                                                           "childForceExpandWidth": False,
                                                           "childForceExpandHeight": False}}], [
            node("Img_PagePoint", at((24, 24), (0, 0)), [image("#BCAAA4", sprite="icon_dot")])]),
        node("Img_PageRed", at((24, 24), (0, 0)), [image("#FF5722", sprite="icon_dot")]),
        item,
    ])
    write("Game", root, ["Txt_Coin", "Btn_Close", "ScrollView_Skin", "ScrollView_Theme", "Content_Skin", "Content_Theme",
                         "Page_Skin", "Page_Theme", "Btn_Left", "Btn_Right", "Node_pagePoint", "Img_PagePoint",
                         "Img_PageRed", "Btn_Skin", "Btn_Theme", "Node_BtnSkin", "Node_BtnTheme", "SkinItem"])


def unlock_ui():
    root = popup("Brov3D_UnlockUI", (560, 760), [
        lang_label("Txt_PropName", "UI.Skin.NewSkin", (400, 60), (0, 320), 44, "#333333"),
        node("Img_SkinPop", at((220, 220), (0, 150)), [image("#FFFFFF")]),
        label("Txt_SkinDesc", "", (480, 50), (0, 10), 28, "#555555"),
        button("Btn_CoinUnlock", (300, 90), (0, -90), "#1E88E5", None, children=[
            box("Img_PriceIcon", (40, 40), (-70, 0), "#FFC107"), label("Txt_Price", "0", (160, 60), (20, 0), 36)],
            active=False),
        node("Node_VideoCoin", at((300, 80), (0, -200)), None, [
            video_button("Btn_AddCoin", (300, 80), (0, 0), "#43A047", None, 1006, video_coins())], active=False),
        button("Btn_Unlock", (300, 90), (0, -90), "#1E88E5", "解锁", 36,
               [label("Txt_UnlockCondition", "", (200, 40), (0, -70), 26, "#333333")], active=False),
        node("Node_VideoSkin", at((300, 90), (0, -90)), None, [
            video_button("Btn_AddSkinVideo", (300, 90), (0, 0), "#43A047", "看视频解锁", 1007,
                         [label("Txt_UnlockVideo", "0/0", (200, 40), (0, -70), 26, "#333333")])], active=False),
        button("Btn_Close", (60, 60), (240, 340), "#E53935", "X", 30),
    ])
    # The coins stand over the skin window's own coin panel, held to the screen's top as that one
    # is, clear of the skin window's tabs.
    root["children"].append(node("Img_CoinBack", rect([220, 56], [200, -140], [0.5, 1], [0.5, 1]), [image("#00000060")], [
        box("Img_CoinIcon", (40, 40), (-70, 0), "#FFC107"), label("Txt_Coin", "0", (140, 50), (20, 0), 30)]))
    write("Game", root, ["Btn_Close", "Txt_SkinDesc", "Txt_PropName", "Img_SkinPop", "Btn_CoinUnlock", "Txt_Price",
                         "Node_VideoCoin", "Btn_AddCoin", "Txt_ADCoin", "Btn_Unlock", "Node_VideoSkin",
                         "Btn_AddSkinVideo", "Txt_UnlockVideo", "Txt_Coin", "Txt_UnlockCondition"])


def quick_settle_ui():
    root = popup("Brov3D_QuickModeSettleUI", (560, 620), [
        lang_label("Txt_Title", "UI.BoxUI.GetReward", (400, 60), (0, 240), 44, "#333333"),
        box("Img_CoinIcon", (120, 120), (0, 100), "#FFC107"),
        node("Img_PropBG", at((140, 140), (0, 100)), [image("#90CAF9")], [
            node("Img_Prop", at((110, 110), (0, 0)), [image("#3A6EA5")])], active=False),
        label("Txt_Count", "x0", (200, 60), (0, -10), 40, "#F57F17"),
        video_button("Btn_ADThreeTimes", (300, 90), (0, -110), "#43A047", "看视频三倍领取", 1009),
        node("Btn_ADTwoTimes", at((300, 90), (0, -110)), [image("#43A047", True),
             {"type": "GameFrame.UIVideoBtn", "fields": {"targetGraphic": ".", "videoID": 1010}}],
             [node("Text", STRETCH, [text("看视频双倍领取", 30)])], active=False),
        button("Btn_Claim", (220, 70), (0, -220), "#78909C", "领取", 30),
        blocker("Img_Mask"),
    ])
    write("Game", root, ["Btn_Claim", "Btn_ADThreeTimes", "Img_Mask", "Txt_Count", "Btn_ADTwoTimes", "Img_PropBG",
                         "Img_CoinIcon", "Img_Prop"])


def bank_cat_ui():
    titles = [box(n, (300, 70), (0, 260), "#FFFFFF30", [label("Txt", "存钱猫", (300, 70), font=40, color="#333333")])
              for n in ("Img_Title_CN", "Img_Title_EN", "Img_Title_TW", "Img_Title_KO", "Img_Title_JA")]
    root = popup("Brov3D_BankCatUI", (580, 680), titles + [
        box("Img_Cat", (160, 160), (0, 120), "#F48FB1"),
        label("Txt_NowCoin", "0", (200, 60), (0, 10), 44, "#F57F17"),
        box("Img_Bar", (420, 36), (0, -60), "#444444", [
            node("Img_Filler", rect([5, 30], [5, 0], [0, 0.5], [0, 0.5], [0, 0.5]), [image("#FFC107")]),
            node("Img_FillCoin", rect([36, 36], [5, 0], [0, 0.5], [0, 0.5], [0.5, 0.5]), [image("#FFD54F")])]),
        label("Txt_CoinProgress", "0/0", (200, 40), (0, -105), 28, "#333333"),
        label("Txt_VideoTip", "", (460, 40), (0, -150), 26, "#555555"),
        node("Node_VideoBtn", at((300, 90), (0, -220)), None, [
            video_button("Btn_Claim", (300, 90), (0, 0), "#43A047", "看视频", 1008,
                         [label("Txt_CatVideoCount", "0/0", (200, 36), (0, -65), 26, "#333333")])]),
        button("Btn_Close", (60, 60), (250, 300), "#E53935", "X", 30),
        blocker("Img_ClickMask"),
    ])
    write("Game", root, ["Btn_Close", "Btn_Claim", "Txt_NowCoin", "Img_Filler", "Img_FillCoin", "Txt_CoinProgress",
                         "Img_ClickMask", "Txt_CatVideoCount", "Txt_VideoTip", "Node_VideoBtn", "Img_Title_CN",
                         "Img_Title_EN", "Img_Title_TW", "Img_Title_KO", "Img_Title_JA"])


def match_ui():
    root = popup("Brov3D_MatchUI", (520, 480), [
        box("Img_Search", (140, 140), (0, 100), "#90CAF9"),
        label("Txt_Matching", "", (440, 60), (0, -20), 36, "#333333"),
        button("Btn_QuitMatch", (240, 80), (0, -140), "#78909C", "取消匹配", 30),
        button("Btn_Close", (60, 60), (220, 200), "#E53935", "X", 30),
    ])
    write("Game", root, ["Btn_Close", "Btn_QuitMatch", "Txt_Matching"])


def battle_ticket_ui():
    root = popup("Brov3D_BattleTicketUI", (540, 560), [
        label("Txt_Title", "对战券不足", (420, 60), (0, 220), 40, "#333333"),
        box("Img_Ticket", (120, 120), (0, 100), "#FFB74D"),
        button("Btn_CoinBuy", (300, 90), (0, -30), "#1E88E5", None, children=[
            box("Img_PriceIcon", (40, 40), (-70, 0), "#FFC107"), label("Txt_CoinPrice", "200", (160, 60), (20, 0), 36)]),
        video_button("Btn_VideoBuy", (300, 90), (0, -140), "#43A047", "看视频领取", 1011),
        button("Btn_Close", (60, 60), (230, 240), "#E53935", "X", 30),
        blocker("Img_ClickMask"),
    ])
    write("Game", root, ["Btn_Close", "Btn_CoinBuy", "Txt_CoinPrice", "Btn_VideoBuy", "Img_ClickMask"])


def surrender_ui():
    root = popup("Brov3D_SurrenderUI", (520, 420), [
        label("Txt_Title", "确定投降吗？", (420, 60), (0, 110), 40, "#333333"),
        button("Btn_Surrender", (200, 80), (-120, -60), "#C62828", "投降", 32),
        button("Btn_Cancle", (200, 80), (120, -60), "#43A047", "继续", 32),
        button("Btn_Close", (60, 60), (220, 170), "#E53935", "X", 30),
    ])
    write("Game", root, ["Btn_Close", "Btn_Cancle", "Btn_Surrender"])


def battle_settle_ui():
    def side(prefix, x, color):
        return [node("Img_" + prefix + "Head", at((110, 110), (x, 120)), [image(color)]),
                label("Txt_" + prefix + "Name", "", (200, 40), (x, 40), 28, "#333333"),
                label("Txt_" + prefix + "BattleScore", "0", (200, 50), (x, -10), 36, "#F57F17")]
    root = popup("Brov3D_BattleSettleUI", (600, 700), [
        node("Node_Suc", at((400, 90), (0, 280)), None, [label("Txt", "胜利！", (400, 90), font=60, color="#FF8F00")],
             active=False),
        node("Node_Fail", at((400, 90), (0, 280)), None, [label("Txt", "失败", (400, 90), font=60, color="#607D8B")],
             active=False),
        label("Txt_SucScore", "", (300, 50), (0, 200), 34, "#2E7D32"),
        label("Txt_FailScore", "", (300, 50), (0, 200), 34, "#C62828"),
    ] + side("Me", -150, "#90CAF9") + side("Enemy", 150, "#EF9A9A") + [
        box("Img_Ticket", (48, 48), (-60, -110), "#FFB74D"),
        label("Txt_TicketNum", "0/1", (120, 40), (40, -110), 30, "#333333"),
        button("Btn_Continue", (300, 90), (0, -230), "#1E88E5", "继续", 36),
    ])
    write("Game", root, ["Node_Fail", "Node_Suc", "Txt_FailScore", "Txt_SucScore", "Img_MeHead", "Txt_MeName",
                         "Txt_MeBattleScore", "Img_EnemyHead", "Txt_EnemyName", "Txt_EnemyBattleScore", "Txt_TicketNum",
                         "Btn_Continue"])


def battle_page():
    cell = node("Brov3D_BattleRewardItem", at((160, 220), (0, 0)),
                [image("#00000001", True), {"type": "Button", "fields": {"targetGraphic": "."}}], [
        node("Img_line", at((40, 8), (100, 40)), [image("#BDBDBD")]),
        box("Img_RewardUnPass", (140, 140), (0, 40), "#9E9E9E"),
        box("Img_RewardNew", (140, 140), (0, 40), "#FFEB3B", active=False),
        box("Img_RewardPass", (140, 140), (0, 40), "#66BB6A", active=False),
        # The reward's picture in the card's upper part, its amount along the card's foot.
        node("Img_RewardIcon", at((76, 76), (0, 58)), [image("#FFC107")]),
        node("Node_RewardBG", at((86, 86), (0, 58)), [image("#90CAF9")], [
            node("Img_PropIcon", at((70, 70), (0, 0)), [image("#3A6EA5")])], active=False),
        label("Txt_RewardNum", "x0", (130, 34), (0, -6), 26, "#333333"),
        label("Txt_RewardScore", "0", (140, 40), (0, -80), 28, PAGE_INK),
    ], active=False)
    cell["outlets"] = outlets_of(cell, ["Img_RewardUnPass", "Img_RewardNew", "Img_RewardPass", "Img_RewardIcon",
                                        "Txt_RewardNum", "Txt_RewardScore", "Node_RewardBG", "Img_PropIcon", "Img_line"])
    content = node("Node_BattleContent", rect([1000, 0], [0, 0], [0, 0], [0, 1], [0, 0.5]), None, [
        node("Img_ProgressBG", rect([800, 24], [20, -160], [0, 0.5], [0, 0.5], [0, 0.5]), [image("#444444")], [
            node("Img_ProgressFill", rect([800, 24], [0, 0], [0, 0.5], [0, 0.5], [0, 0.5]), [image("#333333")])]),
        node("Img_Mask", rect([0, 24], [20, -160], [0, 0.5], [0, 0.5], [0, 0.5]), [image("#42A5F5"), {"type": "RectMask2D"}]),
        # The marker's point sits under the bar's filled end.
        node("Img_ScoreBG", rect([44, 44], [20, -172], [0, 0.5], [0, 0.5], [0.5, 1]), [image("#FF7043")]),
        node("Node_RewardParent", rect([900, 220], [20, 40], [0, 0.5], [0, 0.5], [0, 0.5]),
             [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 0, "childAlignment": "MiddleLeft",
                                                           "childControlWidth": False, "childControlHeight": False,
                                                           "childForceExpandWidth": False,
                                                           "childForceExpandHeight": False}}]),
    ])
    scroll = node("ScrollViewBattle", at((680, 480), (0, 40)),
                  [image("#00000001", True),
                   {"type": "ScrollRect", "fields": {"horizontal": True, "vertical": False, "movementType": "Clamped",
                                                     "inertia": False, "content": "Node_BattleContent"}},
                   {"type": "Proj_Brov3D.NestedScrollView", "fields": {"upAndDownDir": False}},
                   {"type": "RectMask2D"}], [content])
    return [scroll, cell,
            label("Txt_NowScore", "0", (300, 50), (0, 305), 40, PAGE_INK),
            box("Img_TicketIcon", (52, 52), (-60, -300), "#FFB74D"),
            label("Txt_BattleTimes", "0/1", (140, 50), (40, -300), 32, PAGE_INK),
            button("Btn_Battle", (340, 110), (0, -420), "#C62828", "开始对战", 44)]


def game_collection_test_ui():
    cell = node("GCTestItem", at((160, 160), (0, 0)),
                [image("#FFFFFF", True), {"type": "Button", "fields": {"targetGraphic": "."}}],
                [node("Image", at((140, 140), (0, 0)), [image("#90CAF9")])], active=False)
    cell["outlets"] = outlets_of(cell, ["Image"])
    root = node("GameCollectionTestUI", STRETCH, [image("#263238", True)], [
        node("Image", at((300, 300), (0, 200)), [image("#FFFFFF")]),
        label("Text", "", (500, 60), (0, 0), 32),
        cell,
    ])
    write("Game", root, ["Image", "Text", "GCTestItem"])


def tip():
    root = node("Node_Tip", at((520, 80), (0, 0)), [
        {"type": "Proj_Brov3D.TipUI", "fields": {"upPos": 400, "upTime": 1, "fadeTime": 0.4, "BG": "BG",
                                             "Txt_tips": "Txt_tips"}}], [
        node("BG", STRETCH, [image("#000000B0")]),
        node("Txt_tips", STRETCH, [text("", 30)])])
    path = ROOT
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, "Node_Tip.prefab"), "w", encoding="utf-8") as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    game_ui()
    load_ui()
    pad_mask()
    guide_ui()
    box_reward_ui()
    pass_ui()
    fail_ui()
    revive_ui()
    pause_ui()
    start_ui()
    buy_ui()
    chapter_ui()
    level_ui()
    box_ui()
    skin_ui()
    unlock_ui()
    quick_settle_ui()
    bank_cat_ui()
    match_ui()
    battle_ticket_ui()
    surrender_ui()
    battle_settle_ui()
    game_collection_test_ui()
    tip()
