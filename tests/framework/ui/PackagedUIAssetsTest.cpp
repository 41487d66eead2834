// The app's own packaged UI: the views, materials and font the framework loads by name, packed
// from assets/ by the build's packer, and the confirm dialog and loading mask they make.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ViewOutlets.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/resources/assets/AtlasLoader.h"
#include "framework/ui/ConfirmTips.h"
#include "framework/ui/UIViewTypes.h"
#include "framework/ui/widgets/UIExtension.h"
#include "tests/framework/ui/UiTest.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame::testing {
namespace {

using engine::LogLevel;

// Runs the UI on the source tree's own resources instead of hand-written prefabs, so a node,
// outlet or material renamed there makes a test here fail.
class PackagedUIAssetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ConfirmTips::ResetForTests();
        InstallAppStandIns();
        UIExtension::Reset();
        UIViewTypes::InstallViewBuilder();
        // The app's authored resources, and one window of the game so its bundles exist.
        std::filesystem::create_directories(assets());
        // The parent folder is made first, since copy creates only the last directory of its
        // target. With no overwrite option it throws if a file is already there, so the target
        // must not hold these files yet.
        std::filesystem::copy(std::filesystem::path(PLAYBOX_SOURCE_DIR) / "assets" / "Resources", assets() / "Resources",
                              std::filesystem::copy_options::recursive);
        WriteView("UI/Win/ShopUI", kWindowView);
    }
    void TearDown() override {
        // The dialog, the UI extension and the font keep static state, so they are reset before
        // the base class takes the UI down.
        ConfirmTips::ResetForTests();
        UIExtension::Reset();
        engine::Font::ResetForTests();
        UiTest::TearDown();
    }
};

