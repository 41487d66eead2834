#include "framework/resources/pool/ObjectBase.h"

#include "engine/core/Time.h"
#include "framework/kernel/core/GameFrameException.h"

namespace GameFrame {

ObjectBase::ObjectBase(engine::Ref<engine::Object> target)
    : ObjectBase(std::string(), std::move(target), false, 0) {}

ObjectBase::ObjectBase(std::string name, engine::Ref<engine::Object> target)
    : ObjectBase(std::move(name), std::move(target), false, 0) {}

ObjectBase::ObjectBase(std::string name, engine::Ref<engine::Object> target, bool locked)
    : ObjectBase(std::move(name), std::move(target), locked, 0) {}

ObjectBase::ObjectBase(std::string name, engine::Ref<engine::Object> target, int32_t priority)
    : ObjectBase(std::move(name), std::move(target), false, priority) {}

ObjectBase::ObjectBase(std::string name, engine::Ref<engine::Object> target, bool locked, int32_t priority)
    : name_(std::move(name)),
      target_(std::move(target)),
      locked_(locked),
      priority_(priority),
      lastUseTime_(Now()) {
    if (target_.IsNull()) throw GameFrameException("Target '" + name_ + "' is invalid.");
}

int32_t ObjectBase::HashCode() {
    if (hashCode_ == 0) hashCode_ = target_->GetInstanceID();
    return hashCode_;
}

engine::cs::DateTime ObjectBase::Now() {
    return engine::cs::DateTime::FromTicks(engine::Time::NowTicks());
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::ObjectBase)
