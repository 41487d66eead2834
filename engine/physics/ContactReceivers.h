#pragma once
// Which behaviours take the world's contact and trigger callbacks, and the walk that calls them
// (internal to engine/physics). The world keeps, per object, what it last found, so a pair
// touching step after step is reported without looking at the components again.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsObject.h"

namespace engine::physics {

// The behaviour that could receive contact callbacks, or null: the physics components themselves,
// the renderers (built-in parts that take none) and behaviours marked NoContactCallbacks are not
// receivers.
Behaviour* AsReceiver(Component* c);
bool HasReceivers(const GameObject& go);

inline bool Live(const Ref<Collider>& c) { return c && c->isActiveAndEnabled(); }

// The behaviour that may take contact callbacks at index i of the object's components (null for
// other components, see AsReceiver). `cache`, when it is the world's
// entry for this object, remembers the answer per slot while the same component sits there.
Behaviour* ReceiverAt(PhysicsObject* cache, const GameObject& go, size_t i);

// The world's list of the object's receivers when `cache` is its entry, brought up to date if a
// component list changed anywhere since it was made; null when `cache` is not the object's entry.
const std::vector<PhysicsObject::ListedReceiver>* ListedReceivers(PhysicsObject* cache, const GameObject& go);

// Calls `call` on every behaviour of the object, by index, so callbacks may add or destroy components.
// `cacheOf` names the world's entry for the object as of now (a callback may take it out of the world).
// The caller has just found `self` live; only a callback can change that, so it is looked at again
// after each call. While no component list has changed, the listed receivers are the ones the walk
// over all components would find, so it goes from one to the next.
template <class CacheOf, class Call>
void EachBehaviour(const Ref<GameObject>& go, const Ref<Collider>& self, CacheOf cacheOf, Call call) {
    if (!go || !Live(self)) return;
    for (size_t i = 0;; ++i) {
        Behaviour* b = nullptr;
        if (const auto* listed = ListedReceivers(cacheOf(), *go)) {
            auto next = std::find_if(listed->begin(), listed->end(), [i](const auto& r) { return r.index >= i; });
            if (next == listed->end()) return;
            i = next->index;
            b = next->behaviour;
        } else {
            if (i >= go->components().size()) return;
            b = ReceiverAt(cacheOf(), *go, i);
            if (!b) continue;
        }
        std::shared_ptr<Component> keep = go->components()[i];
        if (!b->IsAlive()) continue;
        call(*b);
        if (!Live(self)) return;
    }
}

// Whether any component of the object would take a contact callback now. A yes remembered by
// the contact pass for the same component count is taken as it is: when it is stale, the calls
// that follow find no receiver, which is what a no would have given.
bool AnyReceiver(const Ref<GameObject>& go, PhysicsObject* cache);

}  // namespace engine::physics
