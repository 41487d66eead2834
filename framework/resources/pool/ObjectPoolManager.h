#pragma once
// ObjectPoolManager: the framework module (priority 70) that owns the object pools. A pool is
// keyed by its wrapper type's full name and its name, so one wrapper type may have several:
//
//   auto pools = GameFrameEntry::GetModule<ObjectPoolManager>();
//   auto coins = pools->CreateSingleSpawnObjectPool<PooledSceneObject>("coins", 100, 1800.0f);
//   pools->DestroyObjectPool<PooledSceneObject>("coins");
//
// The forms taking a run-time type accept ObjectBase and any wrapper type registered with
// RegisterObjectType<T>() (the generic forms register theirs); they make the same typed pool.
// Misuse throws GameFrameException with the English message of the check.
#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/ModulePriority.h"
#include "framework/kernel/core/UtilityText.h"
#include "framework/resources/pool/IObjectPool.h"
#include "framework/resources/pool/ObjectPoolCore.h"
#include "framework/resources/pool/PoolArguments.h"

namespace GameFrame {

class ObjectPoolManager : public GameFrameModule {
public:
    using PoolPtr = std::shared_ptr<ObjectPoolBase>;
    template <class T>
    using TypedPoolPtr = std::shared_ptr<IObjectPool<T>>;

    static constexpr int32_t DefaultCapacity = ObjectPoolCore::DefaultCapacity;
    static constexpr float DefaultExpireTime = ObjectPoolCore::DefaultExpireTime;
    static constexpr int32_t DefaultPriority = ObjectPoolCore::DefaultPriority;

    int Priority() const override { return ModulePriority::ObjectPoolPriority; }
    void Init() override;
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int32_t Count() const { return static_cast<int32_t>(pools_.size()); }

    template <class T>
    bool HasObjectPool(const std::string& name = {}) const {
        return pools_.find(KeyOf<T>(name)) != pools_.end();
    }
    bool HasObjectPool(const engine::TypeInfo* objectType, const std::string& name = {}) const;

    template <class T>
    TypedPoolPtr<T> GetObjectPool(const std::string& name = {}) const {
        const auto it = pools_.find(KeyOf<T>(name));
        return it == pools_.end() ? nullptr : std::dynamic_pointer_cast<IObjectPool<T>>(it->second);
    }
    PoolPtr GetObjectPool(const engine::TypeInfo* objectType, const std::string& name = {}) const;

    // In the map's order, or by ascending pool priority.
    std::vector<PoolPtr> GetAllObjectPools(bool sort = false) const;

    // Every factory takes (name, capacity, expire time, priority), each optional, in that order
    // (see PoolArguments): name "", capacity DefaultCapacity, expire time DefaultExpireTime,
    // priority 0 when left out. A new pool's auto-release interval is its expire time.
    template <class T, class... P>
    TypedPoolPtr<T> CreateSingleSpawnObjectPool(const P&... args) {
        return Create<T>(false, PoolArguments::Read(args...));
    }
    template <class T, class... P>
    TypedPoolPtr<T> CreateMultiSpawnObjectPool(const P&... args) {
        return Create<T>(true, PoolArguments::Read(args...));
    }
    // The same with the wrapper type given at run time.
    template <class... P>
    PoolPtr CreateSingleSpawnObjectPool(const engine::TypeInfo* type, const P&... args) {
        return Create(type, false, PoolArguments::Read(args...));
    }
    template <class... P>
    PoolPtr CreateMultiSpawnObjectPool(const engine::TypeInfo* type, const P&... args) {
        return Create(type, true, PoolArguments::Read(args...));
    }

    // True when a pool was found; its objects are all released first, in use or not.
    template <class T>
    bool DestroyObjectPool(const std::string& name = {}) {
        return DestroyByKey(KeyOf<T>(name));
    }
    bool DestroyObjectPool(const engine::TypeInfo* objectType, const std::string& name = {});
    // Throws "Object pool is invalid." for a null pool.
    bool DestroyObjectPool(const PoolPtr& objectPool);

    // A release pass in every pool, lowest pool priority first.
    void Release();
    void ReleaseAllUnused();

    // Lets the run-time forms make pools of wrapper type T.
    template <class T>
    static void RegisterObjectType() {
        static_assert(std::is_base_of_v<ObjectBase, T>, "a pool's wrapper type derives from ObjectBase");
        AddFactory(engine::TypeOf<T>(),
                   [](const std::string& name, bool multi, int32_t capacity, float expireTime,
                      int32_t priority) -> PoolPtr {
                       return std::make_shared<ObjectPool<T>>(name, multi, capacity, expireTime, priority);
                   });
    }

    REFLECT(ObjectPoolManager, "GameFrame.ObjectPoolManager", GameFrameModule)

private:
    using Factory = std::function<PoolPtr(const std::string&, bool, int32_t, float, int32_t)>;

    template <class T>
    class ObjectPool : public IObjectPool<T> {
    public:
        using Filter = ReleaseObjectFilterCallback<T>;

