/*
 * Exercises the handle that a finished bundle load gives to its callback: taking textures, sprites
 * and text out of it, reading back the request's arguments, and disposing of it. Each test gets
 * its handle from Load, which goes through the resources module and runs frames until the callback
 * has delivered one.
 */
#include "framework/resources/assets/ResourcesInfo.h"

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "tests/framework/resources/assets/AssetsTest.h"

namespace GameFrame {
namespace {

class ResourcesInfoTest : public testing::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        WriteStandardGame();
        Pack();
        StartGame();
    }
    std::shared_ptr<ResourcesInfo> Load(const std::string& path) {
        std::shared_ptr<ResourcesInfo> info;
        // Every handle carries the same two arguments, an int 7 at index 0 and the string "s" at
        // index 1.
        resources()->LoadAsset(path, [&](auto i) { info = i; }, engine::BoxArray{engine::Box(7), engine::Box(std::string("s"))});
        EXPECT_TRUE(RunUntil([&] { return info != nullptr; }));
        return info;
    }
};

TEST_F(ResourcesInfoTest, AtlasTextureIsTheOneAskedForEachTime) {
    auto info = Load("UIAtlas/Common.spriteatlas");
    ASSERT_TRUE(info);
    auto a = info->LoadTextureForAtlas("a");
    auto b = info->LoadTextureForAtlas("b");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(a->width(), 2);
    EXPECT_EQ(b->width(), 6);
    // Asking for b in between must not displace a: the same texture object comes back.
    EXPECT_EQ(info->LoadTextureForAtlas("a"), a);
    EXPECT_FALSE(info->LoadTextureForAtlas("none"));
}

TEST_F(ResourcesInfoTest, SpriteCoversTheWholeTextureWithTheGivenPivot) {
    auto info = Load("Textures/Icons/coin.png");
    auto sprite = info->LoadSprite(0.5f, 0.0f);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 4);
    EXPECT_EQ(sprite->rect().height, 2);
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.0f));
    // The first sprite is kept, so a later call gets it back with its old pivot of (0.5, 0) even
    // though it asks for (0, 0).
    EXPECT_EQ(info->LoadSprite(0, 0), sprite);
    // The main object here is a texture, so there is no game object to copy.
    EXPECT_FALSE(info->Instantiate());
}

TEST_F(ResourcesInfoTest, ArgumentsByTypeAndByIndex) {
    auto info = Load("Data/Config");
    EXPECT_EQ(*info->GetArg<int>(), 7);
    EXPECT_EQ(*info->GetArg<std::string>(), "s");
    EXPECT_EQ(info->GetArg<float>(), nullptr);
    EXPECT_EQ(*info->GetArg<std::string>(1), "s");
    // Index 5 is past the end and index 1 holds a string, not an int. Both give null.
    EXPECT_EQ(info->GetArg<int>(5), nullptr);
    EXPECT_EQ(info->GetArg<int>(1), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "ResourcesInfo.GetArg"));
}

TEST_F(ResourcesInfoTest, DisposeClosesTheBundleAndDestroysWhatCameFromIt) {
    auto info = Load("Data/Config");
    auto text = info->LoadAsset<engine::TextAsset>("ItemConfig");
    ASSERT_TRUE(text);
    info->Dispose();
    // The variable still refers to the text asset, but an engine reference tests false once its
    // object is destroyed.
    EXPECT_FALSE(text);
    EXPECT_FALSE(info->LoadAsset<engine::TextAsset>("ItemConfig"));
    // The arguments are dropped along with the bundle.
    EXPECT_EQ(info->GetArg<int>(), nullptr);
}

}  // namespace
}  // namespace GameFrame
