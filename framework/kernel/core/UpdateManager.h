#pragma once
// UpdateManager: the persistent "UpdateManager" object that runs per-frame handles (forced
// ones first, then normal ones) and fixed-step handles, and hosts the framework's routines.
//
//   int id = UpdateManager::AddHandle(UpdateManager::UpdateHandle(this, &Cell::Tick));
//   UpdateManager::RemoveHandleById(id);          // takes effect at the start of the next frame
//   UpdateManager::Instance()->StartCoroutine(LoadRoutine());
//
// The lists never change while they run: additions run from the next frame, removals are
// applied in one batch at the start of the next per-frame pass.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/signal/Action.h"
#include "framework/kernel/core/UpdateData.h"

namespace GameFrame {

class UpdateManager : public engine::Behaviour {
public:
    using UpdateHandle = engine::Action<>;

    // The one instance, made with its persistent object on first use.
    static engine::Ref<UpdateManager> Instance();

    static int AddHandle(UpdateHandle handle) { return Instance()->AddHandleInternal(std::move(handle)); }
    static int AddForceHandle(UpdateHandle handle) { return Instance()->AddForceHandleInternal(std::move(handle)); }
    static int AddFixedHandle(UpdateHandle handle) { return Instance()->AddFixedHandleInternal(std::move(handle)); }
    static void RemoveHandle(const UpdateHandle& handle) { Instance()->QueueRemoveHandle(handle); }
    static void RemoveHandleById(int id) { Instance()->QueueRemoveById(id); }
    static void AddUpdateData(int id, const std::string& actionName, const std::string& handle) {
        Instance()->AddUpdateDataInternal(id, actionName, handle);
    }

    const std::map<int, UpdateHandle>& IndexDict() const { return indexDict_; }
    size_t HandleCount() const { return handleList_.size(); }
    size_t ForceHandleCount() const { return forceHandleList_.size(); }
    size_t FixedHandleCount() const { return fixedHandleList_.size(); }
    const std::map<int, UpdateData>& UpdateDatas() const { return updateDatas_; }
    int TimePreFrame() const { return timePreFrame_; }
    void SetTimePreFrame(int value) { timePreFrame_ = value; }

    // While true neither per-frame list runs and queued removals wait.
    bool isPause = false;

    // Forgets the stored instance (its object goes with the test's engine).
    static void ResetForTests() { instance_ = nullptr; }

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    struct Entry {
        int id;
        UpdateHandle handle;
    };

    int NextHandleId();
    int AddTo(std::vector<Entry>& list, UpdateHandle handle);
    int AddHandleInternal(UpdateHandle handle) { return AddTo(handleList_, std::move(handle)); }
    int AddForceHandleInternal(UpdateHandle handle) { return AddTo(forceHandleList_, std::move(handle)); }
    int AddFixedHandleInternal(UpdateHandle handle) { return AddTo(fixedHandleList_, std::move(handle)); }
    void QueueRemoveHandle(const UpdateHandle& handle);
    void QueueRemoveById(int id);
    void AddUpdateDataInternal(int id, const std::string& actionName, const std::string& handle);
    void ApplyPendingRemovals();
    void RemoveById(int id);
    void RemoveHandleInternal(const UpdateHandle& handle);
    void Forget(int id);
    // Runs the first `count` entries; false when a handle threw.
    bool Run(const std::vector<Entry>& list, const char* listName);

    static inline engine::Ref<UpdateManager> instance_;

    std::map<int, UpdateHandle> indexDict_;
    int lastHandleId_ = 0;
    std::vector<Entry> handleList_;
    std::vector<Entry> forceHandleList_;
    std::vector<Entry> fixedHandleList_;
    std::vector<int> pendingRemoveIds_;
    std::vector<UpdateHandle> pendingRemoveHandles_;
    std::map<int, UpdateData> updateDatas_;
    int timePreFrame_ = 16;
};

}  // namespace GameFrame
