/*
 * Runs completion callbacks once, in the order they were added, and lets a task wait on an
 * operation through one of them.
 */
#include "engine/core/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (done_) {
        callback(*this);
    } else {
        completed_.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    // With done_ already set and the list moved out, a callback that registers another runs it at
    // once instead of changing the list being walked.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& cb : callbacks) cb(*this);
}

Task<> Await(std::shared_ptr<AsyncOperation> op) {
    if (!op || op->isDone()) return Task<>::Completed();
    TaskCompletionSource<> tcs;
    op->OnCompleted([tcs](AsyncOperation&) mutable { tcs.SetResult(); });
    return tcs.GetTask();
}

}  // namespace engine