        ObjectPool(const std::string& name, bool allowMultiSpawn, int32_t capacity, float expireTime,
                   int32_t priority)
            : IObjectPool<T>(name),
              core_(engine::TypeOf<T>(), name, allowMultiSpawn, capacity, expireTime, priority) {}

        const engine::TypeInfo& ObjectType() const override { return core_.ObjectType(); }
        int32_t Count() const override { return core_.Count(); }
        int32_t CanReleaseCount() const override { return core_.CanReleaseCount(); }
        bool AllowMultiSpawn() const override { return core_.AllowMultiSpawn(); }
        float AutoReleaseInterval() const override { return core_.AutoReleaseInterval(); }
        void SetAutoReleaseInterval(float value) override { core_.SetAutoReleaseInterval(value); }
        int32_t Capacity() const override { return core_.Capacity(); }
        void SetCapacity(int32_t value) override { core_.SetCapacity(value); }
        float ExpireTime() const override { return core_.ExpireTime(); }
        void SetExpireTime(float value) override { core_.SetExpireTime(value); }
        int32_t Priority() const override { return core_.Priority(); }
        void SetPriority(int32_t value) override { core_.SetPriority(value); }

        void Register(std::shared_ptr<T> obj, bool spawned) override {
            core_.Register(std::move(obj), spawned);
        }
        bool CanSpawn() const override { return core_.CanSpawn(""); }
        bool CanSpawn(const std::string& name) const override { return core_.CanSpawn(name); }
        std::shared_ptr<T> Spawn() override { return Spawn(""); }
        std::shared_ptr<T> Spawn(const std::string& name) override {
            return std::static_pointer_cast<T>(core_.Spawn(name));
        }
        void Unspawn(const std::shared_ptr<T>& obj) override { core_.Unspawn(ObjectPoolCore::Wrapper(obj)); }
        void Unspawn(const engine::Ref<engine::Object>& target) override { core_.Unspawn(target); }
        void SetLocked(const std::shared_ptr<T>& obj, bool locked) override {
            core_.SetLocked(ObjectPoolCore::Wrapper(obj), locked);
        }
        void SetLocked(const engine::Ref<engine::Object>& target, bool locked) override {
            core_.SetLocked(target, locked);
        }
        void SetPriority(const std::shared_ptr<T>& obj, int32_t priority) override {
            core_.SetPriority(ObjectPoolCore::Wrapper(obj), priority);
        }
        void SetPriority(const engine::Ref<engine::Object>& target, int32_t priority) override {
            core_.SetPriority(target, priority);
        }
        void Release() override { core_.Release(); }
        void Release(int32_t toReleaseCount) override { core_.Release(toReleaseCount); }
        void Release(const Filter& filter) override { core_.Release(Erase(filter)); }
        void Release(int32_t toReleaseCount, const Filter& filter) override {
            core_.Release(toReleaseCount, Erase(filter));
        }
        void ReleaseAllUnused() override { core_.ReleaseAllUnused(); }
        std::vector<ObjectInfo> GetAllObjectInfos() const override { return core_.GetAllObjectInfos(); }
        void Update(float elapseSeconds, float realElapseSeconds) override {
            core_.Update(elapseSeconds, realElapseSeconds);
        }
        void Shutdown() override { core_.Shutdown(); }

    private:
        // The typed filter seen over ObjectBase; an empty one stays empty, so the core rejects it.
        static ObjectPoolCore::Filter Erase(const Filter& filter) {
            if (!filter) return nullptr;
            return [filter](std::list<ObjectPoolCore::Wrapper>& candidates, int32_t count,
                            engine::cs::DateTime expireTime) {
                std::list<std::shared_ptr<T>> typed;
                for (const ObjectPoolCore::Wrapper& c : candidates)
                    typed.push_back(std::static_pointer_cast<T>(c));
                std::list<ObjectPoolCore::Wrapper> chosen;
                for (std::shared_ptr<T>& c : filter(typed, count, expireTime)) chosen.push_back(std::move(c));
                return chosen;
            };
        }

        ObjectPoolCore core_;
    };

    template <class T>
    static std::string KeyOf(const std::string& name) {
        return Utility::Text::GetFullName(engine::TypeOf<T>(), name);
    }
    template <class T>
    TypedPoolPtr<T> Create(bool multi, const PoolArguments& args) {
        RegisterObjectType<T>();
        return std::dynamic_pointer_cast<IObjectPool<T>>(Create(&engine::TypeOf<T>(), multi, args));
    }
    PoolPtr Create(const engine::TypeInfo* type, bool multi, const PoolArguments& args);
    // Throws for a null type or one that is not a registered wrapper type.
    static const Factory& CheckType(const engine::TypeInfo* type);
    static void AddFactory(const engine::TypeInfo& type, Factory factory);
    bool DestroyByKey(const std::string& key);

    tsl::ordered_map<std::string, PoolPtr> pools_;
};

}  // namespace GameFrame
