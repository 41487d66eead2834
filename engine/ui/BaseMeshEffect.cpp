/*
 * Marks the vertices of the Graphic on the same object dirty on enable and disable, so its mesh
 * gains or loses the effect.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::UI {

Ref<Graphic> BaseMeshEffect::graphic() const {
    return GetComponent<Graphic>();
}

void BaseMeshEffect::OnEnable() {
    if (auto g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    if (auto g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine::UI
