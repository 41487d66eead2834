#include "games/gearloft/ui/guide/GuideUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/meta/guide/GuideArrowTarget.h"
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
// Drawn in the scene: under a world-space canvas, or under no canvas at all.
bool InScene(const engine::Ref<engine::GameObject>& go) {
    for (auto t = go ? go->transform() : engine::Ref<engine::Transform>(); t; t = t->parent()) {
        if (auto canvas = t->gameObject()->GetComponent<engine::UI::Canvas>();
            canvas && canvas->renderMode == engine::UI::RenderMode::WorldSpace) {
            return true;
        }
    }
    return !go || !go->GetComponentInParent<engine::UI::Canvas>();
}
bool Below(const engine::Ref<engine::GameObject>& go, const engine::Ref<engine::GameObject>& root) {
    for (auto t = go ? go->transform() : engine::Ref<engine::Transform>(); t; t = t->parent()) {
        if (root && t->gameObject() == root) return true;
    }
    return false;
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
    // A new step has lifted its own targets: the overlay is shown afresh, the old step's targets
    // left as its end put them.
    covered_ = false;
    SetCovered(false);
    if (!watching_) {
        if (auto update = GameFrame::UpdateManager::Instance()) {
            watching_ = true;
            update->StartCoroutine(WatchCover(std::static_pointer_cast<GuideUI>(shared_from_this())));
        }
    }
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
    // The step's end puts its targets back itself; only the overlay's own state is undone.
    covered_ = false;
}

engine::Routine GuideUI::WatchCover(std::weak_ptr<GuideUI> weak) {
    while (true) {
        co_await engine::NextFrame{};
        auto self = weak.lock();
        if (!self || !self->viewObject) co_return;
        const bool covered = self->FloorTargetCovered();
        if (covered != self->covered_) self->SetCovered(covered);
    }
}

bool GuideUI::FloorTargetCovered() const {
    const auto& step = presentGuideData;
    // A step that ends on any touch keeps its words in sight: the touch that ends it lands anywhere.
    if (!step || step->OverType() == static_cast<int32_t>(EGuideOver::ClickEveryWhere) || !ImgFocus || !viewObject) return false;
    const std::vector<int32_t> arrows = step->ArrowId();
    if (arrows.empty() || !GuideSystem::HasInstance()) return false;
    IArrowTargetMono* target = GuideSystem::I().GetArrowMono(arrows.front());
    if (!target || !InScene(target->Target())) return false;
    auto* events = engine::UI::EventSystem::current();
    if (!events) return false;
    std::vector<engine::UI::RaycastResult> hits;
    events->RaycastAll(engine::UI::RectTransformUtility::WorldToScreenPoint(ImgFocus->position()), hits);
    for (const auto& hit : hits) {
        // The overlay's own layers and what stands in the scene do not hide the scene.
        if (Below(hit.gameObject, viewObject) || InScene(hit.gameObject)) continue;
        return true;
    }
    return false;
}

void GuideUI::SetCovered(bool covered) {
    if (!viewObject) return;
    const bool was = covered_;
    covered_ = covered;
    auto group = viewObject->GetOrAddComponent<engine::UI::CanvasGroup>();
    group->SetAlpha(covered ? 0.0f : 1.0f);
    group->blocksRaycasts = !covered;
    if (was == covered || !presentGuideData || !GuideSystem::HasInstance()) return;
    // The floor objects the step lifted over the windows go back below them while a window lies
    // over them, and come up again after. The plane stays: its lift also holds it on the airport.
    for (int32_t id : presentGuideData->ArrowId()) {
        auto* floor = dynamic_cast<GuideArrowTarget3D*>(GuideSystem::I().GetArrowMono(id));
        if (floor && !dynamic_cast<GuideArrowPlaneTarget3D*>(floor)) floor->Active(!covered);
    }
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::GuideUI)
