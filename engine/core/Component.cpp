/*
 * Forwards name, tag and transform to the owning scene object, with fixed fallbacks when there is
 * no owner, and handles a component's destruction, refusing it for a Transform.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Returned by reference when there is no owner, so these must outlive the call.
const std::string kNoName;
const std::string kNoTag = "Untagged";
}  // namespace

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : kNoName; }

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

Ref<Transform> Component::transform() const { return gameObject_ ? gameObject_->transform() : Ref<Transform>(); }

const std::string& Component::tag() const { return gameObject_ ? gameObject_->tag() : kNoTag; }

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

bool Component::OnObjectDestroy() {
    if (IsDestroyed()) return false;
    if (dynamic_cast<Transform*>(this)) {
        Log::Error("Can't destroy a Transform: destroy its GameObject instead.");
        return false;
    }
    // Runs before the removal, while the owner pointer is still set, so OnDestroy can reach its
    // object.
    InternalDestroy();
    if (gameObject_) gameObject_->RemoveComponent(this);
    return true;
}

}  // namespace engine
