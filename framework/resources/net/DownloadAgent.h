#pragma once
// DownloadAgent: runs one DownloadTask at a time on its helper. Received bytes go, as they
// arrive, to "<download path>.download" beside the target, flushed every FlushSize bytes;
// when the transfer completes and the bytes written equal the bytes received, the temporary
// file replaces the target. A failure keeps the temporary file (deleted after an HTTP 416
// answer). Every start fetches the whole resource again.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/signal/Event.h"
#include "framework/resources/net/DownloadAgentHelperBase.h"
#include "framework/resources/net/DownloadTask.h"
#include "framework/resources/net/ITaskAgent.h"

namespace GameFrame {

class DownloadAgent : public ITaskAgent<DownloadTask>, public std::enable_shared_from_this<DownloadAgent> {
public:
    // A null helper throws GameFrameException "Download agent helper is invalid.".
    explicit DownloadAgent(engine::Ref<DownloadAgentHelperBase> helper);
    ~DownloadAgent() override;

    float FreeWaitTimes() const override { return freeWaitTimes_; }
    void SetFreeWaitTimes(float seconds) override { freeWaitTimes_ = seconds; }
    const std::shared_ptr<DownloadTask>& Task() const override { return task_; }

    void Initialize() override;
    StartTaskStatus Start(const std::shared_ptr<DownloadTask>& task) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Reset() override;
    void Shutdown() override;
    // Closes the temporary file; once.
    void Dispose();

    float WaitTime() const { return waitTime_; }
    int StartLength() const { return startLength_; }
    int DownloadedLength() const { return downloadedLength_; }
    int CurrentLength() const { return startLength_ + downloadedLength_; }
    int SavedLength() const { return savedLength_; }
    const engine::Ref<DownloadAgentHelperBase>& Helper() const { return helper_; }

    engine::Event<DownloadAgent*>& DownloadAgentStart() { return downloadAgentStart_; }
    engine::Event<DownloadAgent*, int>& DownloadAgentUpdate() { return downloadAgentUpdate_; }
    engine::Event<DownloadAgent*, int>& DownloadAgentSuccess() { return downloadAgentSuccess_; }
    engine::Event<DownloadAgent*, const std::string&>& DownloadAgentFailure() { return downloadAgentFailure_; }

private:
    void OnUpdateBytes(const void* sender, DownloadAgentHelperUpdateBytesEventArgs& e);
    void OnUpdateLength(const void* sender, DownloadAgentHelperUpdateLengthEventArgs& e);
    void OnDownloadComplete(const void* sender, DownloadAgentHelperCompleteEventArgs& e);
    void OnDownloadError(const void* sender, DownloadAgentHelperErrorEventArgs& e);
    void Fail(bool deleteDownloading, std::string message);
    // Flushes and closes the temporary file; false when its data did not reach the disk.
    bool CloseFile();
    std::string TempPath() const;

    engine::Ref<DownloadAgentHelperBase> helper_;
    std::shared_ptr<DownloadTask> task_;
    std::unique_ptr<std::ofstream> file_;
    int waitFlushSize_ = 0;
    float waitTime_ = 0.0f;
    int startLength_ = 0;
    int downloadedLength_ = 0;
    int savedLength_ = 0;
    bool disposed_ = false;
    float freeWaitTimes_ = 0.0f;
    int id_;
    engine::Event<DownloadAgent*> downloadAgentStart_;
    engine::Event<DownloadAgent*, int> downloadAgentUpdate_;
    engine::Event<DownloadAgent*, int> downloadAgentSuccess_;
    engine::Event<DownloadAgent*, const std::string&> downloadAgentFailure_;
};

}  // namespace GameFrame
