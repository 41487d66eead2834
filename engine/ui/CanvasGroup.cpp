/*
 * Works out a group's alpha by walking up its parents on each call, so a change higher up needs no
 * notification.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine::UI {

void CanvasGroup::SetAlpha(float value) {
    alpha_ = Mathf::Clamp01(value);
}

float CanvasGroup::effectiveAlpha() const {
    float a = alpha_;
    if (ignoreParentGroups) return a;
    for (Transform* t = transform()->parentRaw(); t; t = t->parentRaw()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->IsAlive() || !g->enabled()) continue;
            a *= g->alpha_;
            // Tested after the multiplication, so the stopping group still counts: 0.5 under its
            // 0.8 gives 0.4, whatever lies above.
            if (g->ignoreParentGroups) return a;
        }
    }
    return a;
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::CanvasGroup)
