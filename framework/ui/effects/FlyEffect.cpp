/*
 * Replaces the timed ending of the base effect with a flight: the view turns towards the target
 * and moves there, and arrival disposes the effect and reports completion. The row's duration is
 * not used here.
 */
#include "framework/ui/effects/FlyEffect.h"

#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"

namespace GameFrame {

FlyEffect::FlyEffect(std::shared_ptr<EffectData> row, engine::Vector3 position, engine::Vector3 rotation,
                     engine::Vector3 target, float flyTime, engine::Ref<engine::Transform> parent)
    : BaseEffect(std::move(row), position, rotation, std::move(parent)), m_target(target), m_flyTime(flyTime) {}

void FlyEffect::Play() {
    if (!HasEffectObject()) {
        Finish();
        return;
    }
    effectObject->SetActive(m_isActive);
    auto t = effectObject->transform();
    // Points the view's up axis along the path: from the origin to (5, 0, 0), up turns to +x.
    t->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3(0, 1, 0), m_target - t->position()));
    // A weak pointer keeps the tween from prolonging the effect's life; if the effect is gone,
    // arrival reports nothing.
    std::weak_ptr<BaseEffect> weak = weak_from_this();
    engine::Tween::Move(t, m_target, m_flyTime).OnComplete([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->Stop();
        if (self->onComplete) self->onComplete(self);
    });
}

}  // namespace GameFrame
