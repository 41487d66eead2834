/*
 * Drives the registered machines once per frame and tears them down by name or all together. The
 * passes walk copies of the table, because state hooks can reach back into the manager and change
 * it.
 */
#include "framework/kernel/core/FsmManager.h"

#include "framework/kernel/log/CLog.h"

namespace GameFrame {

void FsmManager::Init() {
    isInitialized = true;
    CLog::LogFrame("初始化FsmManager完成");
    InvokeInitCompleted();
}

std::vector<std::shared_ptr<FsmBase>> FsmManager::GetAllFsms() const {
    std::vector<std::shared_ptr<FsmBase>> all;
    for (const auto& [key, fsm] : fsms_) all.push_back(fsm);
    return all;
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    // Cleared even when no machine is left, which releases the previous frame's references.
    tempFsms_.clear();
    if (fsms_.empty()) return;
    for (const auto& [key, fsm] : fsms_) tempFsms_.push_back(fsm);
    // A local copy: a state may destroy machines, or the whole game, during the pass.
    std::vector<std::shared_ptr<FsmBase>> pass = tempFsms_;
    for (const auto& fsm : pass) {
        // A machine destroyed earlier in this pass is still in the copy, so it is skipped here.
        if (fsm->IsDestroyed()) continue;
        fsm->Update(elapseSeconds, realElapseSeconds);
    }
}

bool FsmManager::DestroyByFullName(const std::string& fullName) {
    auto it = fsms_.find(fullName);
    if (it == fsms_.end()) return false;
    std::shared_ptr<FsmBase> fsm = it->second;
    fsm->Shutdown();
    // Erased by name, since hooks run by Shutdown may have changed the table and invalidated the
    // iterator.
    fsms_.erase(fullName);
    return true;
}

void FsmManager::Shutdown() {
    std::vector<std::shared_ptr<FsmBase>> all = GetAllFsms();
    for (const auto& fsm : all) fsm->Shutdown();
    fsms_.clear();
    tempFsms_.clear();
    isInitialized = false;
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::FsmManager)
