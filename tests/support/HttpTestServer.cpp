/*
 * Answers HTTP requests on loopback from routes that a test registers, with optional ranges, cut
 * bodies, slow bodies and stalls. One thread accepts connections and starts a thread for each,
 * which reads one request, records it, answers it and closes the socket. The mutex guards the
 * routes, the answer counts, the recorded requests, the connection list and the stop flag.
 * Stopping wakes blocked threads through socket shutdown and the condition variable, then joins
 * them. A separate helper steps the engine in real time until a condition holds.
 */
#include "tests/support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"

namespace engine::testing {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Also removes the carriage return that getline leaves at the end of a header line; text of blanks
// alone becomes "".
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Without a '?' find gives npos, and substr then keeps the whole path.
std::string StripQuery(std::string_view path) { return std::string(path.substr(0, path.find('?'))); }

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 206: return "Partial Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 416: return "Range Not Satisfiable";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

// "bytes=a-b", "bytes=a-" or "bytes=-n" against a body of `size` bytes; false when unsatisfiable.
bool ParseRange(const std::string& header, size_t size, size_t& first, size_t& last) {
    if (header.rfind("bytes=", 0) != 0) return false;
    std::string ranges = header.substr(6);
    size_t dash = ranges.find('-');
    if (dash == std::string::npos) return false;
    std::string a = Trim(ranges.substr(0, dash));
    std::string b = Trim(ranges.substr(dash + 1));
    if (a.empty()) {
        if (b.empty()) return false;
        size_t n = std::stoull(b);
        if (n == 0 || size == 0) return false;
        // A suffix range counts from the end: "bytes=-500" of 10000 bytes gives 9500 to 9999. A
        // suffix longer than the body means all of it.
        first = n >= size ? 0 : size - n;
        last = size - 1;
        return true;
    }
    first = std::stoull(a);
    if (first >= size) return false;
    // Both ends are inclusive, and an end past the body is pulled back: "bytes=9000-20000" of
    // 10000 bytes gives 9000 to 9999.
    last = b.empty() ? size - 1 : std::min<size_t>(std::stoull(b), size - 1);
    return last >= first;
}

}  // namespace

std::string HttpTestServer::Request::Header(std::string_view name) const {
    auto it = headers.find(Lower(std::string(name)));
    return it == headers.end() ? std::string() : it->second;
}

// If the socket, bind or listen fails, listenFd_ stays -1 and no thread starts, so a test can tell
// from running().
HttpTestServer::HttpTestServer() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one it chose.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0) {
        ::close(fd);
        return;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Set before the thread starts, because AcceptLoop reads it without the lock.
    listenFd_ = fd;
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

HttpTestServer::~HttpTestServer() { Stop(); }

std::string HttpTestServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void HttpTestServer::Serve(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
    // Serving a path again restarts its count, so the new route's dropAnswers applies from its
    // next request.
    answersSent_[path] = 0;
}

void HttpTestServer::ServeBytes(const std::string& path, std::string body) {
    Route route;
    route.body = std::move(body);
    Serve(path, std::move(route));
}

void HttpTestServer::ServeFile(const std::string& path, std::filesystem::path file) {
    Route route;
    route.file = std::move(file);
    Serve(path, std::move(route));
}

void HttpTestServer::ServeStatus(const std::string& path, int status, std::string body) {
    Route route;
    route.status = status;
    route.body = std::move(body);
    route.contentType = "text/plain";
    Serve(path, std::move(route));
}

std::vector<HttpTestServer::Request> HttpTestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<HttpTestServer::Request> HttpTestServer::RequestsFor(std::string_view path) const {
    std::lock_guard lock(mutex_);
    std::vector<Request> out;
    for (const auto& r : requests_) {
        if (StripQuery(r.path) == path) out.push_back(r);
    }
    return out;
}

void HttpTestServer::Stop() {
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        // Makes a second call harmless, as when the destructor runs after an explicit Stop().
        if (stopping_) return;
        stopping_ = true;
        // Shutdown wakes threads blocked in recv or send. The descriptors are not closed here,
        // since each connection thread closes its own.
        for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
    }
    stopSignal_.notify_all();
    // Makes the blocked accept4 fail, which ends AcceptLoop. The descriptor is closed only after
    // the join, so its number cannot be reused while the loop still uses it.
    if (listenFd_ >= 0) ::shutdown(listenFd_, SHUT_RDWR);
    if (acceptThread_.joinable()) acceptThread_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
    {
        std::lock_guard lock(mutex_);
        // No thread can be added once the accept thread has been joined. The list is moved out so
        // the joins run without the lock, which each connection thread needs in order to finish.
        connections = std::move(connections_);
        connections_.clear();
    }
    for (auto& t : connections) t.join();
}

void HttpTestServer::AcceptLoop() {
    for (;;) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        std::lock_guard lock(mutex_);
        // Checked under the lock that Stop() sets the flag with: either Stop() finds this
        // descriptor in openFds_, or the loop sees the flag and closes it here.
        if (stopping_) {
            ::close(fd);
            return;
        }
        openFds_.push_back(fd);
        connections_.emplace_back([this, fd] { HandleConnection(fd); });
    }
}

