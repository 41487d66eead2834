#pragma once
// WebRequestAgent: runs one WebRequestTask at a time on its helper and ends it exactly once:
// success with the response bytes, or failure with the client's error text or "Timeout"
// (Timeout unscaled seconds after it was sent).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/signal/Event.h"
#include "framework/resources/net/ITaskAgent.h"
#include "framework/resources/net/WebRequestAgentHelperBase.h"
#include "framework/resources/net/WebRequestTask.h"

namespace GameFrame {

class WebRequestAgent : public ITaskAgent<WebRequestTask>, public std::enable_shared_from_this<WebRequestAgent> {
public:
    // A null helper throws GameFrameException "Web request agent helper is invalid.".
    explicit WebRequestAgent(engine::Ref<WebRequestAgentHelperBase> helper);

    float FreeWaitTimes() const override { return freeWaitTimes_; }
    void SetFreeWaitTimes(float seconds) override { freeWaitTimes_ = seconds; }
    const std::shared_ptr<WebRequestTask>& Task() const override { return task_; }

    void Initialize() override;
    StartTaskStatus Start(const std::shared_ptr<WebRequestTask>& task) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Reset() override;
    void Shutdown() override;

    float WaitTime() const { return waitTime_; }
    const engine::Ref<WebRequestAgentHelperBase>& Helper() const { return helper_; }

    engine::Event<WebRequestAgent*>& WebRequestAgentStart() { return webRequestAgentStart_; }
    engine::Event<WebRequestAgent*, const std::vector<uint8_t>&>& WebRequestAgentSuccess() {
        return webRequestAgentSuccess_;
    }
    engine::Event<WebRequestAgent*, const std::string&>& WebRequestAgentFailure() { return webRequestAgentFailure_; }

private:
    void OnRequestComplete(const void* sender, WebRequestAgentHelperCompleteEventArgs& e);
    void OnRequestError(const void* sender, WebRequestAgentHelperErrorEventArgs& e);
    void Fail(const std::string& message);

    engine::Ref<WebRequestAgentHelperBase> helper_;
    std::shared_ptr<WebRequestTask> task_;
    float waitTime_ = 0.0f;
    float freeWaitTimes_ = 0.0f;
    engine::Event<WebRequestAgent*> webRequestAgentStart_;
    engine::Event<WebRequestAgent*, const std::vector<uint8_t>&> webRequestAgentSuccess_;
    engine::Event<WebRequestAgent*, const std::string&> webRequestAgentFailure_;
};

}  // namespace GameFrame
