/*
 * Runs one download at a time: Start opens a temporary file and hands the URI to the helper, whose
 * events then write bytes, count progress and end the task. Initialize has to come before Start,
 * or no helper event reaches the agent. Events count only while the task's status is Doing, so the
 * first outcome, be it success, failure or timeout, settles the task. The agent keeps its task
 * until Reset or the next Start. Subscribers may call Reset themselves, hence the checks of task_
 * after Invoke.
 */
#include "framework/resources/net/DownloadAgent.h"

#include <stdexcept>

#include "engine/cs/Format.h"
#include "engine/platform/File.h"
#include "framework/kernel/core/GameFrameException.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {
// Ids start at 1. The increment is not synchronised, so agents must not be constructed on several
// threads at once.
int NextAgentId() {
    static int next = 0;
    return ++next;
}
}  // namespace

DownloadAgent::DownloadAgent(engine::Ref<DownloadAgentHelperBase> helper) : helper_(std::move(helper)), id_(NextAgentId()) {
    if (!helper_) throw GameFrameException("Download agent helper is invalid.");
}

DownloadAgent::~DownloadAgent() { Dispose(); }

void DownloadAgent::Initialize() {
    // This cannot move into the constructor: shared_from_this needs a shared_ptr that already owns
    // the agent, and throws bad_weak_ptr without one.
    auto self = shared_from_this();
    helper_->AddDownloadAgentHelperUpdateBytes({self, &DownloadAgent::OnUpdateBytes});
    helper_->AddDownloadAgentHelperUpdateLength({self, &DownloadAgent::OnUpdateLength});
    helper_->AddDownloadAgentHelperComplete({self, &DownloadAgent::OnDownloadComplete});
    helper_->AddDownloadAgentHelperError({self, &DownloadAgent::OnDownloadError});
}

// Needs a current task. The target a/b.bin gives a/b.bin.download, in the same folder, so the
// final rename does not cross folders.
std::string DownloadAgent::TempPath() const { return engine::cs::Format("{0}.download", task_->DownloadPath()); }

StartTaskStatus DownloadAgent::Start(const std::shared_ptr<DownloadTask>& task) {
    if (!task) throw GameFrameException("Task is invalid.");
    task_ = task;
    // Set before anything in the try block can throw, because Fail ignores a task that is not
    // Doing.
    task_->SetStatus(DownloadTaskStatus::Doing);
    try {
        const std::string tempPath = TempPath();
        // Each start begins at byte 0; a partial file left by an earlier attempt is removed, not
        // continued.
        if (engine::File::Exists(tempPath) && !engine::File::Delete(tempPath)) {
            throw std::runtime_error("Cannot delete the old temporary file " + tempPath + ".");
        }
        const std::string folder = engine::File::GetDirectoryName(task_->DownloadPath());
        if (!folder.empty() && !engine::File::DirectoryExists(folder) && !engine::File::CreateDirectory(folder)) {
            throw std::runtime_error("Cannot create the folder " + folder + ".");
        }
        file_ = std::make_unique<std::ofstream>(tempPath, std::ios::binary | std::ios::trunc);
        if (!*file_) {
            file_.reset();
            throw std::runtime_error("Cannot create the temporary file " + tempPath + ".");
        }
        startLength_ = 0;
        downloadedLength_ = 0;
        savedLength_ = 0;
        waitFlushSize_ = 0;
        waitTime_ = 0.0f;
        downloadAgentStart_.Invoke(this);
        if (task_) helper_->Download(task_->DownloadUri(), task_->UserData());
        return StartTaskStatus::CanResume;
    } catch (const std::exception& e) {
        CLog::LogFrame(std::string("exception=") + e.what());
        Fail(false, e.what());
        return StartTaskStatus::UnknownError;
    }
}

void DownloadAgent::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    if (!task_ || task_->Status() != DownloadTaskStatus::Doing) return;
    waitTime_ += realElapseSeconds;
    if (waitTime_ >= task_->Timeout()) {
        CLog::Log("任务超时了=" + engine::cs::ToString(waitTime_));
        Fail(false, "Timeout");
    }
}

void DownloadAgent::OnUpdateBytes(const void* /*sender*/, DownloadAgentHelperUpdateBytesEventArgs& e) {
    if (!task_ || task_->Status() != DownloadTaskStatus::Doing || !file_) return;
    file_->write(reinterpret_cast<const char*>(e.GetBytes()->data() + e.Offset()), e.Length());
    if (!*file_) {
        Fail(false, "Writing " + TempPath() + " failed.");
        return;
    }
    waitFlushSize_ += e.Length();
    savedLength_ += e.Length();
    // With a FlushSize of 1000 and chunks of 400 the counter reads 400, 800, 1200: the third chunk
    // flushes and sets it back to 0.
    if (waitFlushSize_ >= task_->FlushSize()) {
        file_->flush();
        waitFlushSize_ = 0;
        if (!*file_) Fail(false, "Flushing " + TempPath() + " failed.");
    }
}

