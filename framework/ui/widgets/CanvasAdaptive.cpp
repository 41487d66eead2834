/*
 * Awake finds the scaler and fitter, publishes the settings and makes the first fit; Update fits
 * again when the screen ratio differs from the one last applied. Both branches of adaptive write
 * the same properties, so a new fit fully replaces the old one.
 */
#include "framework/ui/widgets/CanvasAdaptive.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/AppSetting.h"

namespace GameFrame {

namespace {
float ScreenRatio() {
    const int h = engine::Screen::height();
    return h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
}
}  // namespace

void CanvasAdaptive::Awake() {
    canvas = GetComponent<engine::UI::CanvasScaler>();
    aspect = gameObject()->GetOrAddComponent<engine::UI::AspectRatioFitter>();
    // Without a scaler the reference is 720 x 1280, so whRatioConst becomes 0.5625.
    const engine::Vector2 ref = canvas ? canvas->referenceResolution : engine::Vector2(720, 1280);
    whRatioConst = ref.y != 0 ? ref.x / ref.y : 0.0f;
    // Has to be set before adaptive, which reads it.
    AppSetting::IsPortrait = ref.x < ref.y;
    AppSetting::isHeightCtrWidthFixedWidth = isHeightCtrWidthFixedWidth;
    adaptive();
}

void CanvasAdaptive::Update() {
    if (AspectWhRatio != ScreenRatio()) adaptive();
}

void CanvasAdaptive::adaptive() {
    const float r = ScreenRatio();
    // In portrait, 1536 x 2048 gives 0.75 > 0.5625 and the height leads; a reference that is not
    // portrait takes the other branch at any ratio.
    if (AppSetting::IsPortrait && r > whRatioConst) {
        HeightControlsWidth(r);
    } else {
        WidthControlsHeight(r);
    }
    AspectWhRatio = r;
}

void CanvasAdaptive::WidthControlsHeight(float whRatio) {
    if (canvas) canvas->matchWidthOrHeight = widthControlsHeightFactor;
    if (aspect) {
        aspect->aspectMode = engine::UI::AspectRatioFitter::AspectMode::WidthControlsHeight;
        aspect->SetAspectRatio(whRatio);
    }
}

void CanvasAdaptive::HeightControlsWidth(float whRatio) {
    if (canvas) canvas->matchWidthOrHeight = heightControlsWidthFactor;
    if (aspect) {
        aspect->aspectMode = engine::UI::AspectRatioFitter::AspectMode::HeightControlsWidth;
        aspect->SetAspectRatio(whRatio);
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::CanvasAdaptive)
