#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/core/ComponentChanges.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PointerEvents.h"
#include "engine/platform/Log.h"
#include "engine/scene/Renderer.h"

namespace engine::physics {

namespace {

btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

// Exact comparison: a pose written back must read as unchanged, and any change by code must show.
bool Same(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }
bool Same(const Quaternion& a, const Quaternion& b) { return std::memcmp(&a, &b, sizeof(Quaternion)) == 0; }

std::weak_ptr<PhysicsWorld>& CurrentWorld() {
    static std::weak_ptr<PhysicsWorld> world;
    return world;
}

PhysicsObject* ObjectOf(const btCollisionObject* obj) {
    return obj ? static_cast<PhysicsObject*>(obj->getUserPointer()) : nullptr;
}

// As built: a collider's trigger flag changed by code takes effect at the next sync.
bool IsTriggerObject(const PhysicsObject& o) { return o.trigger; }

bool IsDynamicBody(const PhysicsObject& o) { return o.kind == PhysicsObject::Kind::Body && !o.kinematic; }

// Surfaces combine by the two colliders' materials; Bullet asks for each new contact point.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int /*partId0*/, int index0,
                      const btCollisionObjectWrapper* w1, int /*partId1*/, int index1) {
    static const PhysicMaterial defaults;
    PhysicsObject* o0 = ObjectOf(w0->getCollisionObject());
    PhysicsObject* o1 = ObjectOf(w1->getCollisionObject());
    Collider* c0 = o0 ? o0->ColliderAt(index0) : nullptr;
    Collider* c1 = o1 ? o1->ColliderAt(index1) : nullptr;
    const PhysicMaterial& m0 = c0 && c0->sharedMaterial ? *c0->sharedMaterial : defaults;
    const PhysicMaterial& m1 = c1 && c1->sharedMaterial ? *c1->sharedMaterial : defaults;
    cp.m_combinedFriction = PhysicMaterial::Combine(m0.dynamicFriction, m0.frictionCombine, m1.dynamicFriction,
                                                    m1.frictionCombine);
    cp.m_combinedRestitution =
        PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
    return true;
}

// The behaviour that could receive contact callbacks, or null: the physics components themselves
// and the renderers (built-in parts that take none) are not receivers.
Behaviour* AsReceiver(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b || dynamic_cast<Collider*>(b) || dynamic_cast<Rigidbody*>(b)) return nullptr;
    return dynamic_cast<Renderer*>(b) ? nullptr : b;
}

bool HasReceivers(const GameObject& go) {
    for (const auto& c : go.components()) {
        if (AsReceiver(c.get())) return true;
    }
    return false;
}

}  // namespace

Collider* PhysicsObject::ColliderAt(int childIndex) const {
    if (colliders.empty()) return nullptr;
    if (colliders.size() == 1 || childIndex < 0 || childIndex >= static_cast<int>(colliders.size())) {
        return colliders[0];
    }
    return colliders[static_cast<size_t>(childIndex)];
}

// Which pairs Bullet may look at: parts of one body never touch each other, the
// layer matrix and ignored pairs hold, and a pair needs something to report or solve.
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(PhysicsWorld* w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* oa = ObjectOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        auto* ob = ObjectOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!oa || !ob) return true;
        if (oa->body && oa->body == ob->body) return false;
        bool trigger = IsTriggerObject(*oa) || IsTriggerObject(*ob);
        if (trigger ? (!oa->body && !ob->body) : (!IsDynamicBody(*oa) && !IsDynamicBody(*ob))) return false;
        if (!Settings().Collide(oa->layer, ob->layer)) return false;
        if (!world->ignoredPairs_.empty()) {
            for (const Collider* a : oa->colliders) {
                for (const Collider* b : ob->colliders) {
                    if (world->ignoredPairs_.count({std::min(a, b), std::max(a, b)})) return false;
                }
            }
        }
        return true;
    }
    PhysicsWorld* world;
};

