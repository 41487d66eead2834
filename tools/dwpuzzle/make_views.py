#!/usr/bin/env python3
"""Writes the water-sort game's window views (assets/DwPuzzle/Prefabs/UI/MainMenu/*.prefab) as
view JSON: named objects with real sizes, colours and texts, and each view's outlet list."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import ui_art  # noqa: E402
from view_lang import LANGUAGES, lang_rows, localise  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else "assets/DwPuzzle/Prefabs/UI/MainMenu"
# The icon each button wears beside or above its caption (make_pictures.py draws them).
BUTTON_ICONS = {
    "btnBackMenu": "menu", "btnSetting": "gear", "btnSkin": "brush", "btnRestart": "restart",
    "btnRevocation": "undo", "imgRevADIcon": "video", "btnAddCup ": "cup_plus", "btnEnterChallenge": "trophy",
    "btnExitChallenge": "close", "btnStart": "play", "btnContinue": "play", "btnHome": "home", "btnBack": "back",
    "btnRandomUnlock": "gift", "btnAddIconAD": "video", "btnGet": "gift",
    "btnSoundSwift": "sound", "btnVibraSwift": "vibrate",
}
BUTTON_PALETTE = ui_art.PALETTES["DwPuzzle"]
# The fixed captions of the views, each shown through its language key: zh_cn, zh_tw, en, ja, ko.
# The rows go into the game's language table (LanguageConfig.json) when the views are written.
CAPTIONS = {
    "View.GameName": ("水排序", "水排序", "Water Sort", "ウォーターソート", "워터 소트"),
    "View.StartGame": ("开始游戏", "開始遊戲", "Play", "スタート", "시작"),
    "Common_Continue": ("继续", "繼續", "Continue", "続ける", "계속"),
    "Common_Back": ("返回", "返回", "Back", "戻る", "뒤로"),
    "Common_Ok": ("确定", "確定", "OK", "OK", "확인"),
    "Common_Cancel": ("取消", "取消", "Cancel", "キャンセル", "취소"),
    "View.Share": ("分享", "分享", "Share", "シェア", "공유"),
    "View.Feedback": ("反馈", "回饋", "Feedback", "意見", "의견"),
    "View.License": ("版号", "版號", "License", "許可番号", "허가 번호"),
    "View.Privacy": ("隐私政策", "隱私政策", "Privacy", "プライバシー", "개인정보"),
    "View.And": ("和", "和", "and", "と", "및"),
    "View.UserDeal": ("用户协议", "用戶協議", "Terms", "利用規約", "이용약관"),
    "View.Menu": ("菜单", "選單", "Menu", "メニュー", "메뉴"),
    "SettingUI_Title": ("设置", "設定", "Settings", "設定", "설정"),
    "SkinUI_Title": ("皮肤", "皮膚", "Skins", "スキン", "스킨"),
    "View.Restart": ("重来", "重來", "Restart", "やり直す", "재시작"),
    "View.Undo": ("撤销", "撤銷", "Undo", "戻す", "되돌리기"),
    "View.VideoUndo": ("视频撤销", "影片撤銷", "Video undo", "動画で戻す", "영상 되돌리기"),
    "View.AddCup": ("加杯子", "加杯子", "Add cup", "カップ追加", "컵 추가"),
    "View.DailyChallenge": ("每日挑战", "每日挑戰", "Daily", "デイリー", "일일 도전"),
    "View.ExitChallenge": ("退出挑战", "退出挑戰", "Leave", "やめる", "나가기"),
    "View.StartChallenge": ("开始挑战", "開始挑戰", "Start", "開始", "도전 시작"),
    "View.SkipLevel": ("跳关", "跳關", "Skip", "スキップ", "건너뛰기"),
    "View.AddCoins": ("+金币", "+金幣", "+Coins", "+コイン", "+코인"),
    "View.AllSkins": ("全皮肤", "全皮膚", "All skins", "全スキン", "모든 스킨"),
    "ChallengeTip_Exit": ("确定退出挑战吗？", "確定退出挑戰嗎？", "Leave the challenge?", "チャレンジをやめますか？", "도전을 그만둘까요?"),
    "SettingUI_Sound": ("声音", "聲音", "Sound", "サウンド", "소리"),
    "SettingUI_Vibra": ("震动", "震動", "Vibration", "振動", "진동"),
    "SettingUI_Home": ("返回菜单", "返回選單", "Menu", "メニューへ", "메뉴로"),
    "SkinUI_Cup": ("杯子", "杯子", "Cups", "カップ", "컵"),
    "SkinUI_Bg": ("背景", "背景", "Backgrounds", "背景", "배경"),
    "View.Lock": ("锁", "鎖", "Locked", "ロック", "잠김"),
    "SkinUI_RandomUnlock": ("随机解锁", "隨機解鎖", "Random unlock", "ランダム解放", "랜덤 해제"),
    "View.WatchVideo": ("看视频", "看影片", "Watch video", "動画を見る", "영상 보기"),
    "GameSettleUI_Title": ("过关！", "過關！", "Level complete!", "クリア！", "클리어!"),
    "GameSettleUI_Continue": ("点击继续", "點擊繼續", "Tap to continue", "タップして続ける", "눌러서 계속"),
    "ChallengeSucceedUI_Title": ("挑战成功", "挑戰成功", "Challenge won", "チャレンジ成功", "도전 성공"),
    "UnlockUI_Title": ("解锁新皮肤", "解鎖新皮膚", "New skin unlocked", "新スキン解放", "새 스킨 해제"),
    "UnlockUI_Get": ("收下", "收下", "Take it", "受け取る", "받기"),
}
# Texts the windows' code writes (the level, the reward's multiple, the battle notice).
FILLED = {"texLevel", "texRatio"}
LANG_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "DwPuzzle", "Data", "Config",
                          "LanguageConfig.json")


def write_captions():
    """The captions' rows into the language table, in place of their old rows; the rest stays."""
    with open(LANG_TABLE, encoding="utf-8") as f:
        rows = json.load(f)
    columns = [c for c in rows[0] if c != "id"] if rows else list(LANGUAGES)
    extra = [c for c in columns if c not in LANGUAGES]
    new = {r["id"]: r for r in lang_rows(CAPTIONS, extra)}
    out = [new.pop(r["id"], r) for r in rows] + list(new.values())
    with open(LANG_TABLE, "w", encoding="utf-8") as f:
        json.dump(out, f, ensure_ascii=False, indent=1)
        f.write("\n")