TEST_F(PackagedUIAssetsTest, TheFrameworkViewsLoadFromThePackagedResourcesWithTheirOutlets) {
    // Packs without starting the UI, since this test loads the templates directly and never shows
    // them.
    Pack();
    struct Case {
        const char* path;
        std::vector<const char*> outlets;
    };
    // The names must match the packaged views letter for letter, odd spellings included. An empty
    // list means that the view merely has to load.
    const Case cases[] = {
        {"UI/UIRoot", {}},
        {"UI/ConfirmUI", {"content", "btnTrue", "btnFalse", "btnReconnect"}},
        {"UI/LoadingUI", {}},
        {"UI/EvaluateUI", {"Old", "New", "txtTitle", "btnUnLike", "btnWait", "btnGoEvaluate", "New_title", "New_Des",
                           "NewBtnFasle", "NewBtnTrue", "NewBtnNext", "NoChoise", "Choise"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto tmpl = engine::Resources::Load<engine::GameObject>(c.path);
        ASSERT_TRUE(tmpl);
        auto outlets = tmpl->GetComponent<engine::UI::ViewOutlets>();
        for (const char* name : c.outlets) {
            // Asserted inside the loop because a view with no expected names need not have a
            // ViewOutlets component.
            ASSERT_TRUE(outlets);
            EXPECT_TRUE(outlets->Get(name)) << name;
        }
    }
    auto root = engine::Resources::Load<engine::GameObject>("UI/UIRoot");
    // Layers are looked up by name directly under the root; the dialog goes to UIAlert and the
    // loading mask to UITip, so a missing layer would leave them without a parent.
    for (const char* layer : {"UIMain", "UIWindow", "UIPopup", "UITip", "UIAlert", "UIStory", "UIMessage", "Loading"}) {
        EXPECT_TRUE(root->transform()->Find(layer)) << layer;
    }
    auto evaluate = engine::Resources::Load<engine::GameObject>("UI/EvaluateUI");
    EXPECT_EQ(evaluate->transform()->Find("New/NoChoise")->childCount(), 5);
    for (const char* material : {"Materials/UIGray", "Materials/UIMarkGray", "Materials/UILight", "Materials/UIFlash"}) {
        EXPECT_TRUE(engine::Resources::Load<engine::Material>(material)) << material;
    }
    // The font is asked for through UIExtension, so this covers both the name it loads by and the
    // packaged file.
    auto font = UIExtension::defaultFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name(), "Font/SIMHEI");
    EXPECT_GT(font->fontSize(), 0);
    EXPECT_FALSE(log().Contains(LogLevel::Error, "View '"));
}

TEST_F(PackagedUIAssetsTest, TheConfirmDialogAndLoadingMaskAppearOnTheirLayersAndAnswerClicks) {
    StartUI();
    ASSERT_TRUE(ui()->UIRoot);
    EXPECT_EQ(ui()->UIRoot->name(), "UIRoot");
    // The dialog is clicked through the event system here, which needs a raycaster on the canvas;
    // the test adds one because its scene canvas is not the packaged one.
    canvas_->AddComponent<engine::UI::GraphicRaycaster>();
    engine::testing::ui::EnsureEventSystem();
    int yes = 0, no = 0;
    ConfirmTips::ShowConfirm("Leave the game?", [&] { ++yes; }, [&] { ++no; });
    // Taken after the first show, because there is no instance to refer to before it.
    auto& tips = *ConfirmTips::Instance();
    ASSERT_TRUE(tips.confirmObject);
    EXPECT_TRUE(tips.confirmObject->activeInHierarchy());
    EXPECT_EQ(tips.confirmObject->transform()->parent(), ui()->_GetUINode("UIAlert"));
    ASSERT_EQ(tips.buttons.size(), 3u);
    EXPECT_EQ(tips.contentText->text(), "Leave the game?");
    Frames(2);
    // The path starts at the dialog object. In the packaged view the buttons lie under Panel,
    // while ConfirmTips reaches them through outlets and does not depend on that nesting.
    ASSERT_TRUE(engine::testing::ui::ClickPath("Panel/btnTrue", tips.confirmObject));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(tips.confirmObject->activeSelf());

    ConfirmTips::ShowLoadingUI();
    ASSERT_TRUE(tips.loadingObject);
    EXPECT_TRUE(tips.loadingObject->activeInHierarchy());
    EXPECT_EQ(tips.loadingObject->transform()->parent(), ui()->_GetUINode("UITip"));
    ConfirmTips::CloseLoadingUI();
    EXPECT_FALSE(tips.loadingObject->activeSelf());
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

// The packaged window root carries the atlas loader, so the engine's requests for atlases not yet
// loaded are answered from the bundles while windows exist.
TEST_F(PackagedUIAssetsTest, ThePackagedWindowRootAnswersAtlasRequests) {
    // Counted before the UI starts, so handlers registered earlier do not matter and only the
    // growth by one is checked.
    const int before = engine::SpriteAtlasManager::HandlerCount();
    StartUI();
    ASSERT_TRUE(ui()->UIRoot);
    auto loader = ui()->UIRoot->GetComponent<AtlasLoader>();
    ASSERT_TRUE(loader);
    EXPECT_TRUE(loader->registered());
    EXPECT_EQ(engine::SpriteAtlasManager::HandlerCount(), before + 1);
}

TEST_F(PackagedUIAssetsTest, AGameSceneWithoutACanvasGetsThePackagedOne) {
    // Set before the UI starts, because the canvas adaptation works out the orientation from the
    // screen size: 1080 by 1920 is taller than wide, hence portrait.
    engine::Screen::SetResolution(1080, 1920);
    // Passing false leaves the scene without a canvas, so the UI module has to supply its own,
    // with its tag and camera.
    StartUI(false);
    ASSERT_TRUE(ui()->canvas);
    EXPECT_EQ(ui()->canvas->tag(), "GFUICanvas");
    EXPECT_TRUE(ui()->UICam);
    ASSERT_TRUE(ui()->UIRoot);
    // The canvas adaptation published the portrait reference the side margins depend on.
    EXPECT_TRUE(AppSetting::IsPortrait);
    int yes = 0;
    ConfirmTips::ShowConfirm("Retry?", [&] { ++yes; }, [] {});
    Frames(2);
    // Unlike the dialog test above, this one adds no raycaster by hand, so the click also checks
    // that the packaged canvas can receive input.
    ASSERT_TRUE(engine::testing::ui::ClickPath("Panel/btnTrue", ConfirmTips::Instance()->confirmObject));
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

}  // namespace
}  // namespace GameFrame::testing
