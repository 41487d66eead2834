#pragma once
// FsmBase: what the state-machine manager knows of every machine, whatever its owner type.
#include <string>

#include "engine/reflect/TypeInfo.h"

namespace GameFrame {

class FsmBase {
public:
    explicit FsmBase(std::string name) : name_(std::move(name)) {}
    virtual ~FsmBase() = default;
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    const std::string& Name() const { return name_; }
    virtual const engine::TypeInfo& OwnerType() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual std::string CurrentStateName() const = 0;
    virtual float CurrentStateTime() const = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;

    // The owner type's full name, followed by "." and the name when there is one.
    std::string FullName() const { return FullNameOf(OwnerType(), name_); }
    static std::string FullNameOf(const engine::TypeInfo& owner, const std::string& name) {
        return name.empty() ? owner.FullName() : owner.FullName() + "." + name;
    }

private:
    std::string name_;
};

}  // namespace GameFrame
