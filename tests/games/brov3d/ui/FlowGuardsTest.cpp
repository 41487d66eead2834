// The in-game flow's guards, played on the packaged game: the revive offered again after the
// pause window's home and restart, the eased deal of a failed level started again, a refused
// board build that leaves the start button usable, the gift box and its cool-down, focus loss
// that pauses and saves, and the level coins' rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/IBlockFillStrategy.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/PlayerModel.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "native/NativeLayer.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {
namespace {

// Plays the game by button presses and stepped frames, then compares the game's shared state, its
// windows, the log and the recorded native calls with what each flow should leave behind. The
// pressing helpers on the fixture build on one another: a filled tray brings the revive offer, the
// revive is taken, and the pause window then leads out of the level. Their fatal assertions return
// only from the helper itself, so tests call them inside ASSERT_NO_FATAL_FAILURE to stop as well.
// The home page has to be reached before a level can start, and most presses are followed by a
// bounded wait for their outcome. The coin test at the end uses no fixture.
class FlowGuards : public Brov3DFlowTest {
protected:
    // Fails the level on the board and takes the revive with a watched video.
    void FailAndRevive() {
        ASSERT_NO_FATAL_FAILURE(FillTray());
        ASSERT_TRUE(StepUntil([] { return Window<Brov3D_ReviveUI>() != nullptr; }, 300)) << "no revive offer";
        ASSERT_TRUE(Press(Window<Brov3D_ReviveUI>(), "Btn_Revive"));
        ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_ReviveUI>(); }, 400));
        // The closed window does not end the revive: IsUsingProp has to drop too, and the extra
        // frames let the board settle before a caller presses anything else.
        ASSERT_TRUE(StepUntil([this] { return !Play().IsUsingProp; }, 600));
        StepFrames(120);
        ASSERT_TRUE(GameUIMgr::I().hasRevive());
    }
    void PressPause(const char* button) {
        ASSERT_TRUE(Press(Window<Brov3D_GameUI>(), "Btn_Pause"));
        // A window that exists may not have finished opening, so it must also be listed in opened_
        // before its button is pressed.
        ASSERT_TRUE(StepUntil([this] { return Window<Brov3D_PauseUI>() && opened_.count(Window<Brov3D_PauseUI>().get()); }, 120));
        ASSERT_TRUE(Press(Window<Brov3D_PauseUI>(), button));
        // One wait serves both ways out: a restart builds a new board, and the caller may fill the
        // tray right after this returns.
        ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_PauseUI>() && !LevelMgr::I().IsCreatingMap; }, 600));
        StepFrames(30);
    }
    // Counts calls whose method name matches exactly and that have at least one string argument
    // containing `part`. Arguments of other types are passed over, and an empty `part` counts
    // every call of the method, even one without arguments.
    int NativeCalls(const std::string& method, const std::string& part = "") const {
        int n = 0;
        for (const native::NativeCall& call : native_->Calls()) {
            if (call.method != method) continue;
            bool has = part.empty();
            for (const auto& arg : call.args) {
                if (const auto* text = arg.TryGet<std::string>(); text && text->find(part) != std::string::npos) has = true;
            }
            n += has ? 1 : 0;
        }
        return n;
    }
};

// The pause window's way out `way` after a revive was taken: the attempt is over, so the next
// failure is offered a revive again.
class PauseWayOut : public FlowGuards, public ::testing::WithParamInterface<const char*> {};

