#pragma once
// FlyEffect: an effect that turns its view's up axis towards a world target and moves it there
// over flyTime seconds, ending itself on arrival (the row's duration is not used).
#include "framework/ui/effects/BaseEffect.h"

namespace GameFrame {

class FlyEffect : public BaseEffect {
public:
    FlyEffect(std::shared_ptr<EffectData> row, engine::Vector3 position, engine::Vector3 rotation,
              engine::Vector3 target, float flyTime, engine::Ref<engine::Transform> parent);

    void Play() override;

protected:
    engine::Vector3 m_target;
    float m_flyTime = 0.0f;
};

}  // namespace GameFrame
