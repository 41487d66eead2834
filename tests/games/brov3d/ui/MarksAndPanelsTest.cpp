// What a new player sees on the battle page, the play screen and the popups, each reached the way
// a player reaches it from a fresh start: the marks that stand for something (a padlock on a
// locked prop or level, a battle ticket, the battle score's marker, the reward cards, the play
// screen's glows) are pictures, not flat boxes or words; the level's star bar shows only in a
// normal level, not over the battle's clock or the quick run's coins; a popup's coin panel stands
// clear of the window below it; the store page's title is not hidden under its goods; the "more"
// page shows more than its title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/QuickModeMgr.h"
#include "tests/games/brov3d/ui/Brov3DRouteTest.h"

namespace Proj_Brov3D::testing {
namespace {

const std::string kHome = "mScrollView/Node_MainUI/Brov3D_HomeViewItem(Clone)/";
const std::string kBattleButton = "mScrollView/Node_MainUI/Brov3D_BattleViewItem(Clone)/Btn_Battle";
const std::string kQuickButton = "mScrollView/Node_MainUI/Brov3D_ActivityViewItem(Clone)/Btn_QuickActivity";

class MarksAndPanels : public Brov3DRouteTest {
protected:
    // The first object of that name below `root` that is shown.
    static engine::Ref<engine::GameObject> Shown(const engine::Ref<engine::GameObject>& root, const std::string& name) {
        if (!root || !root->activeInHierarchy()) return {};
        if (root->name() == name) return root;
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            if (auto found = Shown(root->transform()->GetChild(i)->gameObject(), name)) return found;
        }
        return {};
    }
    // The first object of that name below `root`, shown or not.
    static engine::Ref<engine::GameObject> Named(const engine::Ref<engine::GameObject>& root, const std::string& name) {
        if (!root) return {};
        if (root->name() == name) return root;
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            if (auto found = Named(root->transform()->GetChild(i)->gameObject(), name)) return found;
        }
        return {};
    }
    static engine::Ref<engine::GameObject> ViewOf(const std::string& window) {
        auto w = Find(window);
        return w ? w->viewObject : engine::Ref<engine::GameObject>();
    }
    // Screen rectangle (x0, y0, x1, y1) of an object's rect.
    struct Box {
        float x0, y0, x1, y1;
    };
    static Box BoxOf(const engine::Ref<engine::GameObject>& go) {
        engine::Vector3 c[4];
        go->transform().As<engine::RectTransform>()->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
    static bool Overlap(const Box& a, const Box& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    }
};

// Each mark, where the player first meets it, is drawn as a picture and carries no caption.
TEST_F(MarksAndPanels, MarksArePicturesWhereThePlayerMeetsThem) {
    struct Case {
        std::string where;
        Route route;
        std::string window;
        std::vector<std::string> marks;
    };
    const Route battlePage{{{"Brov3D_StartUI", "Node_Bottom/Tab3"}}};
    const Route level{{{"Brov3D_StartUI", kHome + "Btn_Start"}, Step("guide")}};
    const Route ticket{{Step("ticketsSpent"), {"Brov3D_StartUI", kBattleButton}}};
    const Route settle{{{"Brov3D_StartUI", kBattleButton}, Step("matched"),
                        {"Brov3D_GameUI", "Node_Surrender/Btn_Surrender"}, {"Brov3D_SurrenderUI", "Panel/Btn_Surrender"}}};
    const Route levels{{{"Brov3D_StartUI", kHome + "Btn_Chapter"}, {"Brov3D_ChapterLevelUI", "ScrollView/Content/Btn1"}}};
    const std::vector<Case> cases = {
        {"battle page", battlePage, "Brov3D_StartUI",
         {"Img_ScoreBG", "Img_TicketIcon", "Img_RewardUnPass", "Node_RewardBG"}},
        {"first level", level, "Brov3D_GameUI", {"Img_LockUndo", "Img_LockAnswer", "Img_LockRefresh"}},
        {"ticket window", ticket, "Brov3D_BattleTicketUI", {"Img_Ticket"}},
        {"battle settle window", settle, "Brov3D_BattleSettleUI", {"Img_Ticket"}},
        {"level list", levels, "Brov3D_LevelUI", {"Img_Lock"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(Replay(c.route)) << "the way to the " << c.where << " is gone; open:" << OpenWindows();
        StepSeconds(1.0f);
        auto view = ViewOf(c.window);
        ASSERT_TRUE(view);
        for (const auto& name : c.marks) {
            auto mark = Shown(view, name);
            ASSERT_TRUE(mark) << name << " is not shown";
            auto image = mark->GetComponent<engine::UI::Image>();
            ASSERT_TRUE(image) << name;
            EXPECT_TRUE(image->sprite()) << name << " is a flat box of colour with no picture";
            for (const auto& text : mark->GetComponentsInChildren<engine::UI::Text>(false)) {
                if (text && text->gameObject()->activeInHierarchy()) {
                    EXPECT_TRUE(text->text().empty()) << name << " spells \"" << text->text() << "\" instead of a picture";
                }
            }
        }
    }
}

// The play screen's glows (the cat bank's joy and sparkle when coins land, a prop button's call in
// its guide) are soft round pictures, not squares of colour, for whenever they show.
TEST_F(MarksAndPanels, ThePlayScreensGlowsAreRoundPictures) {
    ASSERT_TRUE(Replay(Route{{{"Brov3D_StartUI", kHome + "Btn_Start"}, Step("guide")}})) << OpenWindows();
    auto view = ViewOf("Brov3D_GameUI");
    ASSERT_TRUE(view);
    for (const std::string name : {"Ani_Piggy", "lizi", "brov3D_Effect_BtnUndo", "brov3D_Effect_BtnAnswer",
                                   "brov3D_Effect_BtnRefresh"}) {
        auto glow = Named(view, name);
        ASSERT_TRUE(glow) << name;
        auto image = glow->GetComponent<engine::UI::Image>();
        ASSERT_TRUE(image) << name;
        EXPECT_TRUE(image->sprite()) << name << " glows as a square of colour";
    }
}

// The level's star bar shows in a normal level and stays away in a battle and in a quick run,
// where the clock and the run's coins stand in its place.
TEST_F(MarksAndPanels, TheStarBarShowsOnlyInANormalLevel) {
    auto starBarShown = [] {
        auto filler = Shown(ViewOf("Brov3D_GameUI"), "Img_ProgressFiller");
        return static_cast<bool>(filler);
    };
    ASSERT_TRUE(Replay(Route{{{"Brov3D_StartUI", kHome + "Btn_Start"}, Step("guide")}})) << OpenWindows();
    EXPECT_TRUE(starBarShown());

    ASSERT_TRUE(Replay(Route{{{"Brov3D_StartUI", kBattleButton}, Step("matched")}})) << OpenWindows();
    ASSERT_TRUE(GameBattleMgr::I().IsBattleMode);
    auto timer = Shown(ViewOf("Brov3D_GameUI"), "Txt_Timer");
    ASSERT_TRUE(timer);
    EXPECT_FALSE(starBarShown()) << "the star bar lies over the battle's clock";

    ASSERT_TRUE(Replay(Route{{{"Brov3D_StartUI", kQuickButton}}})) << OpenWindows();
    ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }, 600));
    ASSERT_TRUE(QuickModeMgr::I().IsQuickMode);
    ASSERT_TRUE(Shown(ViewOf("Brov3D_GameUI"), "Txt_QuickModeCoin"));
    EXPECT_FALSE(starBarShown()) << "the star bar lies over the quick run's coins";
}

