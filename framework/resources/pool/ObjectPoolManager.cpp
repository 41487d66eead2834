#include "framework/resources/pool/ObjectPoolManager.h"

#include <algorithm>
#include <map>

#include "framework/kernel/core/GameFrameException.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

std::map<const engine::TypeInfo*,
         std::function<ObjectPoolManager::PoolPtr(const std::string&, bool, int32_t, float, int32_t)>>&
Factories() {
    static std::map<const engine::TypeInfo*, std::function<ObjectPoolManager::PoolPtr(
                                                 const std::string&, bool, int32_t, float, int32_t)>>
        factories;
    return factories;
}

// ObjectBase itself can always be pooled by run-time type.
const bool baseRegistered = (ObjectPoolManager::RegisterObjectType<ObjectBase>(), true);

}  // namespace

void ObjectPoolManager::Init() {
    isInitialized = true;
    CLog::LogFrame("初始化ObjectPoolManager完成");
    InvokeInitCompleted();
}

void ObjectPoolManager::Update(float elapseSeconds, float realElapseSeconds) {
    const std::vector<PoolPtr> pools = GetAllObjectPools(false);
    for (const PoolPtr& pool : pools) pool->Update(elapseSeconds, realElapseSeconds);
}

void ObjectPoolManager::Shutdown() {
    const std::vector<PoolPtr> pools = GetAllObjectPools(false);
    for (const PoolPtr& pool : pools) pool->Shutdown();
    pools_.clear();
    isInitialized = false;
}

bool ObjectPoolManager::HasObjectPool(const engine::TypeInfo* objectType, const std::string& name) const {
    CheckType(objectType);
    return pools_.find(Utility::Text::GetFullName(*objectType, name)) != pools_.end();
}

ObjectPoolManager::PoolPtr ObjectPoolManager::GetObjectPool(const engine::TypeInfo* objectType,
                                                            const std::string& name) const {
    CheckType(objectType);
    const auto it = pools_.find(Utility::Text::GetFullName(*objectType, name));
    return it == pools_.end() ? nullptr : it->second;
}

std::vector<ObjectPoolManager::PoolPtr> ObjectPoolManager::GetAllObjectPools(bool sort) const {
    std::vector<PoolPtr> pools;
    pools.reserve(pools_.size());
    for (const auto& entry : pools_) pools.push_back(entry.second);
    if (sort) {
        std::stable_sort(pools.begin(), pools.end(),
                         [](const PoolPtr& a, const PoolPtr& b) { return a->Priority() < b->Priority(); });
    }
    return pools;
}

ObjectPoolManager::PoolPtr ObjectPoolManager::Create(const engine::TypeInfo* type, bool multi,
                                                     const PoolArguments& args) {
    const Factory& factory = CheckType(type);
    const std::string key = Utility::Text::GetFullName(*type, args.name);
    if (pools_.find(key) != pools_.end())
        throw GameFrameException("Already exist object pool '" + key + "'.");
    PoolPtr pool = factory(args.name, multi, args.capacity, args.expireTime, args.priority);
    pools_.emplace(key, pool);
    return pool;
}

const ObjectPoolManager::Factory& ObjectPoolManager::CheckType(const engine::TypeInfo* type) {
    if (type == nullptr) throw GameFrameException("Object type is invalid.");
    const auto it = Factories().find(type);
    if (it == Factories().end() || !type->IsSameOrSubclassOf(engine::TypeOf<ObjectBase>())) {
        throw GameFrameException("Object type '" + type->FullName() + "' is invalid.");
    }
    return it->second;
}

void ObjectPoolManager::AddFactory(const engine::TypeInfo& type, Factory factory) {
    Factories().try_emplace(&type, std::move(factory));
}

bool ObjectPoolManager::DestroyObjectPool(const engine::TypeInfo* objectType, const std::string& name) {
    CheckType(objectType);
    return DestroyByKey(Utility::Text::GetFullName(*objectType, name));
}

bool ObjectPoolManager::DestroyObjectPool(const PoolPtr& objectPool) {
    if (!objectPool) throw GameFrameException("Object pool is invalid.");
    return DestroyByKey(Utility::Text::GetFullName(objectPool->ObjectType(), objectPool->Name()));
}

bool ObjectPoolManager::DestroyByKey(const std::string& key) {
    const auto it = pools_.find(key);
    if (it == pools_.end()) return false;
    PoolPtr pool = it->second;
    pool->Shutdown();
    pools_.erase(key);
    return true;
}

void ObjectPoolManager::Release() {
    for (const PoolPtr& pool : GetAllObjectPools(true)) pool->Release();
}

void ObjectPoolManager::ReleaseAllUnused() {
    for (const PoolPtr& pool : GetAllObjectPools(true)) pool->ReleaseAllUnused();
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::ObjectPoolManager)
