#include "framework/resources/net/DownloadManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/File.h"
#include "tests/framework/resources/net/NetTest.h"

namespace GameFrame {
namespace {

using engine::File;
using engine::testing::HttpTestServer;
using engine::testing::StepUntil;

class DownloadManagerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        manager = DownloadManager::Instance();
    }
    // Records every event of the manager as "kind:serial".
    void Listen() {
        manager->DownloadStart() += [this](DownloadManager*, DownloadStartEventArgs& e) {
            events.push_back("start:" + std::to_string(e.SerialId()));
        };
        manager->DownloadUpdate() += [this](DownloadManager*, DownloadUpdateEventArgs& e) {
            lastLength = e.CurrentLength();
        };
        manager->DownloadSuccess() += [this](DownloadManager*, DownloadSuccessEventArgs& e) {
            events.push_back("success:" + std::to_string(e.SerialId()));
            successLength = e.CurrentLength();
        };
        manager->DownloadFailure() += [this](DownloadManager*, DownloadFailureEventArgs& e) {
            events.push_back("failure:" + std::to_string(e.SerialId()));
            failures.push_back(e.ErrorMessage());
            failedPath = e.DownloadPath();
        };
    }
    bool Idle() { return manager->WorkingAgentCount() == 0 && manager->WaitingTaskCount() == 0; }

    engine::Ref<DownloadManager> manager;
    std::vector<std::string> events;
    std::vector<std::string> failures;
    std::string failedPath;
    int lastLength = 0;
    int successLength = -1;
};

