#pragma once
// DownloadTask: one download of the DownloadManager: fetch DownloadUri into DownloadPath,
// through a temporary file, within Timeout unscaled seconds.
#include <memory>
#include <string>

#include "engine/reflect/Box.h"
#include "framework/resources/net/TaskBase.h"

namespace GameFrame {

enum class DownloadTaskStatus { Todo = 0, Doing = 1, Done = 2, Error = 3 };

class DownloadTask : public TaskBase {
public:
    // Serial ids come from the download tasks' own counter: 1, 2, 3, ...
    static std::shared_ptr<DownloadTask> Create(std::string downloadPath, std::string downloadUri, int priority,
                                                int flushSize, float timeout, engine::Box userData,
                                                ResultCallBackHandler resultCallBack = {});
    // Restarts the serial ids at 1.
    static void ResetSerialIdForTests() { serial_ = 0; }

    DownloadTaskStatus Status() const { return status_; }
    void SetStatus(DownloadTaskStatus status) { status_ = status; }
    const std::string& DownloadPath() const { return downloadPath_; }
    const std::string& DownloadUri() const { return downloadUri_; }
    int FlushSize() const { return flushSize_; }
    float Timeout() const { return timeout_; }
    const engine::Box& UserData() const { return userData_; }

    std::string Description() const override { return downloadPath_; }
    void Clear() override;

private:
    static inline int serial_ = 0;

    DownloadTaskStatus status_ = DownloadTaskStatus::Todo;
    std::string downloadPath_;
    std::string downloadUri_;
    int flushSize_ = 0;
    float timeout_ = 0.0f;
    engine::Box userData_;
};

}  // namespace GameFrame
