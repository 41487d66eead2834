#pragma once
// QualityCheck: lowers the rendering quality one level for every lowFrameNormalTime seconds
// of frame rate below targetFrame, measured over windows of fpsByDeltatime seconds; never
// below level 0, never back up. The first window counts as slow (nothing measured yet).
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class QualityCheck : public engine::Behaviour {
public:
    int targetFrame = 45;
    int lowFrameNormalTime = 30;
    float fpsByDeltatime = 1.5f;
    float passedTime = 0.0f;
    int frameCount = 0;
    float realtimeFPS = 0.0f;
    float lowFrameTime = 0.0f;

    void GetFPS(float dt);
    void CheckTargetFrame(float dt);

    REFLECT(QualityCheck, "GameFrame.QualityCheck", void, FIELD(targetFrame), FIELD(lowFrameNormalTime),
            FIELD(fpsByDeltatime))

protected:
    void Update() override;
};

}  // namespace GameFrame
