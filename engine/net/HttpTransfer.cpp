/*
 * Carries one request from its settings to a final result, with libcurl's callbacks filling in
 * status, headers and body progress along the way. Prepare must succeed before the handle can run;
 * after that libcurl calls OnHeader and OnWrite, which forward to the object registered as their
 * user data. Finish or Fail moves result_ away from InProgress exactly once, and outcomes that
 * arrive later are ignored. CompleteOperation is a separate last step because the callbacks it
 * runs may release the transfer itself.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The unsigned char casts matter: isspace is undefined for negative values, which bytes above 127
// become where char is signed. "  a b\r\n" gives "a b".
std::string Trim(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Header names are case-insensitive in HTTP, so "content-type" set by a caller counts as
// "Content-Type".
bool HasHeader(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name) {
    for (const auto& [n, v] : headers) {
        if (Lower(n) == Lower(std::string(name))) return true;
    }
    return false;
}

}  // namespace

HttpTransfer::HttpTransfer(Settings settings, std::shared_ptr<DownloadHandler> handler,
                           std::shared_ptr<WebRequestAsyncOperation> operation)
    : settings_(std::move(settings)), handler_(std::move(handler)), operation_(std::move(operation)) {
    // libcurl writes its error text straight into this buffer, so the string must keep its size
    // and storage for as long as the easy handle lives.
    errorBuffer_.assign(CURL_ERROR_SIZE + 1, '\0');
}

HttpTransfer::~HttpTransfer() {
    // The handle goes first, because it still refers to the header list and the error buffer.
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
    if (headerList_ != nullptr) curl_slist_free_all(headerList_);
}

bool HttpTransfer::Prepare() {
    easy_ = curl_easy_init();
    if (easy_ == nullptr) {
        Fail(WebRequestResult::ConnectionError, "The HTTP client could not create a request.");
        return false;
    }
    // The handle keeps raw pointers to this object here and in the two callback settings below, so
    // the transfer must stay at one address and outlive its use by libcurl.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_URL, settings_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    // Keeps libcurl from using signals for its time-outs, which would disturb a process with
    // several threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Only web addresses: a request must never reach files or other protocols.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets have a protocol list of their own, checked apart from the one for the first
    // address.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnWrite);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    if (settings_.timeoutSeconds > 0.0f) {
        // Adding 0.5 before the cast rounds to the nearest millisecond: 2.5 seconds gives 2500.5,
        // cut to 2500.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.timeoutSeconds * 1000.0f + 0.5f));
    }

    if (settings_.method == "GET") {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    } else if (settings_.method == "HEAD") {
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    } else {
        // Changes only the verb that is sent. The body settings below already make libcurl use
        // POST, so a PUT with a body travels like a POST under another name.
        if (settings_.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, settings_.method.c_str());
    }
    if (settings_.body) {
        const auto& body = *settings_.body;
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once.
        // Without it libcurl would measure the body as a C string and cut binary data at the first
        // zero byte.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, reinterpret_cast<const char*>(body.data()));
    }

    // An empty Expect keeps libcurl from waiting for "100 Continue" before larger bodies.
    headerList_ = curl_slist_append(headerList_, "Expect:");
    // An explicit Content-Type header wins over the type that came with the body, so the two are
    // not both sent.
    if (settings_.body && !settings_.contentType.empty() && !HasHeader(settings_.headers, "Content-Type")) {
        headerList_ = curl_slist_append(headerList_, ("Content-Type: " + settings_.contentType).c_str());
    }
    for (const auto& [name, value] : settings_.headers) {
        headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
    }
    // libcurl does not copy the list, so it stays allocated until the destructor.
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    return true;
}

size_t HttpTransfer::OnWrite(char* data, size_t size, size_t count, void* self) {
    return static_cast<HttpTransfer*>(self)->Write(data, size * count);
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    static_cast<HttpTransfer*>(self)->Header(std::string_view(data, size * count));
    return size * count;
}

size_t HttpTransfer::Write(const char* data, size_t length) {
    // A short count makes libcurl stop the exchange.
    if (done()) return 0;
    // The body of an error answer is accepted but dropped: the handler does not see it and it does
    // not count as downloaded. Returning the full length lets the exchange run to its end, so that
    // Finish can report the HTTP status.
    if (responseCode_ >= 400) return length;
    if (handler_) {
        // Held locally: the handler's owner may let it go from inside Receive.
        std::shared_ptr<DownloadHandler> handler = handler_;
        downloadedBytes_ += length;
        if (!handler->Receive(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data), length))) {
            // Remembered because libcurl reports the short count only as a general write error;
            // Finish uses the flag to tell a refusal from a network failure.
            handlerRefused_ = true;
            return 0;
        }
        // Receive may have aborted the request, in which case the exchange stops here too.
        return done() ? 0 : length;
    }
    downloadedBytes_ += length;
    return length;
}

void HttpTransfer::Header(std::string_view raw) {
    std::string line = Trim(raw);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line: a redirect or an interim answer came first.
        statusLine_ = line;
        // Headers of the earlier answer must not mix with those of the final one.
        responseHeaders_.clear();
        size_t space = line.find(' ');
        // "HTTP/1.1 404 Not Found" has its first space at index 8, so parsing starts at "404" and
        // stops at the next space.
        responseCode_ = space == std::string::npos ? 0 : std::strtol(line.c_str() + space + 1, nullptr, 10);
        return;
    }
    size_t colon = line.find(':');
    if (colon == std::string::npos) return;
    responseHeaders_[Lower(Trim(std::string_view(line).substr(0, colon)))] =
        Trim(std::string_view(line).substr(colon + 1));
}

// The order of the checks decides the result: a handler refusal comes before the libcurl code it
// causes, and the HTTP status counts only when the transport itself succeeded.
void HttpTransfer::Finish(int code) {
    if (done()) return;
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (status != 0) responseCode_ = status;
    if (handlerRefused_) {
        Fail(WebRequestResult::DataProcessingError, "The download handler refused the received data.");
    } else if (code != CURLE_OK) {
        std::string detail = errorBuffer_.c_str();
        Fail(WebRequestResult::ConnectionError,
             detail.empty() ? curl_easy_strerror(static_cast<CURLcode>(code)) : detail);
    } else if (responseCode_ >= 400) {
        Fail(WebRequestResult::ProtocolError,
             statusLine_.empty() ? "HTTP error " + std::to_string(responseCode_) : statusLine_);
    } else {
        // Set before CompleteContent, so the transfer already counts as done while the handler
        // finishes its content.
        result_ = WebRequestResult::Success;
        downloadProgress_ = 1.0f;
        if (handler_) {
            std::shared_ptr<DownloadHandler> handler = handler_;
            handler->CompleteContent();
        }
    }
}

// The first outcome stays: a failure after success, or a second failure, changes nothing.
void HttpTransfer::Fail(WebRequestResult result, std::string error) {
    if (done()) return;
    result_ = result;
    error_ = std::move(error);
}

void HttpTransfer::RefreshProgress() {
    if (done() || easy_ == nullptr) return;
    curl_off_t length = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The length is -1 while the server has not given one, and progress then keeps its last value.
    // With 250 of 1000 bytes received it becomes 0.25.
    if (length > 0) {
        downloadProgress_ = std::min(1.0f, static_cast<float>(downloadedBytes_) / static_cast<float>(length));
    }
    if (operation_) operation_->SetProgress(downloadProgress_);
}

// A second call finds operation_ empty and does nothing. No member may be touched after Complete,
// since this object may be gone by then.
void HttpTransfer::CompleteOperation() {
    // Released first: the callbacks may drop the last owner of this transfer.
    std::shared_ptr<WebRequestAsyncOperation> op = std::move(operation_);
    operation_.reset();
    if (op) {
        op->SetProgress(downloadProgress_);
        op->Complete();
    }
}

}  // namespace engine