TEST_P(PauseWayOut, OffersTheReviveAgainAtTheNextFailure) {
    // As a std::string the parameter is compared by its text below; two const char* would be
    // compared by address.
    const std::string way = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(StartLevel(6));
    ASSERT_NO_FATAL_FAILURE(FailAndRevive());
    ASSERT_NO_FATAL_FAILURE(PressPause(way.c_str()));
    EXPECT_FALSE(GameUIMgr::I().hasRevive());
    // Home leaves the level, so it has to be started again; a restart already stands on a fresh
    // board.
    if (way == "Btn_Home") {
        ASSERT_NO_FATAL_FAILURE(StartLevel(6));
    }
    ASSERT_NO_FATAL_FAILURE(FillTray());
    EXPECT_TRUE(StepUntil([] { return Window<Brov3D_ReviveUI>() != nullptr; }, 300)) << [this] {
        std::string s = "no revive offer; windows:";
        for (auto& w : Recorded().openedWindows) s += " " + w;
        s += "; tray " + std::to_string(Play().blockBoxSum) + (Play().IsOver() ? " over" : "");
        return s;
    }();
}

INSTANTIATE_TEST_SUITE_P(RestartAndHome, PauseWayOut, ::testing::Values("Btn_ReStart", "Btn_Home"));

TEST_F(FlowGuards, AFailedLevelStartedAgainFromTheListIsDealtEased) {
    // Level 15 eases from its second attempt on: 9 groups a batch become 6.
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    const LevelDifficultyConfig* diff = ConfigHelper::GetLevelDifficultyConfig(
        ConfigHelper::GetDefaultLevelConfig(15)->DifficultyId);
    ASSERT_TRUE(diff);
    // Pins the configured threshold the test depends on: with another value, one failure would not
    // be the right number to play before expecting the eased deal.
    ASSERT_EQ(diff->FailNumSubDif, 2);
    ASSERT_NO_FATAL_FAILURE(StartLevel(15));
    EXPECT_EQ(LevelMgr::I().mGameBlockFiller->FillBlockCount(), diff->FillGroupNum);
    ASSERT_NO_FATAL_FAILURE(FillTray());
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_ReviveUI>() != nullptr; }, 300));
    // Declining the revive is what turns the full tray into a failed level and brings up the fail
    // window.
    ASSERT_TRUE(Press(Window<Brov3D_ReviveUI>(), "Btn_Skip"));
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_FailUI>() != nullptr; }, 300));
    ASSERT_TRUE(Press(Window<Brov3D_FailUI>(), "Btn_Home"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_FailUI>(); }, 300));
    StepFrames(30);
    ASSERT_NO_FATAL_FAILURE(StartLevel(15));
    // SubDifId is used as the number of groups taken off: 9 - 3 = 6.
    EXPECT_EQ(LevelMgr::I().mGameBlockFiller->FillBlockCount(), diff->FillGroupNum - diff->SubDifId)
        << "the new board is dealt eased, not only the old one";
}

