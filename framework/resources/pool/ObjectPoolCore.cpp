#include "framework/resources/pool/ObjectPoolCore.h"

#include <cmath>

#include "engine/cs/Format.h"
#include "framework/kernel/core/GameFrameException.h"
#include "framework/kernel/core/UtilityText.h"
#include "framework/kernel/core/Utils.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

ObjectPoolCore::ObjectPoolCore(const engine::TypeInfo& objectType, const std::string& name,
                               bool allowMultiSpawn, int32_t capacity, float expireTime, int32_t priority)
    : objectType_(&objectType),
      fullName_(Utility::Text::GetFullName(objectType, name)),
      allowMultiSpawn_(allowMultiSpawn),
      autoReleaseInterval_(expireTime),
      priority_(0) {
    SetCapacity(capacity);
    SetExpireTime(expireTime);
    priority_ = priority;
    autoReleaseTime_ = 0;
}

int32_t ObjectPoolCore::CanReleaseCount() const {
    return static_cast<int32_t>(CollectReleasable().size());
}

void ObjectPoolCore::SetCapacity(int32_t value) {
    if (value < 0) throw GameFrameException("Capacity is invalid.");
    if (value == capacity_) return;
    capacity_ = value;
    Release();
}

void ObjectPoolCore::SetExpireTime(float value) {
    if (value < 0) throw GameFrameException("ExpireTime is invalid.");
    if (value == expireTime_) return;
    expireTime_ = value;
    Release();
}

void ObjectPoolCore::Register(Wrapper obj, bool spawned) {
    if (!obj) throw GameFrameException("Object is invalid.");
    PoolEntry& entry = entries_.emplace_back(PoolEntry{std::move(obj), spawned ? 1 : 0});
    if (spawned) entry.object->NotifySpawned();
    Release();
}

bool ObjectPoolCore::CanSpawn(const std::string& name) const {
    for (const PoolEntry& entry : entries_) {
        if (entry.object->Name() != name) continue;
        if (allowMultiSpawn_ || !entry.IsInUse()) return true;
    }
    return false;
}

ObjectPoolCore::Wrapper ObjectPoolCore::Spawn(const std::string& name) {
    for (PoolEntry& entry : entries_) {
        if (entry.object->Name() != name) continue;
        if (!allowMultiSpawn_ && entry.IsInUse()) continue;
        Utils::LogForMat("Object pool '{0}' spawn '{1}'.", {fullName_, entry.object->Name()});
        ++entry.spawnCount;
        entry.object->SetLastUseTime(ObjectBase::Now());
        // The entry may go while the hook runs; hand out the wrapper held here.
        Wrapper spawned = entry.object;
        spawned->NotifySpawned();
        return spawned;
    }
    return nullptr;
}

std::list<ObjectPoolCore::PoolEntry>::iterator ObjectPoolCore::FindByTarget(
    const engine::Ref<engine::Object>& target) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->object->Target().get() == target.get()) return it;
    }
    return entries_.end();
}

std::list<ObjectPoolCore::PoolEntry>::iterator ObjectPoolCore::FindByObject(const ObjectBase* obj) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->object.get() == obj) return it;
    }
    return entries_.end();
}

void ObjectPoolCore::UnspawnEntry(PoolEntry& entry) {
    // A second give-back of one hand-out would take the count below zero; refuse it.
    if (!entry.IsInUse()) {
        CLog::Error(engine::cs::Format("Object pool '{0}' unspawn '{1}' which is not in use.", fullName_,
                                       entry.object->Name()));
        return;
    }
    Utils::LogForMat("Object pool '{0}' unspawn '{1}'.", {fullName_, entry.object->Name()});
    Wrapper object = entry.object;
    object->NotifyUnspawned();
    object->SetLastUseTime(ObjectBase::Now());
    --entry.spawnCount;
    Release();
}

void ObjectPoolCore::Unspawn(const Wrapper& obj) {
    if (!obj) throw GameFrameException("Object is invalid.");
    const auto it = FindByObject(obj.get());
    if (it == entries_.end())
        throw GameFrameException("Can not find target in object pool '" + fullName_ + "'.");
    UnspawnEntry(*it);
}

void ObjectPoolCore::Unspawn(const engine::Ref<engine::Object>& target) {
    if (target.IsNull()) throw GameFrameException("Target is invalid.");
    if (entries_.empty()) return;
    const auto it = FindByTarget(target);
    if (it == entries_.end())
        throw GameFrameException("Can not find target in object pool '" + fullName_ + "'.");
    UnspawnEntry(*it);
}

void ObjectPoolCore::SetLocked(const Wrapper& obj, bool locked) {
    if (!obj) throw GameFrameException("Object is invalid.");
    SetLocked(obj->Target(), locked);
}

void ObjectPoolCore::SetLocked(const engine::Ref<engine::Object>& target, bool locked) {
    if (target.IsNull()) throw GameFrameException("Target is invalid.");
    const auto it = FindByTarget(target);
    if (it == entries_.end())
        throw GameFrameException("Can not find target in object pool '" + fullName_ + "'.");
    Utils::LogForMat("Object pool '{0}' set locked '{1}' to '{2}.",
                     {fullName_, it->object->Name(), locked ? "True" : "False"});
    it->object->SetLocked(locked);
}

