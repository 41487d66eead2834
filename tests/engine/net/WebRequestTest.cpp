/*
 * Runs web requests against a local HTTP server and checks the result, body, headers and error
 * text that come back. A request is created, configured and then sent; sending returns an
 * operation that completes as engine frames are stepped, so the tests wait by stepping frames or
 * by awaiting the operation in a routine. The fixture owns the server, whose recorded requests
 * show what really went over the wire. The HTTP client is shared between tests and is reset after
 * each one.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/DownloadHandlerScript.h"
#include "engine/net/HttpClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpTestServer.h"

namespace engine {
namespace {

using testing::HttpTestServer;
using testing::StepUntil;

// Builds repeatable text of n lowercase letters. The i / 251 term shifts the sequence after each
// 251 bytes, so it does not simply repeat every 26: index 250 gives 'i' and index 251 gives 'q'
// instead of 'p'. A piece that is dropped or moved in transit is then likely to show up in a
// comparison.
std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return s;
}

// GoogleTest makes a new fixture object for each test, so each one starts with its own server, no
// routes from earlier tests and an empty request record.
class WebRequestTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test tries to use a
        // server that did not start.
        ASSERT_TRUE(server.running());
    }
    void TearDown() override {
        server.Stop();
        // The client instance outlives the fixture. Without a reset, a request left over from one
        // test could disturb the activeCount() checks of another.
        HttpClient::Instance().ResetForTests();
        EngineTest::TearDown();
    }
    // Sends the request and steps frames until it is done.
    bool Run(const std::shared_ptr<WebRequest>& request) {
        // Done does not mean successful: failed requests complete too, so callers check result()
        // separately. The return value only tells whether the operation finished while frames were
        // being stepped.
        auto op = request->SendWebRequest();
        return StepUntil([&] { return op->isDone(); });
    }

    HttpTestServer server;
};

TEST_F(WebRequestTest, GetDeliversTheBodyStatusAndHeaders) {
    std::string body = Pattern(100'000);
    server.ServeBytes("/data.bin", body);
    auto request = WebRequest::Get(server.Url("/data.bin?v=2"));
    auto op = request->SendWebRequest();
    // Sending never completes the request on the spot here; the frames stepped below carry it to
    // its end.
    EXPECT_FALSE(op->isDone());
    ASSERT_TRUE(StepUntil([&] { return op->isDone(); }));
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->downloadHandler()->text(), body);
    EXPECT_EQ(request->downloadedBytes(), body.size());
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(request->GetResponseHeader("CONTENT-LENGTH"), std::to_string(body.size()));
    EXPECT_EQ(op->webRequest(), request);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    // The route was registered without a query string, yet it answers this URL, and the recorded
    // path keeps the query.
    EXPECT_EQ(server.requests()[0].path, "/data.bin?v=2");
    EXPECT_EQ(HttpClient::Instance().activeCount(), 0);
}

TEST_F(WebRequestTest, HttpErrorStatusesFailWithTheirStatusLine) {
    struct Case {
        int status;
        const char* error;
    };
    const Case cases[] = {{404, "HTTP/1.1 404 Not Found"}, {500, "HTTP/1.1 500 Internal Server Error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Serving the same path again replaces the previous answer, so each case sees its own
        // status.
        server.ServeStatus("/status", c.status, "server says no");
        auto request = WebRequest::Get(server.Url("/status"));
        ASSERT_TRUE(Run(request));
        EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->error(), c.error);
        // An error page is not the resource asked for.
        EXPECT_EQ(request->downloadHandler()->text(), "");
    }
}

TEST_F(WebRequestTest, RangeHeaderGetsPartialContentOrRangeNotSatisfiable) {
    server.ServeBytes("/file", "0123456789");
    struct Case {
        const char* range;
        long status;
        const char* body;
    };
    // The file has ten bytes, at offsets 0 to 9. "4-" runs to the end for six bytes, "2-4"
    // includes both ends for three bytes, and "10-" starts just past the last byte, which makes it
    // unsatisfiable.
    const Case cases[] = {{"bytes=4-", 206, "456789"}, {"bytes=2-4", 206, "234"}, {"bytes=10-", 416, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        auto request = WebRequest::Get(server.Url("/file"));
        request->SetRequestHeader("Range", c.range);
        ASSERT_TRUE(Run(request));
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->downloadHandler()->text(), c.body);
        EXPECT_EQ(request->result(), c.status == 416 ? WebRequestResult::ProtocolError : WebRequestResult::Success);
    }
}

TEST_F(WebRequestTest, DroppedConnectionFailsAndRangeResumesTheRest) {
    std::string body = Pattern(50'000);
    HttpTestServer::Route route;
    route.body = body;
    // Only the first answer is cut, after 20,000 of its 50,000 bytes; the second request to this
    // path is served normally.
    route.dropAnswers = 1;
    route.dropAfterBytes = 20'000;
    server.Serve("/big", route);

    auto first = WebRequest::Get(server.Url("/big"));
    ASSERT_TRUE(Run(first));
    EXPECT_EQ(first->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(first->error(), "");
    // Bytes received before the drop stay readable even though the request failed, unlike the body
    // of an HTTP error status. Resuming relies on this.
    std::string got = first->downloadHandler()->text();
    ASSERT_EQ(got.size(), 20'000u);

    auto rest = WebRequest::Get(server.Url("/big"));
    // Offsets start at 0, so the number of bytes already held is also the offset of the first
    // missing one: 20,000 bytes cover 0 to 19,999.
    rest->SetRequestHeader("Range", "bytes=" + std::to_string(got.size()) + "-");
    ASSERT_TRUE(Run(rest));
    EXPECT_EQ(rest->result(), WebRequestResult::Success);
    EXPECT_EQ(rest->responseCode(), 206);
    EXPECT_EQ(got + rest->downloadHandler()->text(), body);
    EXPECT_EQ(server.RequestsFor("/big")[1].Header("range"), "bytes=20000-");
}

TEST_F(WebRequestTest, StalledServerHitsTheTimeout) {
    HttpTestServer::Route route;
    route.stall = true;
    server.Serve("/stall", route);
    auto request = WebRequest::Get(server.Url("/stall"));
    request->SetTimeout(0.3f);
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Run(request));
    // Rules out a request that failed at once for some other reason. The bound sits 50 ms under
    // the 0.3 s timeout to leave room for timer imprecision.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
}

TEST_F(WebRequestTest, PostBodiesReachTheServerAsSent) {
    server.ServeBytes("/post", "ok");
    WebForm form;
    form.AddField("user", "Ann Lee");
    form.AddField("score", "12&3");
    struct Case {
        const char* name;
        std::shared_ptr<WebRequest> request;
        const char* body;
        const char* contentType;
    };
    // The requests are all created here but sent one by one in the loop, so their order in the
    // server's record matches the order of the cases. In the form body, "12&3" becomes "12%263":
    // the escape %26 followed by a plain 3.
    const Case cases[] = {
        {"form", WebRequest::Post(server.Url("/post"), form), "user=Ann%20Lee&score=12%263",
         "application/x-www-form-urlencoded"},
        {"text", WebRequest::Post(server.Url("/post"), "{\"名字\":\"小明\"} a+b"), "{\"名字\":\"小明\"} a+b",
         "text/plain; charset=utf-8"},
        {"empty text", WebRequest::Post(server.Url("/post"), ""), "", "text/plain; charset=utf-8"},
    };
    size_t index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Run(c.request));
        EXPECT_EQ(c.request->result(), WebRequestResult::Success);
        EXPECT_EQ(c.request->downloadHandler()->text(), "ok");
        // The record grows across cases, so the running index picks out the request that was just
        // sent.
        auto received = server.requests().at(index++);
        EXPECT_EQ(received.method, "POST");
        EXPECT_EQ(received.body, c.body);
        EXPECT_EQ(received.Header("content-type"), c.contentType);
        // With an Expect: 100-continue header, a client may hold back the body until the server
        // answers, so the header must be absent.
        EXPECT_EQ(received.Header("expect"), "");
    }
}

TEST_F(WebRequestTest, SendsRequestHeadersAndRefusesHeaderInjection) {
    server.ServeBytes("/h", "");
    auto request = WebRequest::Get(server.Url("/h"));
    request->SetRequestHeader("X-Token", "abc");
    // Header names ignore case, so this replaces the value set above instead of adding a second
    // header.
    request->SetRequestHeader("x-token", "def");
    // A line break in the value would end the header and start another one. The whole header is
    // refused at this call, which is why the error is already logged before the request is sent.
    request->SetRequestHeader("X-Evil", "a\r\nX-Injected: 1");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "X-Evil"));
    ASSERT_TRUE(Run(request));
    auto received = server.requests().at(0);
    EXPECT_EQ(received.Header("x-token"), "def");
    EXPECT_EQ(received.Header("x-injected"), "");
    EXPECT_EQ(received.Header("x-evil"), "");
}

TEST_F(WebRequestTest, ConnectionAndAddressFailuresAreReportedNotThrown) {
    HttpTestServer closed;
    std::string refused = closed.Url("/x");
    // The URL is taken while the server still has its port; once it stops, connecting there should
    // be refused.
    closed.Stop();
    const char* urls[] = {"file:///etc/hostname", "not a url", "ftp://127.0.0.1/x"};
    std::vector<std::string> all(std::begin(urls), std::end(urls));
    all.push_back(refused);
    // Malformed and unsupported URLs take the same route as a refused connection: the request is
    // sent, completes, and reports ConnectionError with a message.
    for (const auto& url : all) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        ASSERT_TRUE(Run(request));
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        EXPECT_NE(request->error(), "");
        EXPECT_EQ(request->downloadHandler()->text(), "");
    }
}

TEST_F(WebRequestTest, AbortStopsTheRequestAndCompletesItsOperation) {
    HttpTestServer::Route route;
    route.stall = true;
    server.Serve("/stall", route);
    auto request = WebRequest::Get(server.Url("/stall"));
    auto op = request->SendWebRequest();
    // Waits until the server has seen the request, so that Abort hits one that is truly in flight.
    ASSERT_TRUE(StepUntil([&] { return !server.requests().empty(); }));
    request->Abort();
    // No frame is stepped in between: Abort completes the operation before it returns.
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(HttpClient::Instance().activeCount(), 0);
    // Later frames must not replace the abort error with another outcome.
    StepFrames(3);
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebRequestTest, DroppingTheLastOwnerStopsARequestInFlight) {
    HttpTestServer::Route route;
    route.stall = true;
    server.Serve("/stall", route);
    auto request = WebRequest::Get(server.Url("/stall"));
    auto op = request->SendWebRequest();
    StepFrames(2);
    EXPECT_EQ(HttpClient::Instance().activeCount(), 1);
    // The test still holds the operation, and the client still had the transfer active, yet this
    // releases the last owner. Neither keeps the request alive, so the operation is completed and
    // its webRequest() turns null.
    request.reset();
    EXPECT_EQ(HttpClient::Instance().activeCount(), 0);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->webRequest(), nullptr);
}

TEST_F(WebRequestTest, SettingsAreFixedOnceSent) {
    server.ServeBytes("/a", "a");
    auto request = WebRequest::Get(server.Url("/a"));
    auto op = request->SendWebRequest();
    request->SetRequestHeader("X-Late", "1");
    request->SetTimeout(1);
    EXPECT_EQ(request->SendWebRequest(), op);
    // One error each for the late header, the late timeout and the second send, which hands back
    // the existing operation.
    EXPECT_EQ(log().Count(LogLevel::Error), 3);
    ASSERT_TRUE(StepUntil([&] { return op->isDone(); }));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].Header("x-late"), "");
}

// Records each delivery and can turn one down. With refuseAfter = 2, the first call sees 1 < 2 and
// accepts, the second sees 2 < 2 and refuses; a negative value accepts everything.
class Chunks : public DownloadHandlerScript {
public:
    explicit Chunks(std::shared_ptr<std::vector<uint8_t>> buffer) : DownloadHandlerScript(std::move(buffer)) {}
    bool ReceiveData(const std::vector<uint8_t>& data, int dataLength) override {
        sizes.push_back(dataLength);
        // Only the first dataLength bytes belong to this delivery, as the buffer can be longer
        // than the data in it.
        received.append(reinterpret_cast<const char*>(data.data()), static_cast<size_t>(dataLength));
        return refuseAfter < 0 || static_cast<int>(sizes.size()) < refuseAfter;
    }
    void CompleteContent() override { completed = true; }
    std::vector<int> sizes;
    std::string received;
    int refuseAfter = -1;
    bool completed = false;
};

TEST_F(WebRequestTest, ScriptHandlerGetsTheBodyThroughItsFixedBuffer) {
    std::string body = Pattern(70'000);
    server.ServeBytes("/big", body);
    // At 4096 bytes per delivery, a 70,000 byte body needs at least 18 calls that reuse this
    // buffer.
    auto buffer = std::make_shared<std::vector<uint8_t>>(4096);
    auto handler = std::make_shared<Chunks>(buffer);
    auto request = WebRequest::Get(server.Url("/big"));
    request->SetDownloadHandler(handler);
    ASSERT_TRUE(Run(request));
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(handler->received, body);
    EXPECT_TRUE(handler->completed);
    for (int n : handler->sizes) EXPECT_TRUE(n >= 1 && n <= 4096) << n;
    // Compares pointers: the handler must keep the caller's buffer, not swap in another.
    EXPECT_EQ(handler->buffer(), buffer);
}

TEST_F(WebRequestTest, HandlerRefusingDataEndsTheRequest) {
    server.ServeBytes("/big", Pattern(70'000));
    // Without a buffer from the caller, the data still arrives in pieces.
    auto handler = std::make_shared<Chunks>(nullptr);
    handler->refuseAfter = 2;
    auto request = WebRequest::Get(server.Url("/big"));
    request->SetDownloadHandler(handler);
    ASSERT_TRUE(Run(request));
    EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
    // The refused piece is counted too, because ReceiveData records before it decides; nothing is
    // delivered after it.
    EXPECT_EQ(handler->sizes.size(), 2u);
    EXPECT_FALSE(handler->completed);
}

class Fetcher : public Behaviour {
public:
    std::string url;
    std::string text;
    int resumedFrame = -1;
    Routine Fetch() {
        // The coroutine frame owns the request across the await. This matters because a request
        // stops when its last owner goes away.
        auto request = WebRequest::Get(url);
        co_await request->SendWebRequest();
        // Both fields are set in one resumption with no await between them, so a test that sees
        // resumedFrame change can read text at once.
        resumedFrame = Time::frameCount();
        text = request->downloadHandler()->text();
    }
};

TEST_F(WebRequestTest, RoutineAwaitsTheOperation) {
    server.ServeBytes("/hello", "hello");
    auto fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    fetcher->url = server.Url("/hello");
    fetcher->StartCoroutine(fetcher->Fetch());
    ASSERT_TRUE(StepUntil([&] { return fetcher->resumedFrame >= 0; }));
    EXPECT_EQ(fetcher->text, "hello");
}

TEST_F(WebRequestTest, ManyRequestsRunAtOnce) {
    // The operations do not keep their requests alive, so the requests need owners of their own
    // until the bodies are read.
    std::vector<std::shared_ptr<WebRequest>> requests;
    std::vector<std::shared_ptr<WebRequestAsyncOperation>> ops;
    for (int i = 0; i < 8; ++i) {
        std::string path = "/r" + std::to_string(i);
        // Each body has a different length, so answers delivered to the wrong request would not
        // match.
        server.ServeBytes(path, Pattern(10'000 + i));
        requests.push_back(WebRequest::Get(server.Url(path)));
        // All eight are sent before any frame is stepped, so they overlap instead of running in
        // turn.
        ops.push_back(requests.back()->SendWebRequest());
    }
    ASSERT_TRUE(StepUntil([&] {
        for (auto& op : ops) {
            if (!op->isDone()) return false;
        }
        return true;
    }));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(requests[i]->downloadHandler()->text(), Pattern(10'000 + i));
    }
}

}  // namespace
}  // namespace engine
