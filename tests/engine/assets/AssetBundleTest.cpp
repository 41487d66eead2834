/*
 * Packs a small source tree into bundles, then opens them and loads assets, views and scenes by
 * name, at once or over frames. Assets are built on first request and kept by their bundle, so a
 * repeated load gives the same object until Unload, whose argument decides whether loaded assets
 * are destroyed with the bundle. Async operations finish on a later frame, so their tests step
 * frames before reading results. Views and scenes go through builders that a test can replace.
 */
#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ViewAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/assets/PackFixture.h"

namespace engine::testing {
namespace {

class AssetBundleTest : public PackFixture {
protected:
    // Writes one source of each kind and packs them. Tests open the results by lower-case path
    // without the project folder: the Config folder becomes one bundle, data/config.vorix3d, while
    // Bg.png, Coin.sprite, Click.wav and the others tested here each have a bundle of their own.
    void PackSample() {
        Write("Proj_Test/Data/Config/ItemConfig.json", R"([{"id":1,"name":"sword"}])");
        WritePng("Proj_Test/Textures/Bg.png", 3, 2, Color::blue());
        WritePng("Proj_Test/Icons/coin.png", 4, 4, Color::yellow());
        // The texture is named relative to the sprite's folder; the rect picks the middle 2x2 of
        // the 4x4 image.
        Write("Proj_Test/Icons/Coin.sprite", R"({"texture":"coin.png","rect":[1,1,2,2],"pivot":[0.5,0]})");
        Write("Proj_Test/Prefabs/UI/Shop.prefab", R"({"name":"Shop","children":[{"name":"Title"}]})");
        Write("Proj_Test/Scene/Game/Main.vorix", R"({"builder":"GameMain","objects":[{"name":"Board"}]})");
        std::vector<float> samples(800, 0.25f);
        WriteBytes("Proj_Test/Sounds/Click.wav", AudioClip::EncodeWav(2, 8000, samples));
        auto report = Pack();
        ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());
    }

    // A view builder that makes one object per node, children by "children".
    static void InstallViewBuilder() {
        ViewBuilder::Set([](const nlohmann::json& node, const Ref<Transform>& parent) {
            // A std::function, because the lambda has to call itself for child nodes. Capturing it
            // by reference works since it is called only while this builder is running.
            std::function<Ref<GameObject>(const nlohmann::json&, const Ref<Transform>&)> build =
                [&](const nlohmann::json& n, const Ref<Transform>& p) {
                    auto go = p ? GameObject::Create(n.value("name", "View"), p) : GameObject::Create(n.value("name", "View"));
                    for (const auto& c : n.value("children", nlohmann::json::array())) build(c, go->transform());
                    return go;
                };
            return build(node, parent);
        });
    }
};

TEST_F(AssetBundleTest, LoadsTypedAssetsByName) {
    PackSample();
    auto config = Open("data/config.vorix3d");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->name(), "data/config.vorix3d");
    auto table = config->LoadAsset<TextAsset>("ItemConfig");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->text(), R"([{"id":1,"name":"sword"}])");
    // The second load returns the same object, not a second decoding.
    EXPECT_EQ(config->LoadAsset<TextAsset>("ItemConfig"), table);
    // An asset asked for as the wrong type gives nothing, just like a missing name.
    EXPECT_FALSE(config->LoadAsset<Texture2D>("ItemConfig"));
    EXPECT_FALSE(config->LoadAsset("Missing"));

    auto tex = Open("textures/bg.png.vorix3d")->LoadAsset<Texture2D>("Bg");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 3);
    EXPECT_EQ(tex->height(), 2);
    // The far corner of the 3x2 image, so a mix-up of width and height would show.
    EXPECT_EQ(tex->GetPixel(2, 1), Color::blue());

    auto sprite = Open("icons/coin.sprite.vorix3d")->LoadAsset<Sprite>("Coin");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect(), Rect(1, 1, 2, 2));
    EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0));
    // The sprite brings its texture along from its own bundle, at the full width of 4 and not cut
    // to the rect.
    EXPECT_EQ(sprite->texture()->width(), 4);

    auto clip = Open("sounds/click.wav.vorix3d")->LoadAsset<AudioClip>("Click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 8000);
    // 800 interleaved values over 2 channels are 400 samples; at 8000 per second that is 0.05 s.
    EXPECT_EQ(clip->samples(), 400);
    EXPECT_FLOAT_EQ(clip->length(), 0.05f);

    auto view = Open("prefabs/ui/shop.prefab.vorix3d")->LoadAsset<ViewAsset>("Shop");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->tree()["children"][0]["name"], "Title");
}

