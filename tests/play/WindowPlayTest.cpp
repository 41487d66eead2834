// What the window passes on and what it shows over the games, played in the app's window loop:
// keys pressed on the keyboard reach the games (B restarts the running game), the transition
// curtain covers every window and takes the taps while it is shown, and the rating window is
// drawn at its size over a dimmed screen, in the device's language.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/debuggui/GUI.h"
#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/TransitionAnima.h"
#include "framework/ui/UIModule.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/ui/Brov3D_SkinUI.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "games/dwpuzzle/ui/MainFun_2UI.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/EvaluateUI.h"
#include "tests/play/AppPlay.h"
#include "tests/support/LayoutCheck.h"

namespace play {
namespace {

// The rectangle an object covers on the screen (pixels, origin bottom left).
engine::Rect ScreenRect(const engine::Ref<engine::GameObject>& go) {
    engine::Vector3 c[4];
    go->transform().As<engine::RectTransform>()->GetWorldCorners(c);
    return engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
}

int Brightness(uint32_t rgba) {
    return std::max({static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xFF),
                     static_cast<int>((rgba >> 8) & 0xFF)});
}

class WindowPlay : public AppPlay {
protected:
    static std::shared_ptr<DwPuzzle::MainFun_2UI> WaterSortScreen() {
        auto ui = UI();
        auto main = ui ? ui->GetUI<DwPuzzle::MainFun_2UI>() : nullptr;
        return main && main->viewObject && !main->IsBuilding() ? main : nullptr;
    }
    int WaterSortStarts() { return log().CountContaining("进入到小游戏场景:DwPuzzle"); }

    void StartWaterSort() {
        StartApp("DwPuzzle");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(RunUntil([] { return WaterSortScreen() && Shown(WaterSortScreen()->Get("btnBackMenu")); }, 120,
                             8000))
            << "the water sort never showed its board";
        RunSeconds(1.0f);
    }
};


class KeyPlay : public WindowPlay {};

TEST_P(KeyPlay, TheBKeyRestartsTheRunningGame) {
    ASSERT_NO_FATAL_FAILURE(StartWaterSort());
    ASSERT_EQ(WaterSortStarts(), 1);
    // A key no game reads changes nothing.
    PressKey(SDLK_n);
    RunSeconds(1.0f);
    EXPECT_EQ(WaterSortStarts(), 1);

    PressKey(SDLK_b);
    ASSERT_TRUE(RunUntil([&] { return WaterSortStarts() == 2 && WaterSortScreen(); }, 120, 8000))
        << "the B key did not restart the game";
    EXPECT_TRUE(RunUntil([] { return Shown(WaterSortScreen()->Get("btnBackMenu")); }, 10));
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, KeyPlay, ::testing::ValuesIn(AllRuns()), RunName);


class CurtainPlay : public WindowPlay {
protected:
    static engine::Ref<engine::GameObject> MenuEntry() { return Find("UICanvas/GameMenu/Games/DwPuzzleSingle"); }

    void StartTilePuzzleHome() {
        using namespace Proj_Brov3D;
        StartApp("Proj_Brov3D");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(RunUntil(
            [] {
                auto start = Window<Brov3D_StartUI>();
                return start && start->mLoadViewOver && !UI()->GetUI<Brov3D_LoadUI>() && Window<Brov3D_GameUI>();
            },
            120, 8000))
            << "the home page never came up";
        RunSeconds(1.0f);
    }

