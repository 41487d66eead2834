/*
 * Turns the screen size into one shared pair of insets, which each component then applies to its
 * own panel in Start. AutoCanvasScale::IsLandscape is read in both steps and has to hold the same
 * value in each.
 */
#include "framework/ui/widgets/AutoFringe.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/ui/widgets/AutoCanvasScale.h"

namespace GameFrame {

void AutoFringe::GetPhoneScreenInfo() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const int longSide = AutoCanvasScale::IsLandscape ? w : h;
    const int shortSide = AutoCanvasScale::IsLandscape ? h : w;
    const bool knownNotch = (longSide == 2436 && shortSide == 1125) || (longSide == 2688 && shortSide == 1242) ||
                            (longSide == 1792 && shortSide == 828);
    const bool tall = shortSide > 0 && static_cast<float>(longSide) / static_cast<float>(shortSide) >= 2.0f;
    GlobalPhoneFringe = FringeConfig(tall || knownNotch ? 60.0f : 0.0f, 0.0f);
}

void AutoFringe::Start() {
    if (!GlobalPhoneFringe) return;
    auto rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float l = GlobalPhoneFringe->LeftOffset;
    const float r = GlobalPhoneFringe->RightOffset;
    engine::Vector2 size = rect->sizeDelta();
    engine::Vector2 pos = rect->anchoredPosition();
    if (AutoCanvasScale::IsLandscape) {
        size.x -= l + r;
        pos.x += (l - r) * 0.5f;
    } else {
        // With insets 60 and 0 the height drops by 60 and the position moves down by 30, so with a
        // centred pivot the top edge comes down 60 and the bottom edge stays put.
        size.y -= l + r;
        pos.y += (l - r) * -0.5f;
    }
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::AutoFringe)