void DownloadAgent::OnUpdateLength(const void* /*sender*/, DownloadAgentHelperUpdateLengthEventArgs& e) {
    if (!task_ || task_->Status() != DownloadTaskStatus::Doing) return;
    downloadedLength_ += e.DeltaLength();
    downloadAgentUpdate_.Invoke(this, e.DeltaLength());
}

void DownloadAgent::OnDownloadComplete(const void* /*sender*/, DownloadAgentHelperCompleteEventArgs& e) {
    if (!task_ || task_->Status() != DownloadTaskStatus::Doing) return;
    waitTime_ = 0.0f;
    downloadedLength_ = e.Length();
    CLog::LogFrame(engine::cs::Format("下载完成: m_DownloadedLength={0} CurrentLength={1} m_SavedLength={2}",
                                      downloadedLength_, CurrentLength(), savedLength_));
    if (CurrentLength() != savedLength_) {
        // The file on disk is not what was received: the task ends failed, once; the target stays.
        CLog::Error("Internal download error.");
        Fail(false, "Internal download error.");
        return;
    }
    if (helper_) helper_->Reset();
    // Closing has to come before the move: it writes out the bytes still buffered, and a late
    // write error shows up only here. Windows can also refuse to rename an open file.
    if (!CloseFile()) {
        Fail(false, "Writing " + TempPath() + " failed.");
        return;
    }
    // Renamed over the target, so an old target stays whole until the new one is complete.
    if (!engine::File::Move(TempPath(), task_->DownloadPath(), true)) {
        Fail(false, "Moving the downloaded file to " + task_->DownloadPath() + " failed.");
        return;
    }
    task_->SetStatus(DownloadTaskStatus::Done);
    downloadAgentSuccess_.Invoke(this, e.Length());
    if (task_) task_->SetDone(true);
}

void DownloadAgent::OnDownloadError(const void* /*sender*/, DownloadAgentHelperErrorEventArgs& e) {
    Fail(e.DeleteDownloading(), e.ErrorMessage());
}

// The message is taken by value, so it does not depend on the event arguments once the helper is
// reset. The status turns to Error before subscribers run, so a nested Fail returns at once.
void DownloadAgent::Fail(bool deleteDownloading, std::string message) {
    if (!task_ || task_->Status() != DownloadTaskStatus::Doing) return;
    if (helper_) helper_->Reset();
    CloseFile();
    if (deleteDownloading) engine::File::Delete(TempPath());
    task_->SetStatus(DownloadTaskStatus::Error);
    downloadAgentFailure_.Invoke(this, message);
    if (task_) task_->SetDone(true);
}

bool DownloadAgent::CloseFile() {
    if (!file_) return true;
    file_->flush();
    file_->close();
    // A stream's error state persists, so this one test covers earlier writes, the flush and the
    // close.
    bool ok = static_cast<bool>(*file_);
    file_.reset();
    return ok;
}

// Drops the task without changing its status or telling subscribers, and leaves the temporary file
// on disk.
void DownloadAgent::Reset() {
    CLog::Log("Reset" + std::to_string(id_));
    if (helper_) helper_->Reset();
    CloseFile();
    savedLength_ = 0;
    waitFlushSize_ = 0;
    waitTime_ = 0.0f;
    startLength_ = 0;
    downloadedLength_ = 0;
    task_.reset();
}

void DownloadAgent::Shutdown() {
    CLog::Log("摧毁下载器");
    if (helper_) helper_->Shutdown();
    Dispose();
    auto self = shared_from_this();
    // Removal names the same owner and methods that Initialize registered. The destructor calls
    // Dispose alone, since shared_from_this no longer works there.
    helper_->RemoveDownloadAgentHelperUpdateBytes({self, &DownloadAgent::OnUpdateBytes});
    helper_->RemoveDownloadAgentHelperUpdateLength({self, &DownloadAgent::OnUpdateLength});
    helper_->RemoveDownloadAgentHelperComplete({self, &DownloadAgent::OnDownloadComplete});
    helper_->RemoveDownloadAgentHelperError({self, &DownloadAgent::OnDownloadError});
}

void DownloadAgent::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (file_) {
        file_->close();
        file_.reset();
    }
}

}  // namespace GameFrame
