#include "games/gearloft/ui/guide/GuideUI.h"

#include "engine/ui/RectTransformUtility.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/world/port/PortControl.h"

namespace Proj_Gearloft::UI {

namespace {
// Closes the utility overlay's stall finger. During a harbour run the overlay is the run's own
// window (the tutorial's harbour steps play over it), which only the run's end closes.
void CloseUtility() {
    if (PortControl::HasInstance() && PortControl::I().IsInPort) return;
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) {
        if (ui->GetUI("UtilityUI")) ui->CloseForName("UtilityUI");
    }
}
engine::Vector2 Pair(const std::vector<int32_t>& v) {
    return v.size() >= 2 ? engine::Vector2(static_cast<float>(v[0]), static_cast<float>(v[1])) : engine::Vector2(0, 0);
}
}  // namespace

GuideUI::GuideUI() {
    UINode = GameFrame::EUINode::UIAlert;
    OpenAnim = GameFrame::EUIAnim::None;
    CloseAnim = GameFrame::EUIAnim::None;
}

void GuideUI::InitializeComponent() {
    DialogBox = Get<engine::RectTransform>("DialogBox");
    txtDialog = Get<engine::UI::Text>("txtDialog");
    ImgFocus = Get<engine::RectTransform>("ImgFocus");
    clickEveryWhere = Get("clickEveryWhere");
}

void GuideUI::Refresh(const std::shared_ptr<GuideData>& step, engine::Vector2 focus) {
    presentGuideData = step;
    if (!step || !txtDialog) return;
    txtDialog->SetText("");
    if (step->SID == kStallFingerStep) {
        if (ImgFocus) ImgFocus->gameObject()->SetActive(false);
        if (showStallFingerAnima) showStallFingerAnima(1, 2, true);
    } else {
        if (ImgFocus) ImgFocus->gameObject()->SetActive(true);
        CloseUtility();
    }
    engine::Vector2 p = Pair(step->FingerPos());
    auto own = viewObject ? viewObject->GetComponent<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
    if (focus.x != GuideSystem::kNoFocus && own) {
        engine::Vector2 local;
        if (engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*own, focus, local)) p = local;
    }
    if (DialogBox) DialogBox->SetAnchoredPosition(Pair(step->DialogPos()));
    tweener.Kill();
    const int32_t speed = GuideSystem::I().guideContextInterval();
    const std::string content = step->DialogContent();
    if (speed > 0) {
        tweener = engine::Tween::Text(txtDialog, content, static_cast<float>(speed))
                      .SetSpeedBased()
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([] { GuideSystem::I().showWholeTxt = true; });
    } else {
        // No typing speed: the whole text at once.
        txtDialog->SetText(content);
        GuideSystem::I().showWholeTxt = true;
    }
    const bool anywhere = step->OverType() == static_cast<int32_t>(EGuideOver::ClickEveryWhere);
    if (clickEveryWhere) clickEveryWhere->SetActive(anywhere);
    if (!ImgFocus) return;
    if (anywhere && clickEveryWhere) {
        ImgFocus->SetParent(clickEveryWhere->transform(), false);
        ImgFocus->SetAnchoredPosition(engine::Vector2(133, -50));
    } else {
        if (own) ImgFocus->SetParent(own, false);
        ImgFocus->SetAnchoredPosition(p);
    }
}

void GuideUI::CloseBefore() {
    BaseUI::CloseBefore();
    tweener.Kill();
    CloseUtility();
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::GuideUI)
