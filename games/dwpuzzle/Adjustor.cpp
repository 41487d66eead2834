/*
 * Keeps one shared component, created on demand and replaced by whichever was enabled last.
 */
#include "games/dwpuzzle/Adjustor.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace DwPuzzle {

engine::Ref<Adjustor> Adjustor::Instance() {
    if (!instance_) {
        auto go = engine::GameObject::Create("Adjustor");
        instance_ = go->AddComponent<Adjustor>();
    }
    return instance_;
}

void Adjustor::Awake() { instance_ = SelfRef<Adjustor>(); }

void Adjustor::OnEnable() { instance_ = SelfRef<Adjustor>(); }

void Adjustor::OnDisable() {
    // Only the current holder clears the reference, so disabling an older component leaves a newer
    // one in place.
    if (instance_.get() == this) instance_ = {};
}

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::Adjustor)
ENGINE_RESET_WITH_ENGINE(DwPuzzle::Adjustor::ResetForTests)
