/*
 * Offers two ways to wait for an operation, both polling IsDone once per frame: Run as a routine
 * and Wait as a task. Both stop polling when the operation is abandoned.
 */
#include "framework/resources/assets/AssetBundleLoadOperation.h"

#include "framework/kernel/core/UpdateManager.h"

namespace AssetBundles {

// Polled with plain frame waits: g++ 12 mishandles temporaries with captures across co_await.
engine::Routine AssetBundleLoadOperation::Run(std::shared_ptr<AssetBundleLoadOperation> op) {
    while (!op->abandoned() && !op->IsDone()) co_await engine::NextFrame{};
}

namespace {

engine::Routine CompleteWhenDone(std::shared_ptr<AssetBundleLoadOperation> op, engine::TaskCompletionSource<> done) {
    while (!op->abandoned() && !op->IsDone()) co_await engine::NextFrame{};
    if (!op->abandoned()) done.SetResult();
}

}  // namespace

engine::Task<> AssetBundleLoadOperation::Wait(std::shared_ptr<AssetBundleLoadOperation> op) {
    // A null operation counts as finished. An abandoned one must not take this shortcut, or its
    // waiter would resume; it goes to the poll, which ends without a result.
    if (!op || (!op->abandoned() && op->IsDone())) return engine::Task<>::Completed();
    engine::TaskCompletionSource<> done;
    GameFrame::UpdateManager::Instance()->StartCoroutine(CompleteWhenDone(std::move(op), done));
    return done.GetTask();
}

}  // namespace AssetBundles