TEST_F(AssetBundleTest, LoadAllAssetsFiltersByType) {
    Write("Proj_Test/Data/Config/A.json", "[]");
    Write("Proj_Test/Data/Config/B.json", "[]");
    WritePng("Proj_Test/Data/Config/C.png", 1, 1, Color::red());
    ASSERT_TRUE(Pack().ok);
    auto b = Open("data/config.vorix3d");
    // The three files share a folder and so a bundle; the untyped call counts the texture, the
    // typed one leaves it out.
    EXPECT_EQ(b->LoadAllAssets().size(), 3u);
    auto texts = b->LoadAllAssets<TextAsset>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->name(), "A");
    EXPECT_EQ(texts[1]->name(), "B");
}

TEST_F(AssetBundleTest, AsyncOpenAndLoadFinishNoEarlierThanTheNextFrame) {
    PackSample();
    auto open = AssetBundle::LoadFromFileAsync(BundlePath("data/config.vorix3d"), 32);
    // Not done in the frame of the request, and the bundle is not available before then either.
    EXPECT_FALSE(open->isDone());
    EXPECT_FALSE(open->assetBundle());
    StepFrames(1);
    ASSERT_TRUE(open->isDone());
    auto bundle = open->assetBundle();
    ASSERT_TRUE(bundle);

    auto load = bundle->LoadAssetAsync<TextAsset>("ItemConfig");
    EXPECT_FALSE(load->isDone());
    StepFrames(1);
    ASSERT_TRUE(load->isDone());
    // The async load shares the bundle's kept asset with the direct one.
    EXPECT_EQ(load->GetAsset<TextAsset>(), bundle->LoadAsset<TextAsset>("ItemConfig"));
}

// A load overtaken by its bundle's unloading (the game left meanwhile) ends empty with a warning;
// a load asked of a bundle already unloaded is a mistake and logs an error.
TEST_F(AssetBundleTest, AsyncLoadOvertakenByTheUnloadEndsEmptyWithAWarning) {
    PackSample();
    auto bundle = Open("data/config.vorix3d");
    ASSERT_TRUE(bundle);
    auto overtaken = bundle->LoadAssetAsync<TextAsset>("ItemConfig");
    bundle->Unload(false);
    StepFrames(1);
    ASSERT_TRUE(overtaken->isDone());
    EXPECT_FALSE(overtaken->GetAsset<TextAsset>());
    // Being overtaken is not counted as a mistake, so nothing may be logged as an error.
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "was unloaded before 'ItemConfig' finished loading"));

    // The request still gives an operation that completes, so a routine waiting on it is not left
    // hanging.
    auto late = bundle->LoadAssetAsync<TextAsset>("ItemConfig");
    StepFrames(1);
    ASSERT_TRUE(late->isDone());
    EXPECT_FALSE(late->GetAsset<TextAsset>());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "has been unloaded"));
}

TEST_F(AssetBundleTest, AsyncOpenOfMissingFileEndsWithoutBundle) {
    auto open = AssetBundle::LoadFromFileAsync((dataRoot().path() / "nothing.vorix3d").string());
    StepFrames(1);
    // A failed open is done as well; callers have to check assetBundle() and not only isDone().
    EXPECT_TRUE(open->isDone());
    EXPECT_FALSE(open->assetBundle());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no such file"));
}

TEST_F(AssetBundleTest, WorksFromARoutine) {
    PackSample();
    auto host = GameObject::Create("Host")->AddComponent<Behaviour>();
    Ref<TextAsset> loaded;
    std::string path = BundlePath("data/config.vorix3d");
    // The path and the result pointer are passed as parameters, not captured: the closure is a
    // temporary that is gone after this statement, whereas parameters are copied into the
    // coroutine's frame and last through its waits. loaded outlives the stepped frames below.
    host->StartCoroutine([](std::string p, Ref<TextAsset>* out) -> Routine {
        auto open = AssetBundle::LoadFromFileAsync(p, 32);
        co_await open;
        auto req = open->assetBundle()->LoadAssetAsync<TextAsset>("ItemConfig");
        co_await req;
        *out = req->GetAsset<TextAsset>();
    }(path, &loaded));
    // Open and load each need at least one frame, so four leave room for both waits.
    StepFrames(4);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name(), "ItemConfig");
}

