#pragma once
// CanvasGroup: fades and gates a whole subtree. Alphas of nested groups
// multiply; interactable and blocksRaycasts must hold for every group above,
// up to and including one with ignoreParentGroups.
//
//   group->SetAlpha(0.0f);
//   group->blocksRaycasts = false;   // clicks go to what lies behind
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine::UI {

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float value);

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the alphas of this group and the enabled groups above it.
    float effectiveAlpha() const;

    REFLECT(CanvasGroup, "engine.UI.CanvasGroup", void, FIELD(interactable), FIELD(blocksRaycasts),
            FIELD(ignoreParentGroups))

private:
    float alpha_ = 1.0f;
};

}  // namespace engine::UI
