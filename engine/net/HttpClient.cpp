#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/net/HttpTransfer.h"
#include "engine/platform/Log.h"

namespace engine {

HttpClient& HttpClient::Instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    ResetForTests();
    if (multi_ != nullptr) curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

bool HttpClient::EnsurePolled() {
    if (!registration_.expired()) return true;
    Engine* engine = Engine::Current();
    if (engine == nullptr) return false;
    auto token = std::make_shared<int>(0);
    registration_ = token;
    engine->AddSystem(FramePhase::EarlyUpdate, [this, token] { Update(); });
    return true;
}

bool HttpClient::Start(const std::shared_ptr<HttpTransfer>& transfer) {
    if (!transfer || transfer->done()) return false;
    if (multi_ == nullptr) {
        transfer->Fail(WebRequestResult::ConnectionError, "The HTTP client is not available.");
        return false;
    }
    if (!EnsurePolled()) {
        transfer->Fail(WebRequestResult::ConnectionError, "No running engine polls web requests.");
        return false;
    }
    if (performing_) {
        pendingStarts_.push_back(transfer);
        return true;
    }
    if (curl_multi_add_handle(multi_, transfer->easy()) != CURLM_OK) {
        transfer->Fail(WebRequestResult::ConnectionError, "The HTTP client refused the request.");
        return false;
    }
    active_.push_back(transfer);
    return true;
}

void HttpClient::Stop(HttpTransfer* transfer) {
    if (transfer == nullptr) return;
    auto pending = std::find_if(pendingStarts_.begin(), pendingStarts_.end(),
                                [&](const auto& t) { return t.get() == transfer; });
    if (pending != pendingStarts_.end()) {
        pendingStarts_.erase(pending);
        return;
    }
    if (performing_) {
        pendingStops_.push_back(transfer);
        return;
    }
    Detach(transfer);
}

void HttpClient::Detach(HttpTransfer* transfer) {
    auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& t) { return t.get() == transfer; });
    if (it == active_.end()) return;
    // Kept until the handle is out of the multi handle, which still points at it.
    std::shared_ptr<HttpTransfer> keep = *it;
    active_.erase(it);
    curl_multi_remove_handle(multi_, keep->easy());
}

void HttpClient::Update() {
    if (multi_ == nullptr || (active_.empty() && pendingStarts_.empty())) return;
    int running = 0;
    performing_ = true;
    CURLMcode code = curl_multi_perform(multi_, &running);
    performing_ = false;
    if (code != CURLM_OK) Log::Error(std::string("HttpClient: ") + curl_multi_strerror(code));

    auto stops = std::move(pendingStops_);
    pendingStops_.clear();
    for (HttpTransfer* t : stops) Detach(t);

    std::vector<std::shared_ptr<HttpTransfer>> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active_.begin(), active_.end(),
                               [&](const auto& t) { return t->easy() == msg->easy_handle; });
        if (it == active_.end()) continue;
        std::shared_ptr<HttpTransfer> transfer = *it;
        active_.erase(it);
        CURLcode result = msg->data.result;
        curl_multi_remove_handle(multi_, transfer->easy());
        transfer->Finish(result);
        finished.push_back(std::move(transfer));
    }

    auto starts = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& t : starts) Start(t);
    for (auto& t : active_) t->RefreshProgress();
    // Last, outside libcurl: completion callbacks may start or stop other transfers.
    for (auto& t : finished) t->CompleteOperation();
}

void HttpClient::WaitForActivity(int timeoutMs) {
    if (multi_ == nullptr || active_.empty() || timeoutMs <= 0) return;
    curl_multi_poll(multi_, nullptr, 0, timeoutMs, nullptr);
}

void HttpClient::ResetForTests() {
    pendingStarts_.clear();
    pendingStops_.clear();
    auto all = std::move(active_);
    active_.clear();
    for (auto& t : all) {
        curl_multi_remove_handle(multi_, t->easy());
        t->Fail(WebRequestResult::ConnectionError, "Request aborted");
        t->CompleteOperation();
    }
}

}  // namespace engine
