// PhysicsWorld: poses between the transforms and the world: transforms moved by code pushed to
// their objects before a step or a query, and the bodies' poses written back after a step.
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

void PhysicsWorld::PushPose(PhysicsObject& o, ParentMatrix& cache) {
    btCollisionObject* obj = o.object.get();
    if (o.hasPendingMove) {
        o.hasPendingMove = false;
        btTransform target(ToBt(o.pendingRotation), ToBt(o.pendingPosition));
        obj->setWorldTransform(target);
        // A dynamic body is placed; a kinematic one keeps its previous pose as the start of the sweep.
        if (!o.kinematic || o.pendingTeleport) obj->setInterpolationWorldTransform(target);
        o.pendingTeleport = false;
        Wake(o);
        world_->updateSingleAabb(obj);
        return;
    }
    // As Transform::position() works it out, with the parent's matrix made once per pass.
    const Transform* parent = o.transform->parentRaw();
    Vector3 p = o.transform->localPosition();
    if (parent) {
        if (parent != cache.parent) {
            cache.localToWorld = parent->localToWorldMatrix();
            cache.parent = parent;
        }
        p = cache.localToWorld.MultiplyPoint3x4(p);
    }
    Quaternion q = o.transform->rotation();
    if (Same(p, o.lastPosition) && Same(q, o.lastRotation)) return;
    o.lastPosition = p;
    o.lastRotation = q;
    btTransform pose(ToBt(q), ToBt(p));
    obj->setWorldTransform(pose);
    obj->setInterpolationWorldTransform(pose);
    Wake(o);
    world_->updateSingleAabb(obj);
}

void PhysicsWorld::Sync(bool posesOnly) {
    ParentMatrix parentMatrix;
    for (size_t i = 0; i < objects_.size(); ++i) {
        PhysicsObject& o = *objects_[i];
        if (!o.transform) continue;
        if (posesOnly) {
            // Scale is part of the transform, so a query sees it at once; other shape fields wait for the step.
            bool rescaled = false;
            for (size_t k = 0; k < o.colliders.size() && !rescaled; ++k) {
                rescaled = !Same(o.colliderTransforms[k]->lossyScale(), o.colliderScales[k]);
            }
            if (rescaled) Rebuild(o);
            PushPose(o, parentMatrix);
            continue;
        }
        bool rebuild = o.needsRebuild;
        for (size_t k = 0; !rebuild && k < o.colliders.size(); ++k) {
            Collider* c = o.colliders[k];
            rebuild = !(c->Key(o.colliderTransforms[k]->lossyScale()) == o.keys[k]) ||
                      (o.kind == PhysicsObject::Kind::Body && c->isTrigger) ||
                      (o.kind != PhysicsObject::Kind::Body && IsTriggerObject(o) != c->isTrigger);
        }
        if (rebuild) {
            // A collider that became a trigger (or stopped being one) changes objects.
            std::vector<Collider*> moving;
            if (o.kind == PhysicsObject::Kind::Body) {
                for (Collider* c : o.colliders) {
                    if (c->isTrigger) moving.push_back(c);
                }
            } else if (o.kind == PhysicsObject::Kind::Trigger && !o.colliders[0]->isTrigger) {
                moving.push_back(o.colliders[0]);
            }
            if (!moving.empty()) {
                for (Collider* c : moving) RemoveCollider(c);
                Reattach(moving);
                i = static_cast<size_t>(-1);  // the list changed: look again from the start
                continue;
            }
            Rebuild(o);
        }
        if (o.kind == PhysicsObject::Kind::Body) ApplySettings(o);
        int layer = o.gameObject->layer();
        if (layer != o.layer) {
            o.layer = layer;
            if (o.inWorld) world_->refreshBroadphaseProxy(o.object.get());
        }
        PushPose(o, parentMatrix);
    }
    syncedAt_ = Transform::changeCount();
}

void PhysicsWorld::SyncForQuery() {
    // Shape fields and settings changed by code wait for the next step; moves never do.
    if (Transform::changeCount() == syncedAt_) return;
    Sync(true);
}

void PhysicsWorld::WriteBack() {
    // Bodies mostly share one parent (a holder object): its matrices are made once and kept
    // until this pass writes that parent or one of its ancestors.
    const Transform* cachedParent = nullptr;
    Matrix4x4 parentToWorld, worldToParent;
    for (const auto& op : objects_) {
        PhysicsObject& o = *op;
        btRigidBody* r = o.rigid();
        // Kinematic bodies only move here when MovePosition / MoveRotation placed them.
        if (!r || (!o.kinematic && !r->isActive())) continue;
        if (!o.kinematic) {
            float maxW = o.body->maxAngularVelocity;
            btVector3 w = r->getAngularVelocity();
            if (maxW >= 0.0f && w.length2() > maxW * maxW) r->setAngularVelocity(w * (maxW / w.length()));
        }
        const btTransform& t = r->getWorldTransform();
        Vector3 p = FromBt(t.getOrigin());
        Quaternion q = FromBt(t.getRotation());
        Transform* tr = o.transform;
        const Transform* parent = tr->parentRaw();
        if (!parent) {
            if (!Same(q, o.lastRotation)) tr->SetRotation(q);
            if (!Same(p, o.lastPosition)) tr->SetPosition(p);
            o.lastPosition = p;
            o.lastRotation = q;
        } else {
            if (parent != cachedParent) {
                parentToWorld = parent->localToWorldMatrix();
                worldToParent = parent->worldToLocalMatrix();
                cachedParent = parent;
            }
            // As SetPosition and position() do, with the parent's matrices made once.
            if (!Same(q, o.lastRotation)) tr->SetRotation(q);
            if (!Same(p, o.lastPosition)) tr->SetLocalPosition(worldToParent.MultiplyPoint3x4(p));
            // Read back what the transform holds, so only a later change by code counts as a move.
            o.lastPosition = parentToWorld.MultiplyPoint3x4(tr->localPosition());
            o.lastRotation = tr->rotation();
        }
        for (const Transform* a = cachedParent; a; a = a->parentRaw()) {
            if (a == tr) {
                cachedParent = nullptr;
                break;
            }
        }
    }
}

}  // namespace engine::physics
