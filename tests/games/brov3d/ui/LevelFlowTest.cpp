// The tile puzzle played on screen from the packaged game: the home page after the loading
// window, level 1 started by its button and tapped to the pass window, the next level from there,
// the revive offer and the fail window after a full tray, and the pause window's three ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/ui/audio/VoiceType.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "native/NativeLayer.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {
namespace {

// Plays whole levels through button presses and tile taps while frames are stepped by hand, then
// checks the windows on screen against the singletons behind them. Each test first brings the game
// to the home page. It then deals a level, either by the home button or by number, and drives it
// to a pass, a full tray or a pause. Steps that everything later depends on are asserted and end
// the test, while single values are only expected. Waits are bounded by a frame count, so a window
// that does not come fails the test instead of hanging it.
class LevelFlow : public Brov3DFlowTest {};

TEST_F(LevelFlow, HomePageStartsLevelOneWhichIsTappedToThePassWindowAndLeadsToLevelTwo) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto start = Window<Brov3D_StartUI>();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->IsOpen);
    EXPECT_EQ(start->mNowView, EHomeViewItem::HomeView);
    auto homeTab = start->mDicBtnItems.at(EHomeViewItem::HomeView);
    ASSERT_TRUE(homeTab);
    EXPECT_TRUE(homeTab->Node_On->activeSelf());
    EXPECT_FALSE(homeTab->Node_Off->activeSelf());
    // The expected title is looked up by its key, so the check holds in whichever language the
    // game is running.
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    ASSERT_TRUE(lang);
    EXPECT_EQ(TextOf(start->Get("Txt_ViewName")), lang->Get("UI.Start.Start"));
    EXPECT_FALSE(start->Get("Img_DisableClick")->activeSelf());

    // Read before the level starts, because the reward is already in the balance when the pass
    // window opens. The window's text and both later coin checks are measured from this number.
    const int64_t coinsBefore = PlayerDataCtr::I().CoinNum();
    ASSERT_EQ(PlayerDataCtr::I().LevelId(), 1);
    ASSERT_NO_FATAL_FAILURE(StartLevelFromHome());
    EXPECT_EQ(GameUIMgr::I().TempLevel, 1);
    EXPECT_FALSE(start->IsOpen);
    // Counted while the board is still whole, before PassBoard starts taking tiles off it.
    EXPECT_EQ(LevelMgr::I().BlockItems.size(), 33u);

    ASSERT_NO_FATAL_FAILURE(PassBoard());
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_PassUI>() != nullptr; }, 300)) << "no pass window";
    // The wait ends as soon as the window is found, so a few more frames run before its texts and
    // stars are read.
    StepFrames(5);
    auto pass = Window<Brov3D_PassUI>();
    // The window shows the balance from before the level's coins, which are already paid.
    EXPECT_EQ(TextOf(pass->Get("Txt_Coin")), std::to_string(coinsBefore));
    EXPECT_EQ(TextOf(pass->Get("Txt_LevelCoin")), "15");
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coinsBefore + 15);
    // The number of stars depends on how the play went, so the pictures are compared with the
    // count the game holds. With 2 stars the first picture must be on and the third off.
    const int stars = GameStarCtr::I().LevelStarCount;
    EXPECT_GE(stars, 1);
    EXPECT_EQ(pass->Get("Img_Star1")->activeSelf(), stars >= 1);
    EXPECT_EQ(pass->Get("Img_Star3")->activeSelf(), stars >= 3);
    // The step to level 2 belongs to passing the level, not to Continue: both numbers have moved
    // before that button is pressed.
    EXPECT_EQ(PlayerDataCtr::I().LevelId(), 2);
    EXPECT_EQ(GameUIMgr::I().TempLevel, 2);

    // Continue twice: one flight, one next board.
    ASSERT_TRUE(Press(pass, "Btn_Continue"));
    // The result of this press is left unchecked, since the button may or may not still take it.
    // What matters is the outcome below: level 2 and not 3, and no second payment.
    Press(pass, "Btn_Continue");
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_PassUI>(); }, 400)) << "the pass window stayed";
    // The flag alone could be read before the new deal has begun, so the wait also asks for tiles
    // on the board.
    ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }, 600));
    EXPECT_EQ(LevelMgr::I().levelId, 2);
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coinsBefore + 15);
    EXPECT_FALSE(GameUIMgr::I().hasRevive());
}

