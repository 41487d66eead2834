// Interstitials and the rating prompt as the packaged game paces them, read from the calls the
// stand-in native layer receives: a new player's first minute holds interstitials back, each
// level end shows one afterwards, and the level end that offers the rating prompt shows neither
// that window's feed advert nor its interstitial.
#include <gtest/gtest.h>

#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "native/NativeLayer.h"
#include "sdk/bridge/EvaluateUI.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"

namespace Proj_Brov3D::testing {
namespace {

class AdvertPacing : public Brov3DFlowTest {
protected:
    int Interstitials() const { return native_->CallCount("showInterstitialStatic"); }
    // Plays the board on screen to its pass window.
    std::shared_ptr<Brov3D_PassUI> PassToWindow() {
        PlayToPass();
        if (HasFatalFailure()) return nullptr;
        return AwaitOpen<Brov3D_PassUI>();
    }
    // The pass window's continue button, then the next board.
    void ContinueToNextBoard(const std::shared_ptr<Brov3D_PassUI>& pass) {
        ASSERT_TRUE(Press(pass, "Btn_Continue"));
        ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_PassUI>(); }, 400)) << "the pass window stayed";
        ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }, 600));
        StepFrames(10);
    }
    // Unscaled time passes with the pass window up (nothing on the board runs meanwhile), in
    // frames of a third of a second, the longest frame the engine takes.
    void WaitSeconds(int seconds) { StepFrames(3 * seconds, 1.0f / 3.0f); }
};

TEST_F(AdvertPacing, ANewPlayersFirstMinuteHasNoInterstitialThenEachLevelEndShowsOne) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto& ads = ADCtr::I();
    ASSERT_GE(ads.firstInterstADTimer, 0) << "the first entry set no hold-back mark";
    const int holdBack = ConfigMgr::Instance().settingConfig.FirstInterstADTime;
    ASSERT_GT(holdBack, 0);

    ASSERT_NO_FATAL_FAILURE(StartLevelFromHome());
    auto pass = PassToWindow();
    ASSERT_TRUE(pass) << "no pass window after level 1";
    EXPECT_FALSE(ads.canShowInterstAD);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_GE(ads.firstInterstADTimer, 0);

    // Past the hold-back: the next level end shows one and the mark is gone for good.
    WaitSeconds(holdBack + 1);
    ASSERT_NO_FATAL_FAILURE(ContinueToNextBoard(pass));
    pass = PassToWindow();
    ASSERT_TRUE(pass) << "no pass window after level 2";
    EXPECT_TRUE(ads.canShowInterstAD);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(ads.firstInterstADTimer, -1);

    // With no mark left, the very next level end shows one too.
    ASSERT_NO_FATAL_FAILURE(ContinueToNextBoard(pass));
    ASSERT_TRUE(PassToWindow()) << "no pass window after level 3";
    EXPECT_EQ(Interstitials(), 2);
}

TEST_F(AdvertPacing, TheRatingPromptAfterItsLevelHoldsBackThatLevelEndsAdvertsOnly) {
    // The store's rating feature is open on this phone.
    native_->SetAnswer("isShowEvaluate", true);
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto& ads = ADCtr::I();
    const int evaluateLevel = ConfigMgr::Instance().settingConfig.EvaluateLevel;
    ASSERT_GT(evaluateLevel, 1);
    // A player back at the rating level, long past the first-run hold-back.
    WaitSeconds(ConfigMgr::Instance().settingConfig.FirstInterstADTime + 1);
    PlayedUpTo(evaluateLevel);
    ASSERT_NO_FATAL_FAILURE(StartLevelFromHome());
    ASSERT_EQ(LevelMgr::I().levelId, evaluateLevel);
    const int feeds = native_->CallCount("showAdsStatic");

    auto pass = PassToWindow();
    ASSERT_TRUE(pass) << "no pass window at the rating level";
    EXPECT_EQ(PlayerDataCtr::I().LevelId(), evaluateLevel + 1);
    EXPECT_TRUE(ads.HasEvaluate());
    EXPECT_TRUE(log().Contains("展示评价"));
    auto* prompt = GameFrame::EvaluateUI::I();
    ASSERT_TRUE(prompt && prompt->evaluateUIObject) << "the rating window was not shown";
    EXPECT_TRUE(prompt->evaluateUIObject->activeInHierarchy());
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_EQ(native_->CallCount("showAdsStatic"), feeds);

    // The next level end asks again at another level: the prompt is not due, adverts return.
    prompt->CloseUI();
    ASSERT_NO_FATAL_FAILURE(ContinueToNextBoard(pass));
    ASSERT_TRUE(PassToWindow()) << "no pass window after the rating level";
    EXPECT_FALSE(ads.HasEvaluate());
    EXPECT_EQ(Interstitials(), 1);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
