/*
 * Turns the screen size or dpi into one scale factor and hands it to the canvas, leaving nested
 * canvases alone. Apply runs on enable and on each update, so a resized screen needs no separate
 * notification.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine::UI {

float CanvasScaler::ComputeScaleFactor() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            return Screen::dpi() / (defaultSpriteDPI > 0 ? defaultSpriteDPI : 96.0f);
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    float sx = w / referenceResolution.x;
    float sy = h / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms treats doubling and halving as equal steps: ratios 2 and 0.5 with a
    // match of 0.5 give logs 1 and -1, which meet at 0 and scale by 1, where a plain average would
    // give 1.25.
    float blended = Mathf::Lerp(std::log2(sx), std::log2(sy), matchWidthOrHeight);
    return std::pow(2.0f, blended);
}

void CanvasScaler::Apply() {
    auto canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
    canvas->SetScaleFactor(ComputeScaleFactor());
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::CanvasScaler)