# Coin pictures shown as the coin icon.
COINS = {"imgTopCoinIcon", "imgCoinIcon ", "imgMoreCoin"} | {f"coin{i}" for i in range(6)}


def rect(size=None, pos=None, amin=None, amax=None, pivot=None):
    r = {}
    if amin is not None:
        r["anchorMin"] = amin
    if amax is not None:
        r["anchorMax"] = amax
    if pivot is not None:
        r["pivot"] = pivot
    if size is not None:
        r["sizeDelta"] = size
    if pos is not None:
        r["anchoredPosition"] = pos
    return r


STRETCH = rect([0, 0], [0, 0], [0, 0], [1, 1])


def node(name, r=None, comps=None, children=None, active=True, outlets=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if r:
        n["rect"] = r
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    if outlets:
        n["outlets"] = outlets
    return n


def image(color="#FFFFFF", raycast=True, **fields):
    f = {"color": color}
    if not raycast:
        f["raycastTarget"] = False
    f.update(fields)
    return {"type": "Image", "fields": f}


def text(value, size=40, color="#FFFFFF", align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align}}


def label(value, size=40, color="#FFFFFF", name="Text"):
    return node(name, STRETCH, [text(value, size, color)])


def button(name, size, pos, color, caption=None, caption_size=40, caption_color="#FFFFFF", active=True, extra=None,
           amin=None, amax=None):
    children = [label(caption, caption_size, caption_color)] if caption else []
    if extra:
        children += extra
    return node(name, rect(size, pos, amin, amax), [image(color), {"type": "Button", "fields": {"targetGraphic": "."}}],
                children, active)


def video_button(name, size, pos, color, caption, video_id, extra=None):
    # The framework's rewarded-video button; its row of the video-button table is set here.
    children = [label(caption, 36)] if caption else []
    if extra:
        children += extra
    return node(name, rect(size, pos), [image(color), {"type": "GameFrame.UIVideoBtn",
                                                      "fields": {"targetGraphic": ".", "videoID": video_id}}], children)


# The window root's canvas is 720 x 1280 (taller on long screens). Views laid out on a 1080 x 1920
# grid put everything but their full-screen backdrops into "fit", that grid scaled by 2/3 and
# centred, so they fit the canvas at every screen the app supports.
FIT_SCALE = 2.0 / 3.0


def fit(root, outlets, keep=()):
    inner = [c for c in root.get("children", []) if c["name"] not in keep]
    outer = [c for c in root.get("children", []) if c["name"] in keep]
    box = node("fit", rect([1080, 1920], [0, 0]), None, inner)
    box["rect"]["scale"] = [FIT_SCALE, FIT_SCALE, 1]
    root["children"] = outer + [box]
    moved = {c["name"] for c in inner}
    return [(o, t, ("fit/" + p) if p.split("/")[0] in moved else p) for o, t, p in outlets]


def coins(n):
    if n["name"] in COINS:
        for c in n.get("components", []):
            if c["type"] == "Image":
                c["fields"].update({"color": "#FFFFFF", "sprite": "icon_coin"})
    for child in n.get("children", []):
        coins(child)


def write(name, root, outlets):
    localise(root, CAPTIONS, FILLED)
    ui_art.dress(root, BUTTON_PALETTE, BUTTON_ICONS)
    coins(root)
    root["outlets"] = [{"name": o, "type": t, "object": p} for o, t, p in outlets]
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(root, f, ensure_ascii=False, indent=1)


