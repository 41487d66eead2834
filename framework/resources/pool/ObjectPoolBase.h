#pragma once
// ObjectPoolBase: the operations of a pool that do not depend on its wrapper type, as the
// manager and inspection code see every pool.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "framework/resources/pool/ObjectInfo.h"

namespace GameFrame {

class ObjectPoolBase {
public:
    explicit ObjectPoolBase(std::string name) : name_(std::move(name)) {}
    virtual ~ObjectPoolBase() = default;
    ObjectPoolBase(const ObjectPoolBase&) = delete;
    ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

    virtual const std::string& Name() const { return name_; }
    // The wrapper type.
    virtual const engine::TypeInfo& ObjectType() const = 0;
    // Entries in use or not.
    virtual int32_t Count() const = 0;
    // Entries neither in use nor locked.
    virtual int32_t CanReleaseCount() const = 0;
    virtual bool AllowMultiSpawn() const = 0;
    virtual float AutoReleaseInterval() const = 0;
    virtual void SetAutoReleaseInterval(float value) = 0;
    virtual int32_t Capacity() const = 0;
    virtual void SetCapacity(int32_t value) = 0;
    virtual float ExpireTime() const = 0;
    virtual void SetExpireTime(float value) = 0;
    virtual int32_t Priority() const = 0;
    virtual void SetPriority(int32_t value) = 0;
    virtual void Release() = 0;
    virtual void Release(int32_t toReleaseCount) = 0;
    virtual void ReleaseAllUnused() = 0;
    virtual std::vector<ObjectInfo> GetAllObjectInfos() const = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;

private:
    std::string name_;
};

}  // namespace GameFrame