TEST_F(AssetBundleTest, LeadMustBeSkippedByOffset) {
    PackSample();
    EXPECT_TRUE(Open("data/config.vorix3d", true));
    // The same file read from offset 0 meets the lead in front of the bundle and is rejected.
    EXPECT_FALSE(Open("data/config.vorix3d", false));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no bundle signature at offset 0"));
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysLoadedAssets) {
    PackSample();
    auto a = Open("data/config.vorix3d");
    auto kept = a->LoadAsset<TextAsset>("ItemConfig");
    a->Unload(false);
    // With false the asset outlives its bundle, but the unloaded bundle gives out nothing more.
    EXPECT_TRUE(kept);
    EXPECT_FALSE(a->isLoaded());
    EXPECT_FALSE(a->LoadAsset<TextAsset>("ItemConfig"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "has been unloaded"));

    auto b = Open("data/config.vorix3d");
    auto gone = b->LoadAsset<TextAsset>("ItemConfig");
    b->Unload(true);
    EXPECT_FALSE(gone);
    // The destroyed asset tests false through its Ref, yet its name can still be read.
    EXPECT_EQ(gone->name(), "ItemConfig");
}

TEST_F(AssetBundleTest, LoadedBundlesAreListedUntilUnloaded) {
    PackSample();
    auto a = Open("data/config.vorix3d");
    auto b = Open("textures/bg.png.vorix3d");
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 2u);
    a->Unload(false);
    auto open = AssetBundle::GetAllLoadedAssetBundles();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], b);
    AssetBundle::UnloadAllAssetBundles(false);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, BrokenFilesFailCleanly) {
    PackSample();
    // A good bundle's bytes, from which the truncated case is cut. Its start is intact, so it has
    // to be caught by length, whereas the garbage is long enough and fails on the signature.
    auto good = File::ReadAllBytes(BundlePath("data/config.vorix3d"));
    ASSERT_TRUE(good);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, "too short"},
        {"truncated", std::vector<uint8_t>(good->begin(), good->end() - 5), "truncated"},
        {"garbage", std::vector<uint8_t>(200, 0x41), "no bundle signature"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must produce its own message, not find one left by the case before.
        log().Clear();
        auto path = (dataRoot().path() / (std::string(c.what) + ".vorix3d")).string();
        ASSERT_TRUE(File::WriteAllBytes(path, c.bytes));
        EXPECT_FALSE(AssetBundle::LoadFromFile(path, 32));
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.error));
    }
}

TEST_F(AssetBundleTest, UndecodableAssetGivesNothingWithAnError) {
    AssetBundleWriter w("bad.vorix3d");
    std::vector<uint8_t> junk{1, 2, 3};
    w.AddAsset("Pic", AssetType::Texture, junk);
    auto b = AssetBundle::LoadFromMemory(w.Build(false));
    // Opening does not decode assets, so the bundle itself is fine; the junk shows only when Pic
    // is loaded.
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->LoadAsset<Texture2D>("Pic"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "could not be decoded"));
}

TEST_F(AssetBundleTest, ViewLoadsAsTemplateThroughTheViewBuilder) {
    PackSample();
    auto b = Open("prefabs/ui/shop.prefab.vorix3d");
    // With no builder installed the UI toolkit's view loader builds it.
    EXPECT_TRUE(b->LoadAsset<GameObject>("Shop"));
    // Drops the template already built from this view; with the bundle opened afresh, the next
    // load goes through the builder installed below.
    b->Unload(true);
    b = Open("prefabs/ui/shop.prefab.vorix3d");

    InstallViewBuilder();
    auto tmpl = b->LoadAsset<GameObject>("Shop");
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->name(), "Shop");
    EXPECT_EQ(tmpl->transform()->childCount(), 1);
    // Templates are kept like other assets: one per view until the bundle is unloaded.
    EXPECT_EQ(b->LoadAsset<GameObject>("Shop"), tmpl);
    b->Unload(true);
    EXPECT_FALSE(tmpl);
}