def grey_face():
    # A button shown greyed while it cannot be used: the palette's grey face, not a flat box.
    return image("#FFFFFF", sprite="face_grey", type="Sliced")


def cup_template():
    c = []
    c.append(node("imgInsides", rect([76, 330], [0, -50], [0.5, 1], [0.5, 1], [0.5, 1]), [image("#FFFFFF40", False)]))
    water = node("imgWater", rect([68, 70], [0, 0], [0, 0], [0, 0], [0.5, 1]),
                 [image("#FFFFFF", False, type="Filled", fillMethod="Vertical", fillOrigin=0)],
                 [node("surface", rect([68, 4], [0, 0], [0, 1], [1, 1], [0.5, 1]))], active=False)
    # The water's stack sits 20 above the insides' top, so its bottom layer ends inside the glass's
    # bottom edge rather than below it.
    c.append(node("colors", rect([160, 330], [0, -30], [0.5, 1], [0.5, 1], [0.5, 1]), None, [water]))
    # The glass is what a finger taps (the tap reaches the cup's click handler above it). The cup's
    # own rect is wider and overlaps its neighbours in the row, so it takes no taps itself.
    c.append(node("imgCube", rect([92, 400], [0, 0], [0.5, 1], [0.5, 1], [0.5, 1]), [image("#FFFFFFFF")]))
    c.append(node("imgMiddleLine ", rect([12, 300], [0, 60], [0.5, 1], [0.5, 1], [0.5, 0]), [image("#FFFFFF", False)],
                  active=False))
    c.append(node("imgLeftLine", rect([10, 260], [-46, 0], [0.5, 1], [0.5, 1], [0.5, 1]), [image("#FFFFFF", False)],
                  active=False))
    c.append(node("imgRightLine", rect([10, 260], [46, 0], [0.5, 1], [0.5, 1], [0.5, 1]), [image("#FFFFFF", False)],
                  active=False))
    c.append(node("imgPushWave", rect([128, 16], [0, 0]), [{"type": "RawImage", "enabled": False, "fields": {"raycastTarget": False}},
                                                          {"type": "DwPuzzle.Wave", "fields": {"waveType": "push"}}]))
    c.append(node("imgReceiveWave", rect([128, 16], [0, 0]), [{"type": "RawImage", "enabled": False, "fields": {"raycastTarget": False}},
                                                             {"type": "DwPuzzle.Wave", "fields": {"waveType": "receive"}}]))
    outlets = [("colors", "GameObject", "colors"), ("imgMiddleLine ", "Image", "imgMiddleLine "),
               ("imgLeftLine", "Image", "imgLeftLine"), ("imgRightLine", "Image", "imgRightLine"),
               ("imgPushWave", "DwPuzzle.Wave", "imgPushWave"), ("imgReceiveWave", "DwPuzzle.Wave", "imgReceiveWave"),
               ("imgInsides", "RectTransform", "imgInsides"), ("imgWater", "Image", "colors/imgWater"), ("imgCube", "Image", "imgCube")]
    n = node("CupItem", rect([160, 400], [0, 0], [0.5, 0.5], [0.5, 0.5], [0.5, 1]), [image("#FFFFFF00", False)], c, active=False)
    n["outlets"] = [{"name": o, "type": t, "object": p} for o, t, p in outlets]
    return n