struct PhysicsWorld::ContactEvent {
    enum class Type { Enter, Stay, Exit } type = Type::Enter;
    bool trigger = false;
    Ref<Collider> a, b;
    Vector3 relativeVelocity;  // of b relative to a
    Vector3 impulse;           // on a
    struct Point {
        Vector3 point, normalOnA;  // normal points from b towards a
        float separation;
    };
    std::vector<Point> points;
    // Enter and Stay: the pair, which holds the colliders (rawA and rawB name them in the order
    // the points were taken). Exit: none; a and b hold the colliders.
    PairState* pair = nullptr;
    Collider* rawA = nullptr;
    Collider* rawB = nullptr;
    bool quietA = false, quietB = false;  // rawA's and rawB's sides listen to nothing (see Collect)
};

PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    triggers_ = std::make_unique<TriggerContacts>(*config_);
    triggers_->Install(*dispatcher_);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    filter_ = std::make_unique<PairFilter>(this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    gContactAddedCallback = &CombineMaterials;
    SetGravity(Settings().gravity);
    SetBounceThreshold(Settings().bounceThreshold);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& o : objects_) {
        RemoveFromWorld(*o);
        for (Collider* c : o->colliders) c->object_ = nullptr;
        if (o->kind == PhysicsObject::Kind::Body && o->body) o->body->object_ = nullptr;
    }
    objects_.clear();
    // Bullet's callback is process-wide; it must not outlive the objects it reads.
    if (CurrentWorld().expired() && gContactAddedCallback == &CombineMaterials) gContactAddedCallback = nullptr;
}

PhysicsWorld* PhysicsWorld::Get(bool create) {
    if (auto w = CurrentWorld().lock()) return w.get();
    if (!create) return nullptr;
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Physics: no running engine; colliders and bodies need one.");
        return nullptr;
    }
    auto world = std::make_shared<PhysicsWorld>();
    CurrentWorld() = world;
    // The engine's systems own the world, so it goes with the engine.
    engine->AddSystem(FramePhase::FixedUpdate, [world] { world->FixedStep(); });
    engine->AddSystem(FramePhase::EarlyUpdate, [world] { PointerEvents::Update(); });
    return world.get();
}

PhysicsObject* PhysicsWorld::NewObject(PhysicsObject::Kind kind) {
    auto o = std::make_unique<PhysicsObject>();
    o->kind = kind;
    objects_.push_back(std::move(o));
    return objects_.back().get();
}

void PhysicsWorld::DestroyObject(PhysicsObject* o) {
    RemoveFromWorld(*o);
    for (Collider* c : o->colliders) {
        if (c->object_ == o) c->object_ = nullptr;
    }
    auto it = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
    if (it != objects_.end()) objects_.erase(it);
}

