#include "framework/ui/TransitionAnima.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticState.h"
#include "engine/debuggui/GUI.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SortingLayer.h"

namespace GameFrame {

namespace {

// The curtain covers the developer's debug tools too: it sorts above their place on the front layer.
static_assert(TransitionAnima::SortingOrder > engine::DebugGUI::GUI::kSortingOrder);

const engine::Color kClear(0, 0, 0, 0);
const engine::Color kBlack(0, 0, 0, 1);

}  // namespace

engine::Ref<TransitionAnima> TransitionAnima::I() {
    if (!instance_) CreateTransitionView();
    return instance_;
}

void TransitionAnima::CreateTransitionView() {
    engine::Ref<engine::GameObject> root = engine::GameObject::CreateUI("TransitionAnimaView");
    engine::Object::DontDestroyOnLoad(root);
    auto canvas = root->AddComponent<engine::UI::Canvas>();
    canvas->renderMode = engine::UI::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = SortingOrder;
    engine::Ref<engine::GameObject> img = engine::GameObject::CreateUI("imgObj", root->transform());
    auto rect = img->transform().As<engine::RectTransform>();
    rect->SetLocalScale(engine::Vector3(1, 1, 1));
    rect->SetAnchoredPosition(engine::Vector2(0, 0));
    rect->SetSizeDelta(engine::Vector2(4000, 4000));
    // The raycaster works through a canvas of its own object; it draws with the root's order.
    img->AddComponent<engine::UI::Canvas>();
    auto raycaster = img->AddComponent<engine::UI::GraphicRaycaster>();
    auto image = img->AddComponent<engine::UI::Image>();
    image->SetColor(kClear);
    instance_ = root->AddComponent<TransitionAnima>();
    instance_->canvas_ = canvas;
    instance_->image_ = image;
    instance_->raycaster_ = raycaster;
    instance_->KeepInFront();
    transitionState_ = TransitionAnimaType::None;
}

void TransitionAnima::KeepInFront() {
    if (!canvas_) return;
    // The last layer of the list draws in front of all the others.
    const int front = static_cast<int>(engine::SortingLayer::layers().size()) - 1;
    if (canvas_->sortingLayerID != front) canvas_->sortingLayerID = front;
}

void TransitionAnima::Show(const engine::Action<>& onDone) {
    if (transitionState_ == TransitionAnimaType::Show) {
        if (onDone) onDone();
        return;
    }
    transitionState_ = TransitionAnimaType::Show;
    PlayTransition(true, onDone);
}

void TransitionAnima::Hide(const engine::Action<>& onDone) {
    if (transitionState_ == TransitionAnimaType::Hide) {
        if (onDone) onDone();
        return;
    }
    transitionState_ = TransitionAnimaType::Hide;
    PlayTransition(false, onDone);
}

void TransitionAnima::PlayTransition(bool uncover, const engine::Action<>& onDone) {
    if (!image_ || !raycaster_) {
        // The view was taken apart under us: switch at once rather than never calling back.
        if (onDone) onDone();
        return;
    }
    KeepInFront();
    raycaster_->SetEnabled(true);
    image_->SetEnabled(true);
    image_->SetColor(uncover ? kBlack : kClear);
    engine::Ref<TransitionAnima> self = SelfRef<TransitionAnima>();
    engine::Tween::ColorTo(image_, uncover ? kClear : kBlack, Duration)
        .SetUpdate(true)
        .OnComplete([self, uncover, onDone] {
            if (self) self->OnTransitionEnd(uncover, onDone);
        });
}

void TransitionAnima::OnTransitionEnd(bool uncover, const engine::Action<>& onDone) {
    if (onDone) onDone();
    if (!uncover) return;
    if (raycaster_) raycaster_->SetEnabled(false);
    if (image_) image_->SetEnabled(false);
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::TransitionAnima::ResetForTests)
