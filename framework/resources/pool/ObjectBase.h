#pragma once
// ObjectBase: what an object pool keeps: a wrapper holding the pooled object (its target) with
// the name it is spawned by, a lock flag, a priority and the time of its last use. A wrapper
// type says how its target is handed out, taken back and let go:
//
//   class PooledSceneObject : public ObjectBase {
//       void NotifySpawned() override;     // each time it is handed out
//       void NotifyUnspawned() override;   // each time it comes back
//       void ReleaseTarget() override;     // once, when the pool lets it go
//   };
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/cs/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class ObjectBase {
public:
    // Each stores its arguments and stamps the last use time with now; a null target throws
    // GameFrameException "Target '{name}' is invalid.".
    explicit ObjectBase(engine::Ref<engine::Object> target);
    ObjectBase(std::string name, engine::Ref<engine::Object> target);
    ObjectBase(std::string name, engine::Ref<engine::Object> target, bool locked);
    ObjectBase(std::string name, engine::Ref<engine::Object> target, int32_t priority);
    ObjectBase(std::string name, engine::Ref<engine::Object> target, bool locked, int32_t priority);
    virtual ~ObjectBase() = default;
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;

    // The cached hash code, taken from the target (its instance id) when still 0.
    virtual int32_t HashCode();
    virtual void SetHashCode(int32_t value) { hashCode_ = value; }
    virtual void NotifySpawned() {}
    virtual void NotifyUnspawned() {}
    virtual void ReleaseTarget() = 0;

    const std::string& Name() const { return name_; }
    const engine::Ref<engine::Object>& Target() const { return target_; }
    bool Locked() const { return locked_; }
    void SetLocked(bool value) { locked_ = value; }
    int32_t Priority() const { return priority_; }
    void SetPriority(int32_t value) { priority_ = value; }
    engine::cs::DateTime LastUseTime() const { return lastUseTime_; }
    void SetLastUseTime(engine::cs::DateTime value) { lastUseTime_ = value; }

    // The local wall-clock time now, as pools stamp it.
    static engine::cs::DateTime Now();

    REFLECT_ROOT(ObjectBase, "GameFrame.ObjectBase")

private:
    std::string name_;
    engine::Ref<engine::Object> target_;
    int32_t hashCode_ = 0;
    bool locked_;
    int32_t priority_;
    engine::cs::DateTime lastUseTime_;
};

}  // namespace GameFrame
