// PhysicsWorld: the contact reports of a step handed to the behaviours of both colliders' objects
// and bodies (OnCollision*, OnTrigger*), as callbacks may add, remove or destroy anything.
#include "engine/core/ComponentChanges.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/ContactReceivers.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

namespace {

// Points `slot` at `raw` (made by `make` only when it names something else), or at nothing.
template <class T, class U, class Make>
void Keep(Ref<T>& slot, const U* raw, Make make) {
    if (static_cast<const U*>(slot.get()) == raw) return;
    slot = raw ? make() : Ref<T>();
}

}  // namespace

void PhysicsWorld::Dispatch(std::vector<ContactEvent>& events, size_t count) {
    using Type = ContactEvent::Type;
    // Pairs a callback takes out stay alive (in retired_) until this pass is over.
    ++dispatching_;
    Receiver parted[2];  // for Exit events, whose pair is gone
    for (size_t i = 0; i < count; ++i) {
        ContactEvent& ev = events[i];
        const Ref<Collider>* first = &ev.a;
        const Ref<Collider>* second = &ev.b;
        bool quiet[2] = {false, false};
        if (ev.pair) {
            // A step run from a callback may have stored the pair's colliders the other way round.
            bool same = ev.pair->a.get() == ev.rawA;
            first = same ? &ev.pair->a : &ev.pair->b;
            second = same ? &ev.pair->b : &ev.pair->a;
            quiet[0] = same ? ev.quietA : ev.quietB;
            quiet[1] = same ? ev.quietB : ev.quietA;
        }
        for (int side = 0; side < 2; ++side) {
            const Ref<Collider>& self = side == 0 ? *first : *second;
            const Ref<Collider>& other = side == 0 ? *second : *first;
            // Enter and Stay need both sides live; Exit only needs the receiver.
            if (!Live(self) || (ev.type != Type::Exit && !Live(other))) continue;
            Collider* sc = self.get();
            if (quiet[side]) {
                const PhysicsObject* o = sc->object_;
                if (o && !o->receivers && o->gameObject == sc->gameObject_.get() &&
                    o->receiversSeenAt == o->gameObject->components().size()) {
                    continue;
                }
            }
            // The receiving object and the body the collider moves with, as of now.
            Receiver& r = ev.pair ? ev.pair->receivers[sc->GetInstanceID() == ev.pair->key.first ? 0 : 1]
                                  : parted[side];
            GameObject* goRaw = sc->gameObject_.get();
            Keep(r.owner, goRaw, [sc] { return sc->gameObject(); });
            Rigidbody* rb = sc->object_ ? sc->object_->body : nullptr;
            Keep(r.body, rb, [sc] { return sc->attachedRigidbody(); });
            const Ref<GameObject>& go = r.owner;
            const Ref<Rigidbody>& selfBody = r.body;
            // A body's own entry holds the body's object (read there rather than in the Rigidbody).
            GameObject* rbGo = sc->object_ && sc->object_->kind == PhysicsObject::Kind::Body
                                   ? sc->object_->gameObject
                                   : rb ? rb->gameObject_.get() : nullptr;
            GameObject* bodyGoRaw = selfBody && rbGo != goRaw ? rbGo : nullptr;
            Keep(r.bodyOwner, bodyGoRaw, [rb] { return rb->gameObject(); });
            const Ref<GameObject>& bodyGo = r.bodyOwner;
            auto goCache = [&self]() { return self->physicsObject(); };
            auto bodyCache = [&selfBody]() { return selfBody ? selfBody->physicsObject() : nullptr; };
            // A side nobody listens on (a wall, the table) needs no report built.
            if (!AnyReceiver(go, goCache()) && !AnyReceiver(bodyGo, bodyCache())) continue;
            if (ev.trigger) {
                auto call = [&](Behaviour& b) {
                    if (ev.type == Type::Enter) b.OnTriggerEnter(other);
                    if (ev.type == Type::Stay) b.OnTriggerStay(other);
                    if (ev.type == Type::Exit) b.OnTriggerExit(other);
                };
                EachBehaviour(go, self, goCache, call);
                EachBehaviour(bodyGo, self, bodyCache, call);
                continue;
            }
            Collision& col = r.report;
            Collider* oc = other ? other.get() : nullptr;
            Keep(col.collider, other.get(), [&other] { return other; });
            Rigidbody* orb = oc && oc->object_ ? oc->object_->body : nullptr;
            Keep(col.rigidbody, orb, [oc] { return oc->attachedRigidbody(); });
            GameObject* ogo = oc ? oc->gameObject_.get() : nullptr;
            const bool sameOwner = col.gameObject.get() == ogo;
            Keep(col.gameObject, ogo, [oc] { return oc->gameObject(); });
            if (const uint64_t listsAt = ComponentListChangeCount(); !sameOwner || r.transformAt != listsAt) {
                const Component* otr =
                    ogo && !ogo->components().empty() ? ogo->components().front().get() : nullptr;
                Keep(col.transform, otr, [oc] { return oc->transform(); });
                r.transformAt = listsAt;
            }
            const float sign = side == 0 ? 1.0f : -1.0f;
            col.relativeVelocity = ev.relativeVelocity * sign;
            col.impulse = ev.impulse * sign;
            col.contacts.resize(ev.points.size());
            for (size_t k = 0; k < ev.points.size(); ++k) {
                const auto& p = ev.points[k];
                ContactPoint& cp = col.contacts[k];
                cp.point = p.point;
                cp.normal = p.normalOnA * sign;
                if (cp.thisCollider.get() != self.get()) cp.thisCollider = self;
                if (cp.otherCollider.get() != other.get()) cp.otherCollider = other;
                cp.separation = p.separation;
            }
            auto call = [&](Behaviour& b) {
                if (ev.type == Type::Enter) b.OnCollisionEnter(col);
                if (ev.type == Type::Stay) b.OnCollisionStay(col);
                if (ev.type == Type::Exit) b.OnCollisionExit(col);
            };
            EachBehaviour(go, self, goCache, call);
            EachBehaviour(bodyGo, self, bodyCache, call);
        }
    }
    if (--dispatching_ == 0 && !retired_.empty()) {
        // Letting go may destroy colliders, which take their pairs out again: not from this list.
        std::vector<PairMap::node_type> done;
        done.swap(retired_);
    }
}

}  // namespace engine::physics
