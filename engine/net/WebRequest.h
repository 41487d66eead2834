#pragma once
// WebRequest: one HTTP request of the engine's client (libcurl), run without blocking the
// frame loop: the transfer moves while the engine steps, and its callbacks come on the
// main thread.
//
//   auto request = WebRequest::Get("https://example.com/a.txt");
//   request->SetRequestHeader("Range", "bytes=100-");
//   request->SetTimeout(30);
//   auto op = request->SendWebRequest();          // co_await op in a routine or a task
//   ... later ...
//   if (request->result() == WebRequestResult::Success) Use(request->downloadHandler()->text());
//   else Log::Error(request->error());            // "HTTP/1.1 404 Not Found", a libcurl text, ...
//
// TLS certificates are always verified; only http and https addresses are followed.
// A request is sent once. Destroying or aborting a request in flight stops it; its
// operation then completes with ConnectionError "Request aborted".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/DownloadHandler.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/net/WebRequestResult.h"

namespace engine {

class HttpTransfer;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Result = WebRequestResult;
    static constexpr std::string_view TextContentType = "text/plain; charset=utf-8";

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A form body, "application/x-www-form-urlencoded".
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    // The text sent as it is, as UTF-8.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string_view text,
                                            std::string_view contentType = TextContentType);

    WebRequest(std::string method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }

    // Settings; each is refused with an error log once the request has been sent.
    void SetRequestHeader(std::string name, std::string value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    void SetUploadData(std::vector<uint8_t> body, std::string contentType);
    // Null discards the body. The default keeps it in memory (DownloadHandlerBuffer).
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    const std::shared_ptr<DownloadHandler>& downloadHandler() const { return handler_; }
    // Real seconds for the whole exchange; 0 (the default) waits for ever.
    void SetTimeout(float seconds);
    float timeout() const { return timeoutSeconds_; }

    // Starts the request; a second call logs an error and returns the first operation.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // Stops a request in flight; nothing after it ended.
    void Abort();

    bool isSent() const { return operation_ != nullptr; }
    bool isDone() const;
    Result result() const;
    // The last HTTP status received, 0 before any.
    long responseCode() const;
    // Empty unless the request failed.
    std::string error() const;
    uint64_t downloadedBytes() const;
    // 0 to 1 while the body length is known; 1 once done successfully.
    float downloadProgress() const;
    // Case-insensitive; none when absent.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

private:
    bool RefuseChange(std::string_view what) const;

    std::string method_;
    std::string url_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::optional<std::vector<uint8_t>> body_;
    std::string contentType_;
    std::shared_ptr<DownloadHandler> handler_;
    float timeoutSeconds_ = 0.0f;
    std::shared_ptr<HttpTransfer> transfer_;
    std::shared_ptr<WebRequestAsyncOperation> operation_;
};

}  // namespace engine
