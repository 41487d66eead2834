/*
 * Shows short text toasts, each a copy of one hidden template. PushTip makes the copy, puts it at
 * the back of tipObjs and starts TipUIUpdate, which plays the entry, waits and hands over to
 * PopTip for the exit and the destruction. PushTip also calls PopTip early for the front toast
 * when there are too many. Both coroutines share the alive flag that Dispose clears.
 */
#include "games/gearloft/ui/floor/TipTextUI.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"

namespace Proj_Gearloft::UI {

void TipTextUI::InitializeComponent() {
    tipAnimaIn = GetArg<TipAnima>(0);
    tipAnimaOut = GetArg<TipAnima>(1);
    animaInTime = TipControl::animaInTime();
    animaStayTime = TipControl::stayTime();
    tipObjs.clear();
    textTip = Get<engine::UI::Text>("textTip");
    objTip = Get<engine::UI::Image>("objTip");
    if (objTip) objTip->gameObject()->SetActive(false);
    if (viewObject) {
        canvas = viewObject->GetComponent<engine::UI::Canvas>();
        if (!canvas) canvas = viewObject->AddComponent<engine::UI::Canvas>();
        canvas->overrideSorting = true;
        canvas->SetSortingLayerName("Top");
        canvas->sortingOrder = 0;
    }
}

void TipTextUI::Dispose() {
    *alive_ = false;
    tipObjs.clear();
    BaseUI::Dispose();
}

void TipTextUI::PushTip(const std::string& str) {
    if (!objTip || !viewObject) return;
    auto copy = engine::GameObject::Instantiate(objTip->gameObject(), objTip->transform()->parent());
    if (!copy) return;
    // The template is kept inactive, so the copy is switched on here; the text search passes true
    // to include inactive children.
    copy->SetActive(true);
    if (auto text = copy->GetComponentInChildren<engine::UI::Text>(true)) text->SetText(str);
    tipObjs.push_back(copy);
    (void)TipUIUpdate(copy);
    // The new toast is already in the deque, hence the + 1 in the limit.
    if (static_cast<int>(tipObjs.size()) >= TipControl::tipMaxCount + 1) (void)PopTip(tipObjs.front());
    auto templateRect = objTip->gameObject()->GetComponent<engine::RectTransform>();
    const float y0 = templateRect ? templateRect->anchoredPosition().y : 0;
    const float h = templateRect ? templateRect->rect().height : 0;
    const int n = static_cast<int>(tipObjs.size());
    int k = 0;
    for (const auto& obj : tipObjs) {
        if (!obj || obj == copy) continue;
        ++k;
        // The newest toast stays at the template's height y0 and older ones move up. With n = 3,
        // the oldest has k = 1 and goes to y0 + 2h, the next has k = 2 and goes to y0 + h.
        engine::Tween::LocalMoveY(obj->transform(), y0 + h * static_cast<float>(n - k), animaInTime);
    }
}

engine::Task<> TipTextUI::TipUIUpdate(engine::Ref<engine::GameObject> obj) {
    // The coroutine's own copy of the flag outlives the window, so after a wait it can be read
    // before any member is touched.
    std::shared_ptr<bool> alive = alive_;
    if (!obj) co_return;
    TipControl::PlayTipAnima(obj->transform(), tipAnimaIn, ShowUIType::ShowIn, TipControl::animaInTime());
    co_await engine::Delay(TipControl::animaInTime());
    if (!*alive || !obj) co_return;
    co_await engine::Delay(TipControl::stayTime());
    if (!*alive || !obj) co_return;
    co_await PopTip(obj);
}

engine::Task<> TipTextUI::PopTip(engine::Ref<engine::GameObject> obj) {
    std::shared_ptr<bool> alive = alive_;
    if (!obj) co_return;
    TipControl::PlayTipAnima(obj->transform(), tipAnimaOut, ShowUIType::ShowOut, TipControl::animaInTime());
    co_await engine::Delay(animaOutTime);
    if (!*alive) co_return;
    // This drops the front entry without looking for obj, so it relies on toasts leaving in the
    // order they were pushed.
    if (!tipObjs.empty()) tipObjs.pop_front();
    if (obj) engine::GameObject::Destroy(obj);
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::TipTextUI)
