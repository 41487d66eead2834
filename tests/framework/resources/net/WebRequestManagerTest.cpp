/*
 * Exercises web requests from queueing to result against an HTTP test server, stepping engine
 * frames until a request reports its end. The callback made by Record copies what arrives into a
 * Results, and the tests compare it with what the server sent or logged. A request reports code 0
 * when it starts, then 1 for success or 2 for failure. Extra frames after the end give a stray
 * second result the chance to show up. Capacity and timeout are set before the requests they are
 * meant to affect.
 */
#include "framework/resources/net/WebRequestManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/resources/net/HttpWebRequestAgentHelper.h"
#include "framework/resources/net/WebFormInfo.h"
#include "framework/resources/net/WebRequestEventArgs.h"
#include "tests/framework/resources/net/NetTest.h"

namespace GameFrame {
namespace {

using engine::testing::HttpTestServer;
using engine::testing::StepUntil;

// What one request's result callback received.
struct Results {
    // Codes in order of arrival, so {0, 1} is a complete success and {0, 2} a complete failure.
    std::vector<int> codes;
    std::string body;
    std::string error;
    std::string uri;
    engine::Box userData;
    // A start alone leaves the last code at 0, which does not count as an end.
    bool Ended() const { return !codes.empty() && codes.back() != 0; }
};

class WebRequestManagerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        manager = WebRequestManager::Instance();
    }
    // The lambda holds r by reference, so r must outlive the request's callbacks. The address and
    // user data are overwritten on each code, while body and error are filled in only by their own
    // outcome.
    WebRequestManager::Callback Record(Results& r) {
        return [&r](int code, GameFrameEventArgs& e) {
            r.codes.push_back(code);
            // The casts are unchecked: the code decides which concrete event type the argument
            // has, so the success and failure casts stay behind their code tests.
            auto& base = static_cast<WebRequestBaseEventArgs&>(e);
            r.uri = base.WebRequestUri();
            r.userData = base.UserData();
            if (code == 1) {
                const auto& bytes = static_cast<WebRequestSuccessEventArgs&>(e).GetWebResponseBytes();
                r.body.assign(bytes.begin(), bytes.end());
            }
            if (code == 2) r.error = static_cast<WebRequestFailureEventArgs&>(e).ErrorMessage();
        };
    }
    engine::Ref<WebRequestManager> manager;
};

TEST_F(WebRequestManagerTest, GetReportsStartThenSuccessWithTheBody) {
    server.ServeBytes("/hello", "hello 世界");
    Results r;
    int id = manager->AddWebRequest(server.Url("/hello"), engine::Box(42), Record(r));
    EXPECT_EQ(id, 1);
    ASSERT_TRUE(StepUntil([&] { return r.Ended(); }));
    // Further frames would reveal a duplicate result before the codes are compared and the agent
    // counts are read.
    StepFrames(3);
    EXPECT_EQ(r.codes, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.body, "hello 世界");
    EXPECT_EQ(r.uri, server.Url("/hello"));
    EXPECT_EQ(r.userData.Get<int>(), 42);
    EXPECT_EQ(server.requests().at(0).method, "GET");
    EXPECT_EQ(manager->WorkingAgentCount(), 0);
    // The agent that served the request is kept for reuse, not discarded.
    EXPECT_EQ(manager->FreeAgentCount(), 1);
}

