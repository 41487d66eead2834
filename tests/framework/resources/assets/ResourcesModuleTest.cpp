/*
 * Drives the resources module from request to callback: bundles, text, prefabs and scenes, with
 * their failures, the queue and shutdown. A request is turned into a lower-case bundle key, waits
 * for a free loader slot, and is answered from the module's update once its bundle is open.
 * Requests for one bundle share a handle. Work moves on only while frames run, so tests wait with
 * RunUntil, or run a fixed number of frames to show that nothing happens.
 */
#include "framework/resources/assets/ResourcesModule.h"

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/resources/assets/BundleServices.h"
#include "tests/framework/resources/assets/AssetsTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;

// The files must be written and packed before the game starts, because the start reads the
// manifest that lists the bundles.
class ResourcesModuleTest : public testing::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        WriteStandardGame();
        Pack();
        StartGame();
    }
};

TEST_F(ResourcesModuleTest, TwoRequestsInOneFrameShareOneLoadAndCallBackInOrder) {
    std::vector<std::string> calls;
    std::shared_ptr<ResourcesInfo> first, second;
    resources()->LoadAsset("Data/Config", [&](auto info) { calls.push_back("a"), first = info; },
                           engine::BoxArray{engine::Box(1)});
    resources()->LoadAsset("Data/Config", [&](auto info) { calls.push_back("b"), second = info; },
                           engine::BoxArray{engine::Box(2)});
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->bundleName, "data/config.vorix3d");
    // The joined requests share one handle and therefore one argument array. The second request's
    // 2 has replaced the first one's 1.
    EXPECT_EQ(*first->GetArg<int>(), 2);
    // Two requests opened the bundle once, so a single RemoveBundle is enough to let it go.
    EXPECT_EQ(AssetBundles::AssetBundleManager::LoadedBundles().at("data/config.vorix3d")->m_ReferencedCount, 1);
    EXPECT_EQ(first->LoadAsset<engine::TextAsset>("ItemConfig")->text(), R"([{"id":1}])");
}

TEST_F(ResourcesModuleTest, LaterRequestIsAnsweredWithTheSameHandleAtTheNextUpdate) {
    std::shared_ptr<ResourcesInfo> first, later;
    resources()->LoadAsset("Data/Config", [&](auto info) { first = info; }, engine::BoxArray{engine::Box(1)});
    ASSERT_TRUE(RunUntil([&] { return first != nullptr; }));
    bool called = false;
    resources()->LoadAsset("Data/Config", [&](auto info) { called = true, later = info; },
                           engine::BoxArray{engine::Box(9)});
    // Even with the bundle already open, the callback never runs inside LoadAsset. Callers can
    // rely on it coming from an update.
    EXPECT_FALSE(called);
    resources()->Update(kFrame, kFrame);
    EXPECT_TRUE(called);
    EXPECT_EQ(later, first);
    // A request answered from a finished load leaves the arguments alone: still 1, not the 9
    // passed with it. Compare the joined requests above, where the later value wins.
    EXPECT_EQ(*later->GetArg<int>(), 1);
}

TEST_F(ResourcesModuleTest, TextLoadsInCallbackAndAwaitableForms) {
    std::optional<std::string> byCallback;
    bool called = false;
    resources()->LoadText("Data/Config", "ShopConfig", [&](std::optional<std::string> t) { called = true, byCallback = t; });
    ASSERT_TRUE(RunUntil([&] { return called; }));
    EXPECT_EQ(byCallback, std::optional<std::string>(R"([{"id":2}])"));
    EXPECT_EQ(Await(resources()->LoadTextAsync("Data/Config", "ItemConfig")), std::optional<std::string>(R"([{"id":1}])"));
    // An asset missing from an open bundle still completes the awaitable, with no value, and logs
    // an error.
    EXPECT_EQ(Await(resources()->LoadTextAsync("Data/Config", "Missing")), std::nullopt);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "加载资源失败:data/config.vorix3d  AssName:Missing"));
}

