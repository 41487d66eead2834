// PhysicsWorld: the contact pass after a step: the pairs touching, as Bullet's manifolds give
// them, kept from step to step, each turned into an Enter, Stay or Exit report.
#include <algorithm>

#include "engine/core/ComponentChanges.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/ContactReceivers.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

namespace {

// The collider's own reference, without the checked cast SelfRef makes (the type is known).
Ref<Collider> RefOf(Collider* c) { return Ref<Collider>(std::static_pointer_cast<Collider>(c->shared_from_this())); }

}  // namespace

size_t PhysicsWorld::PairKeyHash::operator()(const PairKey& k) const {
    return std::hash<uint64_t>()((static_cast<uint64_t>(static_cast<uint32_t>(k.first)) << 32) |
                                 static_cast<uint32_t>(k.second));
}

PhysicsWorld::PairMap::iterator PhysicsWorld::DropPair(PairMap::iterator it) {
    const int slot = it->second.manifoldSlot;
    if (slot >= 0 && static_cast<size_t>(slot) < manifoldPairs_.size() &&
        manifoldPairs_[static_cast<size_t>(slot)].pair == &it->second) {
        manifoldPairs_[static_cast<size_t>(slot)] = ManifoldPair{};
    }
    if (dispatching_ == 0) return contacts_.erase(it);
    auto next = std::next(it);
    retired_.push_back(contacts_.extract(it));
    return next;
}

