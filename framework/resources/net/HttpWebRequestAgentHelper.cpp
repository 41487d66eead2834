/*
 * Runs one web request at a time and reports its end by polling. Both Request forms refuse to
 * start until all handlers are attached, then choose the kind of request and give it to Send,
 * which stores and starts it. Update watches the stored request and raises one of two events, so a
 * listener has to call Reset to stop the repeats.
 */
#include "framework/resources/net/HttpWebRequestAgentHelper.h"

#include "engine/core/GameObject.h"
#include "engine/net/DownloadHandlerBuffer.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/net/WebFormInfo.h"

namespace GameFrame {

void HttpWebRequestAgentHelper::Request(const std::string& webRequestUri, const engine::Box& userData) {
    if (!HasAllHandlers()) {
        CLog::Error("Web request agent helper handler is invalid.");
        return;
    }
    const auto* info = userData.TryGet<std::shared_ptr<WebFormInfo>>();
    // A box of another type, a null pointer and an info without a form all fall through to the
    // plain GET.
    if (info != nullptr && *info && (*info)->Form()) {
        Send(engine::WebRequest::Post(webRequestUri, *(*info)->Form()));
    } else {
        Send(engine::WebRequest::Get(webRequestUri));
    }
}

void HttpWebRequestAgentHelper::Request(const std::string& webRequestUri, const std::vector<uint8_t>& postData,
                                        const engine::Box& /*userData*/) {
    if (!HasAllHandlers()) {
        CLog::Error("Web request agent helper handler is invalid.");
        return;
    }
    // The length is given explicitly, so a zero byte inside the data does not cut the text short.
    std::string_view text(reinterpret_cast<const char*>(postData.data()), postData.size());
    Send(engine::WebRequest::Post(webRequestUri, text));
}

void HttpWebRequestAgentHelper::Send(std::shared_ptr<engine::WebRequest> request) {
    request_ = std::move(request);
    request_->SendWebRequest();
}

void HttpWebRequestAgentHelper::Update() {
    if (!request_ || !request_->isDone()) return;
    // Held locally: a handler resets the helper, which lets the request go.
    std::shared_ptr<engine::WebRequest> request = request_;
    if (request->result() != engine::WebRequestResult::Success) {
        auto args = WebRequestAgentHelperErrorEventArgs::Create(request->error());
        error_.Invoke(this, args);
        args.Clear();
        return;
    }
    // A request without a download handler still completes, with an empty body.
    auto body = request->downloadHandler() ? request->downloadHandler()->data() : std::span<const uint8_t>();
    // The body is copied into a vector of its own, so the arguments do not depend on the request's
    // buffer.
    auto args = WebRequestAgentHelperCompleteEventArgs::Create(std::vector<uint8_t>(body.begin(), body.end()));
    complete_.Invoke(this, args);
    args.Clear();
}

void HttpWebRequestAgentHelper::Reset() { request_.reset(); }

void HttpWebRequestAgentHelper::Shutdown() {
    CLog::Log("摧毁下载辅助器");
    // Dispose runs again from OnDestroy; disposed_ makes that second call do nothing.
    Dispose();
    engine::Object::Destroy(gameObject());
}

void HttpWebRequestAgentHelper::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    request_.reset();
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::HttpWebRequestAgentHelper)
