/*
 * Queues web requests in a task pool and turns agent events into calls of each request's result
 * callback. AddWebRequest makes an agent when none is free and the capacity allows it, then queues
 * a task; Update drives the pool every frame, and the agents report start, success or failure back
 * to the OnAgent handlers. The static instance_ is shared process-wide and is forgotten on
 * shutdown, on destruction and on an engine reset.
 */
#include "engine/core/StaticState.h"
#include "framework/resources/net/WebRequestManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/cs/Format.h"
#include "framework/kernel/core/GameFrameException.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/core/Helper.h"
#include "framework/resources/net/HttpWebRequestAgentHelper.h"
#include "framework/resources/net/WebRequestEventArgs.h"

namespace GameFrame {

engine::Ref<WebRequestManager> WebRequestManager::Instance() {
    // The cached manager counts only while it still has a game object; otherwise the lookup by
    // name starts again.
    if (instance_ && instance_->gameObject()) return instance_;
    engine::Ref<engine::GameObject> go = engine::GameObject::Find("WebRequestManager");
    if (!go) go = engine::GameObject::Create("WebRequestManager");
    engine::Ref<WebRequestManager> manager = go->GetComponent<WebRequestManager>();
    if (!manager) {
        manager = go->AddComponent<WebRequestManager>();
        // Only a component added here is initialized; one found on the object keeps its pool, its
        // queued requests and its time-out.
        manager->InitializeManager();
    }
    engine::Object::DontDestroyOnLoad(go);
    instance_ = manager;
    return instance_;
}

void WebRequestManager::ResetForTests() {
    instance_ = nullptr;
    WebRequestTask::ResetSerialIdForTests();
}

void WebRequestManager::InitializeManager() {
    // Replaces the whole pool, so call this before any request or agent is added; those in the old
    // pool would be lost.
    pool_ = std::make_unique<TaskPool<WebRequestTask>>();
    timeout_ = 30.0f;
    shutDown_ = false;
}

int WebRequestManager::AddWebRequest(const std::string& webRequestUri, std::optional<std::vector<uint8_t>> postData,
                                     int priority, const engine::Box& userData, Callback callback) {
    if (webRequestUri.empty()) throw GameFrameException("无效的web地址");
    // Agents grow one at a time. With capacity 2 and one busy agent a second is made; with two
    // busy agents none is made and the request waits in the pool.
    if (TotalAgentCount() < pool_->Capacity() && FreeAgentCount() == 0) {
        AddWebRequestAgentHelper(Helper::CreateHelper<HttpWebRequestAgentHelper>());
    }
    // The time-out is fixed here for this request; a later SetTimeout affects only requests added
    // after it.
    auto task = WebRequestTask::Create(webRequestUri, std::move(postData), priority, timeout_, userData,
                                       std::move(callback));
    pool_->AddTask(task);
    return task->SerialId();
}

void WebRequestManager::AddWebRequestAgentHelper(const engine::Ref<WebRequestAgentHelperBase>& helper) {
    // Checked here as well because callers may pass their own helpers directly; at capacity the
    // helper is left unused and only a log line tells.
    if (TotalAgentCount() >= pool_->Capacity()) {
        CLog::LogFrame(engine::cs::Format("当前任务池最大任务代理数量为[{0}],已达到最大上线", pool_->Capacity()));
        return;
    }
    auto agent = std::make_shared<WebRequestAgent>(helper);
    // The handlers are attached before the agent enters the pool, so no event of its first task
    // can be missed.
    agent->WebRequestAgentStart() += engine::Action<WebRequestAgent*>(this, &WebRequestManager::OnAgentStart);
    agent->WebRequestAgentSuccess() +=
        engine::Action<WebRequestAgent*, const std::vector<uint8_t>&>(this, &WebRequestManager::OnAgentSuccess);
    agent->WebRequestAgentFailure() +=
        engine::Action<WebRequestAgent*, const std::string&>(this, &WebRequestManager::OnAgentFailure);
    pool_->AddAgent(agent);
}

void WebRequestManager::Update() { pool_->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); }

void WebRequestManager::OnAgentStart(WebRequestAgent* agent) {
    // A reference to the agent's own pointer, which becomes null when the agent is reset.
    // Everything needed is therefore read into the record before the callback runs, and the task
    // is not touched afterwards.
    const auto& task = agent->Task();
    // Copied: the callback may remove its own request, which clears the task.
    Callback callback = task->ResultCallBack();
    if (!callback) return;
    auto args = WebRequestStartEventArgs::Create(task->SerialId(), task->WebRequestUri(), task->UserData());
    callback(0, args);
    args.Clear();
}

void WebRequestManager::OnAgentSuccess(WebRequestAgent* agent, const std::vector<uint8_t>& webResponseBytes) {
    const auto& task = agent->Task();
    Callback callback = task->ResultCallBack();
    // A request without a callback ends here, which also spares copying the response bytes.
    if (!callback) return;
    auto args = WebRequestSuccessEventArgs::Create(task->SerialId(), task->WebRequestUri(), task->UserData(),
                                                   webResponseBytes);
    callback(1, args);
    args.Clear();
}

void WebRequestManager::OnAgentFailure(WebRequestAgent* agent, const std::string& errorMessage) {
    const auto& task = agent->Task();
    // Taken as a copy for the same reason as in OnAgentStart.
    Callback callback = task->ResultCallBack();
    if (!callback) return;
    auto args =
        WebRequestFailureEventArgs::Create(task->SerialId(), task->WebRequestUri(), task->UserData(), errorMessage);
    callback(2, args);
    args.Clear();
}

void WebRequestManager::Shutdown() {
    // Set first, so that OnDestroy, which follows from the Destroy below, does not shut the pool
    // down a second time.
    shutDown_ = true;
    pool_->Shutdown();
    if (instance_.get() == this) instance_ = nullptr;
    engine::Object::Destroy(gameObject());
}

void WebRequestManager::OnDestroy() {
    // Agents go with the manager, and with them their helper objects.
    if (!shutDown_) {
        shutDown_ = true;
        pool_->Shutdown();
    }
    // Compared by identity, so the end of an old manager does not make the class forget a newer
    // one.
    if (instance_.get() == this) instance_ = nullptr;
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::WebRequestManager::ResetForTests)
