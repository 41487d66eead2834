#!/usr/bin/env python3
"""Writes the tile puzzle's window views (assets/Proj_Brov3D/Prefabs/UI/...) as view JSON: named
objects with sizes, colours and texts on a 720x1280 screen, and each view's outlet list. Every
outlet a window binds is listed under the name its code asks for."""
import json
import os
import sys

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


def write(folder, root, names):
    root["outlets"] = outlets_of(root, names)
    path = os.path.join(ROOT, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, root["name"] + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write("\n")


def popup(name, size, children, color="#F5F0E1", back="#000000A0"):
    return node(name, STRETCH, [image(back, True)], [box("Panel", size, (0, 0), color, children, raycast=True)])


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
        box("Img_Lock" + key, (50, 50), (0, 0), "#37474F", [label("Txt", "锁", (50, 50), font=26)]),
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
        ]),
        box("Img_StarBack", (320, 28), (0, 500), "#444444", [
            node("Img_ProgressFiller", rect([310, 24], [5, 0], [0, 0.5], [0, 0.5], [0, 0.5]), [image("#FFC107")]),
            box("Img_Start1", (40, 40), (-60, 34), "#FFD700"),
            box("Img_Start2", (40, 40), (0, 34), "#FFD700"),
            box("Img_Start3", (40, 40), (60, 34), "#FFD700"),
        ]),
        node("Node_Piggy", at((120, 120), (-290, 480)), None, [
            button("Btn_Piggy", (100, 100), (0, 0), "#F48FB1", None, children=[
                box("Img_CatCoinIcon", (40, 40), (0, 10), "#FFC107"),
                label("Txt_Piggy", "0", (100, 36), (0, -30), 24)]),
            node("Ani_Piggy", STRETCH, [{"type": "Animation", "fields": {"playAutomatically": False}}]),
            node("lizi", STRETCH, [image("#FFF59D40")], active=False),
        ]),
        node("Img_BlocksBG", at((660, 740), (0, 100)), [image("#26334A")]),
        node("ContainerParent", at((652, 733.5), (0, 100))),
        box("Img_TrayBack", (660, 120), (0, -420), "#1E2836"),
        node("Node_Bottom", at((650, 110), (0, -420))),
        node("Node_BottomPos0", at((0, 0), (-270, 0)), active=True),
        node("Node_BottomPos1", at((0, 0), (-180, 0)), active=True),
        node("Node_EliminateEffect", at((0, 0), (0, 100))),
        node("Node_Effect_combo", at((0, 0), (0, 420))),
        node("Node_NormalMode_Bottom", STRETCH, None, [
            prop_button("Btn_BackStep", (-200, -560), "撤销", "Undo"),
            prop_button("Btn_Answer", (0, -560), "提示", "Answer"),
            prop_button("Btn_Refresh", (200, -560), "刷新", "Refresh"),
            button("Btn_Box", (90, 90), (300, 380), "#8D6E63", "礼盒", 24),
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
            node("Node_BattleStartCountDown", STRETCH, [{"type": "Animation", "fields": {"playAutomatically": False}}],
                 active=False),
        ], active=False),
        node("Node_Surrender", STRETCH, None, [button("Btn_Surrender", (100, 70), (290, 400), "#6D4C41", "投降", 26)],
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
        label("Txt_Loading", "加载中...", (300, 40), (0, -250), 28),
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
        box("Img_CoinBack", (220, 56), (-160, 450), "#00000060", [
            node("Img_Coin", at((40, 40), (-70, 0)), [image("#FFC107")]),
            label("Txt_Coin", "0", (140, 50), (20, 0), 30)]),
        node("Node_MoreCoin", at((380, 100), (0, -60)), None, [
            video_button("Btn_MoreCoin", (380, 100), (0, 0), "#43A047", None, 1003,
                         [label("Txt_ADCoin", "", (360, 80), (0, 0), 34)])]),
        button("Btn_Continue", (300, 90), (0, -190), "#1E88E5", "继续", 36),
        button("Btn_Home", (200, 70), (-150, -310), "#78909C", "首页", 30),
        button("Btn_Share", (200, 70), (150, -310), "#8E24AA", "分享", 30),
        node("InformationFlowRoot", at((560, 120), (0, -480))),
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
        node("InformationFlowRoot", at((520, 100), (0, -400))),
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
        node("InformationFlowRoot", at((520, 100), (0, -380))),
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
        node("InformationFlowRoot", at((520, 100), (0, -440))),
        blocker("Img_DisableClick"),
    ])
    write("Game", root, [("InformationFlowRoot", "RectTransform"), "Btn_Pause", "Btn_ReStart", "Btn_Home", "Btn_Voice",
                         "Btn_Vibration", "Img_Voice", "Img_Vibration", "Img_DisableClick"])


