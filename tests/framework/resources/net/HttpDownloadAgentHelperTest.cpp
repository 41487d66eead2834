#include "framework/resources/net/HttpDownloadAgentHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/framework/resources/net/NetTest.h"

namespace GameFrame {
namespace {

using engine::testing::HttpTestServer;
using engine::testing::StepUntil;

// Subscribes to the helper's four events and records what they carry.
class Listener {
public:
    Listener(const Listener&) = delete;
    explicit Listener(DownloadAgentHelperBase& helper) {
        helper.AddDownloadAgentHelperUpdateBytes(
            [this](const void*, DownloadAgentHelperUpdateBytesEventArgs& e) {
                chunks.push_back(e.Length());
                bytes.append(reinterpret_cast<const char*>(e.GetBytes()->data() + e.Offset()),
                             static_cast<size_t>(e.Length()));
            });
        helper.AddDownloadAgentHelperUpdateLength(
            [this](const void*, DownloadAgentHelperUpdateLengthEventArgs& e) { lengths += e.DeltaLength(); });
        helper.AddDownloadAgentHelperComplete([this](const void*, DownloadAgentHelperCompleteEventArgs& e) {
            ++completes;
            completeLength = e.Length();
        });
        helper.AddDownloadAgentHelperError([this](const void*, DownloadAgentHelperErrorEventArgs& e) {
            ++errors;
            deleteDownloading = e.DeleteDownloading();
            errorMessage = e.ErrorMessage();
        });
    }
    bool Ended() const { return completes + errors > 0; }
    void Forget() {
        chunks.clear();
        bytes.clear();
        lengths = 0;
        completes = 0;
        completeLength = -1;
        errors = 0;
        deleteDownloading = false;
        errorMessage.clear();
    }

    std::vector<int> chunks;
    std::string bytes;
    int lengths = 0;
    int completes = 0;
    int completeLength = -1;
    int errors = 0;
    bool deleteDownloading = false;
    std::string errorMessage;
};

class HttpDownloadAgentHelperTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        helper = engine::GameObject::Create("HttpDownloadAgentHelper")->AddComponent<HttpDownloadAgentHelper>();
        listener = std::make_unique<Listener>(*helper);
    }
    engine::Ref<HttpDownloadAgentHelper> helper;
    std::unique_ptr<Listener> listener;
};

