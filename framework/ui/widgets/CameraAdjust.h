#pragma once
// Camera fits for a 720 x 1280 portrait reference, applied once before the first frame.
// GameFrame::CameraAdjust widens an orthographic size (or a perspective field of view) on
// screens taller than the reference; ::CameraAdjust does the same to the orthographic size
// only; ScreenFitCamera grows an orthographic size until devWidth world units fit across.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class CameraAdjust : public engine::Behaviour {
public:
    CameraAdjust() = default;
    CameraAdjust(const CameraAdjust&) = default;

    int ManualWidth = 720;
    int ManualHeight = 1280;

    // The factor the view grows by on the current screen (1 when not taller than the reference).
    static float Scale(int manualWidth, int manualHeight);

    REFLECT(CameraAdjust, "GameFrame.CameraAdjust", void, FIELD(ManualWidth), FIELD(ManualHeight))

protected:
    void Start() override;
};

class ScreenFitCamera : public engine::Behaviour {
public:
    ScreenFitCamera() = default;
    ScreenFitCamera(const ScreenFitCamera&) = default;

    REFLECT(ScreenFitCamera, "GameFrame.ScreenFitCamera", void)

protected:
    void Start() override;

private:
    [[maybe_unused]] float devHeight = 12.8f;
    float devWidth = 7.2f;
};

}  // namespace GameFrame

class CameraAdjust : public engine::Behaviour {
public:
    CameraAdjust() = default;
    CameraAdjust(const CameraAdjust&) = default;

    int ManualWidth = 720;
    int ManualHeight = 1280;

    REFLECT(CameraAdjust, "CameraAdjust", void, FIELD(ManualWidth), FIELD(ManualHeight))

protected:
    void Start() override;
};
