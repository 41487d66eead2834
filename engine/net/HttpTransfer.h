#pragma once
// HttpTransfer: one HTTP exchange on a libcurl easy handle: what to send, and what has
// come back so far. A WebRequest makes one when it is sent; HttpClient runs it. All of it
// happens on the main thread, while the client is polled.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/net/WebRequestResult.h"

typedef void CURL;
struct curl_slist;

namespace engine {

class HttpTransfer {
public:
    struct Settings {
        std::string method = "GET";
        std::string url;
        std::vector<std::pair<std::string, std::string>> headers;
        std::optional<std::vector<uint8_t>> body;
        std::string contentType;
        // Whole exchange, real time; 0 waits for ever.
        float timeoutSeconds = 0.0f;
    };

    HttpTransfer(Settings settings, std::shared_ptr<DownloadHandler> handler,
                 std::shared_ptr<WebRequestAsyncOperation> operation);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Builds the easy handle; false (and the transfer failed) when libcurl refuses.
    bool Prepare();
    CURL* easy() const { return easy_; }

    bool done() const { return result_ != WebRequestResult::InProgress; }
    WebRequestResult result() const { return result_; }
    long responseCode() const { return responseCode_; }
    const std::string& error() const { return error_; }
    uint64_t downloadedBytes() const { return downloadedBytes_; }
    float downloadProgress() const { return downloadProgress_; }
    // Lower-case names; the last value of a repeated header.
    const std::map<std::string, std::string>& responseHeaders() const { return responseHeaders_; }

    // libcurl ended the exchange with `code` (a CURLcode).
    void Finish(int code);
    // Ends the transfer now; its later callbacks are refused.
    void Fail(WebRequestResult result, std::string error);
    void RefreshProgress();
    // Completes the operation (once); runs its callbacks.
    void CompleteOperation();

private:
    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    size_t Write(const char* data, size_t length);
    void Header(std::string_view line);

    Settings settings_;
    std::shared_ptr<DownloadHandler> handler_;
    std::shared_ptr<WebRequestAsyncOperation> operation_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::string errorBuffer_;
    std::string statusLine_;
    std::map<std::string, std::string> responseHeaders_;
    WebRequestResult result_ = WebRequestResult::InProgress;
    std::string error_;
    long responseCode_ = 0;
    uint64_t downloadedBytes_ = 0;
    float downloadProgress_ = 0.0f;
    bool handlerRefused_ = false;
};

}  // namespace engine
