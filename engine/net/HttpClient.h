#pragma once
// HttpClient: the engine's HTTP client, one libcurl multi handle that runs every transfer
// at once. It is polled once per frame (early in the frame) by the running engine and never
// blocks it; transfer callbacks (body pieces, completion) therefore run on the main thread.
// WebRequest is the public face; code rarely needs this class except to wait for the
// network in loops that have nothing else to do (tests, tools).
#include <memory>
#include <vector>

typedef void CURLM;

namespace engine {

class HttpTransfer;

class HttpClient {
public:
    static HttpClient& Instance();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Runs the transfer from the next poll; false (and the transfer failed) when it cannot run.
    bool Start(const std::shared_ptr<HttpTransfer>& transfer);
    // Stops a transfer; safe from inside the transfer callbacks. Unknown transfers are ignored.
    void Stop(HttpTransfer* transfer);

    // One poll: moves the data, ends finished transfers, then completes their operations.
    void Update();
    // Waits up to `timeoutMs` for network activity on running transfers; returns at once
    // when none runs.
    void WaitForActivity(int timeoutMs);
    int activeCount() const { return static_cast<int>(active_.size() + pendingStarts_.size()); }

    // Stops every transfer (their operations complete as aborted).
    void ResetForTests();

private:
    HttpClient();
    bool EnsurePolled();
    void Detach(HttpTransfer* transfer);

    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<HttpTransfer>> active_;
    // Changes asked for while libcurl is inside a callback wait for the end of the poll.
    std::vector<std::shared_ptr<HttpTransfer>> pendingStarts_;
    std::vector<HttpTransfer*> pendingStops_;
    bool performing_ = false;
    // Held by the engine's frame system: expires when that engine goes.
    std::weak_ptr<int> registration_;
};

}  // namespace engine