TEST_F(ResourcesModuleTest, UnlistedBundleEndsWithNullAndAnErrorNowAndLater) {
    // The second round shows that an earlier failure does not leave later requests for the same
    // bundle hanging.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bool called = false;
        // Starts as a real handle, so the null found afterwards must have come from the callback.
        std::shared_ptr<ResourcesInfo> got = std::make_shared<ResourcesInfo>();
        resources()->LoadAsset("Data/Nothing", [&](auto info) { called = true, got = info; });
        ASSERT_TRUE(RunUntil([&] { return called; }));
        EXPECT_EQ(got, nullptr);
    }
    EXPECT_TRUE(log().Contains(LogLevel::Error, "data/nothing.vorix3d is not listed in the version manifest."));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Cant load AB : data/nothing.vorix3d"));
    // A failed load has to give its slot back. Otherwise MaxLoaders such failures would block the
    // queue for good.
    EXPECT_EQ(resources()->freeSlots(), ResourcesModule::MaxLoaders);
    EXPECT_FALSE(resources()->isActive());
}

TEST_F(ResourcesModuleTest, BrokenBundleFileEndsWithNull) {
    PatchElement element;
    auto services = std::dynamic_pointer_cast<BundleServices>(resources()->bundleServices);
    ASSERT_TRUE(services->manifest()->TryGetValue("data/config.vorix3d", element));
    ASSERT_TRUE(engine::File::WriteAllText(GameFolder() / element.ObfuscatorName, "not a bundle"));
    bool called = false;
    resources()->LoadAsset("Data/Config", [&](auto info) { called = true; EXPECT_EQ(info, nullptr); });
    ASSERT_TRUE(RunUntil([&] { return called; }));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "data/config.vorix3d is not a valid asset bundle."));
}

TEST_F(ResourcesModuleTest, PathsLeavingThePackagedFoldersAreRefused) {
    for (const char* path : {"../Data/Config", "/etc/passwd", "Data/../../x", "C:/x"}) {
        SCOPED_TRACE(path);
        bool called = false;
        // A refused path never reaches the queue: the callback runs inside the call with null, and
        // no handle is returned.
        EXPECT_EQ(resources()->LoadAsset(path, [&](auto info) { called = true; EXPECT_EQ(info, nullptr); }), nullptr);
        EXPECT_TRUE(called);
    }
    // One error for each of the four paths.
    EXPECT_EQ(log().Count(LogLevel::Error), 4);
}

TEST_F(ResourcesModuleTest, PrefabAndSceneRequestsUseTheirBundleKeys) {
    // Keys are the path in lower case plus endings: "UI/UIRoot" gains ".prefab" and ".vorix3d",
    // while a scene also gets a "scene/" prefix and ".vorix". The handle returned at once already
    // carries its key, before anything is loaded.
    EXPECT_EQ(resources()->LoadPrefab("UI/UIRoot")->bundleName, "ui/uiroot.prefab.vorix3d");
    auto scene = resources()->LoadScene("Game/Main");
    EXPECT_EQ(scene->bundleName, "scene/game/main.vorix.vorix3d");
}

TEST_F(ResourcesModuleTest, PrefabHandleMakesCopiesOfTheTemplate) {
    std::shared_ptr<ResourcesInfo> info;
    resources()->LoadPrefab("Prefabs/UI/Shop", [&](auto i) { info = i; });
    ASSERT_TRUE(RunUntil([&] { return info != nullptr; }));
    auto inactive = info->Instantiate(false);
    ASSERT_TRUE(inactive);
    EXPECT_EQ(inactive->name(), "Shop");
    EXPECT_FALSE(inactive->activeSelf());
    auto template_ = info->mainObject().As<engine::GameObject>();
    // Instantiate passes the wanted state on to the template as well as the copy. After
    // Instantiate(false) the template is inactive, and the next plain Instantiate has to switch it
    // on again or its copy would come out inactive.
    EXPECT_FALSE(template_->activeSelf());
    auto active = info->Instantiate();
    EXPECT_TRUE(active->activeSelf());
    EXPECT_TRUE(template_->activeSelf());
    EXPECT_NE(active, inactive);
}