Rigidbody* PhysicsWorld::OwnerBodyOf(const Collider& c) const {
    for (Transform* t = c.transform().get(); t; t = t->parentRaw()) {
        GameObject* go = t->gameObject().get();
        if (!go) continue;
        for (const auto& comp : go->components()) {
            auto* rb = dynamic_cast<Rigidbody*>(comp.get());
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
    PhysicsObject* o = NewObject(owner ? PhysicsObject::Kind::Trigger : PhysicsObject::Kind::Static);
    o->colliders.push_back(c);
    o->body = owner;
    c->object_ = o;
    Rebuild(*o);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    PhysicsObject* o = c->object_;
    int32_t id = c->GetInstanceID();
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
    rb->object_ = o;
    Rebuild(*o);
    // Colliders below that were static (or rode a body further up) now move with this one.
    std::vector<Collider*> moved;
    for (const auto& c : rb->GetComponentsInChildren<Collider>()) {
        if (c->object_ && OwnerBodyOf(*c) == rb && c->object_->body != rb) moved.push_back(c.get());
    }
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
    std::vector<Collider*> riders;
    for (const auto& other : objects_) {
        if (other->kind == PhysicsObject::Kind::Trigger && other->body == rb) riders.push_back(other->colliders[0]);
    }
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
            offset = Vector3::Scale(offset, lossy);
            local.setRotation(ToBt(rel));
            local.setOrigin(ToBt(offset + rel * center));
        }
        locals.push_back(local);
        shapes.push_back(std::move(shape));
    }
    o.owned.clear();
    if (shapes.empty()) {
        o.root = std::make_unique<btEmptyShape>();
    } else if (shapes.size() == 1 && locals[0] == btTransform::getIdentity()) {
        // A lone shape at the origin is used directly: a compound costs time in every contact.
        o.root = std::move(shapes[0]);
    } else {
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
    o.receiversCheckedAt = ~0ull;
    BuildShape(o);
    if (!o.object) {
        if (o.kind == PhysicsObject::Kind::Body) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, o.root.get(), btVector3(1, 1, 1));
            o.object = std::make_unique<btRigidBody>(info);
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
        flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    o.object->setCollisionFlags(flags);
    o.layer = o.gameObject->layer();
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
    if (!o.inWorld) return;
    if (btRigidBody* r = o.rigid()) {
        world_->removeRigidBody(r);
    } else {
        world_->removeCollisionObject(o.object.get());
    }
    o.inWorld = false;
}

void PhysicsWorld::ApplySettings(PhysicsObject& o) {
    Rigidbody& rb = *o.body;
    btRigidBody* r = o.rigid();
    auto& a = o.applied;
    if (rb.isKinematic != o.kinematic) {
        // A body changing kind leaves and re-enters the world, so Bullet files it anew.
        bool was = o.inWorld;
        RemoveFromWorld(o);
        o.kinematic = rb.isKinematic;
        int flags = r->getCollisionFlags();
        if (o.kinematic) {
            r->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            r->setActivationState(DISABLE_DEACTIVATION);
            r->setLinearVelocity(btVector3(0, 0, 0));
            r->setAngularVelocity(btVector3(0, 0, 0));
        } else {
            r->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            r->forceActivationState(ACTIVE_TAG);
        }
        a.mass = -1;
        if (was) InsertIntoWorld(o);
    }
    float mass = o.kinematic ? 0.0f : std::max(rb.mass, 1e-7f);
    if (mass != a.mass) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) {
            if (o.root->getShapeType() == EMPTY_SHAPE_PROXYTYPE) {
                inertia = btVector3(1, 1, 1) * (0.1f * mass);
            } else {
                o.root->calculateLocalInertia(mass, inertia);
            }
        }
        r->setMassProps(mass, inertia);
        r->updateInertiaTensor();
        a.mass = mass;
    }
    const float dt = Time::fixedDeltaTime();
    if (rb.drag != a.drag || rb.angularDrag != a.angularDrag) {
        // Bullet scales velocity by (1 - d)^dt each step; this d gives 1 / (1 + drag * dt) per step.
        auto damping = [dt](float drag) {
            if (!(drag > 0.0f) || !(dt > 0.0f)) return 0.0f;
            return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
        };
        r->setDamping(damping(rb.drag), damping(rb.angularDrag));
        a.drag = rb.drag;
        a.angularDrag = rb.angularDrag;
    }
    if (rb.sleepThreshold != a.sleep) {
        // Energy per unit mass e = v^2 / 2, so the speed threshold is sqrt(2e).
        float v = std::sqrt(std::max(0.0f, 2.0f * rb.sleepThreshold));
        r->setSleepingThresholds(v, v);
        a.sleep = rb.sleepThreshold;
    }
    if (rb.constraints != a.constraints) {
        int c = rb.constraints;
        r->setLinearFactor(btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1,
                                     c & FreezePositionZ ? 0 : 1));
        r->setAngularFactor(btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1,
                                      c & FreezeRotationZ ? 0 : 1));
        // Motion already under way along a frozen axis stops.
        r->setLinearVelocity(r->getLinearVelocity() * r->getLinearFactor());
        r->setAngularVelocity(r->getAngularVelocity() * r->getAngularFactor());
        a.constraints = c;
    }
    int ccd = rb.collisionDetectionMode == CollisionDetectionMode::Discrete ? 0 : 1;
    if (ccd != a.ccd) {
        if (ccd) {
            // Continuous detection starts once a step moves the body more than half its smallest size.
            btVector3 lo, hi;
            o.root->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 half = (hi - lo) * 0.5f;
            float smallest = std::max(1e-3f, std::min(half.x(), std::min(half.y(), half.z())));
            r->setCcdMotionThreshold(smallest * 0.5f);
            r->setCcdSweptSphereRadius(smallest * 0.8f);
        } else {
            r->setCcdMotionThreshold(0);
            r->setCcdSweptSphereRadius(0);
        }
        a.ccd = ccd;
    }
    int gravity = rb.useGravity ? 1 : 0;
    if (gravity != a.gravity) {
        int flags = r->getFlags();
        if (gravity) {
            r->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
            r->setGravity(ToBt(Settings().gravity));
        } else {
            r->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
            r->setGravity(btVector3(0, 0, 0));
        }
        a.gravity = gravity;
        Wake(o);
    }
}

