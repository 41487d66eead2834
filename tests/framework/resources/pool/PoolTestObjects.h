#pragma once
// A pool wrapper for tests over a plain scene object, recording its hooks in one shared log.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/cs/DateTime.h"
#include "framework/resources/pool/ObjectBase.h"

namespace GameFrame::testing {

struct HookLog {
    std::vector<std::string> released;
    int spawned = 0;
    int unspawned = 0;
};

class TestObject : public ObjectBase {
public:
    TestObject(std::string name, engine::Ref<engine::Object> target, std::shared_ptr<HookLog> log,
               bool locked = false, int32_t priority = 0)
        : ObjectBase(std::move(name), std::move(target), locked, priority), log_(std::move(log)) {}

    void NotifySpawned() override { ++log_->spawned; }
    void NotifyUnspawned() override { ++log_->unspawned; }
    void ReleaseTarget() override { log_->released.push_back(Name()); }

    REFLECT(TestObject, "GameFrame.Tests.TestObject", ObjectBase)

private:
    std::shared_ptr<HookLog> log_;
};

}  // namespace GameFrame::testing