TEST_F(WebRequestManagerTest, HttpErrorsReportFailureWithTheirStatus) {
    struct Case {
        int status;
        const char* error;
    };
    // The expected error is the whole HTTP status line, not just the number.
    const Case cases[] = {{404, "HTTP/1.1 404 Not Found"}, {500, "HTTP/1.1 500 Internal Server Error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Serving the same path again replaces its status for this round, and the fresh Results
        // keeps the codes of the rounds apart.
        server.ServeStatus("/s", c.status);
        Results r;
        manager->AddWebRequest(server.Url("/s"), Record(r));
        ASSERT_TRUE(StepUntil([&] { return r.Ended(); }));
        StepFrames(2);
        EXPECT_EQ(r.codes, (std::vector<int>{0, 2}));
        EXPECT_EQ(r.error, c.error);
    }
}

TEST_F(WebRequestManagerTest, BodiesReachTheServerAsFormTextOrNothing) {
    server.ServeBytes("/p", "ok");
    auto form = std::make_shared<engine::WebForm>();
    form->AddField("name", "小明 & co");
    form->AddField("level", "3");
    std::string text = "{\"score\":12,\"名\":\"x y\"}";
    std::vector<uint8_t> postData(text.begin(), text.end());
    struct Case {
        const char* name;
        std::function<int(WebRequestManager::Callback)> add;
        const char* method;
        const char* body;
        const char* contentType;
    };
    const std::string url = server.Url("/p");
    // Raw bytes and a filled form both become a POST, with different content types. A form info
    // holding a null form falls back to a plain GET with no body, as does a request without user
    // data.
    const Case cases[] = {
        {"text", [&](auto cb) { return manager->AddWebRequest(url, postData, std::move(cb)); }, "POST", text.c_str(),
         "text/plain; charset=utf-8"},
        {"form",
         [&](auto cb) {
             // The form is percent-encoded: the "&" inside the name becomes %26, so it cannot be
             // mistaken for the "&" that separates the fields.
             return manager->AddWebRequest(url, engine::Box(WebFormInfo::Create(form, engine::Box())), std::move(cb));
         },
         "POST", "name=%E5%B0%8F%E6%98%8E%20%26%20co&level=3", "application/x-www-form-urlencoded"},
        {"form info without a form",
         [&](auto cb) {
             return manager->AddWebRequest(url, engine::Box(WebFormInfo::Create(nullptr, engine::Box())),
                                           std::move(cb));
         },
         "GET", "", ""},
        {"no user data", [&](auto cb) { return manager->AddWebRequest(url, std::move(cb)); }, "GET", "", ""},
    };
    size_t index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Results r;
        c.add(Record(r));
        ASSERT_TRUE(StepUntil([&] { return r.Ended(); }));
        EXPECT_EQ(r.codes, (std::vector<int>{0, 1}));
        // Each request ends before the next is added, so the server's log lines up with the case
        // order.
        auto received = server.requests().at(index++);
        EXPECT_EQ(received.method, c.method);
        EXPECT_EQ(received.body, c.body);
        EXPECT_EQ(received.Header("content-type"), c.contentType);
    }
}

TEST_F(WebRequestManagerTest, HigherPriorityRequestStartsFirstWhenTheAgentFreesUp) {
    // With a single agent the later requests have to queue, which makes their start order visible.
    manager->SetWorkingTaskCapacity(1);
    HttpTestServer::Route slow;
    slow.body = "slow";
    // Four bytes in chunks of two, with a delay of 30 ms, keep the agent busy while the others are
    // added.
    slow.chunkBytes = 2;
    slow.chunkDelay = std::chrono::milliseconds(30);
    server.Serve("/slow", slow);
    server.ServeBytes("/q", "q");
    std::vector<std::string> started;
    // The name travels in the query string, and the route "/q" still answers. The callback copies
    // the name because the parameter is gone by the time the request starts.
    auto add = [&](const std::string& name, int priority) {
        manager->AddWebRequest(server.Url("/q?" + name), priority, [&started, name](int code, GameFrameEventArgs&) {
            if (code == 0) started.push_back(name);
        });
    };
    Results first;
    manager->AddWebRequest(server.Url("/slow"), Record(first));
    // One frame lets the slow request take the agent. Without it, "urgent" would be queued
    // alongside it and could start first.
    StepFrames(1);
    add("a", 0);
    add("b", 0);
    add("c", 0);
    add("urgent", 5);
    EXPECT_EQ(manager->TotalAgentCount(), 1);
    ASSERT_TRUE(StepUntil([&] { return started.size() == 4 && manager->WorkingAgentCount() == 0; }));
    EXPECT_EQ(first.codes, (std::vector<int>{0, 1}));
    // Priority 5 overtakes the three requests at 0, which keep the order they were added in.
    EXPECT_EQ(started, (std::vector<std::string>{"urgent", "a", "b", "c"}));
}