size_t PhysicsWorld::CollectContacts(std::vector<ContactEvent>& events) {
    // Pairs seen in this pass are marked with it; the ones left unmarked have parted.
    const uint64_t pass = ++collectPass_;
    size_t count = 0;
    // The next slot, cleared of the last step's values (its references stay for reuse).
    auto next = [&events, &count](ContactEvent::Type type, bool trigger,
                                  const Vector3& rel) -> ContactEvent& {
        if (count == events.size()) events.emplace_back();
        ContactEvent& e = events[count++];
        e.type = type;
        e.trigger = trigger;
        e.relativeVelocity = rel;
        e.impulse = Vector3::zero();
        e.points.clear();
        e.pair = nullptr;
        return e;
    };
    // No callback runs in this pass, so no component list changes during it.
    const uint64_t listsAt = ComponentListChangeCount();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        PhysicsObject* oa = ObjectOf(m->getBody0());
        PhysicsObject* ob = ObjectOf(m->getBody1());
        if (!oa || !ob) continue;
        const bool trigger = IsTriggerObject(*oa) || IsTriggerObject(*ob);
        // Triggers report overlap; solid contacts count from the contact offset in.
        const float touch = trigger ? 0.0f : 0.01f;
        int touching = 0;
        for (int k = 0; k < n; ++k) touching += m->getContactPoint(k).getDistance() <= touch ? 1 : 0;
        if (touching == 0) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        Collider* ca = oa->ColliderAt(first.m_index0);
        Collider* cb = ob->ColliderAt(first.m_index1);
        if (!ca || !cb) continue;
        // Only pairs somebody listens to are tracked: receivers may sit on either collider's object or body.
        auto cached = [listsAt](PhysicsObject& o) {
            if (o.receiversCheckedAt == listsAt) return o.receivers;
            size_t n = o.gameObject->components().size();
            if (n != o.receiversSeenAt) {
                o.receivers = HasReceivers(*o.gameObject);
                o.receiversSeenAt = n;
            }
            o.receiversCheckedAt = listsAt;
            return o.receivers;
        };
        auto listens = [&cached](PhysicsObject& o, Collider* c) {
            // The raw owner: taking a reference here would cost two atomic counts per pair and step.
            GameObject* own = c->gameObject_.get();
            // The usual case, a collider on the object itself, is answered from the cache.
            if (own == o.gameObject) return cached(o);
            if (HasReceivers(*own)) return true;
            PhysicsObject* body = o.body ? o.body->physicsObject() : nullptr;
            return body && body->gameObject != own && cached(*body);
        };
        const bool heardA = listens(*oa, ca);
        const bool heardB = listens(*ob, cb);
        if (!heardA && !heardB) continue;
        // A static collider whose object has no receivers (the table, a wall): its side of the
        // report is passed over at once unless its object has changed by then.
        auto quiet = [](bool heard, const PhysicsObject& o, const Collider* c) {
            return !heard && o.kind == PhysicsObject::Kind::Static && c->gameObject_.get() == o.gameObject;
        };
        bool swap = ca->GetInstanceID() > cb->GetInstanceID();
        PairKey key = swap ? PairKey{cb->GetInstanceID(), ca->GetInstanceID()}
                           : PairKey{ca->GetInstanceID(), cb->GetInstanceID()};
        // As the bodies met: the velocities from before the solver separated them.
        auto velocityOf = [](PhysicsObject* o) {
            // A body's entry is the one its Rigidbody names: the Rigidbody need not be read for it.
            PhysicsObject* body = o->kind == PhysicsObject::Kind::Body ? o
                                  : o->body                          ? o->body->physicsObject()
                                                                     : nullptr;
            return body ? body->velocityBefore : Vector3::zero();
        };
        Vector3 rel = velocityOf(ob) - velocityOf(oa);
        const size_t slot = static_cast<size_t>(i);
        if (manifoldPairs_.size() <= slot) manifoldPairs_.resize(static_cast<size_t>(manifolds));
        ManifoldPair& known = manifoldPairs_[slot];
        bool added = false;
        if (known.manifold != m || !known.pair || !(known.pair->key == key)) {
            auto found = contacts_.try_emplace(key);
            added = found.second;
            PairState* pair = &found.first->second;
            // A pair keeps one entry, the one it was last found through (a pair of compound
            // bodies may have several manifolds).
            const int old = pair->manifoldSlot;
            if (old >= 0 && static_cast<size_t>(old) < manifoldPairs_.size() &&
                manifoldPairs_[static_cast<size_t>(old)].pair == pair) {
                manifoldPairs_[static_cast<size_t>(old)] = ManifoldPair{};
            }
            known = {m, pair};
            pair->manifoldSlot = i;
        }
        PairState& state = *known.pair;
        if (added || state.seenAt != pass) {
            const auto type = added ? ContactEvent::Type::Enter : ContactEvent::Type::Stay;
            ContactEvent& e = next(type, trigger, rel);
            // A pair seen again keeps its references (the same two colliders, in the same order).
            if (state.a.get() != ca || state.b.get() != cb) {
                state.a = RefOf(ca);
                state.b = RefOf(cb);
            }
            if (added) state.key = key;
            e.pair = &state;
            e.rawA = ca;
            e.rawB = cb;
            e.quietA = quiet(heardA, *oa, ca);
            e.quietB = quiet(heardB, *ob, cb);
            state.relativeVelocity = rel;
            state.trigger = trigger;
            state.seenAt = pass;
            state.event = count - 1;
        }
        ContactEvent* ev = &events[state.event];
        if (trigger) continue;
        // Points are kept as seen from the event's first collider.
        bool flip = ev->rawA != ca;
        for (int k = 0; k < n; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > touch) continue;
            Vector3 point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            Vector3 normal = FromBt(p.m_normalWorldOnB);  // from b towards a
            if (flip) normal = normal * -1.0f;
            ev->points.push_back({point, normal, p.getDistance()});
            ev->impulse += normal * p.getAppliedImpulse();
        }
    }
    // Every pair seen in this pass has one event so far: when they are all the pairs there are,
    // none has parted and the table need not be walked.
    std::vector<PairKey> parted;
    if (count != contacts_.size()) {
        for (const auto& [key, state] : contacts_) {
            if (state.seenAt != pass) parted.push_back(key);
        }
    }
    std::sort(parted.begin(), parted.end());
    for (const PairKey& key : parted) {
        auto it = contacts_.find(key);
        ContactEvent& e = next(ContactEvent::Type::Exit, it->second.trigger, it->second.relativeVelocity);
        e.a = std::move(it->second.a);
        e.b = std::move(it->second.b);
        DropPair(it);
    }
    return count;
}

}  // namespace engine::physics
