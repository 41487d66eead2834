/*
 * Averages the frame rate over short windows and steps the quality down after a long enough slow
 * spell; measuring comes first, so the check sees a window that closed in this very frame.
 */
#include "framework/kernel/widgets/QualityCheck.h"

#include "engine/core/Time.h"
#include "framework/kernel/widgets/QualitySettings.h"

namespace GameFrame {

void QualityCheck::Update() {
    float dt = engine::Time::deltaTime();
    GetFPS(dt);
    CheckTargetFrame(dt);
}

void QualityCheck::GetFPS(float dt) {
    frameCount += 1;
    passedTime += dt;
    if (passedTime >= fpsByDeltatime) {
        // 90 frames in 1.5 s give 60; the value stands until the next window closes.
        realtimeFPS = static_cast<float>(frameCount) / passedTime;
        passedTime = 0.0f;
        frameCount = 0;
    }
}

void QualityCheck::CheckTargetFrame(float dt) {
    if (realtimeFPS < static_cast<float>(targetFrame)) {
        lowFrameTime += dt;
    } else {
        lowFrameTime = 0.0f;
    }
    if (lowFrameTime > static_cast<float>(lowFrameNormalTime)) {
        QualitySettings::DecreaseLevel(false);
        lowFrameTime = 0.0f;
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::QualityCheck)
