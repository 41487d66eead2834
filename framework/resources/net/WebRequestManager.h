#pragma once
// WebRequestManager: HTTP requests whose answer is wanted in memory (GET, form POST, POST of
// raw text), each reported to the result callback given with it: code 0 when it starts, then
// exactly one of 1 (WebRequestSuccessEventArgs) or 2 (WebRequestFailureEventArgs). The
// component lives on the persistent object "WebRequestManager", made on first use; requests
// queue in a TaskPool and run on HttpWebRequestAgentHelper agents made on demand.
//
//   auto manager = WebRequestManager::Instance();
//   manager->AddWebRequest(url, [](int code, GameFrameEventArgs& e) {
//       if (code == 1) Use(static_cast<WebRequestSuccessEventArgs&>(e).GetWebResponseBytes());
//   });
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Box.h"
#include "framework/resources/net/TaskPool.h"
#include "framework/resources/net/WebRequestAgent.h"
#include "framework/resources/net/WebRequestTask.h"

namespace GameFrame {

class WebRequestManager : public engine::Behaviour {
public:
    using Callback = TaskBase::ResultCallBackHandler;

    static engine::Ref<WebRequestManager> Instance();
    // Forgets the instance and restarts the web request serial ids.
    static void ResetForTests();

    void InitializeManager();

    // An empty address throws GameFrameException "无效的web地址". Post data makes a POST of it
    // as UTF-8 text; a boxed WebFormInfo with a form as user data makes a form POST.
    int AddWebRequest(const std::string& webRequestUri, std::optional<std::vector<uint8_t>> postData, int priority,
                      const engine::Box& userData, Callback callback);
    int AddWebRequest(const std::string& webRequestUri, Callback callback) {
        return AddWebRequest(webRequestUri, std::nullopt, 0, engine::Box(), std::move(callback));
    }
    int AddWebRequest(const std::string& webRequestUri, int priority, Callback callback) {
        return AddWebRequest(webRequestUri, std::nullopt, priority, engine::Box(), std::move(callback));
    }
    int AddWebRequest(const std::string& webRequestUri, const engine::Box& userData, Callback callback) {
        return AddWebRequest(webRequestUri, std::nullopt, 0, userData, std::move(callback));
    }
    int AddWebRequest(const std::string& webRequestUri, int priority, const engine::Box& userData,
                      Callback callback) {
        return AddWebRequest(webRequestUri, std::nullopt, priority, userData, std::move(callback));
    }
    int AddWebRequest(const std::string& webRequestUri, const std::vector<uint8_t>& postData, Callback callback) {
        return AddWebRequest(webRequestUri, postData, 0, engine::Box(), std::move(callback));
    }
    int AddWebRequest(const std::string& webRequestUri, const std::vector<uint8_t>& postData, int priority,
                      Callback callback) {
        return AddWebRequest(webRequestUri, postData, priority, engine::Box(), std::move(callback));
    }
    int AddWebRequest(const std::string& webRequestUri, const std::vector<uint8_t>& postData,
                      const engine::Box& userData, Callback callback) {
        return AddWebRequest(webRequestUri, postData, 0, userData, std::move(callback));
    }

    // A removed request gets no further result.
    bool RemoveWebRequest(int serialId) { return pool_->RemoveTask(serialId); }
    void RemoveAllWebRequests() { pool_->RemoveAllTasks(); }
    std::vector<TaskInfo> GetAllWebRequestInfos() const { return pool_->GetAllTaskInfos(); }
    int WorkingTaskCapacity() const { return pool_->Capacity(); }
    void SetWorkingTaskCapacity(int capacity) { pool_->SetCapacity(capacity); }
    float Timeout() const { return timeout_; }
    void SetTimeout(float seconds) { timeout_ = seconds; }
    int TotalAgentCount() const { return pool_->TotalAgentCount(); }
    int FreeAgentCount() const { return pool_->FreeAgentCount(); }
    int WorkingAgentCount() const { return pool_->WorkingAgentCount(); }
    int WaitingTaskCount() const { return pool_->WaitingTaskCount(); }

    // Makes an agent on the helper, unless the pool already holds Capacity agents.
    void AddWebRequestAgentHelper(const engine::Ref<WebRequestAgentHelperBase>& helper);

    void Shutdown();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnAgentStart(WebRequestAgent* agent);
    void OnAgentSuccess(WebRequestAgent* agent, const std::vector<uint8_t>& webResponseBytes);
    void OnAgentFailure(WebRequestAgent* agent, const std::string& errorMessage);

    static inline engine::Ref<WebRequestManager> instance_;

    std::unique_ptr<TaskPool<WebRequestTask>> pool_ = std::make_unique<TaskPool<WebRequestTask>>();
    float timeout_ = 30.0f;
    bool shutDown_ = false;
};

}  // namespace GameFrame
