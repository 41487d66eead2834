#include "framework/resources/assets/AssetBundleLoadOperation.h"

#include "framework/kernel/core/UpdateManager.h"

namespace AssetBundles {

engine::Routine AssetBundleLoadOperation::Run(std::shared_ptr<AssetBundleLoadOperation> op) {
    co_await engine::WaitUntil{[op] { return op->IsDone(); }};
}

namespace {

engine::Routine CompleteWhenDone(std::shared_ptr<AssetBundleLoadOperation> op, engine::TaskCompletionSource<> done) {
    co_await engine::WaitUntil{[op] { return op->IsDone(); }};
    done.SetResult();
}

}  // namespace

engine::Task<> AssetBundleLoadOperation::Wait(std::shared_ptr<AssetBundleLoadOperation> op) {
    if (!op || op->IsDone()) return engine::Task<>::Completed();
    engine::TaskCompletionSource<> done;
    GameFrame::UpdateManager::Instance()->StartCoroutine(CompleteWhenDone(std::move(op), done));
    return done.GetTask();
}

}  // namespace AssetBundles