TEST_F(FlowGuards, ARefusedBuildLeavesTheStartButtonUsable) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    // Level 1's row names a stack the level file does not hold: every build is refused.
    ConfigMgr::Instance().dicLevelItemTypeA[1].modelID = 9999;
    auto start = Window<Brov3D_StartUI>();
    auto home = start->mMainViews.at(EHomeViewItem::HomeView);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(Press(home->Get("Btn_Start")));
        ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap; }, 300));
        StepFrames(5);
        EXPECT_TRUE(start->IsOpen);
        // The log is not cleared between attempts, so the count runs 1, then 2; a start button
        // left dead by the first refusal would keep it at 1.
        EXPECT_EQ(log().CountContaining("关卡模型不存在"), attempt) << "each press tries a build";
    }
    // A build asked for while one runs is refused at once, with the failure.
    ConfigMgr::Instance().dicLevelItemTypeA[1].modelID = 1;
    std::vector<bool> answers;
    // Both requests are made without a frame in between. The second is answered false on the spot
    // while the first is still building, so `answers` holds {false} here and {false, true} once
    // the first completes.
    LevelMgr::I().CreateMap(engine::Action<bool>([&](bool built) { answers.push_back(built); }), -1);
    LevelMgr::I().CreateMap(engine::Action<bool>([&](bool built) { answers.push_back(built); }), -1);
    ASSERT_EQ(answers, std::vector<bool>{false});
    ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap; }, 600));
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(FlowGuards, TheGiftBoxPaysOnceThenCoolsDown) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(StartLevelFromHome());
    ASSERT_NO_FATAL_FAILURE(FollowGuide());
    auto game = Window<Brov3D_GameUI>();
    ASSERT_TRUE(Press(game, "Btn_Box"));
    auto box = AwaitOpen<Brov3D_GameViewBoxRewardUI>();
    ASSERT_TRUE(box) << "the gift box opened no window";
    // Read after the window opened and just before the claim, so that the difference is the box's
    // payment alone.
    const int64_t coins = PlayerDataCtr::I().CoinNum();
    ASSERT_TRUE(Press(box, "Btn_Claim"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_GameViewBoxRewardUI>(); }, 600)) << "the box stayed";
    StepFrames(10);
    const int64_t paid = PlayerDataCtr::I().CoinNum() - coins;
    EXPECT_GT(paid, 0);
    EXPECT_FALSE(game->BoxEnable);
    // While it cools down the box only tells so.
    ASSERT_TRUE(Press(game, "Btn_Box"));
    StepFrames(10);
    EXPECT_FALSE(UI()->GetUI<Brov3D_GameViewBoxRewardUI>());
    EXPECT_EQ(Recorded().tips.back(), "UI.GameUI.CDTime");
    EXPECT_EQ(PlayerDataCtr::I().CoinNum() - coins, paid);
    // Steps one second past the cool-down, so the check does not sit on its exact end.
    StepSeconds(static_cast<float>(GameUIMgr::I().mGameBoxCD) + 1);
    EXPECT_TRUE(game->BoxEnable);
}

TEST_F(FlowGuards, LosingFocusPausesReportsAndSaves) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(StartLevelFromHome());
    ASSERT_NO_FATAL_FAILURE(FollowGuide());
    PlayerDataCtr::I().AddOrSubCoin(77, false);
    const int64_t coins = PlayerDataCtr::I().CoinNum();
    // Starting the level made native calls and log lines of its own; clearing both leaves only
    // what the focus change causes.
    native_->ClearCalls();
    log().Clear();
    engine().SendApplicationFocus(false);
    StepFrames(2);
    EXPECT_TRUE(log().Contains("数据存储完成"));
    // The event may go out through either method, but the sum must be exactly one: neither lost
    // nor reported twice.
    EXPECT_EQ(NativeCalls("onNewEvent", "game_pause") + NativeCalls("onNewEventOnlyOnce", "game_pause"), 1);
    // A second PlayerDataMgr loads the record for itself, so the comparison is with what was saved
    // and not with the live data in memory.
    auto reader = std::make_shared<PlayerDataMgr>();
    reader->OnInit();
    EXPECT_EQ(reader->playData.CoinNum, coins) << "the record on disk holds the coins";
    engine().SendApplicationFocus(true);
    StepFrames(2);
    EXPECT_EQ(NativeCalls("onNewEvent", "game_continue") + NativeCalls("onNewEventOnlyOnce", "game_continue"), 1);
}

TEST(LevelCoins, RoundHalfToEvenOnTheLevelStep) {
    struct Row {
        int level;
        int coins;
    };
    // (level / 20 + 1) rounded half to even, times 3, plus 12.
    const Row rows[] = {{1, 15}, {9, 15}, {10, 18}, {29, 18}, {30, 18}, {31, 21}, {50, 24}, {70, 24}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        // The halves show the rounding: level 10 gives 1.5, rounded to 2, so 2 * 3 + 12 = 18;
        // level 30 gives 2.5, also rounded to 2, so 18 again; level 50 gives 3.5 and level 70
        // gives 4.5, both rounded to 4, so 24. Whole-number division would already miss level 10,
        // giving 15.
        EXPECT_EQ(GameUIMgr::LevelCoinOf(row.level), row.coins);
    }
}

}  // namespace
}  // namespace Proj_Brov3D::testing
