#include "engine/physics/PhysicsWorld.h"

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/ContactMaterials.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PointerEvents.h"
#include "engine/platform/Log.h"

namespace engine::physics {

namespace {

std::weak_ptr<PhysicsWorld>& CurrentWorld() {
    static std::weak_ptr<PhysicsWorld> world;
    return world;
}

// The same world as a plain pointer, for the many lookups of a step (a lock of the weak
// reference costs two atomic counts each): set when the world is made, cleared as it goes.
PhysicsWorld*& CurrentWorldRaw() {
    static PhysicsWorld* world = nullptr;
    return world;
}

}  // namespace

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
    // From here on the world is gone for everyone: bodies taken apart below find none.
    if (CurrentWorldRaw() == this) CurrentWorldRaw() = nullptr;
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
    if (PhysicsWorld* w = CurrentWorldRaw()) return w;
    if (!create) return nullptr;
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Physics: no running engine; colliders and bodies need one.");
        return nullptr;
    }
    auto world = std::make_shared<PhysicsWorld>();
    CurrentWorld() = world;
    CurrentWorldRaw() = world.get();
    // The engine's systems own the world, so it goes with the engine.
    engine->AddSystem(FramePhase::FixedUpdate, [world] { world->FixedStep(); });
    engine->AddSystem(FramePhase::EarlyUpdate, [world] { PointerEvents::Update(); });
    return world.get();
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

void PhysicsWorld::FixedStep() {
    if (!Settings().autoSimulation) return;
    Step(Time::fixedDeltaTime());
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