def main_fun():
    # The bar holds its buttons (their centres 220 below the top, their lower edges 270), so the
    # board, which the window fits below the bar's lower edge, never reaches under them.
    level_title = text("第1关", 64, "#000000")
    # A long title (the challenge's, in English) shrinks to its rect rather than spilling out.
    level_title["fields"].update({"resizeTextForBestFit": True, "resizeTextMinSize": 28, "resizeTextMaxSize": 64})
    top = node("objTop", rect([0, 280], [0, 0], [0, 1], [1, 1], [0.5, 1]), None, [
        # Between the restart and skin buttons (their inner edges are 210 from the centre).
        node("texLevel", rect([400, 100], [0, -80]), [level_title]),
        button("btnBackMenu", [140, 100], [-440, -80], "#37474F", "菜单", 36),
        button("btnSetting", [140, 100], [440, -80], "#37474F", "设置", 36),
        button("btnSkin", [140, 100], [280, -80], "#6A1B9A", "皮肤", 36),
        button("btnRestart", [140, 100], [-280, -80], "#00897B", "重来", 36),
    ])
    rows = []
    for i, y in enumerate([260, -240]):
        rows.append(node(f"line{i}", rect([1000, 420], [0, y]), [
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": -60, "childAlignment": "UpperCenter",
                                                         "childForceExpandWidth": False, "childForceExpandHeight": False,
                                                         "childControlWidth": False, "childControlHeight": False}}],
            active=False))
    # The board fills the play area between the bars: its rows (up to six cups with the added one)
    # drawn at 1.4 times the grid, a board of two rows reaching from just above the bottom buttons
    # to below the top bar, with room for a lifted cup of the upper row under the bar.
    middle = node("objMiddle", rect([1000, 1100], [0, -70]), None, rows)
    middle["rect"]["scale"] = [1.4, 1.4, 1]
    # The bar holds its buttons (their centres 260 above the bottom, their upper edges 330), so
    # the board, which the window fits above the bar's upper edge, never reaches over them.
    bottom = node("objBottom", rect([0, 340], [0, 0], [0, 0], [1, 0], [0.5, 0]), None, [
        button("btnRevocation", [200, 140], [-300, 90], "#1565C0", "撤销", 40,
               extra=[node("textRevoNum", rect([60, 60], [80, 50]), [text("3", 36)])]),
        node("objRevAD", rect([200, 140], [-300, 90]), None, [
            video_button("imgRevADIcon", [200, 140], [0, 0], "#EF6C00", "视频撤销", 1,
                         extra=[node("texRvoADNum", rect([80, 60], [70, 50]), [text("+3", 32)])])], active=False),
        node("objAddCupPare", rect([200, 140], [300, 90]), None, [
            video_button("btnAddCup ", [200, 140], [0, 0], "#2E7D32", "加杯子", 2)]),
        # Greyed once the cup is added: the same face layout as the button it stands in for.
        node("imgAddCupGray", rect([200, 140], [300, 90]), [grey_face()], [
            ui_art.icon_node("cup_plus", 59, [0, 31]),
            node("Text", rect([0, 11], [0, -6], [0, 0], [1, 0.5]), [text("加杯子", 36, "#EEEEEE")])], active=False),
        node("addBtnMask", rect([220, 160], [300, 90]), [image("#00000060")], active=False),
    ])
    # The challenge's way in (and out) sits in the bottom row between the undo and add-cup
    # buttons, clear of the top bar and of the board.
    challenge = node("objChallenge", rect([240, 140], [0, 260], [0.5, 0], [0.5, 0]), None, [
        button("btnEnterChallenge", [240, 140], [0, 0], "#C62828", "每日挑战", 36),
        button("btnExitChallenge", [240, 140], [0, 0], "#4E342E", "退出挑战", 36, active=False),
    ], active=False)
    tip = node("objTip", STRETCH, [image("#000000A0")], [
        # The question wears the popups' card (make_pictures.py's "panel_popup").
        node("panel", rect([760, 460], [0, 0]), [image("#FFFFFF", sprite="panel_popup", type="Sliced")], [
            node("texTip", rect([680, 160], [0, 100]), [text("确定退出挑战吗？", 44, "#333333")]),
            button("btnCancel", [260, 110], [-170, -120], "#9E9E9E", "取消", 40),
            button("btnOk", [260, 110], [170, -120], "#E53935", "确定", 40),
            button("btnExitTip", [80, 80], [340, 190], "#607D8B", "X", 40),
        ])], active=False)

    def field(name, pos, value):
        return node(name, rect([260, 80], pos), [image("#FFFFFF"),
                                                 {"type": "InputField", "fields": {"text": value, "textComponent": "Text"}}],
                    [label(value, 32, "#000000")])
    test = node("objTest", rect([700, 300], [0, 500], [0.5, 0], [0.5, 0]), [image("#000000B0")], [
        field("testInputF", [-200, 80], "1"),
        button("btnSkip", [160, 80], [40, 80], "#455A64", "跳关", 32),
        field("testSpeedRatio", [-200, -40], "2"),
        button("btnCoinAdd", [160, 80], [40, -40], "#455A64", "+金币", 32),
        button("btnUnlockAllSkin", [200, 80], [240, -40], "#455A64", "全皮肤", 32),
    ], active=False)
    root = node("MainFun_2UI", STRETCH, None, [
        node("imgBG", STRETCH, [image("#FFFFFF", False)]), middle, top, bottom, challenge, cup_template(), test, tip])
    outlets = [("texLevel", "Text", "objTop/texLevel"), ("btnRestart", "Button", "objTop/btnRestart"),
               ("objMiddle", "GameObject", "objMiddle"), ("objTest", "GameObject", "objTest"),
               ("testInputF", "InputField", "objTest/testInputF"), ("btnSkip", "Button", "objTest/btnSkip"),
               ("btnBackMenu", "Button", "objTop/btnBackMenu"), ("CupItem", "UIOutlet", "CupItem"),
               ("btnRevocation", "Button", "objBottom/btnRevocation"),
               ("textRevoNum", "Text", "objBottom/btnRevocation/textRevoNum"),
               ("imgRevADIcon", "UIVideoBtn", "objBottom/objRevAD/imgRevADIcon"),
               ("texRvoADNum", "Text", "objBottom/objRevAD/imgRevADIcon/texRvoADNum"),
               ("objRevAD", "GameObject", "objBottom/objRevAD"),
               ("btnAddCup ", "UIVideoBtn", "objBottom/objAddCupPare/btnAddCup "),
               ("imgAddCupGray", "Image", "objBottom/imgAddCupGray"), ("objAddCupPare", "GameObject", "objBottom/objAddCupPare"),
               ("imgBG", "Image", "imgBG"), ("btnSkin", "Button", "objTop/btnSkin"),
               ("btnUnlockAllSkin", "Button", "objTest/btnUnlockAllSkin"), ("objTop", "GameObject", "objTop"),
               ("addBtnMask", "Image", "objBottom/addBtnMask"), ("btnSetting", "Button", "objTop/btnSetting"),
               ("testSpeedRatio", "InputField", "objTest/testSpeedRatio"), ("btnCoinAdd", "Button", "objTest/btnCoinAdd"),
               ("btnEnterChallenge", "Button", "objChallenge/btnEnterChallenge"),
               ("btnExitChallenge", "Button", "objChallenge/btnExitChallenge"), ("objChallenge", "GameObject", "objChallenge"),
               ("objTip", "GameObject", "objTip"), ("btnCancel", "Button", "objTip/panel/btnCancel"),
               ("btnOk", "Button", "objTip/panel/btnOk"), ("btnExitTip", "Button", "objTip/panel/btnExitTip")]
    # The leave question's dim covers the whole screen, also the bands a tall screen has above and
    # below the grid; its card is drawn at the grid's scale.
    tip["children"][0]["rect"]["scale"] = [FIT_SCALE, FIT_SCALE, 1]
    outlets = fit(root, outlets, ("imgBG", "objTip"))
    root["children"] = [c for c in root["children"] if c is not tip] + [tip]  # drawn above the board
    write("MainFun_2UI", root, outlets)


