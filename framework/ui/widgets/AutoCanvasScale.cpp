/*
 * Picks the screen side that drives the canvas scale, then has AutoFringe measure the insets, even
 * without a scaler.
 */
#include "framework/ui/widgets/AutoCanvasScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "framework/ui/widgets/AutoFringe.h"

namespace GameFrame {

void AutoCanvasScale::UpdateScreenInfo() {
    if (auto scaler = GetComponent<engine::UI::CanvasScaler>()) {
        const float screen = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
        const float reference = scaler->referenceResolution.x / scaler->referenceResolution.y;
        // 1080 x 2400 against 720 x 1280 compares 0.45 with 0.5625 and gives 0.
        scaler->matchWidthOrHeight = screen < reference ? 0.0f : 1.0f;
    }
    AutoFringe::GetPhoneScreenInfo();
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::AutoCanvasScale)
