/*
 * Shows how a language image turns a key into a sprite. The key goes through the UILangSource
 * callback, which returns a sprite name and an atlas name, and the sprite is then loaded from the
 * atlas written in SetUp. The load may take several frames, so the tests poll with RunUntil
 * instead of checking at once. The image map belongs to the fixture and is read through a captured
 * pointer.
 */
#include "framework/ui/widgets/MLangImage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/ui/widgets/UILangSource.h"
#include "tests/framework/ui/UiTest.h"

namespace GameFrame {
namespace {

class MLangImageTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UILangSource::Set({}, [this](const std::string& key) {
            auto it = images.find(key);
            // An unknown key still yields two entries, so code that reads both positions stays in
            // range.
            return it == images.end() ? std::vector<std::string>{"", ""} : it->second;
        });
        Write(std::string(kGame) + "/UIAtlas/Lang.png.solid", R"({"width":64,"height":64,"color":"#FFFFFF"})");
        // The two sprites differ in size, 40 x 20 and 30 x 10, so the size check can tell which
        // one was applied.
        Write(std::string(kGame) + "/UIAtlas/Lang.spriteatlas",
              R"({"texture":"Lang.png","sprites":[{"name":"title_cn","rect":[0,0,40,20]},{"name":"title_en","rect":[0,20,30,10]}]})");
        StartUI();
        auto go = engine::GameObject::CreateUI("Title");
        image = go->AddComponent<engine::UI::Image>();
        lang = go->AddComponent<MLangImage>();
    }
    void TearDown() override {
        // The callback captures this fixture, so it must be dropped before the fixture is
        // destroyed.
        UILangSource::ResetForTests();
        UiTest::TearDown();
    }
    std::string SpriteName() const { return image->sprite() ? image->sprite()->name() : std::string(); }
    std::map<std::string, std::vector<std::string>> images{{"title", {"title_cn", "Lang"}},
                                                           {"title2", {"title_en", "Lang"}}};
    engine::Ref<engine::UI::Image> image;
    engine::Ref<MLangImage> lang;
};

TEST_F(MLangImageTest, FirstShowAndKeyChangeLoadTheSprite) {
    lang->SetKey("title");
    ASSERT_TRUE(RunUntil([&] { return SpriteName() == "title_cn"; }));
    // The rectangle takes the sprite's own size from the atlas entry.
    EXPECT_EQ(image->GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(40, 20));
    lang->SetKey("title2");
    EXPECT_TRUE(RunUntil([&] { return SpriteName() == "title_en"; }));
}

TEST_F(MLangImageTest, RefreshLogsThePairAndKeepsSpriteWithoutImageData) {
    lang->SetKey("title");
    ASSERT_TRUE(RunUntil([&] { return SpriteName() == "title_cn"; }));
    lang->SetKey("none");
    lang->Refresh();
    // A few frames give a load time to finish, so the unchanged name means that the sprite was
    // kept, not that the change was still pending.
    Frames(5);
    EXPECT_EQ(SpriteName(), "title_cn");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "str0: str1:"));
}

TEST_F(MLangImageTest, ValueIsPlainStorage) {
    lang->SetValue("v");
    EXPECT_EQ(lang->Value(), "v");
}

}  // namespace
}  // namespace GameFrame
