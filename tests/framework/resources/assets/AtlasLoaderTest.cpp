#include "framework/resources/assets/AtlasLoader.h"

#include <gtest/gtest.h>

#include "engine/assets/SpriteAtlasManager.h"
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

}  // namespace
}  // namespace GameFrame
