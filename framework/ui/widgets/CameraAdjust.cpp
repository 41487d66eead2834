/*
 * Adjusts cameras once, in Start, from the screen size at that moment. Both CameraAdjust classes
 * multiply by the factor from Scale, while ScreenFitCamera compares visible widths in world units.
 */
#include "framework/ui/widgets/CameraAdjust.h"

#include "engine/core/GameObject.h"
#include "engine/cs/Math.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Screen.h"

namespace GameFrame {

float CameraAdjust::Scale(int manualWidth, int manualHeight) {
    const float W = static_cast<float>(engine::Screen::width());
    const float H = static_cast<float>(engine::Screen::height());
    // A factor of 1 leaves the camera as it is when no ratio can be formed.
    if (W <= 0 || manualWidth <= 0 || manualHeight <= 0) return 1.0f;
    float h = static_cast<float>(manualHeight);
    if (H / W > static_cast<float>(manualHeight) / static_cast<float>(manualWidth)) {
        // The height that the reference width needs at this screen's ratio: 1080 x 2400 against
        // 720 x 1280 gives 1600, a factor of 1.25.
        h = static_cast<float>(engine::cs::Round(static_cast<double>(manualWidth / W * H)));
    }
    return h / static_cast<float>(manualHeight);
}

void CameraAdjust::Start() {
    auto camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const float s = Scale(ManualWidth, ManualHeight);
    if (camera->orthographic) {
        camera->orthographicSize *= s;
    } else {
        camera->fieldOfView *= s;
    }
}

void ScreenFitCamera::Start() {
    auto camera = GetComponent<engine::Camera>();
    const int H = engine::Screen::height();
    if (!camera || H <= 0) return;
    const float a = static_cast<float>(engine::Screen::width()) / static_cast<float>(H);
    const float size = camera->orthographicSize;
    // The orthographic size is half the view height, so 2 * size * a is the visible width: size 5
    // at ratio 0.5 shows 5 units, and the size grows to 7.2.
    if (devWidth > 2 * size * a) camera->orthographicSize = devWidth / (2 * a);
}

}  // namespace GameFrame

void CameraAdjust::Start() {
    auto camera = GetComponent<engine::Camera>();
    if (camera) camera->orthographicSize *= GameFrame::CameraAdjust::Scale(ManualWidth, ManualHeight);
}

REFLECT_DEFINE(::GameFrame::CameraAdjust)
REFLECT_DEFINE(::GameFrame::ScreenFitCamera)
REFLECT_DEFINE(::CameraAdjust)