void HttpTestServer::HandleConnection(int fd) {
    Request request;
    if (ReadRequest(fd, request)) {
        {
            std::lock_guard lock(mutex_);
            // Recorded before the answer goes out, so a test that has its response will find the
            // request in requests().
            requests_.push_back(request);
        }
        Answer(fd, request);
    }
    {
        std::lock_guard lock(mutex_);
        // Removed before the close, or Stop() could shut down an unrelated descriptor that had
        // been given the same number.
        openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

bool HttpTestServer::ReadRequest(int fd, Request& out) {
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    // A read may end anywhere, so the whole buffer is searched again until the blank line after
    // the headers arrives. Input that passes 1 MiB without one is refused.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
        if (data.size() > (1u << 20)) return false;
    }
    std::istringstream head(data.substr(0, headerEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    std::string version;
    first >> out.method >> out.path >> version;
    while (std::getline(head, line)) {
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        out.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
    }
    size_t length = 0;
    if (auto it = out.headers.find("content-length"); it != out.headers.end()) length = std::stoull(it->second);
    // The last read may have gone past the headers; those bytes are the start of the body.
    out.body = data.substr(headerEnd + 4);
    while (out.body.size() < length) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        out.body.append(buffer, static_cast<size_t>(n));
    }
    // Cuts off bytes beyond the announced length; without a Content-Length the body is empty.
    out.body.resize(length);
    return true;
}

bool HttpTestServer::SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // With MSG_NOSIGNAL a client that has hung up gives an error here instead of a SIGPIPE
        // that would end the test process. A send may take only part of the data, so the loop
        // continues with the rest.
        ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool HttpTestServer::WaitOrStop(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // The predicate keeps a spurious wake-up from shortening the delay; wait_for returns its final
    // value, so a full delay without a stop gives true.
    return !stopSignal_.wait_for(lock, delay, [this] { return stopping_; });
}

void HttpTestServer::WaitForStop() {
    std::unique_lock lock(mutex_);
    stopSignal_.wait(lock, [this] { return stopping_; });
}

void HttpTestServer::Answer(int fd, const Request& request) {
    std::string path = StripQuery(request.path);
    Route route;
    bool found = false;
    bool drop = false;
    {
        std::lock_guard lock(mutex_);
        auto it = routes_.find(path);
        if (it != routes_.end()) {
            // Copied so that slow sends and waits run without the lock, and Serve() can replace
            // the route meanwhile.
            route = it->second;
            found = true;
            int& sent = answersSent_[path];
            // With dropAnswers 1, the first request sees 0 < 1 and is cut, and the second sees 1 <
            // 1 and is sent whole.
            drop = sent < route.dropAnswers;
            ++sent;
        }
    }
    if (!found) {
        route.status = 404;
        route.body = "Not Found";
        route.contentType = "text/plain";
    }
    if (route.stall) {
        WaitForStop();
        return;
    }
    std::string body = route.body;
    if (route.file) {
        std::ifstream in(*route.file, std::ios::binary);
        body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    int status = route.status;
    std::vector<std::pair<std::string, std::string>> headers = route.headers;
    std::string range = request.Header("range");
    // Ranges apply only to a route of status 200, so an error route ignores the header.
    if (status == 200 && route.ranges && !range.empty()) {
        size_t first = 0;
        size_t last = 0;
        if (ParseRange(range, body.size(), first, last)) {
            status = 206;
            headers.emplace_back("Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(last) +
                                                      "/" + std::to_string(body.size()));
            // The last byte is included, hence the + 1: 0 to 499 is 500 bytes.
            body = body.substr(first, last - first + 1);
        } else {
            status = 416;
            headers.emplace_back("Content-Range", "bytes */" + std::to_string(body.size()));
            body.clear();
        }
    }

    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
    head += "Content-Type: " + route.contentType + "\r\n";
    // Taken before any cut, so a dropped answer announces more bytes than it sends and the client
    // can notice the loss.
    head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    if (route.ranges) head += "Accept-Ranges: bytes\r\n";
    head += "Connection: close\r\n";
    for (const auto& [name, value] : headers) head += name + ": " + value + "\r\n";
    head += "\r\n";
    if (!SendAll(fd, head)) return;
    // A HEAD answer carries the same headers, length included, but no body.
    if (request.method == "HEAD") return;

    std::string_view rest = body;
    if (drop) rest = rest.substr(0, std::min(route.dropAfterBytes, rest.size()));
    if (route.chunkBytes == 0) {
        SendAll(fd, rest);
        return;
    }
    while (!rest.empty()) {
        size_t n = std::min(route.chunkBytes, rest.size());
        if (!SendAll(fd, rest.substr(0, n))) return;
        rest.remove_prefix(n);
        // Waits only between pieces: 10000 bytes in pieces of 4096 go out as 4096, 4096 and 1808
        // with two delays. A stop ends the answer early.
        if (!rest.empty() && !WaitOrStop(route.chunkDelay)) return;
    }
}

// The condition is tested before the deadline, so one that already holds steps no frame, and one
// met by the last frame still counts. The cap is real time, checked between frames, so a long
// frame can overrun it. An engine must be current.
bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds cap, float dt) {
    auto until = std::chrono::steady_clock::now() + cap;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        Engine::Current()->Step(dt);
        HttpClient::Instance().WaitForActivity(2);
    }
    return true;
}

}  // namespace engine::testing
