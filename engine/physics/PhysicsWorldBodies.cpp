// PhysicsWorld: the world's objects, made and taken apart as colliders and bodies come and go,
// and the Bullet shapes and objects built for them.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"

namespace engine::physics {

// Gives each Rigidbody, and each collider not merged into one, a PhysicsObject, and builds the
// Bullet shape and collision object behind it. Solid colliders under a body share the body's
// object; the others get one each. Changes end in Rebuild, which takes the object out of the
// Bullet world, remakes its shape through BuildShape, refreshes flags, pose and velocities, and
// inserts it again. Adding or removing a body detaches the affected colliders and sends them
// through AddCollider, which finds their new owner. The object_ pointers on colliders and bodies
// must stay in step with objects_, which owns the objects.
Collider* PhysicsObject::ColliderAt(int childIndex) const {
    if (colliders.empty()) return nullptr;
    // A lone shape may not be a compound's child, so its contact index need not name a collider.
    // With three colliders, index 2 gives the third, while -1 or 3 falls back to the first.
    if (colliders.size() == 1 || childIndex < 0 || childIndex >= static_cast<int>(colliders.size())) {
        return colliders[0];
    }
    return colliders[static_cast<size_t>(childIndex)];
}

PhysicsObject* PhysicsWorld::NewObject(PhysicsObject::Kind kind) {
    auto o = std::make_unique<PhysicsObject>();
    o->kind = kind;
    objects_.push_back(std::move(o));
    return objects_.back().get();
}

void PhysicsWorld::DestroyObject(PhysicsObject* o) {
    // Bullet must let go of the collision object before the erase below frees it; after that erase
    // the caller's pointer is dead.
    RemoveFromWorld(*o);
    for (Collider* c : o->colliders) {
        if (c->object_ == o) c->object_ = nullptr;
    }
    auto it = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
    if (it != objects_.end()) objects_.erase(it);
}

Rigidbody* PhysicsWorld::OwnerBodyOf(const Collider& c) const {
    // The walk starts at the collider's own transform, so a body there wins over one on a parent.
    for (Transform* t = c.transform().get(); t; t = t->parentRaw()) {
        GameObject* go = t->gameObject().get();
        if (!go) continue;
        for (const auto& comp : go->components()) {
            auto* rb = dynamic_cast<Rigidbody*>(comp.get());
            // A body without an object does not count. AddBody sets object_ and RemoveBody clears
            // it before colliders are attached again, and this test then picks the right owner.
            if (rb && rb->object_ && rb->isActiveAndEnabled()) return rb;
        }
    }
    return nullptr;
}

PhysicsObject* PhysicsWorld::ObjectOfBody(const Rigidbody* rb) const { return rb ? rb->object_ : nullptr; }

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->object_) return;
    Rigidbody* owner = OwnerBodyOf(*c);
    if (owner && !c->isTrigger) {
        PhysicsObject* body = owner->object_;
        body->colliders.push_back(c);
        c->object_ = body;
        Rebuild(*body);
        return;
    }
    // A trigger under a body gets a Trigger object that remembers the body. Without a body, solid
    // and trigger colliders alike become Static, and Rebuild reads isTrigger to tell them apart.
    PhysicsObject* o = NewObject(owner ? PhysicsObject::Kind::Trigger : PhysicsObject::Kind::Static);
    o->colliders.push_back(c);
    o->body = owner;
    c->object_ = o;
    Rebuild(*o);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    PhysicsObject* o = c->object_;
    int32_t id = c->GetInstanceID();
    // Pairs dropped here get no Exit report, since CollectContacts finds parted pairs only in
    // contacts_. If the collider is attached again while still touching, the pair comes back as an
    // Enter.
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->first.first == id || it->first.second == id) {
            it = DropPair(it);
        } else {
            ++it;
        }
    }
    ForgetIgnoredPairsOf(c);
    if (!o) return;
    c->object_ = nullptr;
    if (o->kind == PhysicsObject::Kind::Body) {
        o->colliders.erase(std::remove(o->colliders.begin(), o->colliders.end(), c), o->colliders.end());
        Rebuild(*o);
    } else {
        // Objects of the other kinds hold just this one collider, so they go with it.
        o->colliders.clear();
        DestroyObject(o);
    }
}