def popup_panel(size):
    # The popup's card is its picture (make_pictures.py draws "panel_popup", nine-sliced), never a
    # plain rectangle of the white default.
    return node("panel", rect(size, [0, 0]), [image("#FFFFFF", sprite="panel_popup", type="Sliced")])


def game_settle():
    panel = popup_panel([840, 900])
    panel["children"] = [
        node("imgLig", rect([600, 600], [0, 200]), [image("#FFFFFF", False, sprite="glow_light")]),
        node("texTitle", rect([700, 120], [0, 360]), [text("过关！", 72, "#FF8F00")]),
        node("texPassCoinNum", rect([400, 100], [0, 180]), [text("+0", 64, "#F9A825")]),
        node("objGetMoreCoinAD", rect([560, 150], [0, -20]), None, [
            # The offer reads as a video that pays coins: the video icon, the multiple, the coins.
            video_button("btnGetMoreCoin", [560, 150], [0, 0], "#43A047", "", 3, extra=[
                node("imgVideo", rect([76, 76], [-212, 0]), [image("#FFFFFF", False, sprite="icon_video",
                                                                   preserveAspect=True)]),
                node("texRatio", rect([230, 80], [-55, 0]), [text("3倍领取", 44)]),
                node("texMoreCoin", rect([120, 80], [125, 0]), [text("0", 44, "#FFEB3B")]),
                node("imgMoreCoin", rect([56, 56], [222, 0]), [image("#FFC107", False)])])]),
        button("btnGetMoreCoinNoAD", [560, 150], [0, -200], "#7CB342", None, active=False, extra=[
            node("texRatioNoAD", rect([300, 80], [-90, 0]), [text("", 44)]),
            node("texMoreCoinNoAD", rect([200, 80], [160, 0]), [text("", 44)])]),
        node("texContinue", rect([500, 100], [0, -360]), [text("点击继续", 48, "#757575"),
                                                         {"type": "Button", "fields": {"targetGraphic": "."}}]),
    ]
    # The tap target of the continue text needs a graphic that takes rays.
    panel["children"][-1]["components"][0]["fields"]["raycastTarget"] = True
    root = node("GameSettleUI", STRETCH, [image("#000000A0")], [panel])
    outlets = [("texContinue", "Text", "panel/texContinue"), ("texPassCoinNum", "Text", "panel/texPassCoinNum"),
               ("btnGetMoreCoinNoAD", "Button", "panel/btnGetMoreCoinNoAD"),
               ("btnGetMoreCoin", "UIVideoBtn", "panel/objGetMoreCoinAD/btnGetMoreCoin"),
               ("texRatioNoAD", "Text", "panel/btnGetMoreCoinNoAD/texRatioNoAD"),
               ("texMoreCoinNoAD", "Text", "panel/btnGetMoreCoinNoAD/texMoreCoinNoAD"),
               ("texRatio", "Text", "panel/objGetMoreCoinAD/btnGetMoreCoin/texRatio"),
               ("texMoreCoin", "Text", "panel/objGetMoreCoinAD/btnGetMoreCoin/texMoreCoin"),
               ("objGetMoreCoinAD", "GameObject", "panel/objGetMoreCoinAD"), ("imgLig", "Image", "panel/imgLig")]
    write("GameSettleUI", root, fit(root, outlets))


def off_badge():
    # A switch that is off wears the red barred circle (make_pictures.py's "badge_off").
    return image("#FFFFFF", False, sprite="badge_off", preserveAspect=True)


