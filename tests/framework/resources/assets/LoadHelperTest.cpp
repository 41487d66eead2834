/*
 * Loads assets, sprites, atlas textures, prefabs and scenes through the static LoadHelper calls,
 * in both their callback and awaitable forms. SetUp writes and packs the game before starting it,
 * so the extra file with dots in its name is in the bundles too. The callback forms share one
 * counter of load ids, and the tests expect it to begin at 1 each time.
 */
#include "framework/resources/assets/LoadHelper.h"

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "tests/framework/resources/assets/AssetsTest.h"

namespace GameFrame {
namespace {

class LoadHelperTest : public testing::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        WriteStandardGame();
        WriteGame("Data/Item.Table.json", "dots");
        Pack();
        StartGame();
    }
};

TEST_F(LoadHelperTest, CallbackFormsHandOutConsecutiveIdsBeforeLoading) {
    std::vector<std::string> events;
    LoadHelper::LoadAsset<engine::TextAsset>(
        "Data/Config", [&](int id, auto t) { events.push_back("done" + std::to_string(id) + (t ? "" : "-none")); },
        [&](int id) { events.push_back("id" + std::to_string(id)); }, "ItemConfig");
    LoadHelper::LoadPrefab("UI/Shop", [&](int id, auto go) { events.push_back("done" + std::to_string(id) + (go ? "" : "-none")); },
                           [&](int id) { events.push_back("id" + std::to_string(id)); });
    // No frame has run yet, so only the id callbacks can have fired, in call order.
    EXPECT_EQ(events, (std::vector<std::string>{"id1", "id2"}));
    ASSERT_TRUE(RunUntil([&] { return events.size() == 4; }));
    // The two loads may finish in either order, so each completion is counted and no sequence is
    // expected.
    EXPECT_EQ(std::count(events.begin(), events.end(), "done1"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "done2"), 1);
}

TEST_F(LoadHelperTest, LoadIdsCountUpFromOneAcrossForms) {
    for (int i = 0; i < 3; ++i) LoadHelper::NextLoadId();
    EXPECT_EQ(LoadHelper::NextLoadId(), 4);
}

TEST_F(LoadHelperTest, DefaultAssetNameIsTheLastPartBeforeItsFirstDot) {
    // With no asset name given, the last path part is cut at its first dot: "Item.Table.json" asks
    // for "Item".
    auto text = Await(LoadHelper::LoadAsset<engine::TextAsset>("Data/Item.Table.json"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "dots");
    // The same bundle holds nothing called "Item.Table", which shows that the cut falls at the
    // first dot and not the last.
    EXPECT_FALSE(Await(LoadHelper::LoadAsset<engine::TextAsset>("Data/Item.Table.json", "Item.Table")));
}

TEST_F(LoadHelperTest, SpritesAreCachedByTheirWholeName) {
    auto coin = Await(LoadHelper::LoadSprite("Icons/coin"));
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->rect().width, 4);
    EXPECT_EQ(coin->pivot(), engine::Vector2(0, 0));
    auto again = LoadHelper::LoadSprite("Icons/coin");
    // A cached sprite comes back as a finished task, with no frame needed.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.GetResult(), coin);
    // Both sprites end in "coin". A cache keyed by the last part alone would hand back the 4 pixel
    // wide one here.
    auto other = Await(LoadHelper::LoadSprite("Other/coin"));
    ASSERT_TRUE(other);
    EXPECT_NE(other, coin);
    EXPECT_EQ(other->rect().width, 8);
    EXPECT_FALSE(Await(LoadHelper::LoadSprite("Icons/none")));
}

TEST_F(LoadHelperTest, AtlasTexturesHoldTheAskedSpritesPixels) {
    auto a = Await(LoadHelper::LoadTexture2DForAtlas("Common", "a"));
    auto b = Await(LoadHelper::LoadTexture2DForAtlas("Common", "b"));
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(a->width(), 2);
    EXPECT_EQ(b->width(), 6);
    // Width alone would not show which part of the atlas was copied, so a pixel of b is checked as
    // well.
    EXPECT_EQ(b->GetPixel(0, 0), engine::Color(0, 0, 1, 1));
    auto cached = LoadHelper::LoadTexture2DForAtlas("Common", "a");
    EXPECT_TRUE(cached.IsCompleted());
    // The atlas cache must tell sprites apart as well as atlases: b was loaded after a, yet a is
    // returned.
    EXPECT_EQ(cached.GetResult(), a);
    EXPECT_FALSE(Await(LoadHelper::LoadTexture2DForAtlas("Common", "missing")));
}

TEST_F(LoadHelperTest, SceneCallbackFormReportsItsId) {
    // The scene asset is built by the builder registered under this name, so registration comes
    // before the load. An empty builder is enough here.
    engine::SceneBuilders::Register("TestMain", [](engine::Scene&, const engine::SceneAsset&) {});
    int taken = 0, done = 0;
    LoadHelper::LoadScene("Game/Main", [&](int id) { done = id; }, [&](int id) { taken = id; });
    // The id is handed out inside the call, while done is still 0.
    EXPECT_EQ(taken, 1);
    ASSERT_TRUE(RunUntil([&] { return done == 1; }));
}

}  // namespace
}  // namespace GameFrame