void PhysicsWorld::Reattach(const std::vector<Collider*>& colliders) {
    for (Collider* c : colliders) {
        if (c->IsAlive() && c->isActiveAndEnabled()) AddCollider(c);
    }
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (rb->object_) return;
    PhysicsObject* o = NewObject(PhysicsObject::Kind::Body);
    o->body = rb;
    // Set before the search below, as OwnerBodyOf passes over a body without an object.
    rb->object_ = o;
    Rebuild(*o);
    // Colliders below that were static (or rode a body further up) now move with this one.
    std::vector<Collider*> moved;
    for (const auto& c : rb->GetComponentsInChildren<Collider>()) {
        // Colliders with a nearer body of their own fail the owner test and stay where they are.
        if (c->object_ && OwnerBodyOf(*c) == rb && c->object_->body != rb) moved.push_back(c.get());
    }
    // Detached first, because AddCollider leaves alone a collider that still has an object.
    for (Collider* c : moved) RemoveCollider(c);
    Reattach(moved);
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    PhysicsObject* o = rb->object_;
    if (!o) return;
    // Keep the velocities, so a body enabled again resumes its motion.
    if (btRigidBody* r = o->rigid()) {
        rb->velocity_ = FromBt(r->getLinearVelocity());
        rb->angularVelocity_ = FromBt(r->getAngularVelocity());
    }
    std::vector<Collider*> colliders = o->colliders;
    // Triggers that ride on this body have objects of their own. They are gathered before anything
    // is removed, since RemoveCollider erases from objects_.
    std::vector<Collider*> riders;
    for (const auto& other : objects_) {
        if (other->kind == PhysicsObject::Kind::Trigger && other->body == rb) riders.push_back(other->colliders[0]);
    }
    // From here OwnerBodyOf skips this body, so Reattach gives its colliders to a body further up
    // or makes them static.
    rb->object_ = nullptr;
    for (Collider* c : colliders) {
        int32_t id = c->GetInstanceID();
        for (auto it = contacts_.begin(); it != contacts_.end();) {
            if (it->first.first == id || it->first.second == id) {
                it = DropPair(it);
            } else {
                ++it;
            }
        }
    }
    o->colliders.clear();
    for (Collider* c : colliders) c->object_ = nullptr;
    DestroyObject(o);
    for (Collider* c : riders) RemoveCollider(c);
    colliders.insert(colliders.end(), riders.begin(), riders.end());
    Reattach(colliders);
}

void PhysicsWorld::BuildShape(PhysicsObject& o) {
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<btTransform> locals;
    // Keys, transforms and scales run parallel to o.colliders; Sync compares against them to
    // notice a changed shape.
    o.keys.clear();
    o.colliderTransforms.clear();
    o.colliderScales.clear();
    const bool dynamicBody = o.kind == PhysicsObject::Kind::Body && !o.body->isKinematic;
    for (Collider* c : o.colliders) {
        Transform* ct = c->transform().get();
        Vector3 scale = ct->lossyScale();
        o.keys.push_back(c->Key(scale));
        o.colliderTransforms.push_back(ct);
        o.colliderScales.push_back(scale);
        Vector3 center;
        std::unique_ptr<btCollisionShape> shape(c->CreateShape(scale, center));
        if (shape && dynamicBody && shape->isConcave()) {
            Log::Error("MeshCollider on '" + c->gameObject()->name() +
                       "': a non-convex mesh cannot move with a dynamic body; set convex. Ignored.");
            shape.reset();
        }
        // The placeholder keeps child index and collider index equal, which ColliderAt relies on.
        if (!shape) shape = std::make_unique<btEmptyShape>();
        // The shape's place in the object: its collider's pose relative to the object, plus the centre.
        btTransform local;
        if (ct == o.transform) {
            local.setIdentity();
            local.setOrigin(ToBt(center));
        } else {
            Quaternion rel = Quaternion::Inverse(o.transform->rotation()) * ct->rotation();
            Vector3 offset = o.transform->InverseTransformPoint(ct->TransformPoint(Vector3::zero()));
            Vector3 lossy = o.transform->lossyScale();
            // The inverse transform divided out the object's scale, but Bullet's pose has none, so
            // it is multiplied back. For an unrotated object at the origin with scale 2 and a
            // collider at x = 6, 3 becomes 6 again.
            offset = Vector3::Scale(offset, lossy);
            local.setRotation(ToBt(rel));
            local.setOrigin(ToBt(offset + rel * center));
        }
        locals.push_back(local);
        shapes.push_back(std::move(shape));
    }
    o.owned.clear();
    if (shapes.empty()) {
        // A body may have no colliders, yet its Bullet object still needs a shape.
        o.root = std::make_unique<btEmptyShape>();
    } else if (shapes.size() == 1 && locals[0] == btTransform::getIdentity()) {
        // A lone shape at the origin is used directly: a compound costs time in every contact.
        o.root = std::move(shapes[0]);
    } else {
        // The compound does not own its children, so o.owned keeps them alive. Passing false
        // leaves out its dynamic AABB tree.
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(shapes.size()));
        for (size_t i = 0; i < shapes.size(); ++i) {
            compound->addChildShape(locals[i], shapes[i].get());
            o.owned.push_back(std::move(shapes[i]));
        }
        o.root = std::move(compound);
    }
}

