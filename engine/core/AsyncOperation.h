#pragma once
// AsyncOperation: progress of work that finishes in a later frame (scene loads,
// bundle loads, web requests). Await it from a routine, or from a task with Await().
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool IsCompleted() const { return done_; }
    // A scene load stops at 0.9 until activation is allowed.
    bool allowSceneActivation = true;
    int priority = 0;

    // Runs once the operation is done (at once when it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    void SetProgress(float p) { progress_ = p; }
    // Marks the operation done and runs the completion callbacks once.
    void Complete();

private:
    std::vector<std::function<void(AsyncOperation&)>> completed_;
    float progress_ = 0.0f;
    bool done_ = false;
};

// A task that completes with the operation.
Task<> Await(std::shared_ptr<AsyncOperation> op);

}  // namespace engine
