#pragma once
// LoadingUI: the loading window of Gearloft. Each "Logic_LoadingProgress" (one float) glides the
// bar to the value in 0.3 s (a lower value first sets the bar at once); the window closes when a
// glide completes, so it goes 0.3 s after the last value. Without any value it stays open.
// Closing reports the app's open time to the analytics SDK.
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class LoadingUI : public GameFrame::BaseUI {
public:
    static constexpr float kAnimSeconds = 0.3f;

    engine::Ref<engine::UI::Slider> progress;
    engine::Ref<engine::UI::Image> imgLogo_ver;
    engine::Ref<engine::UI::Image> imgLogo;
    engine::Ref<engine::UI::Image> imgLogoEn;
    // The bar's glide, made at the first value and retargeted by later ones.
    engine::Tween tweener;

    LoadingUI();
    void InitializeComponent() override;
    void Dispose() override;

    // The bar's value (0 without a bar).
    float Progress() const;

    REFLECT(LoadingUI, "Proj_Gearloft.UI.LoadingUI", GameFrame::BaseUI)

private:
    void LoadingProgress(const engine::BoxArray* args);
    void SetBar(float value);
    bool subscribed_ = false;
    float value_ = 0;
};

}  // namespace Proj_Gearloft::UI
