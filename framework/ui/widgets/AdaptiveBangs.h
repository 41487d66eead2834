#pragma once
// AdaptiveBangs: before its first frame measures the screen's long-to-short ratio and publishes
// the notch height (85 canvas pixels beyond 2:1, else 0) in AppSetting; with
// IsNeedAdaptiveBangs it also moves its panel's top edge (left edge in landscape) off the notch.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class AdaptiveBangs : public engine::Behaviour {
public:
    AdaptiveBangs() = default;
    AdaptiveBangs(const AdaptiveBangs&) = default;

    void Start() override { ApplyNotch(gameObject()); }
    void ApplyNotch(const engine::Ref<engine::GameObject>& go);
    float GetAspectRatio();

    bool IsNeedAdaptiveBangs = false;
    static inline float currScreenRote = 0.0f;
    static void ResetForTests() { currScreenRote = 0.0f; }

    REFLECT(AdaptiveBangs, "GameFrame.AdaptiveBangs", void, FIELD(IsNeedAdaptiveBangs))
};

}  // namespace GameFrame
