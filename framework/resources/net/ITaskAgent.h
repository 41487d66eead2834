#pragma once
// ITaskAgent<T>: an agent of a TaskPool<T>: runs one task at a time.
#include <memory>

#include "framework/resources/net/TaskStatus.h"

namespace GameFrame {

template <class T>
class ITaskAgent {
public:
    virtual ~ITaskAgent() = default;

    // Seconds spent idle in the pool's free list; the pool sets 0 when it hands the agent back.
    virtual float FreeWaitTimes() const = 0;
    virtual void SetFreeWaitTimes(float seconds) = 0;
    // The task running now, or null.
    virtual const std::shared_ptr<T>& Task() const = 0;

    // Called once, when the pool takes the agent.
    virtual void Initialize() = 0;
    virtual StartTaskStatus Start(const std::shared_ptr<T>& task) = 0;
    // Per-frame step while working: scaled and unscaled frame time in seconds.
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    // Stops the task and forgets it; the agent can start another.
    virtual void Reset() = 0;
    // Releases the agent for good.
    virtual void Shutdown() = 0;
};

}  // namespace GameFrame