void PhysicsWorld::Wake(PhysicsObject& o) {
    if (btRigidBody* r = o.rigid()) {
        if (!o.kinematic) r->activate(true);
    }
}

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

void PhysicsWorld::Step(float dt) {
    if (stepping_) {
        Log::Error("Physics: a step was asked for during a step; ignored.");
        return;
    }
    if (!(dt > 0.0f)) return;
    stepping_ = true;
    Sync();
    for (const auto& o : objects_) {
        if (btRigidBody* r = o->rigid()) o->velocityBefore = FromBt(r->getLinearVelocity());
    }
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    // The transforms now hold what the world holds.
    syncedAt_ = Transform::changeCount();
    // The event list keeps its slots between steps; a step asked for from a callback gets its own.
    std::vector<ContactEvent> events;
    events.swap(events_);
    const size_t count = CollectContacts(events);
    stepping_ = false;
    Dispatch(events, count);
    // Exit events hold the parted colliders: let go of them now.
    events.resize(count);
    for (ContactEvent& e : events) {
        if (e.type == ContactEvent::Type::Exit) {
            e.a.Reset();
            e.b.Reset();
        }
    }
    if (events_.empty()) events_.swap(events);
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

void PhysicsWorld::FixedStep() {
    if (!Settings().autoSimulation) return;
    Step(Time::fixedDeltaTime());
}

namespace {

// The collider's own reference, without the checked cast SelfRef makes (the type is known).
Ref<Collider> RefOf(Collider* c) { return Ref<Collider>(std::static_pointer_cast<Collider>(c->shared_from_this())); }

}  // namespace

size_t PhysicsWorld::PairKeyHash::operator()(const PairKey& k) const {
    return std::hash<uint64_t>()((static_cast<uint64_t>(static_cast<uint32_t>(k.first)) << 32) |
                                 static_cast<uint32_t>(k.second));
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

namespace {

bool Live(const Ref<Collider>& c) { return c && c->isActiveAndEnabled(); }

// The behaviour that may take contact callbacks at index i of the object's components (null for
// other components, see AsReceiver). `cache`, when it is the world's
// entry for this object, remembers the answer per slot while the same component sits there.
Behaviour* ReceiverAt(PhysicsObject* cache, const GameObject& go, size_t i) {
    const std::shared_ptr<Component>& entry = go.components()[i];
    Component* c = entry.get();
    auto judge = [c]() { return AsReceiver(c); };
    if (!c) return nullptr;
    if (!cache || cache->gameObject != &go) return judge();
    if (cache->slots.size() <= i) cache->slots.resize(go.components().size());
    auto& slot = cache->slots[i];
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
    if (cache->receiversListedAt != now) {
        cache->receiverList.clear();
        for (size_t i = 0; i < go.components().size(); ++i) {
            if (Behaviour* b = ReceiverAt(cache, go, i)) cache->receiverList.push_back({i, b});
        }
        cache->receiversListedAt = now;
    }
    return &cache->receiverList;
}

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
bool AnyReceiver(const Ref<GameObject>& go, PhysicsObject* cache) {
    if (!go) return false;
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

}  // namespace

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

void PhysicsWorld::SetGravity(const Vector3& g) {
    world_->setGravity(ToBt(g));
    for (const auto& o : objects_) {
        if (o->rigid() && o->body->useGravity) Wake(*o);
    }
}

void PhysicsWorld::SetBounceThreshold(float v) { world_->getSolverInfo().m_restitutionVelocityThreshold = v; }

void PhysicsWorld::RefilterAll() {
    for (const auto& o : objects_) {
        if (o->inWorld) world_->refreshBroadphaseProxy(o->object.get());
    }
}

void PhysicsWorld::ForgetIgnoredPairsOf(Collider* c) {
    for (auto it = ignoredPairs_.begin(); it != ignoredPairs_.end();) {
        it = (it->first == c || it->second == c) ? ignoredPairs_.erase(it) : std::next(it);
    }
}

void PhysicsWorld::SetIgnored(const Collider* a, const Collider* b, bool ignore) {
    std::pair<const Collider*, const Collider*> key{std::min(a, b), std::max(a, b)};
    if (ignore) {
        ignoredPairs_.insert(key);
    } else {
        ignoredPairs_.erase(key);
    }
    for (const Collider* c : {a, b}) {
        if (c->object_ && c->object_->inWorld) world_->refreshBroadphaseProxy(c->object_->object.get());
    }
}

bool PhysicsWorld::Accepts(const btCollisionObject* obj, int mask, bool triggers) const {
    PhysicsObject* o = ObjectOf(obj);
    if (!o || !o->transform) return false;
    // The trigger flag is read live, so a query right after a change already honours it.
    if (!triggers && o->kind != PhysicsObject::Kind::Body && !o->colliders.empty() && o->colliders[0]->isTrigger) {
        return false;
    }
    // Layers are read live: a layer changed since the last step already counts.
    // A body's colliders are filtered one by one when hit; the body passes if any could.
    if (o->kind == PhysicsObject::Kind::Body) {
        for (const Collider* c : o->colliders) {
            if ((mask >> c->gameObject()->layer()) & 1) return true;
        }
        return false;
    }
    return (mask >> o->gameObject->layer()) & 1;
}

RaycastHit PhysicsWorld::MakeHit(const btCollisionObject* obj, int childIndex, const btVector3& point,
                                 const btVector3& normal, float distance) const {
    RaycastHit hit;
    PhysicsObject* o = ObjectOf(obj);
    Collider* c = o ? o->ColliderAt(childIndex) : nullptr;
    if (c) hit.collider = c->SelfRef<Collider>();
    hit.point = FromBt(point);
    hit.normal = FromBt(normal.length2() > 0 ? normal.normalized() : normal);
    hit.distance = distance;
    return hit;
}

namespace {
// The longest ray handed to Bullet: longer ones lose precision without reaching anything more.
constexpr float kMaxRay = 1.0e5f;

int ChildIndexOf(const btCollisionObject* obj, const btCollisionWorld::LocalShapeInfo* info) {
    if (!info || !obj || obj->getCollisionShape()->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return -1;
    return info->m_triangleIndex;
}
}  // namespace

std::vector<RaycastHit> PhysicsWorld::RayHits(const Ray& ray, float maxDistance, int mask, bool triggers,
                                              bool nearestOnly) {
    if (Settings().autoSyncTransforms) SyncForQuery();
    std::vector<RaycastHit> hits;
    float length = std::min(maxDistance, kMaxRay);
    if (!(length > 0.0f) || ray.direction.sqrMagnitude() == 0.0f) return hits;
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));

    struct Callback : btCollisionWorld::RayResultCallback {
        const PhysicsWorld* self;
        int mask;
        bool triggers, nearestOnly;
        btVector3 from, to;
        float length;
        std::vector<RaycastHit>* out;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return self->Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            int child = ChildIndexOf(r.m_collisionObject, r.m_localShapeInfo);
            PhysicsObject* o = ObjectOf(r.m_collisionObject);
            Collider* c = o ? o->ColliderAt(child) : nullptr;
            if (!c || !((mask >> c->gameObject()->layer()) & 1)) return m_closestHitFraction;
            btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                  : r.m_collisionObject->getWorldTransform().getBasis() *
                                                        r.m_hitNormalLocal;
            RaycastHit hit = self->MakeHit(r.m_collisionObject, child, from.lerp(to, r.m_hitFraction), normal,
                                           r.m_hitFraction * length);
            m_collisionObject = r.m_collisionObject;
            if (nearestOnly) {
                m_closestHitFraction = r.m_hitFraction;
                out->assign(1, hit);
                return r.m_hitFraction;
            }
            // One hit per collider: the nearest.
            for (auto& h : *out) {
                if (h.collider.get() == hit.collider.get()) {
                    if (hit.distance < h.distance) h = hit;
                    return m_closestHitFraction;
                }
            }
            out->push_back(hit);
            return m_closestHitFraction;
        }
    } cb;
    cb.self = this;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.nearestOnly = nearestOnly;
    cb.from = from;
    cb.to = to;
    cb.length = length;
    cb.out = &hits;
    world_->rayTest(from, to, cb);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Ref<Collider>> PhysicsWorld::Overlap(const Vector3& center, float radius, int mask, bool triggers) {
    if (Settings().autoSyncTransforms) SyncForQuery();
    if (!(radius >= 0.0f)) return {};
    btSphereShape sphere(std::max(radius, 1e-6f));
    return OverlapShape(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), mask, triggers);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                    const Quaternion& rotation, int mask, bool triggers) {
    if (Settings().autoSyncTransforms) SyncForQuery();
    if (!(halfExtents.x >= 0.0f && halfExtents.y >= 0.0f && halfExtents.z >= 0.0f)) return {};
    btBoxShape box(btVector3(std::max(halfExtents.x, 1e-6f), std::max(halfExtents.y, 1e-6f),
                             std::max(halfExtents.z, 1e-6f)));
    box.setMargin(0.0f);
    btTransform at(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBt(center));
    return OverlapShape(box, at, mask, triggers);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapShape(btCollisionShape& shape, const btTransform& at, int mask,
                                                      bool triggers) {
    std::vector<Ref<Collider>> out;
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(at);

    struct Callback : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld* self;
        int mask;
        bool triggers;
        std::set<const Collider*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return self->Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            if (cp.getDistance() > 0.0f) return 0;
            // The probe may be either side.
            bool probeFirst = ObjectOf(w0->getCollisionObject()) == nullptr;
            const btCollisionObjectWrapper* w = probeFirst ? w1 : w0;
            int index = probeFirst ? index1 : index0;
            PhysicsObject* o = ObjectOf(w->getCollisionObject());
            if (!o) return 0;
            int child = w->getCollisionObject()->getCollisionShape()->getShapeType() == COMPOUND_SHAPE_PROXYTYPE
                            ? index
                            : -1;
            Collider* c = o->ColliderAt(child);
            if (c && ((mask >> c->gameObject()->layer()) & 1)) found.insert(c);
            return 0;
        }
    } cb;
    cb.self = this;
    cb.mask = mask;
    cb.triggers = triggers;
    world_->contactTest(&probe, cb);
    for (const auto& o : objects_) {
        for (Collider* c : o->colliders) {
            if (cb.found.count(c)) out.push_back(c->SelfRef<Collider>());
        }
    }
    return out;
}

