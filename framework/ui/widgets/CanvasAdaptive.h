#pragma once
// CanvasAdaptive: keeps a canvas drawn for a portrait reference fitting the screen: on a
// screen wider than the reference the height leads (heightControlsWidthFactor), otherwise the
// width leads (widthControlsHeightFactor); the aspect-ratio fitter follows the screen. It
// publishes AppSetting::IsPortrait (reference taller than wide) and
// AppSetting::isHeightCtrWidthFixedWidth, and adapts again whenever the screen's ratio changes.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasScaler.h"

namespace GameFrame {

class CanvasAdaptive : public engine::Behaviour {
public:
    CanvasAdaptive() = default;
    CanvasAdaptive(const CanvasAdaptive&) = default;

    float whRatioConst = 0.0f;
    float widthControlsHeightFactor = 0.0f;
    float heightControlsWidthFactor = 1.0f;
    bool isHeightCtrWidthFixedWidth = true;

    void adaptive();
    void WidthControlsHeight(float whRatio);
    void HeightControlsWidth(float whRatio);
    float aspectWhRatio() const { return AspectWhRatio; }

    REFLECT(CanvasAdaptive, "GameFrame.CanvasAdaptive", void, FIELD(widthControlsHeightFactor),
            FIELD(heightControlsWidthFactor), FIELD(isHeightCtrWidthFixedWidth))

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::UI::AspectRatioFitter> aspect;
    engine::Ref<engine::UI::CanvasScaler> canvas;
    float AspectWhRatio = 0.0f;
};

}  // namespace GameFrame