TEST_F(DownloadManagerTest, DownloadLandsInItsPathThroughATemporaryFile) {
    std::string body = Pattern(100'000);
    server.ServeBytes("/a.bin", body);
    Listen();
    std::string path = DataPath("sub/dir/a.bin");
    int id = manager->AddDownload(path, server.Url("/a.bin"), engine::Box(std::string("mine")));
    EXPECT_EQ(manager->HaveDownTask(server.Url("/a.bin")), id);
    EXPECT_TRUE(manager->HaveDownTask(id));
    ASSERT_TRUE(StepUntil([&] { return !events.empty() && events.back() != "start:1"; }));
    EXPECT_EQ(events, (std::vector<std::string>{"start:1", "success:1"}));
    EXPECT_EQ(File::ReadAllText(path), body);
    EXPECT_FALSE(File::Exists(path + ".download"));
    EXPECT_EQ(successLength, 100'000);
    EXPECT_EQ(lastLength, 100'000);
    EXPECT_GT(manager->CurrentSpeed(), 0.0f);
    EXPECT_EQ(manager->HaveDownTask(server.Url("/a.bin")), -1);
    StepFrames(1);
    EXPECT_FALSE(manager->HaveDownTask(id));
    EXPECT_EQ(manager->FreeAgentCount(), 1);
}

TEST_F(DownloadManagerTest, ExistingTargetIsReplacedOnlyOnceTheTransferHasCompleted) {
    std::string path = DataPath("t.txt");
    ASSERT_TRUE(File::WriteAllText(path, "old"));
    HttpTestServer::Route route;
    route.body = Pattern(8000);
    route.chunkBytes = 2000;
    route.chunkDelay = std::chrono::milliseconds(30);
    server.Serve("/t", route);
    Listen();
    manager->AddDownload(path, server.Url("/t"));
    ASSERT_TRUE(StepUntil([&] { return lastLength > 0; }));
    EXPECT_EQ(File::ReadAllText(path), "old");
    ASSERT_TRUE(StepUntil([&] { return !failures.empty() || events.size() == 2; }));
    EXPECT_EQ(File::ReadAllText(path), Pattern(8000));
}

TEST_F(DownloadManagerTest, EmptyBodyGivesAnEmptyFile) {
    server.ServeBytes("/empty", "");
    Listen();
    std::string path = DataPath("e.txt");
    manager->AddDownload(path, server.Url("/empty"));
    ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events.back(), "success:1");
    EXPECT_EQ(File::ReadAllText(path), "");
}

TEST_F(DownloadManagerTest, HttpErrorsFailWithTheirStatusAndKeepTheTemporaryFileUntilTheNextStart) {
    struct Case {
        int status;
        const char* message;
    };
    const Case cases[] = {{404, "HTTP/1.1 404 Not Found"}, {500, "HTTP/1.1 500 Internal Server Error"}};
    Listen();
    std::string path = DataPath("x.bin");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        failures.clear();
        server.ServeStatus("/x", c.status, "error page");
        manager->AddDownload(path, server.Url("/x"));
        ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
        EXPECT_EQ(failures, (std::vector<std::string>{c.message}));
        EXPECT_EQ(failedPath, path);
        EXPECT_TRUE(File::Exists(path + ".download"));
        EXPECT_FALSE(File::Exists(path));
        EXPECT_EQ(manager->HaveDownTask(server.Url("/x")), -1);
    }
    server.ServeBytes("/x", "fine");
    manager->AddDownload(path, server.Url("/x"));
    ASSERT_TRUE(StepUntil([&] { return events.back().rfind("success", 0) == 0; }));
    EXPECT_EQ(File::ReadAllText(path), "fine");
    EXPECT_FALSE(File::Exists(path + ".download"));
}

TEST_F(DownloadManagerTest, DroppedConnectionFailsOnceAndKeepsThePartialFile) {
    HttpTestServer::Route route;
    route.body = Pattern(30'000);
    route.dropAnswers = 1;
    route.dropAfterBytes = 10'000;
    server.Serve("/cut", route);
    Listen();
    std::string path = DataPath("cut.bin");
    manager->AddDownload(path, server.Url("/cut"));
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    StepFrames(5);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(File::ReadAllText(path + ".download"), Pattern(10'000));
    EXPECT_FALSE(File::Exists(path));
    EXPECT_EQ(server.RequestsFor("/cut").size(), 1u);
}

TEST_F(DownloadManagerTest, StalledServerHitsTheTimeout) {
    HttpTestServer::Route route;
    route.stall = true;
    server.Serve("/stall", route);
    Listen();
    manager->SetTimeout(0.5f);
    manager->AddDownload(DataPath("s.bin"), server.Url("/stall"));
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures, (std::vector<std::string>{"Timeout"}));
    EXPECT_TRUE(log().Contains("任务超时了="));
    EXPECT_GE(engine().clock().unscaledTime, 0.5);
    StepFrames(1);
    EXPECT_TRUE(Idle());
}

// Writes three bytes of each chunk it reports but claims five were received.
class LyingHelper : public DownloadAgentHelperBase {
public:
    void Download(const std::string&, const engine::Box&) override { sending = true; }
    void Download(const std::string&, int, const engine::Box&) override {}
    void Download(const std::string&, int, int, const engine::Box&) override {}
    void Reset() override { sending = false; }
    void Shutdown() override {}
    bool sending = false;

protected:
    void Update() override {
        if (!sending) return;
        std::vector<uint8_t> data{'a', 'b', 'c'};
        auto bytes = DownloadAgentHelperUpdateBytesEventArgs::Create(&data, 0, 3);
        updateBytes_.Invoke(this, bytes);
        auto length = DownloadAgentHelperUpdateLengthEventArgs::Create(3);
        updateLength_.Invoke(this, length);
        // As the HTTP helper does, completion repeats every frame until the helper is reset.
        auto complete = DownloadAgentHelperCompleteEventArgs::Create(5);
        if (sending) complete_.Invoke(this, complete);
    }
};

TEST_F(DownloadManagerTest, LengthMismatchFailsTheTaskOnceAndLeavesTheTarget) {
    std::string path = DataPath("kept.txt");
    ASSERT_TRUE(File::WriteAllText(path, "previous"));
    auto helper = engine::GameObject::Create("LyingHelper")->AddComponent<LyingHelper>();
    manager->AddDownloadAgentHelper(helper);
    Listen();
    manager->AddDownload(path, "http://127.0.0.1:9/never");
    EXPECT_EQ(manager->TotalAgentCount(), 1);
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    StepFrames(10);
    EXPECT_EQ(failures, (std::vector<std::string>{"Internal download error."}));
    EXPECT_EQ(log().CountContaining("Internal download error."), 1);
    EXPECT_EQ(File::ReadAllText(path), "previous");
    EXPECT_FALSE(helper->sending);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(manager->HaveDownTask("http://127.0.0.1:9/never"), -1);
}

TEST_F(DownloadManagerTest, AddressMapIsCleanedWithoutSubscribersAndServesTheNextPendingDownload) {
    HttpTestServer::Route route;
    route.body = Pattern(4000);
    route.chunkBytes = 1000;
    route.chunkDelay = std::chrono::milliseconds(10);
    server.Serve("/same", route);
    std::string uri = server.Url("/same");
    int first = manager->AddDownload(DataPath("one.bin"), uri);
    int second = manager->AddDownload(DataPath("two.bin"), uri);
    EXPECT_EQ(manager->HaveDownTask(uri), first);
    ASSERT_TRUE(StepUntil([&] { return manager->HaveDownTask(uri) != first; }));
    // The first may end just before the second; never a cleared id.
    int now = manager->HaveDownTask(uri);
    EXPECT_TRUE(now == second || now == -1) << now;
    ASSERT_TRUE(StepUntil([&] { return manager->HaveDownTask(uri) == -1; }));
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    EXPECT_EQ(File::ReadAllText(DataPath("one.bin")), Pattern(4000));
    EXPECT_EQ(File::ReadAllText(DataPath("two.bin")), Pattern(4000));

    HttpTestServer::Route stall;
    stall.stall = true;
    server.Serve("/stall", stall);
    int removed = manager->AddDownload(DataPath("r.bin"), server.Url("/stall"));
    EXPECT_TRUE(manager->RemoveDownload(removed));
    EXPECT_EQ(manager->HaveDownTask(server.Url("/stall")), -1);
    manager->AddDownload(DataPath("r.bin"), server.Url("/stall"));
    manager->RemoveAllDownloads();
    EXPECT_EQ(manager->HaveDownTask(server.Url("/stall")), -1);
}

TEST_F(DownloadManagerTest, AgentsAreMadeOnDemandUpToTwenty) {
    HttpTestServer::Route stall;
    stall.stall = true;
    server.Serve("/stall", stall);
    for (int i = 0; i < 4; ++i) manager->AddDownload(DataPath("f" + std::to_string(i)), server.Url("/stall"));
    EXPECT_EQ(manager->TotalAgentCount(), 4);
    for (int i = 4; i < 21; ++i) manager->AddDownload(DataPath("f" + std::to_string(i)), server.Url("/stall"));
    EXPECT_EQ(manager->TotalAgentCount(), 20);
    StepFrames(1);
    EXPECT_EQ(manager->WorkingAgentCount(), 20);
    EXPECT_EQ(manager->WaitingTaskCount(), 1);
    manager->AddDownload(DataPath("late"), server.Url("/stall"));
    EXPECT_EQ(manager->TotalAgentCount(), 20);
    EXPECT_TRUE(engine::GameObject::Find("HttpDownloadAgentHelper"));
}

TEST_F(DownloadManagerTest, SerialIdsCountFromOneAndBadArgumentsAreRefused) {
    HttpTestServer::Route stall;
    stall.stall = true;
    server.Serve("/stall", stall);
    EXPECT_EQ(manager->AddDownload(DataPath("a"), server.Url("/stall")), 1);
    EXPECT_EQ(manager->AddDownload(DataPath("b"), server.Url("/stall"), 3), 2);
    EXPECT_EQ(manager->AddDownload(DataPath("c"), server.Url("/stall"), 1, engine::Box(7)), 3);
    struct Case {
        std::string path;
        std::string uri;
        const char* message;
    };
    const Case cases[] = {{"", "http://x", "Download path is invalid."},
                          {"", "", "Download path is invalid."},
                          {DataPath("d"), "", "Download uri is invalid."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            manager->AddDownload(c.path, c.uri);
            FAIL();
        } catch (const GameFrameException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(manager->WaitingTaskCount(), 3);
    auto infos = manager->GetAllDownloadInfos();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].Description(), DataPath("b"));
}

TEST_F(DownloadManagerTest, InstanceLivesOnAPersistentObjectAndShutdownEndsIt) {
    auto go = engine::GameObject::Find("DownloadManager");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->GetComponent<DownloadManager>(), manager);
    EXPECT_EQ(DownloadManager::Instance(), manager);
    manager->AddDownload(DataPath("a"), server.Url("/nothing"));
    manager->Shutdown();
    StepFrames(1);
    EXPECT_FALSE(go);
    EXPECT_FALSE(engine::GameObject::Find("HttpDownloadAgentHelper"));
    EXPECT_NE(DownloadManager::Instance(), manager);
}

}  // namespace
}  // namespace GameFrame