bool PhysicsWorld::Sweep(const Ray& ray, float radius, float maxDistance, int mask, bool triggers,
                         RaycastHit& hit) {
    if (Settings().autoSyncTransforms) SyncForQuery();
    float length = std::min(maxDistance, kMaxRay);
    if (!(length > 0.0f) || !(radius > 0.0f) || ray.direction.sqrMagnitude() == 0.0f) return false;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(ray.GetPoint(length)));

    struct Callback : btCollisionWorld::ConvexResultCallback {
        const PhysicsWorld* self;
        int mask;
        bool triggers;
        float length;
        bool found = false;
        RaycastHit best;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return self->Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
            int child = ChildIndexOf(r.m_hitCollisionObject, r.m_localShapeInfo);
            PhysicsObject* o = ObjectOf(r.m_hitCollisionObject);
            Collider* c = o ? o->ColliderAt(child) : nullptr;
            if (!c || !((mask >> c->gameObject()->layer()) & 1)) return m_closestHitFraction;
            btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                        r.m_hitNormalLocal;
            m_closestHitFraction = r.m_hitFraction;
            best = self->MakeHit(r.m_hitCollisionObject, child, r.m_hitPointLocal, normal, r.m_hitFraction * length);
            found = true;
            return r.m_hitFraction;
        }
    } cb;
    cb.self = this;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.length = length;
    world_->convexSweepTest(&sphere, from, to, cb);
    if (cb.found) hit = cb.best;
    return cb.found;
}

