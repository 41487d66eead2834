#pragma once
// WebRequestTask: one request of the WebRequestManager: an address, an optional raw POST
// body, a time-out in unscaled seconds and user data (none or a boxed WebFormInfo).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Box.h"
#include "framework/resources/net/TaskBase.h"

namespace GameFrame {

enum class WebRequestTaskStatus { Todo = 0, Doing = 1, Done = 2, Error = 3 };

class WebRequestTask : public TaskBase {
public:
    // Serial ids come from the web request tasks' own counter: 1, 2, 3, ...
    static std::shared_ptr<WebRequestTask> Create(std::string webRequestUri,
                                                  std::optional<std::vector<uint8_t>> postData, int priority,
                                                  float timeout, engine::Box userData,
                                                  ResultCallBackHandler resultCallBack);
    // Restarts the serial ids at 1.
    static void ResetSerialIdForTests() { serial_ = 0; }

    WebRequestTaskStatus Status() const { return status_; }
    void SetStatus(WebRequestTaskStatus status) { status_ = status; }
    const std::string& WebRequestUri() const { return webRequestUri_; }
    // None for a GET or form request.
    const std::optional<std::vector<uint8_t>>& GetPostData() const { return postData_; }
    float Timeout() const { return timeout_; }
    const engine::Box& UserData() const { return userData_; }

    std::string Description() const override { return webRequestUri_; }
    void Clear() override;

private:
    static inline int serial_ = 0;

    WebRequestTaskStatus status_ = WebRequestTaskStatus::Todo;
    std::string webRequestUri_;
    std::optional<std::vector<uint8_t>> postData_;
    float timeout_ = 0.0f;
    engine::Box userData_;
};

}  // namespace GameFrame