def setting():
    panel = popup_panel([800, 1000])
    panel["children"] = [
        node("texTitle", rect([600, 100], [0, 420]), [text("设置", 64, "#333333")]),
        button("btnSoundSwift", [560, 130], [0, 240], "#1E88E5", "声音", 44, extra=[
            node("imgSoundOff", rect([84, 84], [220, 0]), [off_badge()], active=False)]),
        button("btnVibraSwift", [560, 130], [0, 80], "#1E88E5", "震动", 44, extra=[
            node("imgVibraOff", rect([84, 84], [220, 0]), [off_badge()], active=False)]),
        button("btnSkin", [560, 130], [0, -80], "#6A1B9A", "皮肤", 44),
        # Wide enough that the longest language's caption keeps clear of the face's edge.
        button("btnHome", [300, 120], [-165, -240], "#546E7A", "返回菜单", 36),
        button("btnContinue", [300, 120], [165, -240], "#43A047", "继续", 36),
        node("InformationFlowRoot", rect([700, 160], [0, -400]), None, [
            # The feed ad is laid into these two images; without them it is refused.
            node("PictureRect", rect([300, 140], [-180, 0]), [image("#00000000", False)]),
            node("FooterRect", rect([360, 140], [170, 0]), [image("#00000000", False)])]),
    ]
    root = node("SettingUI", STRETCH, [image("#000000A0")], [panel])
    outlets = [("InformationFlowRoot", "RectTransform", "panel/InformationFlowRoot"),
               ("btnContinue", "Button", "panel/btnContinue"), ("btnHome", "Button", "panel/btnHome"),
               ("btnSoundSwift", "Button", "panel/btnSoundSwift"), ("imgSoundOff", "Image", "panel/btnSoundSwift/imgSoundOff"),
               ("btnVibraSwift", "Button", "panel/btnVibraSwift"), ("imgVibraOff", "Image", "panel/btnVibraSwift/imgVibraOff"),
               ("btnSkin", "Button", "panel/btnSkin")]
    write("SettingUI", root, fit(root, outlets))


def home():
    root = node("HomeUI", STRETCH, [image("#4FA3E0")], [
        node("texTitle", rect([900, 200], [0, 500]), [text("水排序", 120)]),
        button("btnStart", [500, 160], [0, -200], "#43A047", "开始游戏", 56),
        node("imgOnceTip", rect([300, 80], [0, -60]), [image("#FFFFFF30", False)]),
        button("btnShare", [200, 100], [-360, -700], "#1E88E5", "分享", 36),
        button("btnFeedBack", [200, 100], [-120, -700], "#1E88E5", "反馈", 36),
        button("btnGDPR", [200, 100], [120, -700], "#1E88E5", "GDPR", 36),
        button("btnArticle", [200, 100], [360, -700], "#1E88E5", "版号", 36),
        button("btnPivacy", [220, 80], [-200, -840], "#00000000", "隐私政策", 32),
        node("and", rect([80, 80], [0, -840]), [text("和", 32)]),
        button("btnUserDeal", [220, 80], [200, -840], "#00000000", "用户协议", 32),
    ])
    outlets = [(n, "Button", n) for n in ["btnShare", "btnFeedBack", "btnPivacy", "btnUserDeal", "btnArticle", "btnStart", "btnGDPR"]]
    outlets += [("and", "Text", "and"), ("imgOnceTip", "Image", "imgOnceTip")]
    write("HomeUI", root, fit(root, outlets, ()))


