#pragma once
// LoadingUI: the loading window of Gearloft. Each "Logic_LoadingProgress" (one float) animates
// the bar towards the value in 0.3 s; a lower value is set at once, a running animation is
// retargeted. The window closes itself when an animation completes, so it goes 0.3 s after the
// last progress message, or after a time-out when progress stops arriving.
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class LoadingUI : public GameFrame::BaseUI {
public:
    static constexpr float kAnimSeconds = 0.3f;
    // Without any progress for this long (real seconds) the window closes by itself.
    static constexpr float kTimeoutSeconds = 20.0f;

    LoadingUI();
    void InitializeComponent() override;
    void Dispose() override;

    float Progress() const { return progress_; }

    REFLECT(LoadingUI, "Proj_Gearloft.UI.LoadingUI", GameFrame::BaseUI)

private:
    void OnProgress(const engine::BoxArray* args);
    void Apply();
    engine::Task<> TimeoutRoutine();
    float lastProgressAt_ = 0;

    engine::Ref<engine::UI::Image> imgProgress_;
    engine::Tween tween_;
    float progress_ = 0;
    bool subscribed_ = false;
};

}  // namespace Proj_Gearloft::UI
