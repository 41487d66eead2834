/*
 * Runs registered callbacks per frame or per fixed step from one persistent component. Adding a
 * callback puts it in one of three lists and indexes it under a new integer id. Removals, by id or
 * by callback, are queued and applied at the start of the next unpaused Update, which then runs
 * the forced list before the normal one. FixedUpdate applies no removals, so a fixed callback can
 * still run after its removal was queued. Pausing stops both passes, while adding and queuing go
 * on.
 */
#include "engine/core/StaticState.h"
#include "framework/kernel/core/UpdateManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

engine::Ref<UpdateManager> UpdateManager::Instance() {
    // The stored instance counts only while it still has its game object; otherwise the object is
    // looked up by name before a new one is made.
    if (instance_ && instance_->gameObject()) return instance_;
    engine::Ref<engine::GameObject> go = engine::GameObject::Find("UpdateManager");
    if (!go) go = engine::GameObject::Create("UpdateManager");
    instance_ = go->GetOrAddComponent<UpdateManager>();
    engine::Object::DontDestroyOnLoad(go);
    return instance_;
}

int UpdateManager::NextHandleId() {
    int id = lastHandleId_ + 1;
    while (indexDict_.count(id) > 0) ++id;
    // After 2147483646 is handed out the counter returns to 0, so the next search starts at 1 and
    // the loop above skips ids still in use.
    lastHandleId_ = id > 2147483645 ? 0 : id;
    return id;
}

int UpdateManager::AddTo(std::vector<Entry>& list, UpdateHandle handle) {
    int id = NextHandleId();
    // The list gets its copy first, because the next line moves the handle away.
    list.push_back({id, handle});
    indexDict_[id] = std::move(handle);
    return id;
}

void UpdateManager::QueueRemoveHandle(const UpdateHandle& handle) {
    if (std::find(pendingRemoveHandles_.begin(), pendingRemoveHandles_.end(), handle) == pendingRemoveHandles_.end()) {
        pendingRemoveHandles_.push_back(handle);
    }
}

void UpdateManager::QueueRemoveById(int id) {
    if (std::find(pendingRemoveIds_.begin(), pendingRemoveIds_.end(), id) == pendingRemoveIds_.end()) {
        pendingRemoveIds_.push_back(id);
    }
}

void UpdateManager::AddUpdateDataInternal(int id, const std::string& actionName, const std::string& handle) {
    // The first record for an id wins and stays until Forget drops it with the handle.
    if (updateDatas_.count(id) > 0) {
        CLog::Error("重复添加：" + std::to_string(id));
        return;
    }
    updateDatas_[id] = UpdateData{actionName, handle};
}

void UpdateManager::Forget(int id) {
    indexDict_.erase(id);
    updateDatas_.erase(id);
}

void UpdateManager::RemoveById(int id) {
    if (indexDict_.count(id) == 0) return;
    // The entry of this very id goes, not the first entry of an equal handle.
    for (auto* list : {&handleList_, &forceHandleList_, &fixedHandleList_}) {
        auto it = std::find_if(list->begin(), list->end(), [id](const Entry& e) { return e.id == id; });
        if (it != list->end()) list->erase(it);
    }
    Forget(id);
}

void UpdateManager::RemoveHandleInternal(const UpdateHandle& handle) {
    auto removeFirst = [&](std::vector<Entry>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.handle == handle; });
        if (it == list.end()) return false;
        // The id is read before the erase, which invalidates the iterator.
        Forget(it->id);
        list.erase(it);
        return true;
    };
    // A handle in both the normal and the forced list loses just its normal entry here, while the
    // fixed list is searched in either case.
    if (!removeFirst(handleList_)) removeFirst(forceHandleList_);
    removeFirst(fixedHandleList_);
}

void UpdateManager::ApplyPendingRemovals() {
    std::vector<int> ids;
    // Swapping empties the queue before the work starts, so no request is applied twice.
    ids.swap(pendingRemoveIds_);
    for (int id : ids) RemoveById(id);
    std::vector<UpdateHandle> handles;
    handles.swap(pendingRemoveHandles_);
    for (const UpdateHandle& handle : handles) RemoveHandleInternal(handle);
}

bool UpdateManager::Run(const std::vector<Entry>& list, const char* listName) {
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        // A copy: the handle may change the list it stands in (it may destroy this manager).
        UpdateHandle handle = list[i].handle;
        try {
            handle();
        } catch (const std::exception& ex) {
            CLog::Error(std::string("UpdateManager: ") + listName + " 回调出错: " + ex.what());
            return false;
        }
        if (IsDestroyed()) return false;
    }
    return true;
}

void UpdateManager::Update() {
    if (isPause) return;
    ApplyPendingRemovals();
    // Keeps the component's memory while its handles run, even if one destroys it.
    engine::Ref<UpdateManager> self = SelfRef<UpdateManager>();
    // A forced handle that throws, or that destroys the manager, also cancels the normal list for
    // this frame.
    if (!Run(forceHandleList_, "ForceHandle")) return;
    Run(handleList_, "Handle");
}

void UpdateManager::FixedUpdate() {
    if (isPause) return;
    engine::Ref<UpdateManager> self = SelfRef<UpdateManager>();
    Run(fixedHandleList_, "FixedHandle");
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::UpdateManager::ResetForTests)