// The tray is filled on level 6, the offer is left to count for a while, and the video is then
// answered twice. The counted ADREVIVE events and the play state show that only the first answer
// had an effect.
TEST_F(LevelFlow, AFullTrayOffersTheReviveAndAWatchedVideoContinuesTheLevelOnce) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(StartLevel(6));
    ASSERT_NO_FATAL_FAILURE(FillTray());
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_ReviveUI>() != nullptr; }, 300)) << "no revive offer";
    auto revive = Window<Brov3D_ReviveUI>();
    EXPECT_EQ(TextOf(revive->Get("Tmp_Timer")), "10");
    EXPECT_TRUE(GameUIMgr::I().hasRevive());
    // At 60 frames a second, 130 frames are a little over two seconds, which takes the timer from
    // 10 to 8.
    StepFrames(130);
    EXPECT_EQ(TextOf(revive->Get("Tmp_Timer")), "8");
    EXPECT_NE(std::find(Recorded().voices.begin(), Recorded().voices.end(), 1015), Recorded().voices.end());

    int revives = 0;
    // The listener is added before the button is pressed, so the first revive cannot slip by
    // uncounted.
    GameFrame::MsgDispatcher::AddEventListener(
        "ADREVIVE", GameFrame::MsgDispatcher::EventHandler([&](const engine::BoxArray*) { ++revives; }));
    ASSERT_TRUE(Press(revive, "Btn_Revive"));
    // A second answer for the same video revives nothing more.
    ASSERT_TRUE(StepUntil([&] { return revives > 0; }, 300)) << "the watched video did not revive";
    native::NativeLayer::Send("afterVideo", R"({"videoFlag":"0","result":"0"})");
    // The extra frames give a second revive time to show up. The wait above accepts any count over
    // zero, and the exact count is checked only after this pause.
    StepFrames(30);
    EXPECT_EQ(revives, 1);
    EXPECT_FALSE(UI()->GetUI<Brov3D_ReviveUI>());
    EXPECT_FALSE(UI()->GetUI<Brov3D_FailUI>());
    // The cast gives null for a state of another type, so this proves that play goes on and did
    // not merely lose its windows.
    EXPECT_TRUE(dynamic_cast<IGamePlayState*>(GameStateCtr::I().CurrentState()));
    // The revive stays taken for this attempt, so a second failure offers none.
    EXPECT_TRUE(GameUIMgr::I().hasRevive());
}

TEST_F(LevelFlow, ARefusedReviveOpensTheFailWindowWhoseRetryDealsTheLevelAgain) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(StartLevel(6));
    ASSERT_NO_FATAL_FAILURE(FillTray());
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_ReviveUI>() != nullptr; }, 300));
    ASSERT_TRUE(Press(Window<Brov3D_ReviveUI>(), "Btn_Skip"));
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_FailUI>() != nullptr; }, 300)) << "no fail window";
    // Refusing gives the revive back. The flag is set while the offer stands, as the test above
    // checks, and is clear again once the fail window is up.
    EXPECT_FALSE(GameUIMgr::I().hasRevive());
    // Earlier steps may already have recorded this voice, so it is counted before and after the
    // retry and only the difference is checked.
    const int voicesBefore = static_cast<int>(std::count(Recorded().voices.begin(), Recorded().voices.end(), 1002));
    ASSERT_TRUE(Press(Window<Brov3D_FailUI>(), "Btn_ReTry"));
    // The message after the assertion is built only on failure. It then lists the windows opened
    // so far, which shows where the retry led instead.
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_FailUI>(); }, 300)) << [] {
        std::string s;
        for (auto& w : Recorded().openedWindows) s += w + " ";
        return s;
    }();
    const int voicesAfter = static_cast<int>(std::count(Recorded().voices.begin(), Recorded().voices.end(), 1002));
    EXPECT_EQ(voicesAfter - voicesBefore, 2);
    ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap; }, 600));
    StepFrames(10);
    EXPECT_EQ(LevelMgr::I().levelId, 6);
    EXPECT_TRUE(dynamic_cast<IGamePlayState*>(GameStateCtr::I().CurrentState()));
}

TEST_F(LevelFlow, TheReviveCountdownEndsInTheFailWindowOnRealTime) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(StartLevel(6));
    ASSERT_NO_FATAL_FAILURE(FillTray());
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_ReviveUI>() != nullptr; }, 300));
    // A paused game clock does not stop the countdown, and a moved wall clock does not restart it.
    engine::Time::SetTimeScale(0);
    SetWallClock(2026, 12, 29, 10, 0, 0);
    // The limit is 690 frames, or 11.5 seconds at 60 frames a second: the ten seconds of the
    // countdown and some room for the fail window to open.
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_FailUI>() != nullptr; }, 11 * 60 + 30)) << "the countdown never ended";
    engine::Time::SetTimeScale(1);
    EXPECT_NE(std::find(Recorded().voices.begin(), Recorded().voices.end(), 1012), Recorded().voices.end());
    EXPECT_FALSE(UI()->GetUI<Brov3D_ReviveUI>());
}

