#!/usr/bin/env python3
"""Writes the main screen's small windows (settings, purchase waiting, unfinished order) into
assets/Proj_Gearloft/Prefabs/UI/UI/ as view JSON with their outlet lists."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Gearloft", "Prefabs", "UI", "UI")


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


def button(name, size, pos, color, caption, extra=None):
    return node(name, rect(size, pos), [image(color), {"type": "Button", "fields": {"targetGraphic": "."}}],
                [label(caption)] + (extra or []))


def write(name, children, outlets):
    root = {"name": name, "rect": STRETCH, "children": children,
            "outlets": [{"name": o, "type": t, "object": p} for o, t, p in outlets]}
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write("\n")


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
    setting_ui()
    iap_loading_ui()
    iap_unfinish_ui()
