#include "framework/resources/assets/AssetBundleManager.h"

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "framework/resources/assets/BundleServices.h"
#include "tests/framework/resources/assets/AssetsTest.h"

namespace GameFrame {
namespace {

using AssetBundles::AssetBundleManager;
using engine::LogLevel;

class AssetBundleManagerTest : public testing::AssetsTest {
protected:
    void WriteDependentGame() {
        WriteGame("Data/A.txt", "a");
        WriteGame("Data/B.txt", "b");
        WriteGame("Data/C.txt", "c");
        WriteGame("Textures/bg.sd.txt", "sd");
        WriteGame("Textures/bg.hd.txt", "hd");
        WriteGame("bundles.json", R"({"variants":["sd","hd"],
            "dependencies":{"data/a.txt.vorix3d":["data/b.txt.vorix3d","data/c.txt.vorix3d"]}})");
    }
    int Count(const std::string& name) {
        auto& loaded = AssetBundleManager::LoadedBundles();
        auto it = loaded.find(name);
        return it == loaded.end() ? 0 : it->second->m_ReferencedCount;
    }
    std::shared_ptr<AssetBundles::LoadedAssetBundle> LoadBundle(const std::string& name) {
        auto op = AssetBundleManager::LoadAssetBundleAsync(name);
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); }));
        return op->GetAssetBundle();
    }
};

TEST_F(AssetBundleManagerTest, AssetOfABundleWithTwoDependenciesWaitsForAllThree) {
    WriteDependentGame();
    Pack();
    StartGame();
    auto op = AssetBundleManager::LoadAssetAsync("data/a.txt.vorix3d", "A", engine::AssetType::Text);
    EXPECT_EQ(AssetBundleManager::PendingCount(), 3u);
    EXPECT_TRUE(op->Update());
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }));
    EXPECT_EQ(op->GetAsset<engine::TextAsset>()->text(), "a");
    EXPECT_EQ(Count("data/b.txt.vorix3d"), 1);
    EXPECT_EQ(Count("data/c.txt.vorix3d"), 1);
}

TEST_F(AssetBundleManagerTest, ReferencesCountOpensAndUnloadsCloseAtZero) {
    WriteDependentGame();
    Pack();
    StartGame();
    ASSERT_TRUE(LoadBundle("data/a.txt.vorix3d"));
    for (int i = 0; i < 3; ++i) LoadBundle("data/a.txt.vorix3d");
    EXPECT_EQ(Count("data/a.txt.vorix3d"), 4);
    for (int i = 0; i < 3; ++i) AssetBundleManager::UnloadAssetBundle("data/a.txt.vorix3d");
    EXPECT_EQ(Count("data/a.txt.vorix3d"), 1);
    AssetBundleManager::UnloadAssetBundle("data/a.txt.vorix3d");
    EXPECT_EQ(Count("data/a.txt.vorix3d"), 0);
    // The first unload released the dependencies' only references with the recorded list.
    EXPECT_EQ(Count("data/b.txt.vorix3d"), 0);
}

TEST_F(AssetBundleManagerTest, SecondRequestWhileOpeningCountsAsAReference) {
    WriteDependentGame();
    Pack();
    StartGame();
    auto first = AssetBundleManager::LoadAssetBundleAsync("data/b.txt.vorix3d");
    auto second = AssetBundleManager::LoadAssetBundleAsync("data/b.txt.vorix3d");
    EXPECT_EQ(AssetBundleManager::PendingCount(), 1u);
    ASSERT_TRUE(RunUntil([&] { return first->IsDone() && second->IsDone(); }));
    EXPECT_EQ(Count("data/b.txt.vorix3d"), 2);
    AssetBundleManager::UnloadAssetBundle("data/b.txt.vorix3d");
    EXPECT_EQ(Count("data/b.txt.vorix3d"), 1);
}

TEST_F(AssetBundleManagerTest, LeadInTheManifestHeaderOpensAtOffset32) {
    struct Case {
        bool lead;
        uint64_t offset;
    };
    for (Case c : {Case{true, 32}, Case{false, 0}}) {
        SCOPED_TRACE(c.lead);
        Reset();
        WriteDependentGame();
        Pack(c.lead);
        StartGame();
        auto bundle = LoadBundle("data/c.txt.vorix3d");
        ASSERT_TRUE(bundle);
        EXPECT_EQ(AssetBundleManager::LoadOffset(), c.offset);
        EXPECT_EQ(bundle->m_AssetBundle->LoadAsset<engine::TextAsset>("C")->text(), "c");
        GameFrameEntry::GetModule<AssetbundleModule>()->Shutdown();
    }
}

