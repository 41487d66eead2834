#pragma once
// HttpTestServer: a small HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for tests of
// the HTTP client. It runs on threads of its own from construction until Stop() or
// destruction, answers each connection once ("Connection: close") and records every
// request it received. Nothing leaves the loopback interface.
//
//   HttpTestServer server;
//   server.ServeBytes("/a.bin", std::string(10000, 'x'));       // honours Range: 206, 416
//   server.ServeStatus("/gone", 404);
//   HttpTestServer::Route cut;
//   cut.body = data; cut.dropAfterBytes = 5000; cut.dropAnswers = 1;
//   server.Serve("/cut", cut);                                   // first answer cut mid-body
//   auto request = WebRequest::Get(server.Url("/a.bin"));
//   ...
//   server.requests()[0].Header("range");
//
// Unknown paths answer 404. Routes may be changed while the server runs.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine::testing {

class HttpTestServer {
public:
    struct Request {
        std::string method;
        // The request target as sent, query included.
        std::string path;
        // Lower-case names.
        std::map<std::string, std::string> headers;
        std::string body;

        // The value of a header (any case), or "".
        std::string Header(std::string_view name) const;
    };

    struct Route {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        std::vector<std::pair<std::string, std::string>> headers;
        // When set, the body is read from this file for each request.
        std::optional<std::filesystem::path> file;
        // Answers "Range: bytes=..." of a 200 route with 206 or 416.
        bool ranges = true;
        // Reads the request and never answers (until the server stops).
        bool stall = false;
        // The first `dropAnswers` answers announce the whole body, send `dropAfterBytes`
        // bytes of it and close the connection.
        int dropAnswers = 0;
        size_t dropAfterBytes = 0;
        // Answers slowly: the body in pieces of `chunkBytes`, `chunkDelay` apart.
        size_t chunkBytes = 0;
        std::chrono::milliseconds chunkDelay{0};
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // True when the server is listening.
    bool running() const { return listenFd_ >= 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path) const;

    void Serve(const std::string& path, Route route);
    void ServeBytes(const std::string& path, std::string body);
    void ServeFile(const std::string& path, std::filesystem::path file);
    void ServeStatus(const std::string& path, int status, std::string body = "");

    std::vector<Request> requests() const;
    // Requests whose path (without query) is `path`.
    std::vector<Request> RequestsFor(std::string_view path) const;

    // Closes every connection and joins the threads; also done on destruction.
    void Stop();

private:
    void AcceptLoop();
    void HandleConnection(int fd);
    bool ReadRequest(int fd, Request& out);
    void Answer(int fd, const Request& request);
    bool SendAll(int fd, std::string_view data);
    // Waits up to `delay`; false when the server is stopping.
    bool WaitOrStop(std::chrono::milliseconds delay);
    void WaitForStop();

    int listenFd_ = -1;
    int port_ = 0;
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::condition_variable stopSignal_;
    bool stopping_ = false;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> answersSent_;
    std::vector<Request> requests_;
    std::vector<std::thread> connections_;
    std::vector<int> openFds_;
};

// Steps the running engine one frame of `dt` at a time, waiting briefly for network
// activity between frames, until `done` holds or `cap` of real time has passed.
// True when `done` held.
bool StepUntil(const std::function<bool()>& done,
               std::chrono::milliseconds cap = std::chrono::milliseconds(1500), float dt = 1.0f / 60.0f);

}  // namespace engine::testing