TEST_F(LevelFlow, ThePauseWindowResumesRestartsAndLeavesForHome) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(StartLevelFromHome());
    ASSERT_NO_FATAL_FAILURE(FollowGuide());
    // This one object takes all three pause presses, so the test relies on the play window living
    // through both the resume and the restart.
    auto game = Window<Brov3D_GameUI>();
    ASSERT_TRUE(game);

    ASSERT_TRUE(Press(game, "Btn_Pause"));
    // Finding the window is not enough here. Its address must also be in opened_ before the star
    // progress is checked.
    ASSERT_TRUE(StepUntil([this] { return Window<Brov3D_PauseUI>() && opened_.count(Window<Brov3D_PauseUI>().get()); }, 120));
    // The pause flag counts only while the stars are enabled. With mEnable true it must be set
    // here and clear after the resume; with mEnable false both checks hold whatever the flag says.
    EXPECT_TRUE(GameStarCtr::I().mStarProgressPause || !GameStarCtr::I().mEnable);
    // The pause window has a button of the same name as the play window's, and there it closes the
    // window and resumes play.
    ASSERT_TRUE(Press(Window<Brov3D_PauseUI>(), "Btn_Pause"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_PauseUI>(); }, 120));
    EXPECT_FALSE(GameStarCtr::I().mStarProgressPause && GameStarCtr::I().mEnable);

    // Restart: the same level dealt again.
    ASSERT_TRUE(Press(game, "Btn_Pause"));
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_PauseUI>() != nullptr; }, 120));
    ASSERT_TRUE(Press(Window<Brov3D_PauseUI>(), "Btn_ReStart"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_PauseUI>() && !LevelMgr::I().IsCreatingMap; }, 600));
    StepFrames(10);
    EXPECT_EQ(LevelMgr::I().levelId, 1);
    EXPECT_FALSE(LevelMgr::I().BlockItems.empty());
    // The restarted level is led through its guide again, as after the first deal, before the next
    // pause press.
    ASSERT_NO_FATAL_FAILURE(FollowGuide());
    StepFrames(30);

    // Home: the board goes back to the pool and the start window shows again.
    ASSERT_TRUE(Press(game, "Btn_Pause"));
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_PauseUI>() != nullptr; }, 120));
    ASSERT_TRUE(Press(Window<Brov3D_PauseUI>(), "Btn_Home"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_PauseUI>(); }, 120));
    StepFrames(30);
    auto start = Window<Brov3D_StartUI>();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->IsOpen);
    EXPECT_TRUE(start->IsVisible());
    EXPECT_TRUE(LevelMgr::I().BlockItems.empty());
}

// The listener and the voice record are both read around one press of the sound button, then the
// button is pressed again. The order of the steps inside the game matters: going off must take
// effect before a click could play, and coming on must do so before its click.
TEST_F(LevelFlow, SwitchingSoundOffStoresBothVolumesAndPlaysNoClick) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(StartLevelFromHome());
    ASSERT_NO_FATAL_FAILURE(FollowGuide());
    ASSERT_TRUE(Press(Window<Brov3D_GameUI>(), "Btn_Pause"));
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_PauseUI>() != nullptr; }, 120));
    std::vector<int> volumeKinds;
    GameFrame::MsgDispatcher::AddEventListener(
        "GlobalVolumeChange", GameFrame::MsgDispatcher::EventHandler([&](const engine::BoxArray* args) {
            // The first argument carries the kind of volume that changed. Events without arguments
            // are passed over.
            if (args && !args->empty()) volumeKinds.push_back(static_cast<int>((*args)[0].Get<GameFrame::VoiceType>()));
        }));
    // This is a reference to the live record, so its size grows with later sounds, while the size
    // taken next stays as it was.
    auto& voices = Recorded().voices;
    size_t before = voices.size();
    ASSERT_TRUE(Press(Window<Brov3D_PauseUI>(), "Btn_Voice"));
    EXPECT_FALSE(GameUIMgr::I().IsVoice);
    EXPECT_EQ(voices.size(), before) << "a click was heard after sound went off";
    EXPECT_EQ(GameFrame::GlobalData::SoundGameVolume(), 0.0f);
    EXPECT_EQ(GameFrame::GlobalData::MusicGameVolume(), 0.0f);
    // One event for each kind, in this order. It is checked before the second press, which could
    // add more.
    EXPECT_EQ(volumeKinds, (std::vector<int>{1, 2}));
    ASSERT_TRUE(Press(Window<Brov3D_PauseUI>(), "Btn_Voice"));
    EXPECT_TRUE(GameUIMgr::I().IsVoice);
    EXPECT_EQ(voices.size(), before + 1);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
