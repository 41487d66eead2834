#pragma once
// CanvasScaler: sets the scale factor of the root canvas on its object from
// the screen size, each frame.
//
//   scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
//   scaler->referenceResolution = {720, 1280};
//   scaler->matchWidthOrHeight = 1;   // follow the height
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace engine::UI {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    REFLECT_NESTED_ENUM(ScaleMode, "engine.UI.CanvasScaler.ScaleMode", ConstantPixelSize, ScaleWithScreenSize,
                        ConstantPhysicalSize)
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    REFLECT_NESTED_ENUM(ScreenMatchMode, "engine.UI.CanvasScaler.ScreenMatchMode", MatchWidthOrHeight, Expand,
                        Shrink)

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize: the scale factor used as is.
    float scaleFactor = 1.0f;
    Vector2 referenceResolution = Vector2(800, 600);
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, between blends them logarithmically.
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;
    // ConstantPhysicalSize: the dpi that maps to a scale of 1.
    float defaultSpriteDPI = 96.0f;

    // The scale factor these settings give for the current screen.
    float ComputeScaleFactor() const;
    // Applies it to the canvas on this object now.
    void Apply();

    REFLECT(CanvasScaler, "engine.UI.CanvasScaler", void, FIELD(uiScaleMode), FIELD(scaleFactor),
            FIELD(screenMatchMode), FIELD(matchWidthOrHeight), FIELD(referencePixelsPerUnit),
            FIELD(defaultSpriteDPI))

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace engine::UI
