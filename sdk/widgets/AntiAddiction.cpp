/*
 * Shows a line of text that scrolls across a strip in an endless loop. Awake decides whether the
 * phone qualifies, Start prepares a paused tween and hides the object, InitAntiAddiction places
 * the strip, and ShowAntiAddiction fills in the text and starts the scroll one frame later.
 * Placement has to come before showing, because the strip's width is part of the scroll distance
 * and a shown notice can't be placed again.
 */
#include "engine/core/StaticState.h"
#include "sdk/widgets/AntiAddiction.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/cs/Color.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewBindings.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {


// The tween is left out of the copy, so a clone gets its own in Start.
AntiAddiction::AntiAddiction(const AntiAddiction& other)
    : Behaviour(other),
      IsCanActive(other.IsCanActive),
      AntiAddictionTxt(other.AntiAddictionTxt),
      txtContent(other.txtContent),
      UIrect(other.UIrect) {}

// The copied reference still points at the source's text; the map turns it into the clone's own.
void AntiAddiction::RemapReferences(const engine::CloneMap& map) { AntiAddictionTxt = map.Remap(AntiAddictionTxt); }

void AntiAddiction::RegisterViewBindings() {
    engine::ComponentRegistry::Register<AntiAddiction>("GameFrame.AntiAddiction");
    engine::UI::ViewBindings::RegisterProperty<AntiAddiction>(
        "AntiAddictionTxt", [](AntiAddiction& a, const engine::Json& v, const engine::UI::ViewContext& ctx) {
            engine::Ref<engine::Transform> t;
            if (!ctx.ReadRef(v, t)) return false;
            a.AntiAddictionTxt = t.As<engine::RectTransform>();
            // A null reference is accepted, but a transform that is not a RectTransform makes the
            // binding fail.
            return t.IsNull() || static_cast<bool>(a.AntiAddictionTxt);
        });
}

void AntiAddiction::ResetForTests() {
    IsCloseAntiAddiction = false;
    IsShowAntiAddiction = false;
}

void AntiAddiction::Awake() { IsCanActive = LangModule::CheckIsChinaPhone(); }

void AntiAddiction::Start() {
    txtContent = GameFrameWorkLang::Get(GameFrameWorkLangKey::AntiAddictionTips);
    if (AntiAddictionTxt) {
        // The end point here is a placeholder: ChangeAntiAddictionTxtDoT sets the real one once
        // the text has been measured. One pass takes 20 seconds whatever the length, so longer
        // texts move faster.
        AntiAddictionTxtTweener = engine::Tween::AnchorPos(AntiAddictionTxt, engine::Vector2(100, 100), 20.0f);
        AntiAddictionTxtTweener.SetEase(engine::Ease::Linear)
            .SetAutoKill(false)
            .SetLoops(-1, engine::LoopType::Restart)
            .Pause();
    } else {
        CLog::Error("AntiAddiction: 没有设置AntiAddictionTxt, 防沉迷文字不会滚动");
    }
    gameObject()->SetActive(false);
}

void AntiAddiction::InitAntiAddiction(const engine::Ref<engine::Transform>& parent, const engine::Rect& rect,
                                      bool isTop, float OffsetY) {
    if (IsShowAntiAddiction || !IsCanActive) return;
    UIrect = rect;
    transform()->SetParent(parent);
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    float width = rect.width;
    // In landscape on a notched screen the strip is widened by the notch on both sides: width 1280
    // with BangsPixel 40 gives 1360.
    if (AppSetting::IsBangs && !AppSetting::IsPortrait) width += 2 * AppSetting::BangsPixel;
    auto strip = transform().As<engine::RectTransform>();
    if (!strip) {
        CLog::Error("AntiAddiction: 防沉迷对象不是UI对象, 无法放置");
        return;
    }
    strip->SetSizeWithCurrentAnchors(0, width);
    // The bottom offset leaves 50 units for the strip: height 1280 with OffsetY 0 gives y = -1230,
    // and OffsetY 10 gives -1240. At the top, y is OffsetY itself.
    strip->SetAnchoredPosition(engine::Vector2(0, isTop ? OffsetY : -(rect.height - 50 + OffsetY)));
}

void AntiAddiction::ShowAntiAddiction(const std::string& ContentCorlor, const std::string& content) {
    if (!IsCanActive) return;
    if (IsShowAntiAddiction) {
        CLog::Log("已经显示过防沉迷提示了");
        return;
    }
    IsShowAntiAddiction = true;
    engine::Color color = engine::Color::white();
    if (!ContentCorlor.empty()) {
        float r, g, b, a;
        if (engine::cs::TryParseHtmlColor(ContentCorlor, r, g, b, a)) {
            color = engine::Color(r, g, b, a);
        } else {
            CLog::Error("AntiAddiction: 颜色无法解析, 使用白色: " + ContentCorlor);
        }
    }
    // The given text replaces the stored one, so it stays in txtContent afterwards.
    if (!content.empty()) txtContent = content;
    if (AntiAddictionTxt) {
        if (auto text = AntiAddictionTxt->GetComponent<engine::UI::Text>()) {
            text->SetText(txtContent);
            text->SetColor(color);
        }
    }
    gameObject()->SetActive(true);
    StartCoroutine("ChangeAntiAddictionTxtDoT", ChangeAntiAddictionTxtDoT());
}

float AntiAddiction::ScrollDistance() const {
    float textWidth = 0;
    if (AntiAddictionTxt) {
        if (auto text = AntiAddictionTxt->GetComponent<engine::UI::Text>()) textWidth = text->preferredWidth();
    }
    // A text 500 wide on a strip 720 wide travels 1220, so the tween ends at x = -1220.
    return textWidth + UIrect.width;
}

engine::Routine AntiAddiction::ChangeAntiAddictionTxtDoT() {
    // One frame, so the text's layout size is known.
    co_await nullptr;
    AntiAddictionTxtTweener.ChangeEndValue(engine::Vector2(-ScrollDistance(), 0)).Restart();
}

void AntiAddiction::CloseAntiAddiction() {
    // Does nothing before a showing or after the first close, so repeated calls are harmless.
    if (!IsShowAntiAddiction || IsCloseAntiAddiction) return;
    if (IsDestroyed()) {
        CLog::Warning("CloseAntiAddiction, this = null");
        return;
    }
    if (!gameObject()) {
        CLog::Warning("CloseAntiAddiction, this.quorrel = null");
        return;
    }
    gameObject()->SetActive(false);
    AntiAddictionTxtTweener.Kill(false);
    IsCloseAntiAddiction = true;
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::AntiAddiction::ResetForTests)

REFLECT_DEFINE(::GameFrame::AntiAddiction)
