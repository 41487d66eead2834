/*
 * Finds the behaviours on an object that take contact callbacks and remembers them in the world's
 * entry for that object. AsReceiver judges one component, ReceiverAt keeps that verdict per slot,
 * and ListedReceivers gathers the verdicts into a list. A cache that is null or belongs to another
 * object is never used; components are then judged afresh.
 */
#include "engine/physics/ContactReceivers.h"

#include "engine/core/ComponentChanges.h"
#include "engine/physics/NoContactCallbacks.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Renderer.h"

namespace engine::physics {

Behaviour* AsReceiver(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b || dynamic_cast<Collider*>(b) || dynamic_cast<Rigidbody*>(b)) return nullptr;
    if (dynamic_cast<NoContactCallbacks*>(b)) return nullptr;
    return dynamic_cast<Renderer*>(b) ? nullptr : b;
}

bool HasReceivers(const GameObject& go) {
    for (const auto& c : go.components()) {
        if (AsReceiver(c.get())) return true;
    }
    return false;
}

// `i` must be below the component count, as the entry is read before any check.
Behaviour* ReceiverAt(PhysicsObject* cache, const GameObject& go, size_t i) {
    const std::shared_ptr<Component>& entry = go.components()[i];
    Component* c = entry.get();
    auto judge = [c]() { return AsReceiver(c); };
    if (!c) return nullptr;
    if (!cache || cache->gameObject != &go) return judge();
    if (cache->slots.size() <= i) cache->slots.resize(go.components().size());
    auto& slot = cache->slots[i];
    // A new component may be allocated at a destroyed one's address, so the pointer alone proves
    // nothing. Neither owner_before test holds only when both share one control block.
    if (slot.component != c || slot.block.owner_before(entry) || entry.owner_before(slot.block)) {
        slot = {c, entry, judge()};
    }
    return slot.behaviour;
}

// The world's list of the object's receivers when `cache` is its entry, brought up to date if a
// component list changed anywhere since it was made; null when `cache` is not the object's entry.
const std::vector<PhysicsObject::ListedReceiver>* ListedReceivers(PhysicsObject* cache, const GameObject& go) {
    if (!cache || cache->gameObject != &go) return nullptr;
    const uint64_t now = ComponentListChangeCount();
    // The counter covers every object's component list, so a change elsewhere also causes a
    // relisting, which the slots keep cheap.
    if (cache->receiversListedAt != now) {
        cache->receiverList.clear();
        for (size_t i = 0; i < go.components().size(); ++i) {
            if (Behaviour* b = ReceiverAt(cache, go, i)) cache->receiverList.push_back({i, b});
        }
        cache->receiversListedAt = now;
    }
    return &cache->receiverList;
}

bool AnyReceiver(const Ref<GameObject>& go, PhysicsObject* cache) {
    if (!go) return false;
    // Only a remembered yes is taken here; a no goes on to the list.
    if (cache && cache->gameObject == go.get() && cache->receivers &&
        cache->receiversSeenAt == go->components().size()) {
        return true;
    }
    if (const auto* listed = ListedReceivers(cache, *go)) return !listed->empty();
    for (size_t i = 0; i < go->components().size(); ++i) {
        if (ReceiverAt(cache, *go, i)) return true;
    }
    return false;
}

}  // namespace engine::physics
