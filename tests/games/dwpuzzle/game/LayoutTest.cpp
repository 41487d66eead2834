// Every window and screen of the water-sort game, drawn at the two screen sizes the game ships
// for, passes the layout check: nothing visible overlaps, nothing to tap lies off the screen, no
// text runs out of its rect.
#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/ui/ChallengeLevelUI.h"
#include "games/dwpuzzle/ui/GameSettleUI.h"
#include "games/dwpuzzle/ui/GuideUI.h"
#include "games/dwpuzzle/ui/SettingUI.h"
#include "games/dwpuzzle/ui/SkinUI.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"
#include "tests/support/LayoutCheck.h"

namespace DwPuzzle::testing {
namespace {

using engine::testing::LayoutCheck;

struct Size {
    int w, h;
};

class Layout : public DwPuzzleGameTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        DwPuzzleGameTest::SetUp();
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
    }
    void TearDown() override {
        engine::Screen::Reset();
        DwPuzzleGameTest::TearDown();
    }
    void ExpectClean(const std::string& screen) {
        StepFrames(3);
        // No declared overlays: each window dims the screen below it, and nothing else overlaps.
        auto offences = LayoutCheck::Run();
        EXPECT_TRUE(offences.empty()) << screen << " at " << GetParam().w << "x" << GetParam().h << ":\n"
                                      << LayoutCheck::Describe(offences);
    }
    template <class T>
    void CheckWindow(const std::string& name) {
        UI()->Show<T>();
        std::shared_ptr<T> window;
        ASSERT_TRUE(StepUntil([&] { return (window = UI()->GetUI<T>()) && window->viewObject; }, 120)) << name;
        StepSeconds(1.0f);  // opening tweens end
        ExpectClean(name);
        window->CloseSelf();
        ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<T>(); }, 120)) << name;
    }
};

TEST_P(Layout, EveryScreenAndWindow) {
    // The first level, with its guide, and the window that ends it.
    StartGame();
    StepSeconds(1.0f);
    ExpectClean("play screen (guided first level)");
    PlayBoardBySolver();
    ASSERT_FALSE(HasFatalFailure());
    std::shared_ptr<GameSettleUI> settle;
    ASSERT_TRUE(StepUntil([&] { return (settle = UI()->GetUI<GameSettleUI>()) && settle->viewObject; }, 120));
    StepSeconds(2.5f);
    ExpectClean("GameSettleUI");
    ASSERT_TRUE(Press(*settle, "texContinue"));
    ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<GameSettleUI>() && BoardReady(); }, 300));

    // The second level's screen and every window over it. (The guide raises its cup above
    // every window, so the windows are looked at once it is done.)
    StepSeconds(1.0f);
    ExpectClean("play screen");
    CheckWindow<SettingUI>("SettingUI");
    CheckWindow<SkinUI>("SkinUI");
    CheckWindow<UnlockUI>("UnlockUI");
    CheckWindow<ChallengeLevelUI>("ChallengeLevelUI");
    CheckWindow<ChallengeSucceedUI>("ChallengeSucceedUI");
    CheckWindow<GuideUI>("GuideUI");
    CheckWindow<HomeUI>("HomeUI");
}

INSTANTIATE_TEST_SUITE_P(Sizes, Layout, ::testing::Values(Size{720, 1280}, Size{1080, 2160}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
}  // namespace DwPuzzle::testing
