/*
 * Drives one web request from start to finish. Start marks the task Doing, announces it and hands
 * it to the helper; the request then ends through the helper's complete event, its error event, or
 * Update reaching the time-out. Each of these routes first checks that the task is still Doing, so
 * the first one wins and later ones are ignored. Initialize must come before Start, as it
 * subscribes to the helper.
 */
#include "framework/resources/net/WebRequestAgent.h"

#include "framework/kernel/core/GameFrameException.h"

namespace GameFrame {

WebRequestAgent::WebRequestAgent(engine::Ref<WebRequestAgentHelperBase> helper) : helper_(std::move(helper)) {
    if (!helper_) throw GameFrameException("Web request agent helper is invalid.");
}

void WebRequestAgent::Initialize() {
    freeWaitTimes_ = 0.0f;
    // shared_from_this needs a shared_ptr that already owns the agent, so this cannot move into
    // the constructor.
    auto self = shared_from_this();
    helper_->AddWebRequestAgentHelperComplete({self, &WebRequestAgent::OnRequestComplete});
    helper_->AddWebRequestAgentHelperError({self, &WebRequestAgent::OnRequestError});
}

StartTaskStatus WebRequestAgent::Start(const std::shared_ptr<WebRequestTask>& task) {
    if (!task) throw GameFrameException("Task is invalid.");
    task_ = task;
    task_->SetStatus(WebRequestTaskStatus::Doing);
    // The start result reaches the caller before the request is sent.
    webRequestAgentStart_.Invoke(this);
    // Tested again because a start listener may have reset the agent, leaving task_ null; then
    // nothing is sent.
    if (task_ && helper_) {
        if (task_->GetPostData()) {
            helper_->Request(task_->WebRequestUri(), *task_->GetPostData(), task_->UserData());
        } else {
            helper_->Request(task_->WebRequestUri(), task_->UserData());
        }
    }
    waitTime_ = 0.0f;
    return StartTaskStatus::CanResume;
}

void WebRequestAgent::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    if (!task_ || task_->Status() != WebRequestTaskStatus::Doing) return;
    // With a time-out of 30 and steps of 0.5 s, the 60th update fails the task.
    waitTime_ += realElapseSeconds;
    if (waitTime_ >= task_->Timeout()) Fail("Timeout");
}

void WebRequestAgent::OnRequestComplete(const void* /*sender*/, WebRequestAgentHelperCompleteEventArgs& e) {
    if (!task_ || task_->Status() != WebRequestTaskStatus::Doing) return;
    if (helper_) helper_->Reset();
    // The status leaves Doing before the event is raised, so an error or time-out arriving from
    // inside a listener stops at the guard.
    task_->SetStatus(WebRequestTaskStatus::Done);
    webRequestAgentSuccess_.Invoke(this, e.GetWebResponseBytes());
    if (task_) task_->SetDone(true);
}

void WebRequestAgent::OnRequestError(const void* /*sender*/, WebRequestAgentHelperErrorEventArgs& e) {
    Fail(e.ErrorMessage());
}

void WebRequestAgent::Fail(const std::string& message) {
    if (!task_ || task_->Status() != WebRequestTaskStatus::Doing) return;
    if (helper_) helper_->Reset();
    task_->SetStatus(WebRequestTaskStatus::Error);
    webRequestAgentFailure_.Invoke(this, message);
    // Done is set only after the failure was reported, and only if the listener did not reset the
    // agent.
    if (task_) task_->SetDone(true);
}

void WebRequestAgent::Reset() {
    if (helper_) helper_->Reset();
    task_.reset();
    waitTime_ = 0.0f;
}

void WebRequestAgent::Shutdown() {
    Reset();
    auto self = shared_from_this();
    helper_->RemoveWebRequestAgentHelperComplete({self, &WebRequestAgent::OnRequestComplete});
    helper_->RemoveWebRequestAgentHelperError({self, &WebRequestAgent::OnRequestError});
    if (helper_) helper_->Shutdown();
}

}  // namespace GameFrame
