/*
 * Starts the version module, which reads the name map and then the game's manifest and hands the
 * resulting bundle services to the resources module. The services are cached across starts, so a
 * test that needs a fresh read has to call Reset first. Initialising always ends with its callback
 * unless the modules are shut down meanwhile, and isInitialized tells whether the manifest was
 * usable.
 */
#include "framework/resources/assets/VersionMondule.h"

#include <gtest/gtest.h>

#include "framework/resources/assets/BundleServices.h"
#include "tests/framework/resources/assets/AssetsTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;

// SetUp only writes the game's file. Each test packs and starts for itself, because some of them
// alter the manifest between the two steps.
class VersionMonduleTest : public testing::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        WriteGame("Data/Config/ItemConfig.json", "[]");
    }
};

TEST_F(VersionMonduleTest, ReadsTheGamesManifestThroughTheNameMapAndHandsItOn) {
    Pack();
    AppSetting::SetMineGameName(kGame);
    auto version = GameFrameEntry::GetModule<VersionMondule>();
    ASSERT_TRUE(InitModule(version));
    EXPECT_TRUE(version->isInitialized);
    // The name map was loaded on the way, which is why the manifest is found under the mapped
    // folder name and not the game's own.
    EXPECT_EQ(KeywordEncryption::GetValue(kGame), "proj_pemto");
    // Both modules hold the same services object, not two equal ones.
    EXPECT_EQ(resources()->bundleServices, version->bundleServices());
    BundleAssetInfo info = resources()->bundleServices->GetAssetBundleInfo("data/config.vorix3d");
    EXPECT_TRUE(info.IsEncrypAB);
    EXPECT_TRUE(engine::File::Exists(info.LocalPath));
    EXPECT_NE(info.LocalPath.find("/Android/proj_pemto/"), std::string::npos);
    EXPECT_TRUE(log().Contains("初始化VersionMondule完成"));
}

TEST_F(VersionMonduleTest, SecondStartOfAGameReadsTheManifestOnce) {
    Pack();
    AppSetting::SetMineGameName(kGame);
    auto version = GameFrameEntry::GetModule<VersionMondule>();
    ASSERT_TRUE(InitModule(version));
    auto first = version->bundleServices();
    // Shutdown clears the initialised state but leaves the cached services, so the second start
    // finds them and skips the file.
    version->Shutdown();
    EXPECT_FALSE(version->isInitialized);
    ASSERT_TRUE(InitModule(version));
    EXPECT_EQ(version->bundleServices(), first);
    // The log names the manifest file once per read, so a count of 1 covers both starts.
    EXPECT_EQ(log().CountContaining("StreamingABFiles"), 1);
}

TEST_F(VersionMonduleTest, InitWhenInitialisedCallsBackAtOnce) {
    Pack();
    AppSetting::SetMineGameName(kGame);
    auto version = GameFrameEntry::GetModule<VersionMondule>();
    ASSERT_TRUE(InitModule(version));
    bool done = false;
    GameFrameEntry::Initialize(version, engine::Action<>([&done] { done = true; }));
    // No frame has run since Initialize, so the callback came from inside the call.
    EXPECT_TRUE(done);
}

TEST_F(VersionMonduleTest, UnreadableManifestEndsInitWithAnErrorAndServicesListingNothing) {
    struct Case {
        const char* name;
        bool write;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"missing", false, "", "加载ABFileStreaming错误："},
        {"malformed", true, "one|x\n", "ABFiles.txt 读取失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, services cached by an earlier case could hide this case's bad file.
        Reset();
        log().Clear();
        Pack();
        // Pack writes a good manifest each time, so it is spoilt only afterwards, either
        // overwritten or removed.
        auto file = GameFolder() / "ABFiles.txt";
        if (c.write) {
            ASSERT_TRUE(engine::File::WriteAllText(file, c.text));
        } else {
            std::filesystem::remove(file);
        }
        AppSetting::SetMineGameName(kGame);
        auto version = GameFrameEntry::GetModule<VersionMondule>();
        ASSERT_TRUE(InitModule(version));
        // InitModule succeeding means only that the callback came. A start that must know whether
        // bundles are available has to look at isInitialized.
        EXPECT_FALSE(version->isInitialized);
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.error));
        // A failed read is not cached, so a later start tries the file again.
        EXPECT_TRUE(VersionMondule::CachedServices().empty());
        ASSERT_NE(resources()->bundleServices, nullptr);
        // The resources module still receives services, never null. They list nothing, and a
        // lookup answers with an empty path.
        EXPECT_TRUE(resources()->bundleServices->GetAssetBundleInfo("data/config.vorix3d").LocalPath.empty());
    }
}

// The app switches games while the manifest is still being read: the reading ends with the
// modules, wherever it waits (for the name map or for the manifest), and the next start reads
// the manifest afresh.
TEST_F(VersionMonduleTest, AShutdownWhileTheManifestIsReadEndsTheReading) {
    Pack();
    int cut = 0;
    // Each round cuts the reading one frame later, from 0 frames up to 5, so that every waiting
    // point is hit. The loop stops at the first count that lets the reading finish.
    for (int frames = 0; frames < 6; ++frames) {
        SCOPED_TRACE(frames);
        Reset();
        log().Clear();
        AppSetting::SetMineGameName(kGame);
        auto version = GameFrameEntry::GetModule<VersionMondule>();
        bool called = false;
        GameFrameEntry::Initialize(version, engine::Action<>([&called] { called = true; }));
        for (int i = 0; i < frames && !called; ++i) Frame();
        if (called) break;
        ++cut;
        GameFrameEntry::Shutdown();
        EXPECT_EQ(version->runningRoutineCount(), 0);
        // Gives a reading that had survived the shutdown time to show itself.
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_FALSE(called);
        EXPECT_FALSE(version->isInitialized);
        EXPECT_FALSE(version->bundleServices());
        // A late reading would have handed its services to a resources module made for it.
        EXPECT_FALSE(GameFrameEntry::HaveModule<ResourcesModule>());

        auto next = GameFrameEntry::GetModule<VersionMondule>();
        ASSERT_TRUE(InitModule(next));
        EXPECT_TRUE(next->isInitialized);
        EXPECT_EQ(resources()->bundleServices, next->bundleServices());
        // The old callback must stay silent even now that a later start has read the same manifest
        // to its end.
        EXPECT_FALSE(called);
        EXPECT_EQ(ErrorLines(), "");
    }
    // The reading takes more than one frame, so at least the first cases cut it short.
    EXPECT_GE(cut, 2);
}

}  // namespace
}  // namespace GameFrame