def skin():
    cell = node("SkinItem", rect([220, 220], [0, 0]), [image("#FFFFFF00")], [
        # Cards, the padlock and the in-use badge are make_pictures.py's pictures.
        node("imgLockBg", STRETCH, [image("#FFFFFF", False, sprite="cell_locked", type="Sliced")]),
        node("imgUnlocktBg", STRETCH, [image("#FFFFFF", False, sprite="cell_owned", type="Sliced")]),
        node("imgSkinIcon", rect([160, 160], [0, 0]), [image("#FFFFFF", False)]),
        node("imgLockFlag", rect([110, 110], [0, 0]), [image("#FFFFFF", False, sprite="icon_lock", preserveAspect=True)]),
        node("imgUseFlag", rect([70, 70], [72, -72]), [image("#FFFFFF", False, sprite="badge_use", preserveAspect=True)]),
    ], active=False)
    cell["outlets"] = [{"name": n, "type": "Image", "object": n} for n in
                       ["imgLockBg", "imgSkinIcon", "imgUseFlag", "imgLockFlag", "imgUnlocktBg"]]
    fly = node("objFlyCoins ", rect([100, 100], [0, -600]), None,
               [node(f"coin{i}", rect([60, 60], [0, 0]), [image("#FFC107", False)]) for i in range(6)])
    # The page covers the play screen; its backdrop takes the taps meant for nothing on it.
    root = node("SkinUI", STRETCH, None, [
        node("imgBg", STRETCH, [image("#FFFFFF")]),
        node("texTitle", rect([600, 120], [0, -120], [0.5, 1], [0.5, 1]), [text("皮肤", 64, "#000000")]),
        button("btnBack", [140, 100], [-440, -120], "#37474F", "返回", 36, amin=[0.5, 1], amax=[0.5, 1]),
        node("objCoin", rect([320, 100], [340, -120], [0.5, 1], [0.5, 1]), [image("#00000060")], [
            node("imgTopCoinIcon", rect([70, 70], [-110, 0]), [image("#FFC107", False)]),
            node("texCoinNum", rect([200, 80], [40, 0]), [text("0", 44), {"type": "ContentSizeFitter"}])]),
        node("tabs", rect([900, 140], [0, -300], [0.5, 1], [0.5, 1]), None, [
            button("btnCupSkinLable", [420, 120], [-220, 0], "#90A4AE", "杯子", 44, extra=[
                node("imgCupSkinSelectIcon", rect([48, 48], [-180, 0]), [image("#FFFFFF", False, sprite="icon_tick")])]),
            node("imgCupSkinSelect", rect([420, 12], [-220, -66]), [image("#FFEB3B", False)]),
            button("btnBgSkinLable", [420, 120], [220, 0], "#90A4AE", "背景", 44, extra=[
                node("imgBgSkinSelectIcon", rect([48, 48], [-180, 0]), [image("#FFFFFF", False, sprite="icon_tick")])]),
            button("imgBgSkinSelect", [420, 12], [220, -66], "#FFEB3B"),
        ]),
        node("skinContent", rect([900, 760], [0, 80]), [
            {"type": "GridLayoutGroup", "fields": {"cellSize": [220, 220], "spacing": [40, 40], "childAlignment": "UpperCenter"}}]),
        cell,
        node("objBottom", rect([900, 360], [0, -640]), None, [
            # The caption keeps clear of the face in every language (English is the longest).
            button("btnRandomUnlock", [420, 150], [-220, 60], "#E53935", "随机解锁", 38, extra=[
                node("texNeedCoinNum", rect([200, 60], [0, -50]), [text("200", 36, "#FFEB3B")])]),
            node("objAddIconADPare", rect([420, 150], [220, 60]), None, [
                video_button("btnAddIconAD", [420, 150], [0, 0], "#43A047", "看视频", 4, extra=[
                    # Beside the coins it pays, clear of the video icon on the left.
                    node("imgCoinIcon ", rect([44, 44], [-50, -45]), [image("#FFC107", False)]),
                    node("texAddCoinNum", rect([200, 60], [20, -45]), [text("+50", 36, "#FFEB3B")])])]),
            # The cooling video button keeps its place and shape, on the grey face.
            node("btnAddIconADGray", rect([420, 150], [220, 60]), [grey_face()], [
                node("texTimeDown", rect([300, 80], [0, 0]), [text("01:05", 44)])], active=False),
        ]),
        fly,
    ])
    outlets = [("btnBack", "Button", "btnBack"), ("texCoinNum", "Text", "objCoin/texCoinNum"),
               ("texNeedCoinNum", "Text", "objBottom/btnRandomUnlock/texNeedCoinNum"),
               ("btnCupSkinLable", "Button", "tabs/btnCupSkinLable"), ("btnBgSkinLable", "Button", "tabs/btnBgSkinLable"),
               ("imgCupSkinSelect", "Image", "tabs/imgCupSkinSelect"), ("imgBgSkinSelect", "Button", "tabs/imgBgSkinSelect"),
               ("skinContent", "GameObject", "skinContent"), ("SkinItem", "UIOutlet", "SkinItem"),
               ("btnRandomUnlock", "Button", "objBottom/btnRandomUnlock"),
               ("btnAddIconAD", "UIVideoBtn", "objBottom/objAddIconADPare/btnAddIconAD"),
               ("texAddCoinNum", "Text", "objBottom/objAddIconADPare/btnAddIconAD/texAddCoinNum"),
               ("texTimeDown", "Text", "objBottom/btnAddIconADGray/texTimeDown"), ("objFlyCoins ", "GameObject", "objFlyCoins "),
               ("imgBg", "Image", "imgBg"), ("imgCoinIcon ", "Image", "objBottom/objAddIconADPare/btnAddIconAD/imgCoinIcon "),
               ("imgCupSkinSelectIcon", "Image", "tabs/btnCupSkinLable/imgCupSkinSelectIcon"),
               ("imgBgSkinSelectIcon", "Image", "tabs/btnBgSkinLable/imgBgSkinSelectIcon"),
               ("texTitle", "Text", "texTitle"), ("imgTopCoinIcon", "Image", "objCoin/imgTopCoinIcon"),
               ("btnAddIconADGray", "Button", "objBottom/btnAddIconADGray"),
               ("objAddIconADPare", "GameObject", "objBottom/objAddIconADPare")]
    write("SkinUI", root, fit(root, outlets, ("imgBg",)))


