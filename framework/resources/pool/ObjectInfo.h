#pragma once
// ObjectInfo: a snapshot of one pooled object, for inspection.
#include <cstdint>
#include <string>

#include "engine/cs/DateTime.h"

namespace GameFrame {

class ObjectInfo {
public:
    ObjectInfo(std::string name, bool locked, int32_t priority, engine::cs::DateTime lastUseTime,
               int32_t spawnCount)
        : name_(std::move(name)),
          locked_(locked),
          priority_(priority),
          lastUseTime_(lastUseTime),
          spawnCount_(spawnCount) {}

    const std::string& Name() const { return name_; }
    bool Locked() const { return locked_; }
    int32_t Priority() const { return priority_; }
    engine::cs::DateTime LastUseTime() const { return lastUseTime_; }
    int32_t SpawnCount() const { return spawnCount_; }
    bool IsInUse() const { return spawnCount_ > 0; }

private:
    std::string name_;
    bool locked_;
    int32_t priority_;
    engine::cs::DateTime lastUseTime_;
    int32_t spawnCount_;
};

}  // namespace GameFrame
