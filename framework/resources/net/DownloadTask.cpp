/*
 * Builds download tasks numbered from one counter shared by all of them, and empties a task when
 * it is dropped.
 */
#include "framework/resources/net/DownloadTask.h"

namespace GameFrame {

std::shared_ptr<DownloadTask> DownloadTask::Create(std::string downloadPath, std::string downloadUri, int priority,
                                                   int flushSize, float timeout, engine::Box userData,
                                                   ResultCallBackHandler resultCallBack) {
    auto task = std::make_shared<DownloadTask>();
    // The counter is raised before it is read, so the first task gets 1 and 0 is left for a
    // cleared task.
    task->Initialize(++serial_, priority, std::move(resultCallBack));
    task->status_ = DownloadTaskStatus::Todo;
    task->downloadPath_ = std::move(downloadPath);
    task->downloadUri_ = std::move(downloadUri);
    task->flushSize_ = flushSize;
    task->timeout_ = timeout;
    task->userData_ = std::move(userData);
    return task;
}

void DownloadTask::Clear() {
    // The base clears the id, priority, done flag and callback; only the download's own fields
    // remain for the lines below.
    TaskBase::Clear();
    status_ = DownloadTaskStatus::Todo;
    downloadPath_.clear();
    downloadUri_.clear();
    flushSize_ = 0;
    timeout_ = 0.0f;
    userData_ = engine::Box();
}

}  // namespace GameFrame
