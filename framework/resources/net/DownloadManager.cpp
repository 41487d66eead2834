#include "engine/core/StaticState.h"
#include "framework/resources/net/DownloadManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/kernel/core/GameFrameException.h"
#include "framework/kernel/core/Helper.h"
#include "framework/resources/net/HttpDownloadAgentHelper.h"

namespace GameFrame {

engine::Ref<DownloadManager> DownloadManager::Instance() {
    if (instance_ && instance_->gameObject()) return instance_;
    engine::Ref<engine::GameObject> go = engine::GameObject::Find("DownloadManager");
    if (!go) go = engine::GameObject::Create("DownloadManager");
    engine::Ref<DownloadManager> manager = go->GetComponent<DownloadManager>();
    if (!manager) {
        manager = go->AddComponent<DownloadManager>();
        manager->InitializeManager();
    }
    engine::Object::DontDestroyOnLoad(go);
    instance_ = manager;
    return instance_;
}

void DownloadManager::ResetForTests() {
    instance_ = nullptr;
    DownloadTask::ResetSerialIdForTests();
}

void DownloadManager::InitializeManager() {
    addressMap_.clear();
    pool_ = std::make_unique<TaskPool<DownloadTask>>();
    counter_ = std::make_unique<DownloadCounter>(1.0f, 10.0f);
    downloadStart_.Clear();
    downloadUpdate_.Clear();
    downloadSuccess_.Clear();
    downloadFailure_.Clear();
    flushSize_ = 1024 * 1024;
    timeout_ = 300.0f;
    shutDown_ = false;
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority,
                                 const engine::Box& userData) {
    if (downloadPath.empty()) throw GameFrameException("Download path is invalid.");
    if (downloadUri.empty()) throw GameFrameException("Download uri is invalid.");
    if (TotalAgentCount() < pool_->Capacity() && WaitingTaskCount() >= FreeAgentCount()) {
        AddDownloadAgentHelper(Helper::CreateHelper<HttpDownloadAgentHelper>());
    }
    auto task = DownloadTask::Create(downloadPath, downloadUri, priority, flushSize_, timeout_, userData);
    pool_->AddTask(task);
    addressMap_[downloadUri].push_back(task);
    return task->SerialId();
}

bool DownloadManager::RemoveDownload(int serialId) {
    std::string uri;
    std::shared_ptr<DownloadTask> task;
    for (const auto& [address, tasks] : addressMap_) {
        auto it = std::find_if(tasks.begin(), tasks.end(), [&](const auto& t) { return t->SerialId() == serialId; });
        if (it == tasks.end()) continue;
        uri = address;
        task = *it;
        break;
    }
    ForgetAddress(uri, task);
    return pool_->RemoveTask(serialId);
}

void DownloadManager::RemoveAllDownloads() {
    addressMap_.clear();
    pool_->RemoveAllTasks();
}

int DownloadManager::HaveDownTask(const std::string& downloadUri) const {
    auto it = addressMap_.find(downloadUri);
    if (it == addressMap_.end() || it->second.empty()) return -1;
    return it->second.front()->SerialId();
}

void DownloadManager::ForgetAddress(const std::string& downloadUri, const std::shared_ptr<DownloadTask>& task) {
    if (!task) return;
    auto it = addressMap_.find(downloadUri);
    if (it == addressMap_.end()) return;
    auto& tasks = it->second;
    tasks.erase(std::remove(tasks.begin(), tasks.end(), task), tasks.end());
    if (tasks.empty()) addressMap_.erase(it);
}

void DownloadManager::AddDownloadAgentHelper(const engine::Ref<DownloadAgentHelperBase>& helper) {
    auto agent = std::make_shared<DownloadAgent>(helper);
    agent->DownloadAgentStart() += engine::Action<DownloadAgent*>(this, &DownloadManager::OnAgentStart);
    agent->DownloadAgentUpdate() += engine::Action<DownloadAgent*, int>(this, &DownloadManager::OnAgentUpdate);
    agent->DownloadAgentSuccess() += engine::Action<DownloadAgent*, int>(this, &DownloadManager::OnAgentSuccess);
    agent->DownloadAgentFailure() +=
        engine::Action<DownloadAgent*, const std::string&>(this, &DownloadManager::OnAgentFailure);
    pool_->AddAgent(agent);
}

void DownloadManager::Update() {
    pool_->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    counter_->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void DownloadManager::OnAgentStart(DownloadAgent* agent) {
    if (downloadStart_.Count() == 0) return;
    const auto& task = agent->Task();
    auto args = DownloadStartEventArgs::Create(task->SerialId(), task->DownloadPath(), task->DownloadUri(),
                                               agent->CurrentLength(), task->UserData());
    downloadStart_.Invoke(this, args);
    args.Clear();
}

void DownloadManager::OnAgentUpdate(DownloadAgent* agent, int deltaLength) {
    counter_->RecordDownloadedLength(deltaLength);
    if (downloadUpdate_.Count() == 0) return;
    const auto& task = agent->Task();
    auto args = DownloadUpdateEventArgs::Create(task->SerialId(), task->DownloadPath(), task->DownloadUri(),
                                                agent->CurrentLength(), task->UserData());
    downloadUpdate_.Invoke(this, args);
    args.Clear();
}

void DownloadManager::OnAgentSuccess(DownloadAgent* agent, int /*length*/) {
    // Held: a handler may remove the download, which clears the task.
    std::shared_ptr<DownloadTask> task = agent->Task();
    const std::string uri = task->DownloadUri();
    if (downloadSuccess_.Count() > 0) {
        auto args = DownloadSuccessEventArgs::Create(task->SerialId(), task->DownloadPath(), task->DownloadUri(),
                                                     agent->CurrentLength(), task->UserData());
        downloadSuccess_.Invoke(this, args);
        args.Clear();
    }
    ForgetAddress(uri, task);
}

void DownloadManager::OnAgentFailure(DownloadAgent* agent, const std::string& errorMessage) {
    std::shared_ptr<DownloadTask> task = agent->Task();
    const std::string uri = task->DownloadUri();
    if (downloadFailure_.Count() > 0) {
        auto args = DownloadFailureEventArgs::Create(task->SerialId(), task->DownloadPath(), task->DownloadUri(),
                                                     errorMessage, task->UserData());
        downloadFailure_.Invoke(this, args);
        args.Clear();
    }
    ForgetAddress(uri, task);
}

void DownloadManager::Shutdown() {
    shutDown_ = true;
    addressMap_.clear();
    pool_->Shutdown();
    counter_->Shutdown();
    if (instance_.get() == this) instance_ = nullptr;
    engine::Object::Destroy(gameObject());
}

void DownloadManager::OnDestroy() {
    // Agents go with the manager, and with them their helper objects.
    if (!shutDown_) {
        shutDown_ = true;
        addressMap_.clear();
        pool_->Shutdown();
    }
    if (instance_.get() == this) instance_ = nullptr;
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::DownloadManager::ResetForTests)