void PhysicsWorld::Rebuild(PhysicsObject& o) {
    bool hadObject = static_cast<bool>(o.object);
    btVector3 keepLinear(0, 0, 0), keepAngular(0, 0, 0);
    // A rebuild must not stop a moving body: its velocities are read here and set again after
    // ApplySettings.
    if (btRigidBody* r = o.rigid()) {
        keepLinear = r->getLinearVelocity();
        keepAngular = r->getAngularVelocity();
    }
    RemoveFromWorld(o);
    // The old shapes stay alive until the object no longer points at them.
    std::unique_ptr<btCollisionShape> oldRoot = std::move(o.root);
    std::vector<std::unique_ptr<btCollisionShape>> oldOwned = std::move(o.owned);
    if (o.kind == PhysicsObject::Kind::Body) {
        o.transform = o.body->transform().get();
    } else {
        o.transform = o.colliders.empty() ? nullptr : o.colliders[0]->transform().get();
    }
    if (!o.transform) return;
    o.gameObject = o.transform->gameObject().get();
    // Makes the next contact pass compare the component count again instead of trusting the cached
    // answer.
    o.receiversCheckedAt = ~0ull;
    BuildShape(o);
    // The Bullet object is made once and kept through later rebuilds; only its shape and state are
    // replaced.
    if (!o.object) {
        if (o.kind == PhysicsObject::Kind::Body) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, o.root.get(), btVector3(1, 1, 1));
            o.object = std::make_unique<btRigidBody>(info);
            // A new Bullet body starts from the velocities held by the Rigidbody, where RemoveBody
            // saved them.
            keepLinear = ToBt(o.body->velocity_);
            keepAngular = ToBt(o.body->angularVelocity_);
        } else {
            o.object = std::make_unique<btCollisionObject>();
        }
        o.object->setUserPointer(&o);
    }
    o.object->setCollisionShape(o.root.get());
    o.trigger = o.kind == PhysicsObject::Kind::Trigger ||
                (o.kind == PhysicsObject::Kind::Static && !o.colliders.empty() && o.colliders[0]->isTrigger);
    int flags = o.object->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (o.kind == PhysicsObject::Kind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (o.kind == PhysicsObject::Kind::Trigger) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (IsTriggerObject(o)) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    } else {
        // Cleared explicitly because the object is reused: a static collider may have stopped
        // being a trigger.
        flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    o.object->setCollisionFlags(flags);
    o.layer = o.gameObject->layer();
    // Recorded as the last known pose, so PushPose does not take the rebuild for a move.
    o.lastPosition = o.transform->position();
    o.lastRotation = o.transform->rotation();
    btTransform pose(ToBt(o.lastRotation), ToBt(o.lastPosition));
    o.object->setWorldTransform(pose);
    o.object->setInterpolationWorldTransform(pose);
    o.applied = PhysicsObject::Applied{};
    if (o.kind == PhysicsObject::Kind::Body) {
        ApplySettings(o);
        btRigidBody* r = o.rigid();
        r->setLinearVelocity(keepLinear);
        r->setAngularVelocity(keepAngular);
    }
    InsertIntoWorld(o);
    if (hadObject) Wake(o);
    o.needsRebuild = false;
}

void PhysicsWorld::InsertIntoWorld(PhysicsObject& o) {
    if (o.inWorld || !o.object) return;
    // Each object uses the same group and a full mask, so these bits alone keep no pair apart.
    const int group = btBroadphaseProxy::DefaultFilter;
    const int mask = btBroadphaseProxy::AllFilter;
    if (btRigidBody* r = o.rigid()) {
        world_->addRigidBody(r, group, mask);
        // Adding gives every body the world's gravity; one without gravity keeps none.
        if (!o.body->useGravity) r->setGravity(btVector3(0, 0, 0));
    } else {
        world_->addCollisionObject(o.object.get(), group, mask);
    }
    o.inWorld = true;
}

void PhysicsWorld::RemoveFromWorld(PhysicsObject& o) {
    // Rebuild also comes here before the first insertion, when there is no Bullet object yet.
    if (!o.inWorld) return;
    if (btRigidBody* r = o.rigid()) {
        world_->removeRigidBody(r);
    } else {
        world_->removeCollisionObject(o.object.get());
    }
    o.inWorld = false;
}

}  // namespace engine::physics
