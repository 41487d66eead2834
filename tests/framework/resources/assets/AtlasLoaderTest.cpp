#include "framework/resources/assets/AtlasLoader.h"

#include <gtest/gtest.h>

#include "engine/assets/SpriteAtlasManager.h"
#include "engine/assets/ViewBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UnresolvedPictures.h"
#include "engine/ui/ViewLoader.h"
#include "tests/framework/resources/assets/AssetsTest.h"

namespace GameFrame {
namespace {

class AtlasLoaderTest : public testing::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        engine::SpriteAtlasManager::ResetForTests();
        WriteStandardGame();
        Pack();
        StartGame();
    }
    void TearDown() override {
        engine::SpriteAtlasManager::ResetForTests();
        AssetsTest::TearDown();
    }
};

TEST_F(AtlasLoaderTest, AnswersAtlasRequestsFromTheBundlesWhileEnabled) {
    auto go = engine::GameObject::Create("Atlases");
    auto loader = go->AddComponent<AtlasLoader>();
    EXPECT_EQ(engine::SpriteAtlasManager::HandlerCount(), 1);
    engine::Ref<engine::SpriteAtlas> got;
    bool answered = false;
    engine::SpriteAtlasManager::RequestAtlas("Common", [&](engine::Ref<engine::SpriteAtlas> a) {
        got = a;
        answered = true;
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->spriteCount(), 2);

    answered = false;
    engine::SpriteAtlasManager::RequestAtlas("NoSuchAtlas", [&](engine::Ref<engine::SpriteAtlas> a) {
        got = a;
        answered = true;
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_FALSE(got);

    // Off and on again: still exactly one registration; off: requests are answered empty at once.
    loader->SetEnabled(false);
    loader->SetEnabled(true);
    EXPECT_EQ(engine::SpriteAtlasManager::HandlerCount(), 1);
    loader->SetEnabled(false);
    EXPECT_EQ(engine::SpriteAtlasManager::HandlerCount(), 0);
    answered = false;
    engine::SpriteAtlasManager::RequestAtlas("Common", [&](engine::Ref<engine::SpriteAtlas>) { answered = true; });
    EXPECT_TRUE(answered);
}

// A view built while its atlas is not loaded: the image asks the engine for the atlas, the
// loader loads it from the bundles and the image shows the named sprite.
TEST_F(AtlasLoaderTest, AViewNamingASpriteOfAnAtlasNotLoadedGetsItThroughTheLoader) {
    engine::UI::UnresolvedPictures::ResetForTests();
    auto go = engine::GameObject::Create("Atlases");
    go->AddComponent<AtlasLoader>();
    auto view = engine::UI::ViewLoader::InstantiateText(R"({
      "name": "Shop",
      "children": [
        { "name": "icon", "components": [ { "type": "Image", "fields": { "sprite": { "atlas": "Common", "name": "b" } } } ] },
        { "name": "lost", "components": [ { "type": "Image", "fields": { "sprite": { "atlas": "Common", "name": "zz" } } } ] }
      ]
    })", {});
    ASSERT_TRUE(view);
    auto icon = view->transform()->Find("icon")->gameObject()->GetComponent<engine::UI::Image>();
    ASSERT_TRUE(icon);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(icon->sprite()); }));
    EXPECT_EQ(icon->sprite()->name(), "b");
    EXPECT_EQ(icon->sprite()->rect().width, 6);
    RunUntil([] { return !engine::UI::UnresolvedPictures::Live().empty(); });
    const auto unresolved = engine::UI::UnresolvedPictures::Live();
    ASSERT_EQ(unresolved.size(), 1u);
    EXPECT_EQ(unresolved[0].name, "Common/zz");
    engine::UI::UnresolvedPictures::ResetForTests();
}

// A packed view is built once as a template, where nothing runs, and copied for each use: every
// copy, including one made before any answer came, asks for the atlas and shows the sprite.
class AtlasLoaderViewTest : public testing::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // The UI toolkit's own view loader builds the templates, images and all.
        engine::ViewBuilder::ResetForTests();
        engine::SpriteAtlasManager::ResetForTests();
        engine::UI::UnresolvedPictures::ResetForTests();
        WriteStandardGame();
        WriteGame("Prefabs/UI/Badge.prefab", R"({"name":"Badge","children":[
          {"name":"icon","components":[{"type":"Image","fields":{"sprite":{"atlas":"Common","name":"b"}}}]}]})");
        Pack();
        StartGame();
    }
    void TearDown() override {
        engine::SpriteAtlasManager::ResetForTests();
        engine::UI::UnresolvedPictures::ResetForTests();
        AssetsTest::TearDown();
    }
    static engine::Ref<engine::UI::Image> Icon(const engine::Ref<engine::GameObject>& view) {
        auto t = view ? view->transform()->Find("icon") : engine::Ref<engine::Transform>();
        return t ? t->gameObject()->GetComponent<engine::UI::Image>() : engine::Ref<engine::UI::Image>();
    }
};

TEST_F(AtlasLoaderViewTest, EveryCopyOfAPackedViewGetsItsSpriteThroughTheLoader) {
    auto go = engine::GameObject::Create("Atlases");
    go->AddComponent<AtlasLoader>();
    auto first = bundles()->LoadPrefab("Prefabs/UI/Badge");
    auto second = bundles()->LoadPrefab("Prefabs/UI/Badge");
    auto view = Await(first);
    auto one = Icon(view);
    auto two = Icon(Await(second));
    ASSERT_TRUE(one && two);
    ASSERT_NE(one, two);
    ASSERT_TRUE(RunUntil([&] { return one->sprite() && two->sprite(); })) << "a copy never got its sprite";
    EXPECT_EQ(one->sprite()->name(), "b");
    EXPECT_EQ(two->sprite(), one->sprite());
    // A copy of a copy that already shows it keeps it.
    auto three = Icon(engine::GameObject::Instantiate(view));
    ASSERT_TRUE(three);
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(three->sprite(), one->sprite());
    EXPECT_TRUE(engine::UI::UnresolvedPictures::Live().empty());
}

}  // namespace
}  // namespace GameFrame
