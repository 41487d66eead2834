"""The app's own texts: the game menu's captions and the texts its code shows.

Writes assets/Resources/Config/AppLanguageConfig.json (rows like a game's LanguageConfig.json, in
the five languages the games ship) and the copies of it and of the menu's view that the app
carries built in (app/launch/GameMenuLangTable.cpp, app/launch/GameMenuSceneView.cpp), used while
the resources are not packaged where the app looks. The view itself,
assets/Resources/Views/SampleScene.prefab, is authored by hand; this checks that each of its
Chinese captions has the language component with the key of that text.

    python3 tools/app/make_menu_lang.py
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from view_lang import LANG_COMPONENT, LANGUAGES, check, lang_rows  # noqa: E402

# Texts: zh_cn, zh_tw, en, ja, ko. The service buttons are narrow (a sixth of the screen): their
# English words are kept to one short word.
CAPTIONS = {
    "GameMenu.Start": ("开始游戏", "開始遊戲", "Start Game", "ゲーム開始", "게임 시작"),
    "GameMenu.Share": ("分享", "分享", "Share", "シェア", "공유"),
    "GameMenu.Feedback": ("反馈", "反饋", "Feedback", "ご意見", "피드백"),
    "GameMenu.Privacy": ("隐私政策", "隱私政策", "Privacy", "個人情報", "개인정보"),
    "GameMenu.UserDeal": ("用户协议", "用戶協議", "Terms", "利用規約", "이용약관"),
    "GameMenu.Article": ("版号", "版號", "License", "許可番号", "허가번호"),
    "GameName.DwPuzzle": ("水排序", "水排序", "Water Sort", "ウォーターソート", "물 정렬"),
    "GameName.Proj_pemto": ("合成球", "合成球", "Merge Balls", "ボール合成", "공 합치기"),
    "GameName.Proj_Brov3D": ("三消方块", "三消方塊", "Tile Match 3D", "3Dタイルマッチ", "3D 타일 매치"),
    "GameName.Proj_Gearloft": ("汽车工厂", "汽車工廠", "Car Factory", "自動車工場", "자동차 공장"),
}
# Texts the menu's code shows (not captions of the view).
CODE_TEXTS = {
    "GameMenu.AntiAddiction": (
        "抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,"
        "享受健康生活。本游戏适合全年龄段用户使用，为了您的健康，请合理控制游戏时间。",
        "抵制不良遊戲，拒絕盜版遊戲。注意自我保護，謹防受騙上當。適度遊戲益腦，沉迷遊戲傷身。合理安排時間，"
        "享受健康生活。本遊戲適合全年齡段用戶使用，為了您的健康，請合理控制遊戲時間。",
        "Say no to harmful and pirated games. Protect yourself and beware of scams. Play in moderation: it is "
        "good for the mind, while addiction harms the body. Plan your time and enjoy a healthy life. This game "
        "suits players of all ages; for your health, please keep your playing time reasonable.",
        "不健全なゲームと海賊版を拒否しましょう。自分の身を守り、詐欺に注意しましょう。適度なゲームは脳に良く、"
        "のめり込みは体に悪いです。時間を上手に使い、健康的な生活を楽しみましょう。本ゲームは全年齢対象です。"
        "健康のため、プレイ時間を適切に管理してください。",
        "유해 게임과 불법 복제 게임을 거부하세요. 자신을 보호하고 사기에 주의하세요. 적당한 게임은 두뇌에 "
        "좋지만 과몰입은 건강을 해칩니다. 시간을 잘 관리하여 건강한 생활을 즐기세요. 이 게임은 전체 이용가입니다. "
        "건강을 위해 게임 시간을 적절히 조절해 주세요.",
    ),
}

TABLE = "assets/Resources/Config/AppLanguageConfig.json"
VIEW = "assets/Resources/Views/SampleScene.prefab"
_CJK = re.compile("[\u3040-\u30ff\u3400-\u9fff\uac00-\ud7af\uff00-\uffef]")


def check_view(view, by_text):
    """Every Chinese caption of the view carries the language component with its text's key."""
    def walk(node, path):
        comps = node.get("components", [])
        texts = [c for c in comps if c.get("type") == "Text"]
        keys = [c.get("fields", {}).get("key") for c in comps if c.get("type") == LANG_COMPONENT]
        for t in texts:
            words = t.get("fields", {}).get("text", "")
            if not _CJK.search(words):
                continue
            if words not in by_text:
                raise SystemExit("%s: caption %r at %s is not in CAPTIONS" % (VIEW, words, path))
            if by_text[words] not in keys:
                raise SystemExit("%s: caption %r at %s needs the key %s" % (VIEW, words, path, by_text[words]))
        for child in node.get("children", []):
            walk(child, path + "/" + child["name"])

    for root in view["roots"]:
        walk(root, root["name"])


def table_text(rows):
    lines = ["  " + json.dumps(row, ensure_ascii=False) for row in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def write(rel, text):
    with open(os.path.join(ROOT, rel), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    check({**CAPTIONS, **CODE_TEXTS})
    rows = lang_rows({**CAPTIONS, **CODE_TEXTS})
    table = table_text(rows)
    json.loads(table)
    with open(os.path.join(ROOT, VIEW), encoding="utf-8") as f:
        view_text = f.read()
    check_view(json.loads(view_text), check(CAPTIONS))
    write(TABLE, table)
    for rel, include, function, source, text, delim in (
        ("app/launch/GameMenuLangTable.cpp", "app/launch/GameMenuLang.h", "GameMenuLang::EmbeddedTable", TABLE,
         table, "table"),
        ("app/launch/GameMenuSceneView.cpp", "app/launch/GameMenuScene.h", "GameMenuScene::EmbeddedView", VIEW,
         view_text, "view"),
    ):
        if (")" + delim + '"') in text:
            raise SystemExit("%s: the text holds the raw-string end" % source)
        write(rel, '#include "%s"\n\nnamespace GameFrame {\n\n'
                   "// Keep equal to %s (a test compares them).\n"
                   "// Written by tools/app/make_menu_lang.py.\n"
                   "std::string_view %s() {\n    return R\"%s(%s)%s\";\n}\n\n}  // namespace GameFrame\n"
              % (include, source, function, delim, text, delim))
    print("wrote %s and the built-in copies (%d rows)" % (TABLE, len(rows)))


if __name__ == "__main__":
    main()
