#include "framework/resources/assets/AssetbundleModule.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/SceneManager.h"
#include "framework/resources/assets/BundleServices.h"
#include "tests/framework/resources/assets/AssetsTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;

class AssetbundleModuleTest : public testing::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        WriteStandardGame();
        Pack();
        StartGame();
    }
};

TEST_F(AssetbundleModuleTest, TextLoadsInTaskAndCallbackForms) {
    auto text = Await(bundles()->LoadAsset<engine::TextAsset>("Data/Config", "ItemConfig"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), R"([{"id":1}])");
    engine::Ref<engine::TextAsset> byCallback;
    bundles()->SynLoadAsset<engine::TextAsset>("Data/Config", "ShopConfig", [&](auto t) { byCallback = t; });
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(byCallback); }));
    EXPECT_EQ(byCallback->text(), R"([{"id":2}])");
}

TEST_F(AssetbundleModuleTest, SecondLoadIsAnsweredFromTheCacheWithoutAnOperation) {
    auto first = Await(bundles()->LoadAsset<engine::TextAsset>("Data/Config", "ItemConfig"));
    auto again = bundles()->LoadAsset<engine::TextAsset>("Data/Config", "ItemConfig");
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.GetResult(), first);
    EXPECT_EQ(AssetBundles::AssetBundleManager::OperationCount(), 0u);
    EXPECT_EQ(bundles()->GetCachedAsset("data/config.vorix3dItemConfig"), first);
    // The cached object is not a texture: none, and still no load.
    auto other = bundles()->LoadAsset<engine::Texture2D>("Data/Config", "ItemConfig");
    EXPECT_TRUE(other.IsCompleted());
    EXPECT_FALSE(other.GetResult());
}

TEST_F(AssetbundleModuleTest, FailedLoadsAnswerNoneWithAnError) {
    struct Case {
        const char* bundle;
        const char* asset;
        const char* error;
    };
    const Case cases[] = {
        {"Data/Config", "Missing", "加载资源失败:data/config.vorix3d  AssName:Missing"},
        {"Data/Nowhere", "X", "data/nowhere.vorix3d is not listed in the version manifest."},
        {"../Data/Config", "ItemConfig", "资源路径不允许离开资源目录: ../Data/Config"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        EXPECT_FALSE(Await(bundles()->LoadAsset<engine::TextAsset>(c.bundle, c.asset)));
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.error));
    }
}

TEST_F(AssetbundleModuleTest, PrefabLoadsACopyOfTheTemplateNamedByThePath) {
    auto shop = Await(bundles()->LoadPrefab("Prefabs/UI/Shop"));
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->transform()->childCount(), 1);
    EXPECT_TRUE(bundles()->GetCachedAsset("prefabs/ui/shop.prefab.vorix3dShop"));
    engine::Ref<engine::GameObject> second;
    bundles()->SynLoadPrefab("Prefabs/UI/Shop", [&](auto go) { second = go; });
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(second); }));
    EXPECT_NE(second, shop);
    EXPECT_FALSE(Await(bundles()->LoadPrefab("Prefabs/UI/None")));
}

TEST_F(AssetbundleModuleTest, AtlasLoadsFromItsFolderBundle) {
    auto atlas = Await(bundles()->LoadSpriteAtlas("Common"));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 2);
    EXPECT_TRUE(bundles()->GetCachedAsset("uiatlas/common.spriteatlas.vorix3dCommon"));
}

TEST_F(AssetbundleModuleTest, SceneLoadsByPathAndProgressEndsAtOne) {
    int built = 0;
    engine::SceneBuilders::Register("TestMain", [&](engine::Scene&, const engine::SceneAsset&) { ++built; });
    std::vector<float> progress;
    EXPECT_TRUE(Await(bundles()->LoadScene("Game/Main", false, [&](float p) { progress.push_back(p); })));
    EXPECT_EQ(built, 1);
    EXPECT_EQ(progress.back(), 1.0f);
    std::string active;
    bundles()->SynLoadScene("Game/Main", false, [&](const std::string& name) { active = name; });
    ASSERT_TRUE(RunUntil([&] { return !active.empty(); }));
    EXPECT_EQ(active, "Main");
}