TEST_F(HttpDownloadAgentHelperTest, BodyArrivesInChunksOfAtMost4096BytesThenCompletes) {
    std::string body = Pattern(30'000);
    server.ServeBytes("/f", body);
    helper->Download(server.Url("/f"), engine::Box());
    ASSERT_TRUE(StepUntil([&] { return listener->Ended(); }));
    EXPECT_EQ(listener->bytes, body);
    EXPECT_EQ(listener->lengths, 30'000);
    EXPECT_EQ(listener->completeLength, 30'000);
    for (int n : listener->chunks) EXPECT_TRUE(n >= 1 && n <= 4096) << n;
}

TEST_F(HttpDownloadAgentHelperTest, FinishedRequestReportsEveryFrameUntilReset) {
    server.ServeBytes("/empty", "");
    helper->Download(server.Url("/empty"), engine::Box());
    ASSERT_TRUE(StepUntil([&] { return listener->Ended(); }));
    EXPECT_TRUE(listener->chunks.empty());
    EXPECT_EQ(listener->completeLength, 0);
    StepFrames(2);
    EXPECT_EQ(listener->completes, 3);
    helper->Reset();
    StepFrames(2);
    EXPECT_EQ(listener->completes, 3);
    EXPECT_EQ(helper->CurrentRequest(), nullptr);
}

TEST_F(HttpDownloadAgentHelperTest, HttpErrorsReportTheStatusAndOnly416AsksToDeleteThePartialFile) {
    struct Case {
        const char* path;
        int status;
        const char* range;
        bool deleteDownloading;
        const char* message;
    };
    server.ServeBytes("/short", "0123456789");
    server.ServeStatus("/404", 404);
    server.ServeStatus("/500", 500);
    const Case cases[] = {
        {"/404", 404, nullptr, false, "HTTP/1.1 404 Not Found"},
        {"/500", 500, nullptr, false, "HTTP/1.1 500 Internal Server Error"},
        {"/short", 416, "bytes=20-", true, "HTTP/1.1 416 Range Not Satisfiable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        listener->Forget();
        helper->Reset();
        if (c.range) {
            helper->Download(server.Url(c.path), 20, engine::Box());
        } else {
            helper->Download(server.Url(c.path), engine::Box());
        }
        ASSERT_TRUE(StepUntil([&] { return listener->errors > 0; }));
        EXPECT_EQ(listener->deleteDownloading, c.deleteDownloading);
        EXPECT_EQ(listener->errorMessage, c.message);
        EXPECT_EQ(listener->completes, 0);
        EXPECT_TRUE(listener->chunks.empty());
    }
}

TEST_F(HttpDownloadAgentHelperTest, DroppedConnectionFailsAndARangedDownloadResumesTheRest) {
    std::string body = Pattern(40'000);
    HttpTestServer::Route route;
    route.body = body;
    route.dropAnswers = 1;
    route.dropAfterBytes = 12'345;
    server.Serve("/cut", route);

    helper->Download(server.Url("/cut"), engine::Box());
    ASSERT_TRUE(StepUntil([&] { return listener->Ended(); }));
    ASSERT_EQ(listener->errors, 1);
    EXPECT_FALSE(listener->deleteDownloading);
    EXPECT_NE(listener->errorMessage, "");
    std::string received = listener->bytes;
    ASSERT_EQ(received.size(), 12'345u);

    helper->Reset();
    listener->Forget();
    helper->Download(server.Url("/cut"), static_cast<int>(received.size()), engine::Box());
    ASSERT_TRUE(StepUntil([&] { return listener->Ended(); }));
    EXPECT_EQ(listener->completes, 1);
    EXPECT_EQ(received + listener->bytes, body);
    auto requests = server.RequestsFor("/cut");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("range"), "");
    EXPECT_EQ(requests[1].Header("range"), "bytes=12345-");
}

TEST_F(HttpDownloadAgentHelperTest, RangedFormsSendTheirRangeHeader) {
    server.ServeBytes("/f", "0123456789");
    helper->Download(server.Url("/f"), 2, 5, engine::Box());
    ASSERT_TRUE(StepUntil([&] { return listener->Ended(); }));
    EXPECT_EQ(listener->bytes, "2345");
    EXPECT_EQ(server.requests().at(0).Header("range"), "bytes=2-5");
}

TEST_F(HttpDownloadAgentHelperTest, ResetAbortsARequestInFlightAndNothingIsRaisedAfterwards) {
    HttpTestServer::Route route;
    route.body = Pattern(20'000);
    route.chunkBytes = 1000;
    route.chunkDelay = std::chrono::milliseconds(20);
    server.Serve("/slow", route);
    helper->Download(server.Url("/slow"), engine::Box());
    ASSERT_TRUE(StepUntil([&] { return !listener->chunks.empty(); }));
    helper->Reset();
    size_t seen = listener->chunks.size();
    StepFrames(5);
    EXPECT_EQ(listener->chunks.size(), seen);
    EXPECT_FALSE(listener->Ended());
    EXPECT_EQ(engine::HttpClient::Instance().activeCount(), 0);
}

TEST_F(HttpDownloadAgentHelperTest, MissingHandlersLogAndSendNothing) {
    server.ServeBytes("/f", "x");
    auto bare = engine::GameObject::Create("Bare")->AddComponent<HttpDownloadAgentHelper>();
    bare->Download(server.Url("/f"), engine::Box());
    bare->Download(server.Url("/f"), 3, engine::Box());
    EXPECT_EQ(log().CountContaining("Download agent helper handler is invalid."), 2);
    EXPECT_EQ(bare->CurrentRequest(), nullptr);
    StepFrames(3);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpDownloadAgentHelperTest, ShutdownDestroysTheHelperObject) {
    auto go = helper->gameObject();
    helper->Shutdown();
    StepFrames(1);
    EXPECT_FALSE(go);
}

TEST(DownloadAgentHelperEventArgs, CreateRefusesBadArguments) {
    std::vector<uint8_t> bytes(10);
    struct Case {
        const std::vector<uint8_t>* bytes;
        int offset;
        int length;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, 0, 1, "Create DownloadAgentHelperUpdateBytesEventArgs: Bytes is invalid."},
        {&bytes, -1, 1, "Create DownloadAgentHelperUpdateBytesEventArgs: Offset is invalid."},
        {&bytes, 10, 1, "Create DownloadAgentHelperUpdateBytesEventArgs: Offset is invalid."},
        {&bytes, 0, 0, "Create DownloadAgentHelperUpdateBytesEventArgs: Length is invalid."},
        {&bytes, 5, 6, "Create DownloadAgentHelperUpdateBytesEventArgs: Length is invalid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            DownloadAgentHelperUpdateBytesEventArgs::Create(c.bytes, c.offset, c.length);
            FAIL();
        } catch (const GameFrameException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(DownloadAgentHelperUpdateBytesEventArgs::Create(&bytes, 5, 5).Length(), 5);
    EXPECT_THROW(DownloadAgentHelperUpdateLengthEventArgs::Create(0), GameFrameException);
    EXPECT_THROW(DownloadAgentHelperCompleteEventArgs::Create(-1), GameFrameException);
    EXPECT_EQ(DownloadAgentHelperCompleteEventArgs::Create(0).Length(), 0);
}

}  // namespace
}  // namespace GameFrame
