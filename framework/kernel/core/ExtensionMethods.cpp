/*
 * Shows and hides objects through their local scale, leaving them active, and puts a transform
 * back to default values; a null reference is ignored or reads as not visible.
 */
#include "framework/kernel/core/ExtensionMethods.h"

#include "engine/core/Transform.h"

namespace GameFrame {

void ExtensionMethods::SetVisible(const engine::Ref<engine::GameObject>& go, bool visible) {
    if (!go) return;
    if (!go->activeSelf()) go->SetActive(true);
    // The former scale is not kept: an object at scale 2 that is hidden and shown again comes back
    // at 1.
    go->transform()->SetLocalScale(visible ? engine::Vector3::one() : engine::Vector3::zero());
}

bool ExtensionMethods::IsVisible(const engine::Ref<engine::GameObject>& go) {
    return go && go->transform()->localScale() != engine::Vector3::zero();
}

void ExtensionMethods::ResetTransformation(const engine::Ref<engine::Transform>& transform) {
    if (!transform) return;
    transform->SetPosition(engine::Vector3::zero());
    transform->SetLocalRotation(engine::Quaternion::identity());
    transform->SetLocalScale(engine::Vector3::one());
}

}  // namespace GameFrame