TEST_F(WebRequestManagerTest, UnansweredRequestFailsWithTimeoutOnce) {
    HttpTestServer::Route stall;
    stall.stall = true;
    server.Serve("/stall", stall);
    manager->SetTimeout(0.5f);
    Results r;
    manager->AddWebRequest(server.Url("/stall"), Record(r));
    ASSERT_TRUE(StepUntil([&] { return r.Ended(); }));
    // More frames after the timeout would expose a second failure for the same request.
    StepFrames(5);
    EXPECT_EQ(r.codes, (std::vector<int>{0, 2}));
    EXPECT_EQ(r.error, "Timeout");
    EXPECT_GE(engine().clock().unscaledTime, 0.5);
}

TEST_F(WebRequestManagerTest, RemovedRequestGetsNoFurtherResult) {
    HttpTestServer::Route slow;
    slow.body = "late";
    slow.chunkBytes = 1;
    slow.chunkDelay = std::chrono::milliseconds(20);
    server.Serve("/slow", slow);
    Results r;
    int id = manager->AddWebRequest(server.Url("/slow"), Record(r));
    // Waiting for the server to see the request means the removal hits one in flight, not one
    // still queued.
    ASSERT_TRUE(StepUntil([&] { return !server.requests().empty(); }));
    EXPECT_TRUE(manager->RemoveWebRequest(id));
    StepFrames(10);
    // The start was reported before the removal, and nothing may follow it.
    EXPECT_EQ(r.codes, (std::vector<int>{0}));
    EXPECT_EQ(manager->FreeAgentCount(), 1);
    // The id is already gone, so a repeated removal returns false instead of throwing.
    EXPECT_FALSE(manager->RemoveWebRequest(id));
}

TEST_F(WebRequestManagerTest, SerialIdsCountIndependentlyOfDownloads) {
    HttpTestServer::Route stall;
    stall.stall = true;
    server.Serve("/stall", stall);
    auto downloads = DownloadManager::Instance();
    // Adding to both managers in turn would skip numbers if they shared one counter; instead each
    // counts 1, 2 and so on.
    EXPECT_EQ(downloads->AddDownload(DataPath("d"), server.Url("/stall")), 1);
    EXPECT_EQ(manager->AddWebRequest(server.Url("/stall"), {}), 1);
    EXPECT_EQ(manager->AddWebRequest(server.Url("/stall"), {}), 2);
    EXPECT_EQ(downloads->AddDownload(DataPath("e"), server.Url("/stall")), 2);
    EXPECT_EQ(manager->AddWebRequest(server.Url("/stall"), {}), 3);
}

TEST_F(WebRequestManagerTest, EmptyAddressAndSurplusHelpersAreRefused) {
    try {
        manager->AddWebRequest("", {});
        FAIL();
    } catch (const GameFrameException& e) {
        EXPECT_STREQ(e.what(), "无效的web地址");
    }
    // The refused request must not leave an entry in the queue.
    EXPECT_EQ(manager->WaitingTaskCount(), 0);
    manager->SetWorkingTaskCapacity(1);
    manager->AddWebRequestAgentHelper(
        engine::GameObject::Create("A")->AddComponent<HttpWebRequestAgentHelper>());
    manager->AddWebRequestAgentHelper(
        engine::GameObject::Create("B")->AddComponent<HttpWebRequestAgentHelper>());
    // A helper beyond the capacity is turned away with a log entry, not an exception.
    EXPECT_EQ(manager->TotalAgentCount(), 1);
    EXPECT_TRUE(log().Contains("当前任务池最大任务代理数量为[1],已达到最大上线"));
    // Raising the capacity makes room, so the next refusal can only come from the null helper.
    manager->SetWorkingTaskCapacity(2);
    EXPECT_THROW(manager->AddWebRequestAgentHelper(nullptr), GameFrameException);
}

}  // namespace
}  // namespace GameFrame