def page(name, title, color, children, outlets):
    n = node(name, rect([720, 1280], [0, 0], [0, 0.5], [0, 0.5], [0, 0.5]), [image(color)],
             [label("Txt_PageTitle", title, (500, 80), (0, 360), 48)] + children, active=False)
    n["outlets"] = outlets_of(n, outlets)
    return n


PAGES = ["StoreView", "ActivityView", "HomeView", "BattleView", "MoreView"]


def start_ui():
    home = page("Brov3D_HomeViewItem", "", "#00000000", [
        box("Img_logo_CN", (300, 120), (0, 420), "#FFFFFF20"), box("Img_logo_EN", (300, 120), (0, 420), "#FFFFFF20"),
        box("Img_logo_JP", (300, 120), (0, 420), "#FFFFFF20"), box("Img_logo_TW", (300, 120), (0, 420), "#FFFFFF20"),
        node("Img_ChapterIcon", at((260, 260), (0, 150)), [image("#FFCC80")]),
        node("Txt_ChapterName", at((400, 50), (0, 0)), [text("", 34), {"type": "GameFrame.UILangText", "fields": {}}]),
        label("Txt_Level", "", (400, 50), (0, -60), 32),
        button("Btn_Start", (340, 110), (0, -200), "#43A047", "开始游戏", 44),
        button("Btn_Chapter", (150, 80), (-200, -340), "#FB8C00", "关卡", 30),
        button("Btn_Skin", (150, 80), (200, -340), "#6A1B9A", "皮肤", 30, [box("Img_redPoitn", (24, 24), (65, 30), "#FF1744")]),
        button("Btn_Share", (120, 60), (-260, 520), "#8E24AA", "分享", 24),
        button("Btn_EU", (120, 60), (-260, 440), "#546E7A", "GDPR", 24),
        button("Btn_FeedBack", (120, 60), (260, 440), "#546E7A", "反馈", 24),
        node("UserAndPrivteItem", at((600, 60), (0, -430)), None, [
            button("btnUserDeal", (180, 50), (-200, 0), "#455A64", "用户协议", 22),
            button("btnPivacy", (180, 50), (0, 0), "#455A64", "隐私政策", 22),
            button("btnArticle", (180, 50), (200, 0), "#455A64", "版号", 22),
            box("imgOnceTip", (24, 24), (-120, 20), "#FF1744")]),
        node("AntiAddiction", at((600, 60), (0, -500)), [{"type": "GameFrame.AntiAddiction", "fields": {}}]),
    ], ["Btn_EU", "Btn_Share", "Btn_FeedBack", "Btn_Start", "Btn_Skin", "btnPivacy", "btnUserDeal", "imgOnceTip",
        "btnArticle", "Txt_Level", "Txt_ChapterName", "Btn_Chapter", "Img_logo_CN", "Img_logo_EN", "Img_logo_JP",
        "Img_logo_TW", "Img_redPoitn", "Img_ChapterIcon", "AntiAddiction", "UserAndPrivteItem"])
    pages = [page("Brov3D_StoreViewItem", "商店", "#00000000", [], []),
             page("Brov3D_ActivityViewItem", "活动", "#00000000", [], []),
             home,
             page("Brov3D_BattleViewItem", "对战", "#00000000", [], []),
             page("Brov3D_MoreViewItem", "更多", "#00000000", [], [])]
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
    tip()
