#include "framework/resources/assets/AtlasLoader.h"

#include <gtest/gtest.h>

#include "engine/assets/SpriteAtlasManager.h"
#include "engine/core/GameObject.h"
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

}  // namespace
}  // namespace GameFrame
