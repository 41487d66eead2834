# Writes the ball game's window views (compact descriptions below) as view JSON into
# assets/Proj_pemto/Prefabs/UI/MainMenu (or the folder given as the first argument).
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from view_lang import localise  # noqa: E402
from view_texts import CAPTIONS, FILLED  # noqa: E402
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'Proj_pemto'), 'Prefabs', 'UI', 'MainMenu')

# A canvas inside a view (the play screen's gold panel) lies where the view places it once the
# view is under its window; only while the view is built at the scene root does it cover the screen.
# The windows below are drawn on a 1080 x 1920 sheet and shrunk by SCALE onto the canvas, whose
# reference size is 720 x 1280 (on taller screens the canvas grows in height: 720 x 1440 at
# 1080 x 2160). Windows stay centred; the play screen's bars are anchored to the top and bottom
# edges, so they follow the screen's edges at every height.
SHEET = 2.0 / 3.0
SCALE = SHEET
ANCHORS = {"top": [0.5, 1], "bottom": [0.5, 0], "center": [0.5, 0.5]}

def px(v): return round(v * SCALE, 2)

def node(name, kind=None, x=0, y=0, w=100, h=60, color=None, text=None, kids=(), active=True, size=None, stretch=False, anchor="center", **kw):
    n = {"name": name}
    if not active: n["active"] = False
    if stretch:
        n["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    else:
        a = ANCHORS[anchor]
        n["rect"] = {"anchorMin": a, "anchorMax": a, "sizeDelta": [px(w), px(h)], "anchoredPosition": [px(x), px(y)]}
    if size: size = max(12, round(size * SCALE))
    comps = []
    def img(c, raycast=True, **f):
        fields = {"color": c or "#FFFFFF", "raycastTarget": raycast}
        fields.update(f)
        comps.append({"type": "Image", "fields": fields})
    label = None
    # An image may show a picture of the icon atlas (make_atlas.py), kept to its own shape.
    picture = {"sprite": {"atlas": "PublickIcon", "name": kw["sprite"]}, "preserveAspect": True} if kw.get("sprite") else {}
    if kind == "img": img(color or "#3A4A6A", kw.get("raycast", False), **picture)
    elif kind == "click": img(color or "#3A4A6A", True)
    elif kind == "fill": img(color or "#4CAF50", False, type="Filled", fillMethod=kw.get("fillMethod", "Horizontal"), fillAmount=kw.get("fill", 0))
    elif kind == "raw": comps.append({"type": "RawImage", "fields": {"color": "#FFFFFF", "raycastTarget": False}})
    elif kind == "txt":
        comps.append({"type": "Text", "fields": {"text": text or "", "fontSize": size or round(36 * SCALE), "color": color or "#FFFFFF", "alignment": "MiddleCenter"}})
        # A text that is itself a link takes the taps on it (texts let them pass by default).
        if kw.get("raycast"): comps[-1]["fields"]["raycastTarget"] = True
        if kw.get("lang"): comps.append({"type": "GameFrame.UILangText", "fields": {"key": kw["lang"]}})
    elif kind in ("btn", "video"):
        img(color or "#2E7D32", True)
        if kind == "btn": comps.append({"type": "Button", "fields": {"targetGraphic": "."}})
        else: comps.append({"type": "GameFrame.UIVideoBtn", "fields": {"targetGraphic": ".", "videoID": kw.get("video", 1)}})
        label = {"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 "components": [{"type": "Text", "fields": {"text": text or "", "fontSize": size or round(34 * SCALE), "color": "#FFFFFF", "alignment": "MiddleCenter"}}]}
    # Buttons are drawn as a rounded shape in their colour, with an icon when one is named.
    if (kind in ("btn", "video") and kw.get("look", True)) or kw.get("look"):
        look = {"shape": kw.get("shape", "btn_round")}
        if kw.get("icon"):
            icon_size = kw.get("iconSize", min(w, h) * 0.7)
            look.update({"icon": kw["icon"], "iconSize": px(icon_size), "iconX": px(kw.get("iconX", 0))})
            # A label beside an icon on the left takes the width right of the icon (when nothing
            # else stands on the button), so a long caption never runs under it.
            left = w / 2 + kw.get("iconX", 0) + icon_size / 2 + 8
            if label and not kids and kw.get("iconX", 0) < 0 and left > 0:
                label["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-px(left), 0], "anchoredPosition": [px(left / 2), 0]}
        comps.append({"type": "Proj_pemto.UI.ButtonLook", "fields": look})
    if kw.get("group"): comps.append({"type": "CanvasGroup", "fields": {}})
    if kw.get("shadow"): comps.append({"type": "Shadow", "fields": {}})
    if kw.get("badge"):
        # A red-dot badge with its checks (handler names of GlobalRedDotEvent).
        comps.append({"type": "Proj_pemto.RedDot.RedDotItemBase",
                      "fields": {"RectAnchorType": "RightTop", "PosOffset": [0, 0, 0], "CheckActionBool": kw["badge"]}})
    if kw.get("canvas"): comps.append({"type": "Canvas", "fields": dict(kw["canvas"]) if isinstance(kw["canvas"], dict) else {}})
    if kw.get("layout"): comps.append(kw["layout"])
    if comps: n["components"] = comps
    children = list(kids)
    if label: children.insert(0, label)
    if children: n["children"] = children
    return n

def outlets(root, skip=("Text",)):
    out = []
    def walk(n, path):
        for ch in n.get("children", []):
            p = (path + "/" if path else "") + ch["name"]
            if ch["name"] not in skip and not ch["name"].startswith("_") and all(o["name"] != ch["name"] for o in out):
                out.append({"name": ch["name"], "type": "GameObject", "object": p})
            walk(ch, p)
    walk(root, "")
    return out

def view(name, kids, bg="#00000000", extra_outlets=()):
    root = {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Image", "fields": {"color": bg, "raycastTarget": False}}], "children": list(kids)}
    root["outlets"] = outlets(root) + list(extra_outlets)
    localise(root, CAPTIONS, FILLED)
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write("\n")

T = "txt"
def flow(y, h=260):
    return node("InformationFlowRoot", "img", 0, y, 900, h, color="#00000000", kids=[
        node("PictureRect", "img", 0, 30, 880, h - 80, color="#00000000"), node("FooterRect", "img", 0, -(h // 2) + 30, 880, 50, color="#00000000")])
def mask(): return node("imgMask", "click", stretch=True, color="#000000B0")

view("LoadingUI", [
    node("_bg", "img", stretch=True, color="#1B2340"),
    node("imgLogo", "img", 0, 300, 600, 300, color="#FFC857"),
    node("objtop", "img", 0, 700, 1080, 120, color="#243056"),
    node("progress", "img", 0, -500, 700, 40, color="#333A55", kids=[node("imgProg", "fill", 0, 0, 700, 40)]),
    node("textLoading", T, 0, -440, 500, 60, text="加载中…"),
], bg="#1B2340")

# The play screen, in canvas units (720 wide): three rows along the top edge above the table
# (gold, remove-ads and pause; the level bar; the scores), the side-task panel and the city-game
# link under them, and the two tool-ball buttons, each with its "+" beside it, along the bottom
# edge below the table, clear of the banner's strip.
SCALE = 1
# The gold panel sorts on a canvas of its own, one above the play screen, which draws with the
# UI root's canvas (order 0 on the first layer): so it stays above the guide mask and the score
# tips, under every window, and the round-end and reward windows raise it over themselves
# (MainFunUI::setLayer) while gold flies into it.
GOLD_CANVAS = {"overrideSorting": True, "sortingOrder": 1}
view("MainFunUI", [
    # The skin window hides the panel's "_goldPanel" (the gold text's grandparent) while it shows
    # its own gold: the backdrop is drawn there, so nothing of the panel stays under the window's.
    node("objGold", None, -235, -50, 230, 64, anchor="top", canvas=GOLD_CANVAS, kids=[
        node("_goldPanel", "img", 0, 0, 230, 64, color="#00000066", kids=[node("_goldRow", None, 0, 0, 230, 64, kids=[
            node("imgGold", "img", -82, 0, 44, 44, color="#FFD54F"), node("textGold", T, 25, 0, 150, 56, text="0", size=30)])])]),
    node("objIapRemoveAD", None, 168, -50, 136, 72, anchor="top", kids=[node("btnIapRemoveAD", "btn", 0, 0, 136, 72, color="#E53935", text="", icon="icon_noads", iconSize=60)]),
    node("btnPause", "btn", 305, -50, 76, 76, color="#5C6BC0", text="", icon="icon_pause", anchor="top"),
    node("objLevelPro", None, 0, -126, 620, 56, anchor="top", kids=[
        node("textNowLevel", T, -270, 0, 64, 50, text="1", size=30),
        node("_levelBg", "img", 0, 0, 420, 22, color="#333A55"), node("imgLevelPro", "fill", 0, 0, 420, 22),
        node("textNextLevel", T, 270, 0, 64, 50, text="2", size=30)]),
    node("_scoreRow", None, 0, -196, 700, 60, anchor="top", kids=[
        # The best score beside a crown, the top balls merged beside the top ball.
        node("_bestIcon", "img", -310, 0, 36, 36, color="#00000000", look=True, shape="", icon="icon_crown", iconSize=36),
        node("textBestScore", T, -215, 0, 150, 50, text="0", size=26, color="#FFE082", shadow=True),
        node("textNowScore", T, 0, 0, 200, 60, text="0", size=40, shadow=True),
        node("_topBallIcon", "img", 170, 0, 36, 36, color="#00000000", look=True, shape="", icon="icon_topball", iconSize=36),
        node("textTopBallCount", T, 255, 0, 130, 50, text="0", size=26, color="#80DEEA", shadow=True)]),
    node("objTask", "click", -240, -290, 200, 90, color="#00000066", active=False, anchor="top", kids=[
        node("imgTaskTex", "raw", -55, 0, 60, 60), node("imgTaskCount", "img", -55, 0, 48, 48, color="#81C784"),
        node("imgTaskLevel", "img", -55, 0, 48, 48, color="#64B5F6"), node("textTargetPoint", T, -55, 0, 60, 40, text="", size=24),
        node("imgTaskPro", "fill", 30, -26, 110, 12), node("textTaskTime", T, 30, 10, 110, 36, text="00:00", size=22)]),
    node("btnToNelt", "btn", 290, -290, 110, 70, color="#00897B", text="", icon="nelkIton", active=False, anchor="top"),
    node("objNeltTip", None, 200, -290, 60, 60, active=False, anchor="top", kids=[node("imgNeltTip", "img", 0, 0, 44, 44, color="#FFFFFF")]),
    node("textContinue", T, 0, 260, 500, 70, text="", size=44, color="#FFEB3B", active=False),
    node("objOver", "img", 0, 120, 660, 100, color="#B71C1CCC", active=False, kids=[
        node("_overText", T, 0, 0, 640, 84, text="", size=30, lang="RWM.OverLine.Tip")]),
    node("ImgBannerAD", "img", 0, 50, 720, 100, color="#00000000", anchor="bottom"),
    node("btnColorBall", "btn", -270, 175, 100, 100, color="#AB47BC", text="0", size=30, icon="dj_01", iconSize=78, anchor="bottom"),
    node("btnColorBallAdd", "btn", -190, 200, 50, 50, color="#66BB6A", text="", icon="icon_plus", anchor="bottom"),
    node("btnBrakeBall", "btn", 270, 175, 100, 100, color="#455A64", text="0", size=30, icon="dj_02", iconSize=78, anchor="bottom"),
    node("btnBrakeBallAdd", "btn", 190, 200, 50, 50, color="#66BB6A", text="", icon="icon_plus", anchor="bottom"),
    node("objShowScoreTips", None, 0, 0, 10, 10),
    node("textScoreTip", T, 0, 0, 140, 44, text="+0", size=28, color="#FFF59D", group=True, active=False),
    node("ImgMask", "img", stretch=True, color="#00000099", active=False),
])
SCALE = SHEET

view("PauseUI", [mask(), node("_panel", "img", 0, 0, 760, 900, color="#263159", look=True, kids=[
    node("_title", T, 0, 380, 600, 80, text="暂停", size=56, lang="RWM.Pause.Title"),
    node("btnContinue", "btn", 0, 220, 480, 110, text="继续", icon="icon_play", iconX=-170),
    node("btnReStart", "btn", 0, 80, 480, 110, color="#F9A825", text="重新开始", icon="icon_restart", iconX=-170),
    node("btnHome", "btn", 0, -60, 480, 110, color="#5C6BC0", text="主页", icon="icon_home", iconX=-170),
    node("btnAudio", "btn", -130, -200, 110, 110, color="#FFFFFF", text="", look=False),
    node("btnShake", "btn", 130, -200, 110, 110, color="#FFFFFF", text="", look=False),
    node("objIapRecoveBuy", None, 0, -330, 480, 90, kids=[node("btnIapRecoveBuy", "btn", 0, 0, 480, 90, color="#546E7A", text="恢复购买", size=30, icon="icon_cart", iconX=-170)]),
    node("btnTest", "btn", 300, 380, 80, 80, text="T", active=False)]),
    flow(-700, 300)])

view("GameSettleUI", [mask(), node("imgLight", None, 0, 300, 10, 10), node("obj", "img", 0, 60, 820, 1100, color="#263159", look=True, kids=[
    node("imgTitle", "img", 0, 470, 600, 140, color="#FFB300"), node("textTitle", T, 0, 470, 600, 100, text="", size=52),
    node("objBrakeBest", "img", 300, 360, 80, 80, color="#00000000", active=False, look=True, shape="", icon="icon_crown", iconSize=72),
    node("texScore", T, 0, 320, 700, 80, text="", size=44),
    node("texScoreBest", T, 0, 240, 700, 70, text="", size=36, active=False),
    node("imgGoldBg", "img", 0, 140, 500, 80, color="#00000055", kids=[
        node("imgGoldIcon_Top", "img", -180, 0, 60, 60, color="#FFD54F"), node("texGold", T, 40, 0, 300, 70, text="0")]),
    node("btnADRelive", "video", 0, -20, 560, 130, text="看视频复活", video=1, icon="icon_video", iconX=-200),
    node("btnADGetGold", "video", 0, -180, 560, 120, color="#F9A825", text="看视频领金币", video=2, icon="icon_video", iconX=-200, kids=[
        node("imgGoldIcon", "img", 180, 0, 50, 50, color="#FFD54F"), node("texGoldNum", T, 240, 0, 100, 60, text="0")]),
    node("btnReStart", "btn", 0, -320, 400, 100, color="#F9A825", text="重新开始", active=False, icon="icon_restart", iconX=-140),
    # Offered a moment after the window opens (the window shows it).
    node("objNoRelive", "click", 0, -330, 400, 80, color="#00000000", active=False, kids=[node("_noRelive", T, 0, 0, 400, 70, text="不了，重新开始", size=32, color="#B0BEC5")]),
    node("btnHome", "btn", -220, -460, 180, 100, color="#5C6BC0", text="", icon="icon_home"), node("btnShare", "btn", 220, -460, 180, 100, color="#5C6BC0", text="", icon="icon_share")]),
    flow(-780)])

view("PassLevelUI", [node("imgMask", "click", stretch=True, color="#00000000"), node("imgLight", "img", 0, 420, 10, 10, color="#00000000"),
    node("obj", None, 0, 0, 900, 1200, active=False, kids=[
        node("textTitle", None, 0, 460, 700, 100, kids=[node("_title", T, 0, 0, 700, 100, text="", size=60)]),
        node("objLevelInfo", None, 0, 300, 800, 200, kids=[
            node("textLevel", T, 0, 60, 300, 90, text="1", size=70),
            node("_scoreTitleHolder", None, 0, -40, 700, 70, kids=[node("textScoreTitle", T, -120, 0, 400, 70, text="", size=36)]),
            node("textScore", T, 200, -40, 250, 70, text="0", size=40)]),
        node("objBallInfo", None, 0, 300, 800, 260, active=False, kids=[
            node("imgBall", "raw", 0, 40, 200, 200),
            node("_compoundHolder", None, 0, -100, 500, 70, kids=[node("textCompound", T, 0, 0, 400, 70, text="")])]),
        node("textGold", T, 0, 120, 400, 70, text="0", color="#FFE082"),
        node("textPassGold", T, 0, 60, 400, 60, text=""),
        node("imgBox1", "click", -260, -180, 200, 200, color="#FF8F00", look=True, icon="icon_gift"),
        node("imgBox2", "click", 0, -180, 200, 200, color="#FF8F00", look=True, icon="icon_gift"),
        node("imgBox3", "click", 260, -180, 200, 200, color="#FF8F00", look=True, icon="icon_gift")])])

view("RewardUI", [mask(), node("obj", "img", 0, 60, 820, 1000, color="#263159", look=True, kids=[
    node("top", "img", 0, 430, 700, 120, color="#3949AB", kids=[node("_title", T, 0, 0, 600, 100, text="过关奖励", size=50)]),
    node("objRewards", None, 0, 150, 700, 300, kids=[
        node("objReward", "img", 0, 0, 600, 100, color="#00000044", active=False, kids=[
            node("_icon", "img", -200, 0, 80, 80, color="#FFD54F"), node("_count", T, 80, 0, 300, 80, text="+0")])]),
    node("objNelt", None, 0, -60, 700, 120, kids=[
        node("objNelt_Run", None, 0, 0, 600, 60, active=False, kids=[node("_bg", "img", 0, 0, 600, 30, color="#333A55"), node("objNelt_Run_Pro", "fill", 0, 0, 600, 30)]),
        node("objNelt_Over", "img", 0, 0, 600, 60, color="#43A047", active=False),
        node("textShow", T, 0, 60, 600, 50, text="", size=28),
        node("btnGoNelt", "btn", 0, -60, 300, 80, color="#00897B", text="去城市", active=False, icon="nelkIton", iconX=-110)]),
    node("imgSkinModel", "img", 0, 100, 300, 300, color="#FFFFFF", active=False),
    node("imgSkinLight", "img", 0, 100, 400, 400, color="#FFF59D55", active=False),
    node("btnUseSkin", "btn", 0, -200, 400, 110, text="使用", active=False),
    node("btnAd", "video", 0, -260, 560, 120, text="", video=3, icon="icon_video", iconX=-200),
    node("btnPass", "click", 0, -400, 400, 90, color="#00000000", active=False, kids=[node("_pass", T, 0, 0, 400, 80, text="直接领取", size=32, color="#B0BEC5")]),
    node("img_gold", "img", 300, 430, 60, 60, color="#00000000", look=True, shape="", icon="icon_gold", iconSize=60)])])

view("CompoundUI", [mask(), node("_panel", "img", 0, 0, 780, 900, color="#263159", look=True, kids=[
    node("_title", T, 0, 360, 600, 90, text="合成奖励", size=52, lang="RWM.CompoundReward"),
    node("imgCompound", "raw", 0, 150, 260, 260), node("textCompound", T, 0, -20, 400, 80, text="", size=48),
    node("imgRewardIcon", "img", 0, -120, 100, 100, color="#FFD54F"),
    node("btnGet", "video", 0, -260, 540, 120, text="", video=4, icon="icon_video", iconX=-190),
    node("imgOnceGet", "click", 0, -380, 360, 80, color="#00000000", active=False, kids=[node("_once", T, 0, 0, 360, 70, text="领取", size=32, color="#B0BEC5")])])])

view("OpenPropUI", [node("imgMask", "img", stretch=True, color="#000000B0"), node("obj", "img", 0, 0, 900, 1000, color="#263159", look=True, kids=[
    node("_title", T, 0, 420, 700, 90, text="开局道具", size=52),
    node("imgNumber", "raw", -210, 150, 220, 220), node("textHint", T, -210, 0, 380, 80, text="", size=28),
    node("imgLeftSelect", "img", -210, 150, 260, 260, color="#66BB6A", active=False),
    node("btnCoinBuy", "click", -210, -120, 300, 100, color="#F9A825", look=True, kids=[node("imgCoinIcon", "img", -100, 0, 50, 50, color="#FFD54F"), node("_p", T, 40, 0, 180, 80, text="100")]),
    node("btnAdBuy", "video", -210, -250, 300, 100, text="视频", video=5, icon="icon_video", iconX=-100),
    # The preview prop's picture: the next ball seen through an eye, with what it does under it.
    node("_preview", "img", 210, 150, 220, 220, color="#00000000", look=True, shape="", icon="icon_preview", iconSize=200),
    node("_previewHint", T, 210, 0, 380, 80, text="预览下一个球", size=28),
    node("imgRightSelect", "img", 210, 150, 260, 260, color="#66BB6A", active=False),
    node("btnRCoinBuy", "click", 210, -120, 300, 100, color="#F9A825", look=True, kids=[node("imgRCoinIcon", "img", -100, 0, 50, 50, color="#FFD54F"), node("_rp", T, 40, 0, 180, 80, text="100")]),
    node("btnRAdBuy", "video", 210, -250, 300, 100, text="视频", video=5, icon="icon_video", iconX=-100),
    node("btnStart", "btn", 0, -400, 460, 120, text="开始游戏", icon="icon_play", iconX=-160)])])

view("BallToolUI", [node("imgMask", "img", stretch=True, color="#000000B0"), node("_panel", "img", 0, 0, 700, 700, color="#263159", look=True, kids=[
    node("imgToolIcon", "img", 0, 140, 200, 200, color="#FFFFFF"),
    node("btnAdGet", "video", 0, -100, 500, 120, text="看视频获得", video=6, icon="icon_video", iconX=-180),
    node("textBack", T, 0, -250, 300, 70, text="不要了", size=32, color="#B0BEC5", raycast=True)])])

view("HomeUI", [node("_bg", "click", stretch=True, color="#1B2340"), node("imgLogo", "img", 0, 400, 600, 300, color="#FFC857"),
    node("btnStart", "btn", 0, -100, 500, 140, text="开始游戏", size=48, icon="icon_play", iconX=-180), node("btnStartRwm", "btn", 0, -280, 500, 120, text="数字球", active=False),
    node("objUser", None, 0, -700, 900, 80, kids=[node("btnPivacy", "btn", -200, 0, 260, 70, text="隐私政策", size=26), node("and", T, 0, 0, 60, 70, text="&", size=26),
        node("btnUserDeal", "btn", 200, 0, 260, 70, text="用户协议", size=26), node("imgOnceTip", "img", 330, 30, 30, 30, color="#E53935")]),
    # The top bar and its buttons keep to the screen's top edge at every height.
    node("objTop", "img", 0, -50, 1080, 100, color="#243056", anchor="top"), node("btnArticle", "btn", 0, -820, 400, 60, text="版号", size=24),
    node("BtnGDPR", "btn", -420, -50, 120, 80, text="GDPR", size=24, anchor="top"),
    node("btnShare", "btn", 420, -50, 120, 80, color="#5C6BC0", text="", icon="icon_share", anchor="top"),
    node("btnFeedBack", "btn", 280, -50, 120, 80, text="反馈", size=24, anchor="top")], bg="#1B2340")

view("GuideUI", [node("imgMask", "img", stretch=True, color="#00000088"), node("imgFinger", "img", 0, 0, 120, 120, color="#FFFFFF", sprite="icon_finger")])

view("NeltStartUI", [node("imgMask", "img", 0, -600, 900, 240, color="#00000088"), node("top", "img", 0, -520, 900, 60, color="#3949AB"),
    node("texTaskDscr", T, 0, -600, 860, 100, text="", size=32), node("btnGoNelt3D", "btn", 0, -680, 300, 80, color="#00897B", text="前往", size=30, icon="nelkIton", iconX=-110)])

view("RescueUI", [node("imgMask", "img", stretch=True, color="#000000B0"), node("obj", "img", 0, 0, 800, 1000, color="#263159", look=True, kids=[
    node("imgBg", "img", 0, 200, 360, 360, color="#37474F"), node("imgCircle", "fill", 0, 200, 340, 340, fillMethod="Radial360", fill=1),
    node("imgFlag", "img", 0, 170, 40, 40, color="#FFEB3B", look=True),
    node("objSaveTime", None, 0, 200, 300, 200, kids=[node("texTime", T, 0, 0, 200, 160, text="5", size=100)]),
    node("btnRescue", "img", -180, -150, 300, 110, color="#2E7D32", look=True, kids=[node("_video", "video", 0, 0, 300, 110, text="视频复活", video=1, icon="icon_video", iconX=-105)]),
    node("btnCoinRescue", "click", 180, -150, 300, 110, color="#F9A825", look=True, kids=[node("imgCoinIcon", "img", -90, 0, 50, 50, color="#FFD54F"), node("_c", T, 40, 0, 160, 80, text="100")]),
    node("Image", None, 0, -320, 400, 90, kids=[node("imgSkip", "click", 0, 0, 400, 90, color="#00000000", kids=[node("_skip", T, 0, 0, 400, 80, text="跳过", size=32, color="#B0BEC5")])]),
    node("textHint", T, 0, 420, 700, 70, text="")]), flow(-760)])

def panel(kids, h=760): return node("obj", "img", 0, 0, 760, h, color="#263159", look=True, kids=kids)

view("TaskPublishUI", [mask(), panel([
    node("title", T, 0, 280, 600, 90, text="", size=48, shadow=True),
    node("texDiscr", T, 0, 80, 680, 200, text="", size=32),
    node("btnStart", "btn", 0, -240, 360, 110, text="确定")])])

view("TaskInfoUI", [mask(), panel([
    node("objBG", "img", 0, 120, 320, 320, color="#37474F"),
    node("imgProgress", "fill", 0, 120, 300, 300, fillMethod="Radial360", fill=0, kids=[
        node("imgProgressHint", "img", 0, 135, 36, 36, color="#FFEB3B")]),
    node("imgTaskTex", "raw", 0, 120, 180, 180, active=False),
    node("imgTaskCount", "img", 0, 120, 140, 140, color="#81C784", active=False),
    node("imgTaskLevel", "img", 0, 120, 140, 140, color="#64B5F6", active=False),
    node("textTask", T, 0, 120, 160, 80, text="", size=52, active=False),
    node("_progressGroup", None, 0, -80, 300, 70, active=False, kids=[node("textProgress", T, 0, 0, 300, 70, text="0/0")]),
    node("textTaskInfo", T, 0, -170, 680, 100, text="", size=30),
    node("textTime", T, 0, -280, 300, 70, text="00:00", size=40)])])

view("TaskSucUI", [mask(), panel([
    node("top", None, 0, 320, 10, 10),
    node("_title", T, 0, 260, 600, 90, text="任务完成", size=52),
    node("texTaskDscr", T, 0, 120, 680, 140, text="", size=30),
    node("textReward", T, 30, 0, 300, 80, text="", size=44, kids=[node("_currency", "img", -190, 0, 60, 60, color="#00000000", look=True, shape="", icon="icon_gold", iconSize=60)]),
    node("imgCoinIcon", "img", -220, -100, 50, 50, color="#FFD54F"),
    node("btnAd", "video", 0, -180, 420, 110, text="", video=7, icon="icon_video", iconX=-150, iconSize=60, kids=[
        node("imgAdCoinIcon", "img", -70, 0, 50, 50, color="#FFD54F"), node("textAdGet", T, 60, 0, 200, 80, text="")]),
    node("btnClose", "btn", 0, -310, 300, 90, text="领取", active=False)])])

view("TaskFailUI", [mask(), panel([
    node("top", None, 0, 320, 10, 10),
    node("_title", T, 0, 240, 600, 90, text="任务失败", size=52),
    node("btnAd", "video", 0, -60, 460, 120, text="看视频免除失败", size=30, video=7, icon="icon_video", iconX=-180, iconSize=60),
    node("btnPass", "btn", 0, -220, 300, 100, text="算了")])])

# Skin window with its cell template.
cell = node("SkinItem", "click", 0, 0, 200, 200, color="#37474F", active=False, kids=[
    node("Image", "img", 80, 80, 30, 30, color="#00000000", badge=["Skin_CheckLockItem"]), node("imgIcon", "img", 0, 0, 150, 150, color="#FFFFFF"),
    node("imgLock", "img", 60, -60, 50, 50, color="#FFFFFF"), node("imgSelect", "img", -60, 60, 40, 40, color="#FFFFFF"),
    node("imgClick", "img", 0, 0, 200, 200, color="#FFEB3B")])
cell["outlets"] = outlets(cell)
tabChecks = {"btnBall": ["Skin_CheckBall"], "btnTable": ["Skin_CheckTable"]}
tabs = [node(n, "btn", -330 + i * 220, 560, 200, 90, color="#283593", text=t, badge=tabChecks.get(n),
             kids=[node("Image", "img", 0, -50, 160, 10, color="#FFEB3B", active=False)])
        for i, (n, t) in enumerate([("btnBall", "球"), ("btnTable", "桌子"), ("btnPicture", "图案"), ("btnSuperBall", "超级球")])]
view("SkinUI", [node("imgMask", "click", stretch=True, color="#00000066"), node("objSKin", "img", 0, -200, 1000, 1100, color="#263159", look=True, kids=[
    node("textStoreName", T, 0, 480, 600, 80, text="", size=48), *tabs,
    node("scvSkin", None, 0, 100, 900, 600, kids=[node("ContentSkin", None, 0, 0, 900, 600, layout={"type": "GridLayoutGroup", "fields": {"cellSize": [px(200), px(200)], "spacing": [px(30), px(30)], "childAlignment": "UpperCenter"}})]),
    node("objPage", None, 0, -230, 600, 40), node("imgPage", "img", 0, -230, 24, 24, color="#90A4AE", active=False),
    node("btnUnlock", "btn", 0, -340, 400, 110, text="解锁", active=False, icon="icon_lock", iconX=-140),
    node("objPayGold", None, 0, -340, 500, 110, active=False, kids=[node("btnPayGold", "btn", 0, 0, 400, 110, text="", kids=[node("imgPayType", "img", -120, 0, 50, 50, color="#FFD54F"), node("textPayGold", T, 40, 0, 200, 80, text="0")])]),
    node("objPayEnergy", None, 0, -340, 500, 110, active=False, kids=[node("btnPayEnergy", "btn", 0, 0, 400, 110, text="", kids=[node("imgPayType_single", "img", -120, 0, 50, 50, color="#4FC3F7"), node("textPayEnergy", T, 40, 0, 200, 80, text="0")])]),
    node("objPayAd", None, 0, -340, 500, 110, active=False, kids=[node("btnPayAd", "video", 0, 0, 400, 110, text="", video=8, icon="icon_video", kids=[node("textAd", T, 0, -70, 300, 50, text="", size=28)])]),
    node("objPayLevel", None, 0, -340, 500, 110, active=False, kids=[node("btnPayLevel", "btn", 0, 0, 400, 110, color="#546E7A", text="")]),
    node("objTargetId", None, 0, -340, 500, 110, active=False, kids=[node("btnTargetId", "btn", 0, 0, 460, 110, color="#546E7A", text="")]),
    node("btnAdGold", "video", 0, -470, 500, 100, text="看视频", video=9, icon="icon_video", iconX=-200, iconSize=60, kids=[node("imgCoin_Add", "img", 150, 0, 40, 40, color="#FFD54F"), node("textGoldAd", T, 205, 0, 110, 60, text="+0")]),
    node("objTag", None, 0, 0, 10, 10),
    node("btnBack", "btn", 440, 660, 90, 80, color="#C62828", text="", icon="icon_close")]),
    node("objGold", "click", -330, 860, 330, 80, color="#00000066", kids=[node("imgGoldType", "img", -120, 0, 50, 50, color="#FFD54F"), node("textGoldValue", T, 30, 0, 220, 70, text="0")]),
    node("objEnergy", "img", 100, 860, 330, 80, color="#00000066", active=False, kids=[node("textEnergyValue", T, 30, 0, 220, 70, text="0")]),
    cell])
# The backdrop circle of the play scene (a flat quad facing up), loaded as "Prefabs/RWM_beijing_02";
# its picture, "Textures/bg_circle", is put on by the backdrop when both have loaded.
circle = {"name": "RWM_beijing_02", "children": [{"name": "disc", "rect": {"sizeDelta": [1, 1], "scale": [2, 2, 1], "rotation": [90, 0, 0]},
          "components": [{"type": "engine.MeshFilter", "fields": {"mesh": "Quad"}}, {"type": "engine.MeshRenderer"}]}]}
with open(os.path.join(OUT, "..", "..", "RWM_beijing_02.prefab"), "w", encoding="utf-8") as f:
    json.dump(circle, f, ensure_ascii=False, indent=1)
    f.write("\n")
print("ok")
