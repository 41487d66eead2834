#pragma once
// DownloadManager: downloads files from HTTP addresses into local paths. The component lives
// on the persistent object "DownloadManager", made on first use. Each download is a
// DownloadTask queued in a TaskPool and run by a DownloadAgent on an HttpDownloadAgentHelper
// of its own (agents are made on demand, at most Capacity, and dropped after 300 idle
// seconds). Progress of all downloads feeds one speed counter.
//
//   auto manager = DownloadManager::Instance();
//   manager->DownloadSuccess() += engine::Action<DownloadManager*, DownloadSuccessEventArgs&>(this, &Me::OnDone);
//   int id = manager->AddDownload(File::Combine(root, "a.bin"), "https://host/a.bin");
//   manager->HaveDownTask("https://host/a.bin");     // id while pending, -1 once it ended
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Box.h"
#include "engine/signal/Event.h"
#include "framework/resources/net/DownloadAgent.h"
#include "framework/resources/net/DownloadCounter.h"
#include "framework/resources/net/DownloadEventArgs.h"
#include "framework/resources/net/DownloadTask.h"
#include "framework/resources/net/TaskPool.h"

namespace GameFrame {

class DownloadManager : public engine::Behaviour {
public:
    static engine::Ref<DownloadManager> Instance();
    // Forgets the instance and restarts the download serial ids.
    static void ResetForTests();

    void InitializeManager();

    // An empty path throws "Download path is invalid.", then an empty address "Download uri is invalid.".
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri) {
        return AddDownload(downloadPath, downloadUri, 0, engine::Box());
    }
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority) {
        return AddDownload(downloadPath, downloadUri, priority, engine::Box());
    }
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, const engine::Box& userData) {
        return AddDownload(downloadPath, downloadUri, 0, userData);
    }
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority,
                    const engine::Box& userData);

    bool RemoveDownload(int serialId);
    void RemoveAllDownloads();
    std::vector<TaskInfo> GetAllDownloadInfos() const { return pool_->GetAllTaskInfos(); }
    bool HaveDownTask(int serialId) const { return pool_->HaveDownTask(serialId); }
    // The serial id of the first pending download of that address, or -1.
    int HaveDownTask(const std::string& downloadUri) const;
    void ChangeDownTaskPriority(int serialId, int priority) { pool_->ChangeTaskPriority(serialId, priority); }

    bool Paused() const { return pool_->Paused(); }
    void SetPaused(bool paused) { pool_->SetPaused(paused); }
    int FlushSize() const { return flushSize_; }
    void SetFlushSize(int bytes) { flushSize_ = bytes; }
    float Timeout() const { return timeout_; }
    void SetTimeout(float seconds) { timeout_ = seconds; }
    float CurrentSpeed() const { return counter_->CurrentSpeed(); }
    int TotalAgentCount() const { return pool_->TotalAgentCount(); }
    int FreeAgentCount() const { return pool_->FreeAgentCount(); }
    int WorkingAgentCount() const { return pool_->WorkingAgentCount(); }
    int WaitingTaskCount() const { return pool_->WaitingTaskCount(); }

    // Makes an agent on the helper and hands it to the pool.
    void AddDownloadAgentHelper(const engine::Ref<DownloadAgentHelperBase>& helper);

    engine::Event<DownloadManager*, DownloadStartEventArgs&>& DownloadStart() { return downloadStart_; }
    engine::Event<DownloadManager*, DownloadUpdateEventArgs&>& DownloadUpdate() { return downloadUpdate_; }
    engine::Event<DownloadManager*, DownloadSuccessEventArgs&>& DownloadSuccess() { return downloadSuccess_; }
    engine::Event<DownloadManager*, DownloadFailureEventArgs&>& DownloadFailure() { return downloadFailure_; }

    void Shutdown();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnAgentStart(DownloadAgent* agent);
    void OnAgentUpdate(DownloadAgent* agent, int deltaLength);
    void OnAgentSuccess(DownloadAgent* agent, int length);
    void OnAgentFailure(DownloadAgent* agent, const std::string& errorMessage);
    // Takes an ended or removed task out of the address map.
    void ForgetAddress(const std::string& downloadUri, const std::shared_ptr<DownloadTask>& task);

    static inline engine::Ref<DownloadManager> instance_;

    std::unique_ptr<TaskPool<DownloadTask>> pool_ = std::make_unique<TaskPool<DownloadTask>>();
    std::unique_ptr<DownloadCounter> counter_ = std::make_unique<DownloadCounter>(1.0f, 10.0f);
    int flushSize_ = 1024 * 1024;
    float timeout_ = 300.0f;
    // Address to its pending downloads in the order added; the first one answers HaveDownTask.
    std::unordered_map<std::string, std::vector<std::shared_ptr<DownloadTask>>> addressMap_;
    bool shutDown_ = false;
    engine::Event<DownloadManager*, DownloadStartEventArgs&> downloadStart_;
    engine::Event<DownloadManager*, DownloadUpdateEventArgs&> downloadUpdate_;
    engine::Event<DownloadManager*, DownloadSuccessEventArgs&> downloadSuccess_;
    engine::Event<DownloadManager*, DownloadFailureEventArgs&> downloadFailure_;
};

}  // namespace GameFrame
