// A view whose image names a sprite of an atlas that is not loaded asks the sprite-atlas
// manager for the atlas, and the image shows the sprite once a loader answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRuntime.h"
#include "engine/ui/UnresolvedPictures.h"
#include "engine/ui/ViewLoader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine {
namespace {

constexpr const char* kView = R"({
  "name": "Shop",
  "children": [
    { "name": "icon", "components": [ { "type": "Image", "fields": { "sprite": { "atlas": "Common", "name": "coin" } } } ] }
  ]
})";

class AtlasRequestTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UI::UIRuntime::ResetForTests();
        SpriteAtlasManager::ResetForTests();
        UI::UnresolvedPictures::ResetForTests();
        canvas = testing::ui::CreateCanvas("Canvas");
        auto texture = Texture2D::Create(8, 4, true, "Common");
        coin = Sprite::Create(texture, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), "coin");
        common = SpriteAtlas::Create("Common", texture, {coin});
    }
    void TearDown() override {
        SpriteAtlasManager::ResetForTests();
        UI::UnresolvedPictures::ResetForTests();
        EngineTest::TearDown();
    }
    // A loader that answers a frame after the request, as a bundle load does.
    void InstallLoader(Ref<SpriteAtlas> answer) {
        SpriteAtlasManager::AddAtlasRequested([this, answer](const std::string& tag, SpriteAtlasManager::Callback done) {
            requested.push_back(tag);
            pending.push_back([done, answer] { done(answer); });
        });
    }
    void AnswerPending() {
        auto answers = std::move(pending);
        pending.clear();
        for (auto& answer : answers) answer();
    }
    Ref<UI::Image> Icon(const Ref<GameObject>& view) const {
        auto t = view ? view->transform()->Find("icon") : Ref<Transform>();
        return t ? t->gameObject()->GetComponent<UI::Image>() : Ref<UI::Image>();
    }

    Ref<GameObject> canvas;
    Ref<Sprite> coin;
    Ref<SpriteAtlas> common;
    std::vector<std::string> requested;
    std::vector<std::function<void()>> pending;
};

TEST_F(AtlasRequestTest, AnImageOfAnAtlasNotLoadedAsksForItAndShowsItsSpriteOnTheAnswer) {
    struct Case {
        const char* name;
        bool withLoader;
        bool atlasHasTheSprite;
    };
    const Case cases[] = {
        {"the loader answers with the atlas", true, true},
        {"the loader's atlas has no such sprite", true, false},
        {"no loader at all", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteAtlasManager::ResetForTests();
        UI::UnresolvedPictures::ResetForTests();
        requested.clear();
        pending.clear();
        if (c.withLoader) {
            InstallLoader(c.atlasHasTheSprite ? common
                                              : SpriteAtlas::Create("Common", common->texture(), std::vector<Ref<Sprite>>{}));
        }
        auto view = UI::ViewLoader::InstantiateText(kView, canvas->transform());
        auto icon = Icon(view);
        ASSERT_TRUE(icon);
        EXPECT_EQ(requested, c.withLoader ? std::vector<std::string>{"Common"} : std::vector<std::string>{});
        EXPECT_FALSE(icon->sprite());
        StepFrames(1);
        AnswerPending();
        EXPECT_EQ(icon->sprite(), c.atlasHasTheSprite ? coin : Ref<Sprite>());
        const auto unresolved = UI::UnresolvedPictures::Live();
        ASSERT_EQ(unresolved.size(), c.atlasHasTheSprite ? 0u : 1u);
        if (!unresolved.empty()) {
            EXPECT_EQ(unresolved[0].name, "Common/coin");
        }
        Object::DestroyImmediate(view);
    }
}

TEST_F(AtlasRequestTest, ASpriteAlreadyLoadedNeedsNoRequest) {
    InstallLoader(common);
    UI::ViewLoadOptions options;
    options.assets = [this](std::string_view kind, std::string_view name) -> Ref<Object> {
        return kind == "Sprite" && name == "coin" ? Ref<Object>(coin) : Ref<Object>();
    };
    auto view = UI::ViewLoader::InstantiateText(kView, canvas->transform(), options);
    EXPECT_EQ(Icon(view)->sprite(), coin);
    EXPECT_TRUE(requested.empty());
}

TEST_F(AtlasRequestTest, AnImageGoneBeforeTheAnswerIsLeftAlone) {
    InstallLoader(common);
    auto view = UI::ViewLoader::InstantiateText(kView, canvas->transform());
    ASSERT_EQ(requested.size(), 1u);
    Object::DestroyImmediate(view);
    AnswerPending();
    EXPECT_TRUE(UI::UnresolvedPictures::Live().empty());
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

}  // namespace
}  // namespace engine