TEST_F(ResourcesModuleTest, SceneLoadsFromItsBundleWithProgressEndingAtOne) {
    int built = 0;
    engine::SceneBuilders::Register("TestMain", [&](engine::Scene&, const engine::SceneAsset&) { ++built; });
    std::vector<float> progress;
    bool done = false;
    // For scenes a null handle is the normal result, so this callback tells the caller only that
    // loading has ended.
    resources()->LoadScene("Game/Main", [&](auto info) { done = true; EXPECT_EQ(info, nullptr); }, false,
                           [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(built, 1);
    ASSERT_FALSE(progress.empty());
    // Only the last value is fixed; how many steps are reported depends on how many frames the
    // load takes.
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");
    EXPECT_TRUE(log().Contains("Finished loading scene Main in "));
}

TEST_F(ResourcesModuleTest, MissingSceneBundleEndsWithAnError) {
    bool done = false;
    resources()->LoadScene("Game/Nowhere", [&](auto) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // The callback runs for a failed scene too, so a caller that waits for it does not hang. The
    // message names the last part of the path.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "场景加载失败: Nowhere"));
}

TEST_F(ResourcesModuleTest, SceneTheAppRegisteredLoadsWhenItsBundleIsUnlisted) {
    int built = 0;
    // This scene is known to the scene manager by name and has no bundle in the packed game. The
    // load falls back to it when the manifest has no matching key.
    engine::SceneManager::RegisterScene("MineGameMain", [&](engine::Scene&) { ++built; });
    resources()->LoadScene("MineGameMain");
    ASSERT_TRUE(RunUntil([&] { return built == 1; }));
}

TEST_F(ResourcesModuleTest, GetBundleInfoMatchesTheLowerCaseKeyExactly) {
    std::shared_ptr<ResourcesInfo> info;
    resources()->LoadAsset("Data/Config", [&](auto i) { info = i; });
    ASSERT_TRUE(RunUntil([&] { return info != nullptr; }));
    EXPECT_EQ(resources()->GetBundleInfo("data/config.vorix3d"), info);
    // LoadAsset lowers the case of its path but GetBundleInfo does not, so a caller has to pass
    // the key in its stored form.
    EXPECT_EQ(resources()->GetBundleInfo("Data/Config.vorix3d"), nullptr);
}

TEST_F(ResourcesModuleTest, RemovedBundleLoadsAgainIntoAFreshHandle) {
    std::shared_ptr<ResourcesInfo> first, second;
    resources()->LoadAsset("Data/Config", [&](auto i) { first = i; });
    ASSERT_TRUE(RunUntil([&] { return first != nullptr; }));
    resources()->RemoveBundle("data/config.vorix3d");
    // The test still owns the old handle, so the object lives on, but its bundle is closed. Code
    // that keeps a handle across RemoveBundle has to check isReady.
    EXPECT_FALSE(first->isReady());
    EXPECT_EQ(AssetBundles::AssetBundleManager::LoadedBundles().count("data/config.vorix3d"), 0u);
    resources()->LoadAsset("Data/Config", [&](auto i) { second = i; });
    ASSERT_TRUE(RunUntil([&] { return second != nullptr; }));
    // The closed handle is not revived. The second request gets a new one, and the old one stays
    // unusable.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isReady());
    EXPECT_TRUE(second->LoadAsset<engine::TextAsset>("ItemConfig"));
}

TEST_F(ResourcesModuleTest, RequestWithoutFreeSlotsWaitsInTheQueue) {
    // With no slot free the request may only queue. Ten frames are run to show that it does not
    // start anyway.
    resources()->SetFreeSlotsForTests(0);
    std::shared_ptr<ResourcesInfo> info;
    resources()->LoadAsset("Data/Config", [&](auto i) { info = i; });
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(resources()->queuedCount(), 1u);
    // Freeing a slot is all it takes; the queued request goes ahead without being asked for again.
    resources()->SetFreeSlotsForTests(1);
    ASSERT_TRUE(RunUntil([&] { return info != nullptr; }));
}

TEST_F(ResourcesModuleTest, EveryBundleCountsAsPresentSoNothingDownloads) {
    // The result -1 stands for no download started, and the log gives the reason.
    EXPECT_EQ(resources()->DownloadAsset("data/config.vorix3d", 1), -1);
    EXPECT_TRUE(log().Contains("不进行资源下载-因为资源已经存在与本地=data/config.vorix3d"));
}

// The resources module shut down while a bundle still loads for it: the load's requesters are
// dropped with it, even though the bundle goes on loading for whoever else asks.
TEST_F(ResourcesModuleTest, ShutDownMidLoadItCallsNoneOfItsRequesters) {
    bool called = false;
    resources()->LoadAsset("Data/Config", [&called](auto) { called = true; });
    // One frame is enough to start the load but not to finish it. The assertion below guards that,
    // since a finished load would make the rest of the test prove nothing.
    Frame();
    ASSERT_FALSE(called) << "the load was meant to be still running";
    GameFrameEntry::ShutdownModule<ResourcesModule>();
    // Enough frames for the bundle to finish opening after the module that asked for it has gone.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(called);
    // The next module loads the same bundle as ever.
    ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<ResourcesModule>()));
    std::shared_ptr<ResourcesInfo> info;
    resources()->LoadAsset("Data/Config", [&info](auto i) { info = i; });
    ASSERT_TRUE(RunUntil([&info] { return info != nullptr; }));
    // The new module has now received the same bundle, and the old requester must still not hear
    // of it.
    EXPECT_FALSE(called);
}

// Once the app has asked for the loader scene (B, the menu), a scene the start being left asks
// for is not loaded over the loader: it waits, and the loader's shutdown of the modules drops it.
TEST_F(ResourcesModuleTest, NoSceneOfTheStartBeingLeftReplacesTheLoader) {
    int built = 0;
    engine::SceneBuilders::Register("TestMain", [&built](engine::Scene&, const engine::SceneAsset&) { ++built; });
    engine::SceneManager::RegisterScene(GameFrameEntry::LoadSceneName, [](engine::Scene&) {});
    GameFrameHooks& hooks = GameFrameHooks::Current();
    // Calls onDone at once, so whatever follows the transition is not held back in this test.
    hooks.hideTransition = [](engine::Action<> onDone) { onDone(); };
    hooks.hideBanner = [] {};
    hooks.setMineAppName = [](const std::string&) {};
    bool done = false;
    // Asked for before StartGame and with no frame run in between, so the scene load is still
    // pending when the app begins to leave.
    resources()->LoadScene("Game/Main", [&done](auto) { done = true; });
    GameFrameEntry::StartGame(kGame, "");
    ASSERT_TRUE(GameFrameEntry::IsLeaving());
    for (int i = 0; i < 30; ++i) Frame();
    // Thirty frames would have been plenty for the scene to load. It is held back, not merely
    // slow.
    EXPECT_EQ(built, 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), GameFrameEntry::LoadSceneName);
    // The loader's start.
    GameFrameEntry::Shutdown();
    // Shutdown ends the leaving state, which is what held the scene back. The frames that follow
    // show that the request was dropped with its module and not released by this.
    EXPECT_FALSE(GameFrameEntry::IsLeaving());
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(done);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), GameFrameEntry::LoadSceneName);
}

}  // namespace
}  // namespace GameFrame