// The unlock popup's coin panel covers the skin window's own coin panel, not its tabs.
TEST_F(MarksAndPanels, TheUnlockPopupsCoinPanelStandsClearOfTheSkinWindowsTabs) {
    const Route unlock{{{"Brov3D_StartUI", kHome + "Btn_Skin"},
                        {"Brov3D_SkinUI", "ScrollView_Skin/Content_Skin/Page_Skin/SkinItem(Clone)#1"}}};
    ASSERT_TRUE(Replay(unlock)) << OpenWindows();
    StepSeconds(1.0f);
    auto coin = Shown(ViewOf("Brov3D_UnlockUI"), "Img_CoinBack");
    auto skin = ViewOf("Brov3D_SkinUI");
    ASSERT_TRUE(coin && skin);
    for (const std::string tab : {"Btn_Skin", "Btn_Theme"}) {
        auto button = Shown(skin, tab);
        ASSERT_TRUE(button) << tab;
        EXPECT_FALSE(Overlap(BoxOf(coin), BoxOf(button))) << "the popup's coins lie over the " << tab << " tab";
    }
    auto under = Shown(skin, "Img_CoinBack");
    ASSERT_TRUE(under);
    const Box a = BoxOf(coin), b = BoxOf(under);
    EXPECT_NEAR(a.x0, b.x0, 1.0f);
    EXPECT_NEAR(a.y0, b.y0, 1.0f);
}

// The store page's title stands clear of its goods.
TEST_F(MarksAndPanels, TheStorePagesTitleIsNotHiddenUnderItsGoods) {
    ASSERT_TRUE(Replay(Route{{{"Brov3D_StartUI", "Node_Bottom/Tab0"}}})) << OpenWindows();
    StepSeconds(1.0f);
    auto page = Shown(ViewOf("Brov3D_StartUI"), "Brov3D_StoreViewItem(Clone)");
    ASSERT_TRUE(page);
    auto title = Shown(page, "Txt_PageTitle");
    ASSERT_TRUE(title);
    auto list = Shown(page, "Node_GoodsParent");
    ASSERT_TRUE(list);
    int goods = 0;
    for (int i = 0; i < list->transform()->childCount(); ++i) {
        auto cell = list->transform()->GetChild(i)->gameObject();
        if (!cell->activeInHierarchy()) continue;
        ++goods;
        EXPECT_FALSE(Overlap(BoxOf(title), BoxOf(cell))) << "the title lies under goods cell " << i;
    }
    EXPECT_GT(goods, 0);
}

// The "more" page has a picture and a line of its own below its title.
TEST_F(MarksAndPanels, TheMorePageIsNotEmpty) {
    ASSERT_TRUE(Replay(Route{{{"Brov3D_StartUI", "Node_Bottom/Tab4"}}})) << OpenWindows();
    StepSeconds(1.0f);
    auto page = Shown(ViewOf("Brov3D_StartUI"), "Brov3D_MoreViewItem(Clone)");
    ASSERT_TRUE(page);
    int pictures = 0, lines = 0;
    for (const auto& image : page->GetComponentsInChildren<engine::UI::Image>(false)) {
        if (image && image->gameObject()->activeInHierarchy() && image->sprite()) ++pictures;
    }
    for (const auto& text : page->GetComponentsInChildren<engine::UI::Text>(false)) {
        if (text && text->gameObject()->activeInHierarchy() && !text->text().empty() &&
            text->gameObject()->name() != "Txt_PageTitle")
            ++lines;
    }
    EXPECT_GT(pictures, 0);
    EXPECT_GT(lines, 0);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
