/*
 * Small helpers shared by the UI code, covering sound, texts, module access, visibility and canvas
 * sorting. Most accept a null reference or an absent module and then do nothing or return a
 * neutral value, so callers can pass on optional template nodes unchecked.
 */
#include "games/pemto/ui/UIHelpers.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/SortingLayer.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "games/pemto/logic/Ball.h"

namespace Proj_pemto::UI {

void PlaySound(int id) { GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {id}); }

std::string LangText(const std::string& key) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    // Without the language module the key itself is shown, which keeps the label from being blank.
    return lang ? lang->Get(key) : key;
}

std::shared_ptr<GameFrame::UIModule> Windows() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

Player::PlayerUserData& Record() { return Player::PlayerControl::I().Data(); }

// Returns a borrowed pointer, null before the ball control or its view exists; test it on each use
// and do not keep it.
Ball::BallLauncherView* Launcher() {
    if (!Ball::BallControl::HasInstance()) return nullptr;
    auto& launcher = Ball::BallControl::I().launcherView;
    return launcher ? launcher.get() : nullptr;
}

Ball::BallManager* BallData() {
    if (!Ball::BallControl::HasInstance()) return nullptr;
    return Ball::BallControl::I().ballMgr.get();
}

void SetText(const engine::Ref<engine::UI::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

engine::Ref<engine::UI::Text> ChildText(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponentInChildren<engine::UI::Text>(true) : engine::Ref<engine::UI::Text>();
}

void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

void SortOwnCanvas(const engine::Ref<engine::GameObject>& go, const std::string& layer, int order) {
    if (!go) return;
    auto canvas = go->GetComponent<engine::UI::Canvas>();
    if (!canvas) canvas = go->AddComponent<engine::UI::Canvas>();
    canvas->overrideSorting = true;
    // Layer and order take effect on a nested canvas only with overrideSorting on, hence the line
    // above.
    canvas->sortingLayerID = engine::SortingLayer::NameToID(layer);
    canvas->sortingOrder = order;
}

int CanvasOrder(const engine::Ref<engine::GameObject>& view) {
    auto canvas = view ? view->GetComponent<engine::UI::Canvas>() : engine::Ref<engine::UI::Canvas>();
    // No view or no canvas counts as order 0, so callers can add an offset directly.
    return canvas ? canvas->sortingOrder : 0;
}

void SetLayerRecursively(const engine::Ref<engine::GameObject>& go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    // Goes depth first through all descendants, the node itself having been set already.
    for (int i = 0; i < go->transform()->childCount(); ++i) SetLayerRecursively(go->transform()->GetChild(i)->gameObject(), layer);
}

}  // namespace Proj_pemto::UI
