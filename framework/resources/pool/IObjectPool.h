#pragma once
// IObjectPool<T>: a pool of wrappers of type T (ObjectBase or derived), as its users see it.
// Objects are asked for by name; a miss gives null, and the caller makes a new object and
// registers it:
//
//   std::shared_ptr<PooledSceneObject> w = pool->Spawn("coin");
//   if (!w) { w = std::make_shared<PooledSceneObject>("coin", nullptr, go, root); pool->Register(w, true); }
//   pool->Unspawn(w->Target());
//
// Misuse throws GameFrameException with the English message of the check.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/cs/DateTime.h"
#include "framework/resources/pool/ObjectPoolBase.h"

namespace GameFrame {

class ObjectBase;

// Chooses, from the idle unlocked candidates, the objects to release, in release order.
template <class T>
using ReleaseObjectFilterCallback = std::function<std::list<std::shared_ptr<T>>(
    std::list<std::shared_ptr<T>>& candidates, int32_t toReleaseCount, engine::cs::DateTime expireTime)>;

template <class T>
class IObjectPool : public ObjectPoolBase {
public:
    using ObjectPoolBase::ObjectPoolBase;
    using ObjectPoolBase::Release;
    using ObjectPoolBase::SetPriority;

    // Appends an entry (in use when `spawned`), then runs a release pass.
    virtual void Register(std::shared_ptr<T> obj, bool spawned) = 0;
    virtual bool CanSpawn() const = 0;
    virtual bool CanSpawn(const std::string& name) const = 0;
    virtual std::shared_ptr<T> Spawn() = 0;
    virtual std::shared_ptr<T> Spawn(const std::string& name) = 0;
    // Takes the wrapper back (found by identity), then runs a release pass. Giving back an
    // object that is not in use logs an error and changes nothing.
    virtual void Unspawn(const std::shared_ptr<T>& obj) = 0;
    // The same by the pooled object; a pool without entries ignores the call.
    virtual void Unspawn(const engine::Ref<engine::Object>& target) = 0;
    virtual void SetLocked(const std::shared_ptr<T>& obj, bool locked) = 0;
    virtual void SetLocked(const engine::Ref<engine::Object>& target, bool locked) = 0;
    virtual void SetPriority(const std::shared_ptr<T>& obj, int32_t priority) = 0;
    virtual void SetPriority(const engine::Ref<engine::Object>& target, int32_t priority) = 0;
    virtual void Release(const ReleaseObjectFilterCallback<T>& filter) = 0;
    virtual void Release(int32_t toReleaseCount, const ReleaseObjectFilterCallback<T>& filter) = 0;
};

}  // namespace GameFrame
