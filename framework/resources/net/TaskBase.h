#pragma once
// TaskBase: what every task of a TaskPool carries: a serial id from its type's counter,
// a priority (higher is served first), the done flag its agent sets when it ends, and an
// optional result callback of its owner (code, arguments; the arguments are emptied as
// soon as the callback returns, so it must not keep them).
#include <string>

#include "engine/signal/Action.h"
#include "framework/kernel/core/GameFrameEventArgs.h"

namespace GameFrame {

class TaskBase {
public:
    using ResultCallBackHandler = engine::Action<int, GameFrameEventArgs&>;

    virtual ~TaskBase() = default;

    int SerialId() const { return serialId_; }
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    bool Done() const { return done_; }
    void SetDone(bool done) { done_ = done; }
    const ResultCallBackHandler& ResultCallBack() const { return resultCallBack_; }

    // What the task works on, for reports; the base has no text.
    virtual std::string Description() const { return {}; }
    // Empties the task: id and priority 0, not done, no callback.
    virtual void Clear();

protected:
    void Initialize(int serialId, int priority, ResultCallBackHandler resultCallBack);

private:
    int serialId_ = 0;
    int priority_ = 0;
    bool done_ = false;
    ResultCallBackHandler resultCallBack_;
};

}  // namespace GameFrame
