// The tile puzzle's screens and windows (the play screen in its guide, during play and at the
// level's end among them), each reached as a player reaches it and drawn at the two screen sizes
// the game ships for on a Chinese and on an English phone, pass the layout check: nothing visible
// overlaps, nothing to tap lies off the screen, no text runs out of its rect or off the screen,
// nothing is drawn with a missing picture. On an English phone they also show no Chinese text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "games/brov3d/board/LevelMgr.h"
#include "tests/games/brov3d/ui/Brov3DRouteTest.h"
#include "tests/support/LayoutCheck.h"

namespace Proj_Brov3D::testing {
namespace {

using engine::testing::LayoutCheck;

struct Size {
    int w, h;
    bool english = false;
};

class Layout : public Brov3DRouteTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        Brov3DRouteTest::SetUp();
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
        english_ = GetParam().english;
    }
    void TearDown() override {
        engine::Screen::Reset();
        Brov3DRouteTest::TearDown();
    }
    static LayoutCheck::Options Overlays() {
        LayoutCheck::Options options;
        // Badges on their buttons, the counts on the prop buttons, the guide's finger and frames
        // over what they point at, the skin window's chosen-tab highlight over its tab, marks on
        // a skin cell, and the board's tiles, which are stacked in layers by design.
        options.overlays = {"Img_redPoitn", "imgOnceTip", "Img_UndoCount", "Img_AnswerCount", "Img_RefreshCount",
                            "Img_UndoAdd", "Img_AnswerAdd", "Img_RefreshAdd", "Img_LockUndo", "Img_LockAnswer",
                            "Img_LockRefresh", "Finger", "Img_NewUserBox", "Img_GuidePropBox", "Img_GuideRed",
                            "Img_NewUnlock", "Img_Use", "Img_Select", "Img_BoxEffect", "Node_BtnSkin",
                            "Node_BtnTheme", "BlockItem"};
        return options;
    }
    void ExpectClean(const std::string& screen) {
        // Opening tweens and the board's deal end.
        StepUntil([] { return !LevelMgr::I().IsCreatingMap; }, 600);
        StepSeconds(2.0f);
        LayoutCheck::Options options = Overlays();
        // While the matching window is up, the battle board waits above the screen to drop in.
        if (screen == "Brov3D_MatchUI") options.ignored = {"BlockItem"};
        options.latinOnly = GetParam().english;
        auto offences = LayoutCheck::Run(options);
        if (GetParam().english) ExpectNoChinese(screen);
        EXPECT_TRUE(offences.empty()) << screen << " at " << GetParam().w << "x" << GetParam().h
                                      << (GetParam().english ? " in English" : "") << ":\n"
                                      << LayoutCheck::Describe(offences);
    }
    // On an English phone no text on the screen is Chinese: every caption comes from the
    // language table.
    void ExpectNoChinese(const std::string& screen) {
        auto ui = UI();
        ASSERT_TRUE(ui && ui->canvas);
        int shown = 0;
        for (const auto& text : ui->canvas->GetComponentsInChildren<engine::UI::Text>(false)) {
            if (!text || !text->gameObject()->activeInHierarchy()) continue;
            const std::string& value = text->text();
            shown += value.empty() ? 0 : 1;
            // UTF-8 of the CJK ideographs (U+4E00 to U+9FFF) starts with 0xE4 to 0xE9.
            const bool chinese = std::any_of(value.begin(), value.end(), [](char c) {
                const auto byte = static_cast<unsigned char>(c);
                return byte >= 0xE4 && byte <= 0xE9;
            });
            EXPECT_FALSE(chinese) << screen << ": \"" << value << "\" at " << PathOf(text->gameObject(), ui->canvas);
        }
        EXPECT_GT(shown, 0) << screen << " shows no text at all";
    }
};

TEST_P(Layout, EveryScreenAndWindow) {
    const std::string home = "mScrollView/Node_MainUI/Brov3D_HomeViewItem(Clone)/";
    std::vector<std::pair<std::string, Route>> screens = WindowRoutes();
    // The windows one press opens from those.
    auto from = [&](const std::string& window, const std::string& name, const std::string& path) {
        for (const auto& [known, route] : screens) {
            if (known != window) continue;
            Route next = route;
            next.presses.push_back({window, path});
            screens.push_back({name, next});
            return;
        }
    };
    for (int page = 0; page < 5; ++page) from("Brov3D_StartUI", "home page " + std::to_string(page), "Node_Bottom/Tab" + std::to_string(page));
    from("Brov3D_StartUI", "Brov3D_SkinUI", home + "Btn_Skin");
    from("Brov3D_StartUI", "Brov3D_ChapterLevelUI", home + "Btn_Chapter");
    from("Brov3D_ChapterLevelUI", "Brov3D_LevelUI", "ScrollView/Content/Btn1");
    from("Brov3D_SkinUI", "Brov3D_UnlockUI", "ScrollView_Skin/Content_Skin/Page_Skin/SkinItem(Clone)#1");
    from("Brov3D_GameUI", "Brov3D_PauseUI", "Node_NormalMode_Top/Btn_Pause");
    from("Brov3D_GameUI", "Brov3D_BankCatUI", "Node_Piggy/Btn_Piggy");
    from("Brov3D_GameUI", "Brov3D_GameViewBoxRewardUI", "Node_NormalMode_Bottom/Btn_Box");
    from("Brov3D_ReviveUI", "Brov3D_FailUI", "Panel/Btn_Skip");
    from("Brov3D_SurrenderUI", "Brov3D_BattleSettleUI", "Panel/Btn_Surrender");
    from("Brov3D_StartUI", "Brov3D_MatchUI", "mScrollView/Node_MainUI/Brov3D_BattleViewItem(Clone)/Btn_Battle");
    // Level 1 with its guide up, before the guide's taps.
    screens.push_back({"Brov3D_GuideUI", Route{{{"Brov3D_StartUI", home + "Btn_Start"}}}});

    for (const auto& [name, route] : screens) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Replay(route)) << "the way to " << name << " is gone; open:" << OpenWindows();
        ExpectClean(name);
    }
}

// Both sizes in Chinese, the default, and in English.
INSTANTIATE_TEST_SUITE_P(Sizes, Layout,
                         ::testing::Values(Size{720, 1280}, Size{1080, 2160}, Size{720, 1280, true},
                                           Size{1080, 2160, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.english ? "_en" : "");
                         });

}  // namespace
}  // namespace Proj_Brov3D::testing