bool PhysicsWorld::RaySingle(const Collider& c, const Ray& ray, float maxDistance, RaycastHit& hit) {
    if (Settings().autoSyncTransforms) SyncForQuery();
    PhysicsObject* o = c.object_;
    float length = std::min(maxDistance, kMaxRay);
    if (!o || !o->object || !(length > 0.0f)) return false;
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));
    struct Callback : btCollisionWorld::RayResultCallback {
        const PhysicsObject* o;
        const Collider* target;
        int child = -1;
        btVector3 normal;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            int index = ChildIndexOf(r.m_collisionObject, r.m_localShapeInfo);
            if (o->ColliderAt(index) != target || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            child = index;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return r.m_hitFraction;
        }
    } cb;
    cb.o = o;
    cb.target = &c;
    btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    btCollisionWorld::rayTestSingle(fromT, toT, o->object.get(), o->root.get(), o->object->getWorldTransform(), cb);
    if (!cb.hasHit()) return false;
    hit = MakeHit(o->object.get(), cb.child, from.lerp(to, cb.m_closestHitFraction), cb.normal,
                  cb.m_closestHitFraction * length);
    return true;
}

Bounds PhysicsWorld::BoundsOf(const Collider& c) {
    if (Settings().autoSyncTransforms && !stepping_) SyncForQuery();
    PhysicsObject* o = c.object_;
    if (!o || !o->object) return Bounds(c.transform()->position(), Vector3::zero());
    btVector3 lo, hi;
    const btTransform& pose = o->object->getWorldTransform();
    if (o->root->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        auto* compound = static_cast<btCompoundShape*>(o->root.get());
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            if (o->ColliderAt(i) != &c) continue;
            compound->getChildShape(i)->getAabb(pose * compound->getChildTransform(i), lo, hi);
            break;
        }
    } else {
        o->root->getAabb(pose, lo, hi);
    }
    Bounds b;
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
}

uint64_t PhysicsWorld::StateHash() const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const btVector3& v, int n) {
        for (int i = 0; i < n; ++i) {
            float f = v[i];
            uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            for (int k = 0; k < 4; ++k) {
                h ^= (bits >> (8 * k)) & 0xFFu;
                h *= 1099511628211ull;
            }
        }
    };
    for (const auto& o : objects_) {
        btRigidBody* r = o->rigid();
        if (!r) continue;
        const btTransform& t = r->getWorldTransform();
        mix(t.getOrigin(), 3);
        btQuaternion q = t.getRotation();
        mix(btVector3(q.x(), q.y(), q.z()), 3);
        mix(btVector3(q.w(), 0, 0), 1);
        mix(r->getLinearVelocity(), 3);
        mix(r->getAngularVelocity(), 3);
    }
    return h;
}

}  // namespace engine::physics
