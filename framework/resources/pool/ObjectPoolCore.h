#pragma once
// ObjectPoolCore: the working of every pool, over wrappers seen as ObjectBase; the typed
// ObjectPoolManager::ObjectPool<T> forwards to it. Entries stay in registration order; every
// lookup walks them from the first.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/pool/IObjectPool.h"
#include "framework/resources/pool/ObjectBase.h"

namespace GameFrame {

class ObjectPoolCore {
public:
    using Wrapper = std::shared_ptr<ObjectBase>;
    using Filter = ReleaseObjectFilterCallback<ObjectBase>;

    static constexpr int32_t DefaultCapacity = 2147483647;
    static constexpr float DefaultExpireTime = 3.4028235e38f;
    static constexpr int32_t DefaultPriority = 0;

    // Throws "Capacity is invalid." or "ExpireTime is invalid." for negative values.
    ObjectPoolCore(const engine::TypeInfo& objectType, const std::string& name, bool allowMultiSpawn,
                   int32_t capacity, float expireTime, int32_t priority);

    // The pool's key and the {0} of its messages: the wrapper type's full name, "." and the name.
    const std::string& FullName() const { return fullName_; }
    const engine::TypeInfo& ObjectType() const { return *objectType_; }
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    int32_t CanReleaseCount() const;
    bool AllowMultiSpawn() const { return allowMultiSpawn_; }
    float AutoReleaseInterval() const { return autoReleaseInterval_; }
    void SetAutoReleaseInterval(float value) { autoReleaseInterval_ = value; }
    int32_t Capacity() const { return capacity_; }
    void SetCapacity(int32_t value);
    float ExpireTime() const { return expireTime_; }
    void SetExpireTime(float value);
    int32_t Priority() const { return priority_; }
    void SetPriority(int32_t value) { priority_ = value; }

    void Register(Wrapper obj, bool spawned);
    bool CanSpawn(const std::string& name) const;
    Wrapper Spawn(const std::string& name);
    void Unspawn(const Wrapper& obj);
    void Unspawn(const engine::Ref<engine::Object>& target);
    void SetLocked(const Wrapper& obj, bool locked);
    void SetLocked(const engine::Ref<engine::Object>& target, bool locked);
    void SetPriority(const Wrapper& obj, int32_t priority);
    void SetPriority(const engine::Ref<engine::Object>& target, int32_t priority);

    void Release();
    void Release(int32_t toReleaseCount);
    void Release(const Filter& filter);
    void Release(int32_t toReleaseCount, const Filter& filter);
    void ReleaseAllUnused();
    std::vector<ObjectInfo> GetAllObjectInfos() const;
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

    // Expired candidates first, in list order; then, while toReleaseCount allows, the lowest
    // priority and, among equals, the least recently used.
    static std::list<Wrapper> DefaultReleaseFilter(std::list<Wrapper>& candidates, int32_t toReleaseCount,
                                                   engine::cs::DateTime expireTime);

private:
    struct PoolEntry {
        Wrapper object;
        int32_t spawnCount = 0;
        bool IsInUse() const { return spawnCount > 0; }
    };

    std::list<PoolEntry>::iterator FindByTarget(const engine::Ref<engine::Object>& target);
    std::list<PoolEntry>::iterator FindByObject(const ObjectBase* obj);
    void UnspawnEntry(PoolEntry& entry);
    std::list<Wrapper> CollectReleasable() const;
    void LogRelease(const ObjectBase& obj) const;

    const engine::TypeInfo* objectType_;
    std::string fullName_;
    std::list<PoolEntry> entries_;
    bool allowMultiSpawn_;
    float autoReleaseInterval_;
    int32_t capacity_ = 0;
    float expireTime_ = 0;
    int32_t priority_;
    float autoReleaseTime_ = 0;
};

}  // namespace GameFrame