TEST_F(AssetBundleManagerTest, FailedDependencyDoesNotHoldBackTheBundle) {
    WriteDependentGame();
    Pack();
    PatchElement c;
    StartGame();
    auto services = std::dynamic_pointer_cast<BundleServices>(resources()->bundleServices);
    ASSERT_TRUE(services->manifest()->TryGetValue("data/c.txt.vorix3d", c));
    ASSERT_TRUE(engine::File::WriteAllText(GameFolder() / c.ObfuscatorName, "broken"));
    auto bundle = LoadBundle("data/a.txt.vorix3d");
    ASSERT_TRUE(bundle);
    std::string error;
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("data/a.txt.vorix3d", error), bundle);
    EXPECT_EQ(error, "data/c.txt.vorix3d is not a valid asset bundle.");
}

TEST_F(AssetBundleManagerTest, UnlistedOrMissingBundlesEndTheirOperationsWithAnError) {
    WriteDependentGame();
    Pack();
    StartGame();
    PatchElement b;
    auto services = std::dynamic_pointer_cast<BundleServices>(resources()->bundleServices);
    ASSERT_TRUE(services->manifest()->TryGetValue("data/b.txt.vorix3d", b));
    std::filesystem::remove(GameFolder() / b.ObfuscatorName);
    for (const char* name : {"data/none.vorix3d", "data/b.txt.vorix3d"}) {
        SCOPED_TRACE(name);
        auto bundleOp = AssetBundleManager::LoadAssetBundleAsync(name);
        auto assetOp = AssetBundleManager::LoadAssetAsync(name, "X", engine::AssetType::Text);
        ASSERT_TRUE(RunUntil([&] { return bundleOp->IsDone() && assetOp->IsDone(); }));
        EXPECT_EQ(bundleOp->GetAssetBundle(), nullptr);
        EXPECT_FALSE(assetOp->GetAsset());
        EXPECT_FALSE(assetOp->error().empty());
    }
    EXPECT_TRUE(log().Contains(LogLevel::Error, "data/none.vorix3d is not listed in the version manifest."));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "data/b.txt.vorix3d is not a valid asset bundle."));
    RunUntil([] { return AssetBundleManager::OperationCount() == 0; }, 5);
    EXPECT_EQ(AssetBundleManager::OperationCount(), 0u);
}

TEST_F(AssetBundleManagerTest, VariantFollowsActiveVariantsOrWarnsAndTakesTheFirst) {
    WriteDependentGame();
    Pack();
    StartGame();
    struct Case {
        std::vector<std::string> active;
        const char* chosen;
        bool warns;
    };
    const Case cases[] = {
        {{}, "textures/bg.hd.txt.vorix3d", true},
        {{"sd", "hd"}, "textures/bg.sd.txt.vorix3d", false},
        {{"xx", "hd"}, "textures/bg.hd.txt.vorix3d", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        log().Clear();
        AssetBundleManager::ActiveVariants() = c.active;
        EXPECT_EQ(AssetBundleManager::RemapVariantName("textures/bg.xx.txt.vorix3d"), c.chosen);
        EXPECT_EQ(log().Contains(LogLevel::Warning, "Ambigious asset bundle variant chosen"), c.warns);
    }
    AssetBundleManager::ActiveVariants() = {"sd"};
    auto op = AssetBundleManager::LoadAssetAsync("textures/bg.hd.txt.vorix3d", "bg", engine::AssetType::Text);
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }));
    EXPECT_EQ(op->GetAsset<engine::TextAsset>()->text(), "sd");
}

TEST_F(AssetBundleManagerTest, LoadWithoutCatalogueEndsWithTheInitializeError) {
    AssetBundleManager::Initialize();
    auto op = AssetBundleManager::LoadAssetAsync("data/a.txt.vorix3d", "A", engine::AssetType::Text);
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }));
    EXPECT_FALSE(op->GetAsset());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Please initialize AssetBundleManifest"));
}

}  // namespace
}  // namespace GameFrame