TEST_F(AssetbundleModuleTest, MissingSceneBundleEndsWithFalseAndAnError) {
    std::vector<float> progress;
    EXPECT_FALSE(Await(bundles()->LoadScene("Game/None", false, [&](float p) { progress.push_back(p); })));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "加载场景失败:scene/game/none.vorix.vorix3d"));
}

TEST_F(AssetbundleModuleTest, InitAfterTheCatalogueLoadedCallsBackAtOnce) {
    bool done = false;
    GameFrameEntry::Initialize(bundles(), engine::Action<>([&done] { done = true; }));
    EXPECT_TRUE(done);
}

TEST_F(AssetbundleModuleTest, MissingCatalogueStillEndsInitWithAnError) {
    Reset();
    std::filesystem::remove_all(GameFolder());
    WriteGame("Data/Config/ItemConfig.json", "[]");
    Pack();
    PatchElement catalogue;
    AppSetting::SetMineGameName(kGame);
    ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<VersionMondule>()));
    auto services = std::dynamic_pointer_cast<BundleServices>(resources()->bundleServices);
    ASSERT_TRUE(services->manifest()->TryGetValue(kGame, catalogue));
    std::filesystem::remove(GameFolder() / catalogue.ObfuscatorName);
    ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<AssetbundleModule>()));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "的资源目录加载失败"));
    EXPECT_FALSE(Await(bundles()->LoadAsset<engine::TextAsset>("Data/Config", "ItemConfig")));
}

TEST_F(AssetbundleModuleTest, ShutdownEmptiesTheCachesAndClosesTheBundles) {
    auto text = Await(bundles()->LoadAsset<engine::TextAsset>("Data/Config", "ItemConfig"));
    bundles()->AddSprite("s", engine::Sprite::Create(engine::Texture2D::Create(1, 1), engine::Rect(0, 0, 1, 1), {}));
    bundles()->Shutdown();
    EXPECT_FALSE(bundles()->isInitialized);
    EXPECT_FALSE(bundles()->GetCachedAsset("data/config.vorix3dItemConfig"));
    EXPECT_FALSE(bundles()->GetSprite("s"));
    EXPECT_TRUE(AssetBundles::AssetBundleManager::LoadedBundles().empty());
    EXPECT_FALSE(text);
}

// The app switches games while the catalogue or an asset still loads: the modules' shutdown
// drops both (the init never calls back, the load's task never completes, no error is logged),
// and the next start of the same game loads them again. The shutdown comes after each number of
// frames the load takes.
TEST_F(AssetbundleModuleTest, AShutdownDropsWhatTheStartStillLoads) {
    for (bool catalogue : {true, false}) {
        int cut = 0;
        for (int frames = 0; frames < 8; ++frames) {
            SCOPED_TRACE(std::string(catalogue ? "catalogue" : "asset") + " after " + std::to_string(frames) + " frames");
            Reset();
            log().Clear();
            AppSetting::SetMineGameName(kGame);
            ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<VersionMondule>()));
            auto module = GameFrameEntry::GetModule<AssetbundleModule>();
            bool initCalled = false;
            GameFrameEntry::Initialize(module, engine::Action<>([&initCalled] { initCalled = true; }));
            engine::Task<engine::Ref<engine::TextAsset>> load;
            std::function<bool()> answered = [&initCalled] { return initCalled; };
            if (!catalogue) {
                ASSERT_TRUE(RunUntil([&initCalled] { return initCalled; }));
                ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<ResourcesModule>()));
                load = module->LoadAsset<engine::TextAsset>("Data/Config", "ItemConfig");
                answered = [&load] { return load.IsCompleted(); };
            }
            for (int i = 0; i < frames && !answered(); ++i) Frame();
            if (answered()) break;
            ++cut;
            GameFrameEntry::Shutdown();
            EXPECT_EQ(module->runningRoutineCount(), 0);

            StartGame();
            auto again = Await(bundles()->LoadAsset<engine::TextAsset>("Data/Config", "ItemConfig"));
            ASSERT_TRUE(again);
            for (int i = 0; i < 20; ++i) Frame();
            EXPECT_FALSE(answered()) << "what the shutdown cut answered after all";
            EXPECT_FALSE(module->isInitialized);
            EXPECT_EQ(ErrorLines(), "");
        }
        // Each load takes several frames: the first cases cut it short.
        EXPECT_GE(cut, 2) << (catalogue ? "catalogue" : "asset");
    }
}

}  // namespace
}  // namespace GameFrame