void ObjectPoolCore::SetPriority(const Wrapper& obj, int32_t priority) {
    if (!obj) throw GameFrameException("Object is invalid.");
    SetPriority(obj->Target(), priority);
}

void ObjectPoolCore::SetPriority(const engine::Ref<engine::Object>& target, int32_t priority) {
    if (target.IsNull()) throw GameFrameException("Target is invalid.");
    const auto it = FindByTarget(target);
    if (it == entries_.end())
        throw GameFrameException("Can not find target in object pool '" + fullName_ + "'.");
    Utils::LogForMat("Object pool '{0}' set priority '{1}' to '{2}.",
                     {fullName_, it->object->Name(), std::to_string(priority)});
    it->object->SetPriority(priority);
}

void ObjectPoolCore::Release() {
    Release(Count() - capacity_, &DefaultReleaseFilter);
}

void ObjectPoolCore::Release(int32_t toReleaseCount) {
    Release(toReleaseCount, &DefaultReleaseFilter);
}

void ObjectPoolCore::Release(const Filter& filter) {
    Release(Count() - capacity_, filter);
}

void ObjectPoolCore::Release(int32_t toReleaseCount, const Filter& filter) {
    if (!filter) throw GameFrameException("Release object filter callback is invalid.");
    autoReleaseTime_ = 0;
    if (toReleaseCount < 0) toReleaseCount = 0;
    engine::cs::DateTime expireLimit = engine::cs::DateTime::MinValue();
    if (expireTime_ < DefaultExpireTime) {
        const double ticks = static_cast<double>(expireTime_) * engine::cs::DateTime::TicksPerSecond;
        const int64_t now = ObjectBase::Now().Ticks();
        // So long an expiry reaches before the first date: nothing can be that old.
        if (ticks < static_cast<double>(now))
            expireLimit = engine::cs::DateTime::FromTicks(now - std::llround(ticks));
    }
    std::list<Wrapper> candidates = CollectReleasable();
    std::list<Wrapper> toRelease = filter(candidates, toReleaseCount, expireLimit);
    for (const Wrapper& obj : toRelease) {
        if (!obj) throw GameFrameException("Can not release null object.");
        const auto it = FindByObject(obj.get());
        if (it == entries_.end()) throw GameFrameException("Can not release object which is not found.");
        entries_.erase(it);
        obj->ReleaseTarget();
        LogRelease(*obj);
    }
}

std::list<ObjectPoolCore::Wrapper> ObjectPoolCore::DefaultReleaseFilter(std::list<Wrapper>& candidates,
                                                                        int32_t toReleaseCount,
                                                                        engine::cs::DateTime expireTime) {
    std::list<Wrapper> result;
    if (expireTime > engine::cs::DateTime::MinValue()) {
        for (auto it = candidates.begin(); it != candidates.end();) {
            if ((*it)->LastUseTime() <= expireTime) {
                result.push_back(*it);
                it = candidates.erase(it);
            } else {
                ++it;
            }
        }
        toReleaseCount -= static_cast<int32_t>(result.size());
    }
    // A partial selection sort: each position takes the lowest priority, then the oldest use.
    for (auto i = candidates.begin(); i != candidates.end() && toReleaseCount > 0; ++i) {
        for (auto j = std::next(i); j != candidates.end(); ++j) {
            if ((*i)->Priority() > (*j)->Priority() ||
                ((*i)->Priority() == (*j)->Priority() && (*i)->LastUseTime() > (*j)->LastUseTime())) {
                std::swap(*i, *j);
            }
        }
        result.push_back(*i);
        --toReleaseCount;
    }
    return result;
}

void ObjectPoolCore::ReleaseAllUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->IsInUse() || it->object->Locked()) {
            ++it;
            continue;
        }
        Wrapper object = std::move(it->object);
        it = entries_.erase(it);
        object->ReleaseTarget();
        LogRelease(*object);
    }
}

std::vector<ObjectInfo> ObjectPoolCore::GetAllObjectInfos() const {
    std::vector<ObjectInfo> infos;
    infos.reserve(entries_.size());
    for (const PoolEntry& entry : entries_) {
        const ObjectBase& obj = *entry.object;
        infos.emplace_back(obj.Name(), obj.Locked(), obj.Priority(), obj.LastUseTime(), entry.spawnCount);
    }
    return infos;
}

void ObjectPoolCore::Update(float, float realElapseSeconds) {
    autoReleaseTime_ += realElapseSeconds;
    if (autoReleaseTime_ < autoReleaseInterval_) return;
    Utils::LogForMat("Object pool '{0}' auto release start.", {fullName_});
    Release();
    Utils::LogForMat("Object pool '{0}' auto release complete.", {fullName_});
}

void ObjectPoolCore::Shutdown() {
    while (!entries_.empty()) {
        Wrapper object = std::move(entries_.front().object);
        entries_.pop_front();
        object->ReleaseTarget();
        LogRelease(*object);
    }
}

std::list<ObjectPoolCore::Wrapper> ObjectPoolCore::CollectReleasable() const {
    std::list<Wrapper> candidates;
    for (const PoolEntry& entry : entries_) {
        if (!entry.IsInUse() && !entry.object->Locked()) candidates.push_back(entry.object);
    }
    return candidates;
}

void ObjectPoolCore::LogRelease(const ObjectBase& obj) const {
    Utils::LogForMat("Object pool '{0}' release '{1}'.", {fullName_, obj.Name()});
}

}  // namespace GameFrame
