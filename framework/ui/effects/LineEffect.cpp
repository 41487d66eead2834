/*
 * Stretches one effect view between two world points. The base class plays the effect first, then
 * Play replaces the view's rotation, y scale and position with values worked out from the stored
 * start and target.
 */
#include "framework/ui/effects/LineEffect.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/EffectModule.h"

namespace GameFrame {

namespace {
// The view's art length along its local y axis at scale 1.
constexpr float kUnitsPerArtLength = 1.0f / 256.0f;
}  // namespace

LineEffect::LineEffect(std::shared_ptr<EffectData> row, engine::Vector3 position, engine::Vector3 rotation,
                       engine::Vector3 start, engine::Vector3 target, engine::Ref<engine::Transform> parent)
    : BaseEffect(std::move(row), position, rotation, std::move(parent)), m_target(target), m_start(start) {}

void LineEffect::Play() {
    BaseEffect::Play();
    // Tested after the base call because every later step uses effectObject.
    if (!HasEffectObject() || m_isDispose) return;
    auto t = effectObject->transform();
    t->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3(0, 1, 0), m_target - m_start));
    auto module = GameFrameEntry::GetModule<EffectModule>();
    engine::Vector2 a = module->WorldToRectLocalPoint(m_start);
    engine::Vector2 b = module->WorldToRectLocalPoint(m_target);
    // Measured between the projected points, not in world units: ends 512 local units apart give a
    // y scale of 512 / 256 = 2.
    float d = engine::Vector2::Distance(a, b);
    engine::Vector3 scale = t->localScale();
    t->SetLocalScale(engine::Vector3(scale.x, d * kUnitsPerArtLength, scale.z));
    t->SetPosition(m_start);
    effectObject->SetActive(m_isActive);
}

}  // namespace GameFrame
