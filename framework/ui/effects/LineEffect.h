#pragma once
// LineEffect: an effect whose view spans from a world start point towards a world end point:
// turned so its local up axis points along the line and stretched along it, its art being
// 256 units long at scale 1.
#include "framework/ui/effects/BaseEffect.h"

namespace GameFrame {

class LineEffect : public BaseEffect {
public:
    LineEffect(std::shared_ptr<EffectData> row, engine::Vector3 position, engine::Vector3 rotation,
               engine::Vector3 start, engine::Vector3 target, engine::Ref<engine::Transform> parent);

    void Play() override;

protected:
    engine::Vector3 m_target;
    engine::Vector3 m_start;
};

}  // namespace GameFrame