def unlock():
    panel = popup_panel([700, 800])
    panel["children"] = [node("texTitle", rect([600, 100], [0, 300]), [text("解锁新皮肤", 56, "#333333")]),
                         node("imgSkinIcon", rect([300, 300], [0, 40]), [image("#FFFFFF", False)]),
                         button("btnGet", [360, 130], [0, -280], "#43A047", "收下", 48)]
    root = node("UnlockUI", STRETCH, [image("#000000A0")], [panel])
    write("UnlockUI", root, fit(root, [("imgSkinIcon", "Image", "panel/imgSkinIcon"), ("btnGet", "Button", "panel/btnGet")]))


def challenge():
    gift = node("GiftItem", rect([200, 260], [0, 0]), None, [
        node("imgGiftCloseIcon", rect([140, 140], [0, 40]), [image("#FFFFFF", False)]),
        node("imgGiftOpenIcon", rect([140, 140], [0, 40]), [image("#FFFFFF", False)], active=False),
        node("texNum", rect([80, 60], [0, 40]), [text("1", 40, "#333333")]),
        node("imgSelect", rect([60, 60], [60, 100]), [image("#43A047", False)], active=False),
        node("texCoinNum", rect([180, 60], [0, -80]), [text("0", 36, "#F9A825")]),
    ], active=False)
    gift["outlets"] = [{"name": n, "type": t, "object": n} for n, t in
                       [("imgGiftCloseIcon", "Image"), ("imgGiftOpenIcon", "Image"), ("texNum", "Text"),
                        ("imgSelect", "Image"), ("texCoinNum", "Text")]]
    panel = popup_panel([900, 900])
    panel["children"] = [
        node("texTitle", rect([700, 100], [0, 360]), [text("每日挑战", 64, "#C62828")]),
        # The window places the bar by its gift cells' positions, which their row's layout gives
        # from the row's top left corner; the bar's anchor is that corner (the row's rect is
        # 780 x 280 about (0, 60) on the 900 x 900 card: its top left is 60 in and 250 down).
        node("imgPro", rect([700, 24], [0, 0], [60 / 900, 650 / 900], [60 / 900, 650 / 900]),
             [image("#E0E0E0", False)], [
            node("imgProValue", STRETCH, [image("#FFB300", False, type="Filled", fillMethod="Horizontal")])]),
        node("objPro", rect([780, 280], [0, 60]), [
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 90, "childAlignment": "MiddleCenter",
                                                         "childForceExpandWidth": False, "childForceExpandHeight": False,
                                                         "childControlWidth": False, "childControlHeight": False}}]),
        gift,
        button("btnStart", [400, 140], [0, -260], "#C62828", "开始挑战", 48),
        button("btnExit", [90, 90], [400, 400], "#607D8B", "X", 40),
    ]
    root = node("ChallengeLevelUI", STRETCH, None, [node("imgMask", STRETCH, [image("#000000A0")]), panel])
    write("ChallengeLevelUI", root, fit(root, [("imgPro", "RectTransform", "panel/imgPro"), ("imgProValue", "Image", "panel/imgPro/imgProValue"),
                                     ("objPro", "GameObject", "panel/objPro"), ("GiftItem", "UIOutlet", "panel/GiftItem"),
                                     ("btnExit", "Button", "panel/btnExit"), ("btnStart", "Button", "panel/btnStart"),
                                     ("imgMask", "Image", "imgMask")], ("imgMask",)))
    panel = popup_panel([800, 860])
    panel["children"] = [
        node("imgLig", rect([560, 560], [0, 140]), [image("#FFFFFF", False, sprite="glow_light")]),
        node("texTitle", rect([600, 100], [0, 340]), [text("挑战成功", 64, "#C62828")]),
        node("imgIcon", rect([220, 220], [0, 120]), [image("#FFFFFF", False)]),
        node("texCoinNum", rect([300, 90], [0, -60]), [text("+0", 56, "#F9A825")]),
        button("btnContinue", [400, 140], [0, -260], "#43A047", "继续", 48),
        button("btnBack", [400, 140], [0, -260], "#546E7A", "返回", 48, active=False),
    ]
    root = node("ChallengeSucceedUI", STRETCH, [image("#000000A0")], [panel])
    write("ChallengeSucceedUI", root, fit(root, [("imgLig", "Image", "panel/imgLig"),
                                                 ("btnContinue", "Button", "panel/btnContinue"),
                                                 ("btnBack", "Button", "panel/btnBack"), ("imgIcon", "Image", "panel/imgIcon"),
                                                 ("texCoinNum", "Text", "panel/texCoinNum")]))


def guide():
    # The drawn pointing hand (ui_art's icon_hand); its pivot is the fingertip, which the guide
    # sets just below the cup it points at.
    root = node("GuideUI", STRETCH, None, [
        node("imgHand", rect([120, 120], [0, 0], pivot=[0.5, 0.95]), [image("#FFFFFF", False, sprite="icon_hand")])])
    write("GuideUI", root, [("imgHand", "Image", "imgHand")])


for make in (main_fun, game_settle, setting, home, skin, unlock, challenge, guide):
    make()
write_captions()
# The button faces and icons are one bundle that every view loads with it.
ui_art.add_bundle_rules(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "DwPuzzle"),
                        "UIAtlas/Buttons")
