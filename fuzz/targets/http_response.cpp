// HTTP responses as the client reads them: the fuzz bytes are what a server on the loopback
// interface answers, status line and headers included.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/net/DownloadHandler.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "fuzz/FuzzTarget.h"

namespace {

// A listening socket on 127.0.0.1, made once; its port.
int Listener(int& port) {
    // Both values outlive the call, so every run after a successful set-up reuses one socket and
    // one port.
    static int fd = -1;
    static int bound = 0;
    if (fd < 0) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back below.
        addr.sin_port = 0;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 4);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        bound = ntohs(addr.sin_port);
    }
    port = bound;
    return fd;
}

// Answers one connection with `answer` as it is, then closes it.
void AnswerOnce(int listener, std::vector<uint8_t> answer) {
    // A client that never comes (the request failed first) must not hold the run.
    pollfd waiting{listener, POLLIN, 0};
    // Gives up after three seconds, so the join in the target can't wait for ever.
    if (::poll(&waiting, 1, 3000) <= 0) return;
    const int client = ::accept(listener, nullptr, nullptr);
    if (client < 0) return;
    // A client that connects but stops sending holds recv for two seconds at most.
    timeval limit{2, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string request;
    char buffer[1024];
    // Reads the request up to the blank line that ends its headers before answering, since closing
    // a socket with unread data can reset the connection and lose the answer. The search covers
    // all bytes so far because the blank line may be split over two reads.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    size_t sent = 0;
    while (sent < answer.size()) {
        // send may take only part of the data, hence the running offset; MSG_NOSIGNAL turns a
        // client that has hung up into an error return instead of a SIGPIPE that ends the process.
        const ssize_t n = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    ::shutdown(client, SHUT_RDWR);
    ::close(client);
}

}  // namespace

FUZZ_TARGET(http_response) {
    playbox::fuzz::EnsureEngine();
    int port = 0;
    const int listener = Listener(port);
    if (listener < 0) return 0;
    // The server thread gets its own copy of the input.
    std::thread server(AnswerOnce, listener, std::vector<uint8_t>(data, data + size));
    auto request = engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/fuzz");
    request->SetTimeout(2.0f);
    request->SendWebRequest();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The client is driven from this thread by Update, so the loop has to keep calling it. The
    // request's own two-second limit should end it well before the five-second one here.
    while (!request->isDone() && std::chrono::steady_clock::now() < giveUp) {
        engine::HttpClient::Instance().Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!request->isDone()) request->Abort();
    request->responseCode();
    request->GetResponseHeader("content-type");
    // Needed on the way out: destroying a thread that is still joinable ends the process, and a
    // server left running could take the next input's connection.
    server.join();
    return 0;
}

FUZZ_SEEDS(http_response) {
    using playbox::fuzz::Bytes;
    // Four ways to frame a body: by length, as a partial range, empty, and chunked, where "3"
    // announces the bytes "abc" and a chunk of size 0 ends it.
    return {Bytes("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello"),
            Bytes("HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-3/10\r\nContent-Length: 4\r\n\r\nabcd"),
            Bytes("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"),
            Bytes("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n")};
}
