#pragma once
// TransitionAnima: the full-screen black curtain above everything, on its own persistent
// object "TransitionAnimaView"; its canvas draws on the frontmost sorting layer, so no window or
// layer canvas draws (or takes a tap) over it. Hide covers the screen and Show uncovers it, each
// fading for 0.5 s on the unscaled clock; while its image is enabled (fading, covering, and from
// creation until the first uncovering ends) it swallows all pointer input.
//
//   TransitionAnima::I()->Hide([] { SceneManager::LoadScene("MineGameMain"); });
//   TransitionAnima::I()->Show({});
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/signal/Action.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace GameFrame {

enum class TransitionAnimaType { None = 0, Show = 1, Hide = 2 };

class TransitionAnima : public engine::Behaviour {
public:
    static constexpr float Duration = 0.5f;
    static constexpr int SortingOrder = 9999;

    // The instance, created with its view when there is none or it was destroyed.
    static engine::Ref<TransitionAnima> I();

    // Uncovers the screen; when already uncovered (or uncovering) only calls onDone.
    void Show(const engine::Action<>& onDone);
    // Covers the screen; when already covered (or covering) only calls onDone.
    void Hide(const engine::Action<>& onDone);
    bool IsHidden() const { return transitionState_ != TransitionAnimaType::Show; }
    static TransitionAnimaType transitionState() { return transitionState_; }

    engine::Ref<engine::UI::Image> image() const { return image_; }
    engine::Ref<engine::UI::GraphicRaycaster> raycaster() const { return raycaster_; }

    static void ResetForTests() {
        instance_ = nullptr;
        transitionState_ = TransitionAnimaType::None;
    }

protected:
    // The layer list may be set again after the curtain was made.
    void LateUpdate() override { KeepInFront(); }

private:
    static void CreateTransitionView();
    // Puts the canvas on the frontmost sorting layer of the current list.
    void KeepInFront();
    void PlayTransition(bool uncover, const engine::Action<>& onDone);
    void OnTransitionEnd(bool uncover, const engine::Action<>& onDone);

    static inline engine::Ref<TransitionAnima> instance_;
    static inline TransitionAnimaType transitionState_ = TransitionAnimaType::None;
    engine::Ref<engine::UI::Canvas> canvas_;
    engine::Ref<engine::UI::Image> image_;
    engine::Ref<engine::UI::GraphicRaycaster> raycaster_;
};

}  // namespace GameFrame