// Counts are static because copies are made by Instantiate and a test wants the total over all
// instances. They outlast a test, so they have to be reset before use.
class WakeCounter : public Behaviour {
public:
    static inline int awakes = 0;
    static inline int enables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

TEST_F(AssetBundleTest, TemplatesNeverRunAndTheirCopiesDo) {
    PackSample();
    WakeCounter::awakes = WakeCounter::enables = 0;
    // Puts a counter on the root and one on its child, so waking a whole view adds 2.
    ViewBuilder::Set([](const nlohmann::json& node, const Ref<Transform>&) {
        auto go = GameObject::Create(node.value("name", "View"));
        go->AddComponent<WakeCounter>();
        GameObject::Create("Title", go->transform())->AddComponent<WakeCounter>();
        return go;
    });
    auto b = Open("prefabs/ui/shop.prefab.vorix3d");
    auto tmpl = b->LoadAsset<GameObject>("Shop");
    ASSERT_TRUE(tmpl);
    StepFrames(2);
    // Built, kept as authored, but never awake, enabled or found in the scene.
    EXPECT_TRUE(tmpl->activeSelf());
    // Active by its own flag but not in the hierarchy: that is what keeps a template dormant while
    // a copy still comes out active.
    EXPECT_FALSE(tmpl->activeInHierarchy());
    EXPECT_EQ(WakeCounter::awakes, 0);
    EXPECT_EQ(WakeCounter::enables, 0);
    EXPECT_FALSE(GameObject::Find("Shop"));
    EXPECT_FALSE(GameObject::Find("Shop/Title"));
    // A copy is a live object of the active scene.
    auto copy = GameObject::Instantiate(tmpl);
    EXPECT_TRUE(copy->activeInHierarchy());
    // Only the copy's two components have woken.
    EXPECT_EQ(WakeCounter::awakes, 2);
    EXPECT_EQ(WakeCounter::enables, 2);
    EXPECT_TRUE(GameObject::Find("Shop(Clone)/Title"));
    // A template made a child of a live object is live there.
    auto host = GameObject::Create("Host");
    tmpl->transform()->SetParent(host->transform(), false);
    EXPECT_TRUE(tmpl->activeInHierarchy());
    // The template's own two components now wake for the first time: 2 + 2.
    EXPECT_EQ(WakeCounter::awakes, 4);
    b->Unload(true);
}

TEST_F(AssetBundleTest, SceneBundleRegistersItsScenes) {
    PackSample();
    InstallViewBuilder();
    int built = 0;
    // Runs once the scene's objects exist, which is why Board can be found inside it.
    SceneBuilders::Register("GameMain", [&](Scene& scene, const SceneAsset& asset) {
        ++built;
        EXPECT_EQ(asset.name(), "Main");
        EXPECT_EQ(scene.name(), "Main");
        EXPECT_TRUE(GameObject::Find("Board"));
    });
    auto b = Open("scene/game/main.vorix.vorix3d");
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isStreamedSceneAssetBundle());
    // Scenes are listed by bare name, without folder or extension, and that is the name
    // SceneManager takes.
    EXPECT_EQ(b->GetAllScenePaths(), std::vector<std::string>{"Main"});
    ASSERT_TRUE(SceneManager::HasScene("Main"));

    auto op = SceneManager::LoadSceneAsync("Main");
    // The load is asynchronous, so the scene is built and made active while these frames run.
    StepFrames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");

    b->Unload(false);
    SceneManager::LoadScene("Main");
    // With its bundle unloaded the scene cannot be built again: the builder is not called and the
    // count stays 1.
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "its bundle has been unloaded"));
}

TEST_F(AssetBundleTest, SceneWithUnknownBuilderStillBuildsItsTree) {
    PackSample();
    InstallViewBuilder();
    auto b = Open("scene/game/main.vorix.vorix3d");
    // The scene names GameMain as its builder, but this test registers none. The object tree does
    // not depend on it, so Board is made and the missing builder is only logged.
    SceneManager::LoadScene("Main");
    EXPECT_TRUE(GameObject::Find("Board"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no scene builder is registered as 'GameMain'"));
}

}  // namespace
}  // namespace engine::testing
