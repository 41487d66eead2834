"""Fixed captions of the games' views shown through their language keys.

A caption written into a view is the same on every device. `localise` gives each fixed caption
of a view (a Text whose words are in the game's caption table) the language component with its
key, so the label shows the device language, and empties the words of the labels the window's
own code fills, so nothing shows before it does. A caption in Chinese, Japanese or Korean with
no key stops the generator, so no view ships words that bypass the language table.

    CAPTIONS = {"View.Start": ("开始游戏", "開始遊戲", "Start", "スタート", "시작")}
    localise(view, CAPTIONS, filled={"texLevel"})
    rows = lang_rows(CAPTIONS)   # rows of the game's LanguageConfig.json
"""
import re

LANG_COMPONENT = "GameFrame.UILangText"
# The five languages every game ships, in the order of a caption's texts.
LANGUAGES = ("zh_cn", "zh_tw", "en", "ja", "ko")
_CJK = re.compile("[\u3040-\u30ff\u3400-\u9fff\uac00-\ud7af\uff00-\uffef]")


def check(captions):
    """Every caption has its five texts, and no two keys share one Chinese text."""
    seen = {}
    for key, texts in captions.items():
        if len(texts) != len(LANGUAGES) or not all(isinstance(t, str) and t for t in texts):
            raise SystemExit("caption %s needs its texts in %s" % (key, ", ".join(LANGUAGES)))
        if texts[0] in seen and seen[texts[0]] != key:
            raise SystemExit("captions %s and %s share the text %r" % (seen[texts[0]], key, texts[0]))
        seen[texts[0]] = key
    return {texts[0]: key for key, texts in captions.items()}


def lang_rows(captions, extra_languages=()):
    """Language-table rows of the captions; `extra_languages` (a game's further columns) show English."""
    rows = []
    for key, texts in captions.items():
        row = {"id": key}
        row.update(zip(LANGUAGES, texts))
        for lang in extra_languages:
            row[lang] = texts[2]
        rows.append(row)
    return rows


def localise(view, captions, filled=(), where=None):
    """Gives the view's fixed captions their keys (see the module text); `filled` names the text
    objects the window's code writes. Returns the view."""
    by_text = check(captions)
    name = where or view.get("name", "?")

    def walk(n, path):
        comps = n.get("components", [])
        kinds = [c.get("type") for c in comps]
        for c in comps:
            if c.get("type") != "Text":
                continue
            fields = c.setdefault("fields", {})
            words = fields.get("text", "")
            if n["name"] in filled:
                fields["text"] = ""
            elif LANG_COMPONENT in kinds:
                pass
            elif words in by_text:
                comps.append({"type": LANG_COMPONENT, "fields": {"key": by_text[words]}})
            elif _CJK.search(words or ""):
                raise SystemExit("%s: caption %r at %s has no language key" % (name, words, path))
            break
        for child in n.get("children", []):
            walk(child, path + "/" + child["name"])

    walk(view, view.get("name", ""))
    return view
