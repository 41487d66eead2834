/*
 * Collects the settings of a request, then hands copies of them to an HttpTransfer that HttpClient
 * runs. Until SendWebRequest the setters change this object; afterwards operation_ is set and they
 * refuse. From then on the state getters read from transfer_, and before it they return neutral
 * values. Abort, which the destructor also calls, ends a running transfer and completes its
 * operation at once.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>("GET", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    auto request = std::make_shared<WebRequest>("POST", std::move(url));
    std::string body = form.EncodeBody();
    request->SetUploadData(std::vector<uint8_t>(body.begin(), body.end()), std::string(WebForm::ContentType));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view text, std::string_view contentType) {
    auto request = std::make_shared<WebRequest>("POST", std::move(url));
    request->SetUploadData(std::vector<uint8_t>(text.begin(), text.end()), std::string(contentType));
    return request;
}

// The handler starts as an in-memory buffer, so downloadHandler() is not null unless a caller
// replaces it with null.
WebRequest::WebRequest(std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)), handler_(std::make_shared<DownloadHandlerBuffer>()) {}

// The operation refers to the request weakly, so callbacks run by this abort get null from
// webRequest().
WebRequest::~WebRequest() { Abort(); }

bool WebRequest::RefuseChange(std::string_view what) const {
    if (!isSent()) return false;
    Log::Error("WebRequest: " + std::string(what) + " cannot change once the request is sent (" + url_ + ").");
    return true;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (RefuseChange("a header")) return;
    // A line break in either part would start another header line, and a colon in the name would
    // end the name early.
    if (name.empty() || name.find_first_of(":\r\n") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        Log::Error("WebRequest: header \"" + name + "\" is not a valid header line; ignored.");
        return;
    }
    // Replaces the value in place, keeping the first spelling and position: "range" set after
    // "Range" is still sent as "Range".
    for (auto& [n, v] : headers_) {
        if (EqualsIgnoreCase(n, name)) {
            v = std::move(value);
            return;
        }
    }
    headers_.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    for (const auto& [n, v] : headers_) {
        if (EqualsIgnoreCase(n, name)) return v;
    }
    return std::nullopt;
}

void WebRequest::SetUploadData(std::vector<uint8_t> body, std::string contentType) {
    if (RefuseChange("the body")) return;
    body_ = std::move(body);
    contentType_ = std::move(contentType);
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    if (RefuseChange("the download handler")) return;
    handler_ = std::move(handler);
}

void WebRequest::SetTimeout(float seconds) {
    if (RefuseChange("the time-out")) return;
    // Negative values and NaN fail the comparison and become 0, which means no limit.
    timeoutSeconds_ = seconds > 0.0f ? seconds : 0.0f;
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (operation_) {
        Log::Error("WebRequest: " + url_ + " was already sent; a request is sent once.");
        return operation_;
    }
    // Marks the request as sent, even if starting fails below, so a failed request cannot be
    // changed or sent again. The operation gets a weak reference because the request owns it; a
    // strong one would keep both alive for ever.
    operation_ = std::make_shared<WebRequestAsyncOperation>(weak_from_this());
    HttpTransfer::Settings settings;
    settings.method = method_;
    settings.url = url_;
    settings.headers = headers_;
    settings.body = body_;
    settings.contentType = contentType_;
    settings.timeoutSeconds = timeoutSeconds_;
    transfer_ = std::make_shared<HttpTransfer>(std::move(settings), handler_, operation_);
    // Prepare must come first, since it builds the handle that Start runs. When either fails, the
    // transfer already holds its error and the operation is completed here, so the caller receives
    // one that has ended and does not wait on it for ever.
    if (!transfer_->Prepare() || !HttpClient::Instance().Start(transfer_)) {
        Log::Error("WebRequest: " + url_ + " could not be sent: " + transfer_->error());
        transfer_->CompleteOperation();
    }
    return operation_;
}

void WebRequest::Abort() {
    if (!transfer_ || transfer_->done()) return;
    // Keeps the transfer alive through the steps below, as callbacks may release this request.
    std::shared_ptr<HttpTransfer> transfer = transfer_;
    // Failing comes first: data that still arrives is refused, and the callbacks run by
    // CompleteOperation already see the final result.
    transfer->Fail(Result::ConnectionError, "Request aborted");
    HttpClient::Instance().Stop(transfer.get());
    transfer->CompleteOperation();
}

bool WebRequest::isDone() const { return transfer_ && transfer_->done(); }

// InProgress also covers a request that was not sent yet; isSent tells the two apart.
WebRequest::Result WebRequest::result() const { return transfer_ ? transfer_->result() : Result::InProgress; }

long WebRequest::responseCode() const { return transfer_ ? transfer_->responseCode() : 0; }

std::string WebRequest::error() const { return transfer_ ? transfer_->error() : std::string(); }

uint64_t WebRequest::downloadedBytes() const { return transfer_ ? transfer_->downloadedBytes() : 0; }

float WebRequest::downloadProgress() const { return transfer_ ? transfer_->downloadProgress() : 0.0f; }

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    if (!transfer_) return std::nullopt;
    std::string lower(name);
    // The transfer stores header names in lower case, so lowering the wanted name makes a plain
    // map lookup enough.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = transfer_->responseHeaders().find(lower);
    if (it == transfer_->responseHeaders().end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