    // Pixels of the drawn frame brighter than the curtain lets through at its present opacity.
    int PixelsThroughTheCurtain() {
        auto curtain = GameFrame::TransitionAnima::I();
        if (!curtain->image()->enabled()) return 0;
        const float alpha = curtain->image()->color().a;
        if (alpha < 0.5f) return 0;
        const int allowed = static_cast<int>(255.0f * (1.0f - alpha)) + 12;
        const auto frame = DrawnFrame();
        int bright = 0;
        for (int y = 0; y < frame.height; y += 2) {
            for (int x = 0; x < frame.width; x += 2) {
                if (Brightness(frame.At(x, y)) <= allowed) continue;
                // The debug tools' overlay (the log viewer's button) draws above the game's canvases.
                const engine::Vector2 screenPoint(static_cast<float>(x), static_cast<float>(frame.height - 1 - y));
                if (!engine::DebugGUI::GUI::Covers(engine::DebugGUI::GUI::FromScreen(screenPoint))) ++bright;
            }
        }
        return bright;
    }
};

// The home page's way back covers the screen; a tap on the skin button right after it lands on
// the curtain: no skin window opens, and no window shows through the curtain while it covers and
// while it uncovers the menu.
TEST_P(CurtainPlay, ATapRightAfterTheWayBackLandsOnTheCurtain) {
    using namespace Proj_Brov3D;
    ASSERT_NO_FATAL_FAILURE(StartTilePuzzleHome());
    auto start = Window<Brov3D_StartUI>();
    ASSERT_TRUE(start);
    auto back = start->Get("Btn_Back");
    auto skin = start->mMainViews.at(EHomeViewItem::HomeView)->Get("Btn_Skin");
    ASSERT_TRUE(Shown(back) && Shown(skin));
    const engine::Vector2 skinAt = ScreenCenterOf(skin);

    ASSERT_TRUE(Tap(back));
    TapAt(skinAt);

    const int sampled = (width() / 2) * (height() / 2);
    int worstFrame = 0;
    bool skinOpened = false;
    const auto settled = [&] {
        auto curtain = GameFrame::TransitionAnima::I();
        if (UI() && UI()->GetUI<Brov3D_SkinUI>()) skinOpened = true;
        const int through = PixelsThroughTheCurtain();
        if (through > worstFrame) {
            worstFrame = through;
            // The worst frame, for a look when it is too bright.
            if (through >= sampled / 500) {
                std::printf("play: %d pixels through the curtain at opacity %.3f\n", through,
                            curtain->image()->color().a);
                SaveFrame("through-the-curtain");
            }
        }
        return Shown(MenuEntry()) && GameFrame::TransitionAnima::transitionState() == GameFrame::TransitionAnimaType::Show &&
               !curtain->image()->enabled();
    };
    ASSERT_TRUE(RunUntil(settled, 120, 8000)) << "the menu never came up uncovered";
    EXPECT_FALSE(skinOpened) << "the skin window opened under the curtain";
    // A few pixels for the rounding of the fade; a window drawn over the curtain shows thousands.
    EXPECT_LT(worstFrame, sampled / 500) << "windows showed through the curtain";
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, CurtainPlay, ::testing::ValuesIn(AllRuns()), RunName);


class RatingPlay : public WindowPlay {
protected:
    void SetUp() override {
        WindowPlay::SetUp();
        // The native layer allows the rating prompt.
        nativeSettings["isShowEvaluate"] = "true";
    }
    static engine::Ref<engine::GameObject> InWindow(const std::string& path) {
        auto* rating = GameFrame::EvaluateUI::I();
        if (!rating || !rating->evaluateUIObject) return {};
        auto t = rating->evaluateUIObject->transform()->Find(path);
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    }
    static std::string Label(const std::string& path) {
        auto go = InWindow(path);
        auto text = go ? go->GetComponent<engine::UI::Text>() : engine::Ref<engine::UI::Text>();
        return text ? text->text() : "<no label at " + path + ">";
    }
    // What the layout check finds in the rating window, one offence a line.
    std::string RatingWindowOffences() {
        engine::testing::LayoutCheck::Options options;
        options.latinOnly = GetParam().english;
        std::vector<engine::testing::LayoutCheck::Offence> found;
        for (auto& offence : engine::testing::LayoutCheck::Run(options)) {
            if (offence.path.find("EvaluateUI") != std::string::npos ||
                offence.other.find("EvaluateUI") != std::string::npos) {
                found.push_back(std::move(offence));
            }
        }
        return engine::testing::LayoutCheck::Describe(found);
    }
};

// The prompt over the water sort: its card at its size (640 of the 720 units of the screen's
// width, its title 34 units high), the whole screen dimmed behind it, the layout check clean; a low
// rating turns it to a feedback button that says feedback and opens the feedback page.
TEST_P(RatingPlay, TheRatingWindowFitsTheScreenAndItsFeedbackButtonSaysFeedback) {
    ASSERT_NO_FATAL_FAILURE(StartWaterSort());
    const auto before = DrawnFrame();
    ASSERT_TRUE(GameFrame::AppUserManager::ShowEvaluate_M()) << "the gate refused the prompt";
    ASSERT_TRUE(RunUntil([] { return Shown(InWindow("New")); }, 5)) << "no rating window";
    RunSeconds(0.5f);

    const float unit = static_cast<float>(width()) / 720.0f;
    const engine::Rect card = ScreenRect(InWindow("New"));
    EXPECT_NEAR(card.width, 640.0f * unit, 2.0f);
    EXPECT_NEAR(card.height, 560.0f * unit, 2.0f);
    EXPECT_NEAR(card.center().x, width() / 2.0f, 2.0f);
    auto title = InWindow("New/New_title")->GetComponent<engine::UI::Text>();
    EXPECT_NEAR(static_cast<float>(title->fontSize) * title->transform()->lossyScale().y, 34.0f * unit, 1.0f);
    ASSERT_TRUE(InWindow("Mask")) << "the rating window has no dimming backdrop";
    const engine::Rect mask = ScreenRect(InWindow("Mask"));
    EXPECT_LE(mask.xMin(), 0.5f);
    EXPECT_LE(mask.yMin(), 0.5f);
    EXPECT_GE(mask.xMax(), width() - 0.5f);
    EXPECT_GE(mask.yMax(), height() - 0.5f);
    // Dimmed to the corners, as drawn.
    const auto dimmed = DrawnFrame();
    for (auto [x, y] : {std::pair{4, 4}, std::pair{width() - 5, 4}, std::pair{4, height() - 5},
                        std::pair{width() - 5, height() - 5}}) {
        EXPECT_LT(Brightness(dimmed.At(x, y)), Brightness(before.At(x, y))) << "not dimmed at " << x << "," << y;
    }
    EXPECT_EQ(RatingWindowOffences(), "") << "the rating window";

    ASSERT_TRUE(Tap(InWindow("New/NoChoise/1")));
    ASSERT_TRUE(RunUntil([] { return Shown(InWindow("New/NewBtnTrue")); }, 2)) << "no feedback choice after one star";
    RunSeconds(0.3f);
    EXPECT_EQ(Label("New/NewBtnTrue/Text"), GetParam().english ? "Feedback" : "去反馈");
    EXPECT_EQ(RatingWindowOffences(), "") << "the rating window after a low rating";
    EXPECT_EQ(LanguageAndPictureOffences(GetParam().english), "");

    ASSERT_TRUE(Tap(InWindow("New/NewBtnTrue")));
    EXPECT_TRUE(RunUntil([] { return !Shown(InWindow("New")); }, 2)) << "the feedback button left the window open";
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Devices, RatingPlay, ::testing::ValuesIn(ScreenRuns()), RunName);

}  // namespace
}  // namespace play
