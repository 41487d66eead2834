#include "framework/resources/net/WebRequestTask.h"

namespace GameFrame {

std::shared_ptr<WebRequestTask> WebRequestTask::Create(std::string webRequestUri,
                                                       std::optional<std::vector<uint8_t>> postData, int priority,
                                                       float timeout, engine::Box userData,
                                                       ResultCallBackHandler resultCallBack) {
    auto task = std::make_shared<WebRequestTask>();
    // Incremented before use: with the counter at 0 the first task gets 1.
    task->Initialize(++serial_, priority, std::move(resultCallBack));
    task->status_ = WebRequestTaskStatus::Todo;
    task->webRequestUri_ = std::move(webRequestUri);
    task->postData_ = std::move(postData);
    task->timeout_ = timeout;
    task->userData_ = std::move(userData);
    return task;
}

void WebRequestTask::Clear() {
    // The base fields are cleared by the base; the lines below return this class's fields to their
    // defaults.
    TaskBase::Clear();
    status_ = WebRequestTaskStatus::Todo;
    webRequestUri_.clear();
    postData_.reset();
    timeout_ = 0.0f;
    userData_ = engine::Box();
}

}  // namespace GameFrame
