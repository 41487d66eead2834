// The mode windows in the packaged game, through the event system: a quick-mode run from the
// activity page to its settle window, the cat bank's pay-out, and a battle from the battle page
// (ticket bought, matching, surrender) to its settle window and back, with a battle reward cell.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/board/QuickModeMgr.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/GameEnums.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_BattleUI.h"
#include "games/brov3d/ui/Brov3D_RewardUI.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/GameActivityMgr.h"
#include "native/NativeLayer.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {
namespace {

// Takes the quick run, the cat bank and the battle through their buttons, and writes directly into
// the shared singletons where play would be slow or uncertain: coins, tickets, scores and the
// run's clock. The tests start at home, because Page needs the start window, and then compare the
// singletons with what the windows show. Where a video pays out or counts, the same answer is
// usually sent again through the native layer, and the totals must not move. The start window is
// expected to outlive a run or a battle and to show again afterwards.
class ModeWindows : public Brov3DFlowTest {
protected:
    // Brings the balance to an exact sum. The player data takes a change, not a total, so going
    // from 250 to 99 passes -151.
    static void SetCoins(int64_t coins) {
        auto& player = PlayerDataCtr::I();
        player.AddOrSubCoin(coins - player.CoinNum(), false);
    }
    // Turns the start window to a page by its tab and waits for the page to show.
    Brov3D_MainViewBase* Page(EHomeViewItem item) {
        auto start = Window<Brov3D_StartUI>();
        // Null means that there was no start window or that its tab did not take the press.
        // Callers assert on the pointer before using it.
        if (!start || !Press(start->mDicBtnItems.at(item)->gameObject())) return nullptr;
        StepUntil([&] { return start->mNowView == item; }, 120);
        StepFrames(5);
        // The pointer is borrowed: the start window keeps the page, so it may be used only while
        // that window exists.
        return start->mMainViews.at(item).get();
    }
};

TEST_F(ModeWindows, AQuickRunEndsInItsSettleWindowWhoseVideoTriplesTheCoinsOnceAndReturnsHome) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto* activity = Page(EHomeViewItem::ActivityView);
    ASSERT_TRUE(activity);
    // The run costs one ticket, so there must be at least one, and the count is kept to check the
    // spending later.
    const int tickets = PlayerDataCtr::I().QuicklyModeTicket();
    ASSERT_GT(tickets, 0);
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    EXPECT_EQ(TextOf(activity->Get("Txt_QuicklyModeQicket")),
              lang->GetFormat("UI.Activity.TodayPlayCount", tickets, GameActivityMgr::I().MaxQuicklyModeCount));
    // This button answers with a single tip. The run itself is started by the other button below.
    ASSERT_TRUE(Press(activity->Get("Btn_QuickActivity_0")));
    EXPECT_EQ(Count(Recorded().tips, "UI.Pass.NoMore"), 1);

    ASSERT_TRUE(Press(activity->Get("Btn_QuickActivity")));
    ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }, 600));
    StepFrames(30);
    // The run's clock starts with the first tile taken.
    for (const auto& block : Blocks()) {
        // The first tile on the board that can be selected will do, and the loop stops after it,
        // because one tap is enough to start the clock.
        if (block->OnBoard() && block->IsCanBeSelected()) {
            ASSERT_NO_FATAL_FAILURE(TapTile(block));
            break;
        }
    }
    auto& quick = QuickModeMgr::I();
    ASSERT_TRUE(quick.IsQuickMode);
    EXPECT_EQ(PlayerDataCtr::I().QuicklyModeTicket(), tickets - 1);
    EXPECT_FALSE(Window<Brov3D_StartUI>()->IsOpen);

    // The run earned 40 coins; its clock runs out.
    quick.QuickModeCoin = 40;
    const int64_t before = PlayerDataCtr::I().CoinNum();
    // The tween is there only once the clock has started, so it is checked before its time is
    // moved.
    ASSERT_TRUE(quick.QuickModeTweener);
    // The clock is set to a fifth of a second before its end: a run of 60 seconds would stand at
    // 59.8. The last stretch then runs by itself, so the settle window opens through the game's
    // own ending.
    quick.QuickModeTweener->elapsed = static_cast<float>(quick.QuickTimeConfig) - 0.2f;
    auto settle = AwaitOpen<Brov3D_QuickModeSettleUI>();
    ASSERT_TRUE(settle) << "the run's end opened no settle window";
    EXPECT_TRUE(settle->IsQuickForm());
    // The 40 coins are paid before any video is watched. The video adds the other 80, which makes
    // 120 in all and not 160.
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), before + 40);
    EXPECT_EQ(TextOf(settle->Get("Txt_Count")), "x40");
    // One window class serves both the quick run and the battle reward. The run's form offers
    // three times the sum, the reward's form two times.
    EXPECT_TRUE(settle->Get("Btn_ADThreeTimes")->activeSelf());
    EXPECT_FALSE(settle->Get("Btn_ADTwoTimes")->activeSelf());

    ASSERT_TRUE(Press(settle, "Btn_ADThreeTimes"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_QuickModeSettleUI>(); }, 300));
    // The answer is repeated after the window has gone. Were it to pay again, the gain would be
    // 200 instead of 120.
    native::NativeLayer::Send("afterVideo", R"({"videoFlag":"8","result":"0"})");
    StepFrames(30);
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), before + 120);
    EXPECT_FALSE(quick.IsQuickMode);
    auto start = Window<Brov3D_StartUI>();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->IsOpen);
    EXPECT_TRUE(start->IsVisible());
}

TEST_F(ModeWindows, TheCatBankPaysItsWholeSumAtTheConfiguredVideoAndCountsEachVideoOnce) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(StartLevel(6));
    auto& player = PlayerDataCtr::I();
    const int max = GameUIMgr::I().MaxCatCoinCount;
    const int needed = GameUIMgr::I().WithDrawBankCoinVideoCount;
    ASSERT_GT(max, 0);
    // With at least two videos needed, the loop below runs at least once and so covers a video
    // that pays nothing yet.
    ASSERT_GE(needed, 2);
    // The bank is half full, which shows that the pay-out does not need a full one and gives the
    // sum that is paid, not the maximum.
    player.SaveCatBankCoin(max / 2);
    const int64_t coins = player.CoinNum();
    auto game = Window<Brov3D_GameUI>();
    ASSERT_TRUE(Press(game, "Btn_Piggy"));
    auto bank = AwaitOpen<Brov3D_BankCatUI>();
    ASSERT_TRUE(bank) << "the cat bank button opened no window";
    EXPECT_TRUE(bank->Get("Node_VideoBtn")->activeSelf());
    EXPECT_EQ(TextOf(bank->Get("Txt_CoinProgress")), std::to_string(max / 2) + "/" + std::to_string(max));
    auto fill = bank->Get("Img_Filler")->transform().As<engine::RectTransform>();
    // The bar has a base width of 5 even when empty, and the filled share of the real width is
    // added to it. Half full gives 5 plus half the width, and after the pay-out 5 is left.
    EXPECT_NEAR(fill->sizeDelta().x, 5 + bank->mProgressRealWidth / 2, 0.01);

    // Goes through the videos before the paying one: if 3 are needed, it runs for 1 and 2. Each
    // must raise the count by one and leave the coins alone, even when its answer comes twice.
    for (int video = 1; video < needed; ++video) {
        ASSERT_TRUE(Press(bank, "Btn_Claim"));
        ASSERT_TRUE(StepUntil([&] { return player.CatBankVideoCount() == video; }, 300));
        native::NativeLayer::Send("afterVideo", R"({"videoFlag":"7","result":"0"})");
        StepFrames(20);
        EXPECT_EQ(player.CatBankVideoCount(), video) << "a repeated answer counted another video";
        EXPECT_EQ(player.CoinNum(), coins);
    }
    // This is the video that completes the number. It moves the whole sum to the player, empties
    // the bank and sets the count back to zero for the next round.
    ASSERT_TRUE(Press(bank, "Btn_Claim"));
    ASSERT_TRUE(StepUntil([&] { return player.CatBankCoin() == 0; }, 300)) << "the last video paid nothing";
    EXPECT_EQ(player.CoinNum(), coins + max / 2);
    EXPECT_EQ(player.CatBankVideoCount(), 0);
    EXPECT_FALSE(bank->Get("Node_VideoBtn")->activeSelf());
    EXPECT_NEAR(fill->sizeDelta().x, 5, 0.01);
}

TEST_F(ModeWindows, ABattleNeedsATicketBoughtOnceThenMatchesAndASurrenderSettlesItAndReturnsHome) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto& player = PlayerDataCtr::I();
    // Set before the page is turned to, so that the page opens on 0/1.
    player.SetBattleTicket(0);
    auto* battle = Page(EHomeViewItem::BattleView);
    ASSERT_TRUE(battle);
    EXPECT_EQ(TextOf(battle->Get("Txt_BattleTimes")), "0/1");

    ASSERT_TRUE(Press(battle->Get("Btn_Battle")));
    auto ticket = AwaitOpen<Brov3D_BattleTicketUI>();
    ASSERT_TRUE(ticket) << "no ticket window without a ticket";
    const int price = GameBattleMgr::I().CoinTicketPrice;
    // One coin short is the nearest refusal: a tip appears, no ticket is given and the window
    // stays open for another try.
    SetCoins(price - 1);
    ASSERT_TRUE(Press(ticket, "Btn_CoinBuy"));
    EXPECT_EQ(Count(Recorded().tips, "UI.Tip1"), 1);
    EXPECT_EQ(player.BattleModeTicket(), 0);
    EXPECT_TRUE(UI()->GetUI<Brov3D_BattleTicketUI>());
    // With the exact price the purchase goes through and leaves 0 coins, so the price is neither
    // missed nor taken twice.
    SetCoins(price);
    ASSERT_TRUE(Press(ticket, "Btn_CoinBuy"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_BattleTicketUI>(); }, 120));
    EXPECT_EQ(player.CoinNum(), 0);
    EXPECT_EQ(player.BattleModeTicket(), 1);
    // The page was open behind the ticket window and must have taken up the new count by itself.
    EXPECT_EQ(TextOf(battle->Get("Txt_BattleTimes")), "1/1");

    ASSERT_TRUE(Press(battle->Get("Btn_Battle")));
    ASSERT_TRUE(AwaitOpen<Brov3D_MatchUI>()) << "no matching window with a ticket";
    // Both conditions are needed: the battle mode has to be on and the matching window has to be
    // gone before the play screen is used.
    ASSERT_TRUE(StepUntil([] { return GameBattleMgr::I().IsBattleMode && !UI()->GetUI<Brov3D_MatchUI>(); }, 600))
        << "matching never succeeded";
    EXPECT_EQ(player.BattleModeTicket(), 0);
    auto start = Window<Brov3D_StartUI>();
    ASSERT_TRUE(start) << "the start window was destroyed by the battle";
    // The start window is closed but kept. The same pointer is used at the end to check that it
    // shows again.
    EXPECT_FALSE(start->IsOpen);
    ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }, 600));
    StepFrames(240);

    auto game = Window<Brov3D_GameUI>();
    ASSERT_TRUE(Press(game, "Btn_Surrender"));
    auto surrender = AwaitOpen<Brov3D_SurrenderUI>();
    ASSERT_TRUE(surrender);
    // Tapped a moment after it opened, as a player would.
    StepFrames(30);
    ASSERT_TRUE(Press(surrender, "Btn_Surrender"));
    auto settle = AwaitOpen<Brov3D_BattleSettleUI>();
    ASSERT_TRUE(settle) << "the surrender opened no settle window";
    EXPECT_FALSE(GameBattleMgr::I().IsSuc);
    EXPECT_TRUE(settle->Get("Node_Fail")->activeSelf());
    EXPECT_FALSE(settle->Get("Node_Suc")->activeSelf());
    // The player's present score comes first and the loss follows in brackets, so 90 with a change
    // of 10 reads 90(-10).
    EXPECT_EQ(TextOf(settle->Get("Txt_FailScore")),
              std::to_string(player.BattleIntegral()) + "(-" + std::to_string(GameBattleMgr::I().BattleAddScore) + ")");
    EXPECT_EQ(TextOf(settle->Get("Txt_TicketNum")), "0/1");
    ASSERT_TRUE(Press(settle, "Btn_Continue"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_BattleSettleUI>(); }, 120));
    EXPECT_FALSE(GameBattleMgr::I().IsBattleMode);
    EXPECT_TRUE(start->IsOpen);
    EXPECT_TRUE(start->IsVisible());
}

TEST_F(ModeWindows, AClaimableBattleRewardOpensItsWindowOnceAndAWatchedVideoPaysTwiceItsCount) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto& player = PlayerDataCtr::I();
    auto& battle = GameBattleMgr::I();
    // The test works on the row at index 1, so there must be two rows.
    ASSERT_GE(battle.BattleRewardConfigs.size(), 2u);
    // The week's best reaches the second row (props).
    const BattleRewardConfig row = battle.BattleRewardConfigs[1];
    ASSERT_GE(row.RewardType, 1);
    ASSERT_LE(row.RewardType, 3);
    // Both scores are put exactly on the row's threshold, so reaching it is enough and passing it
    // is not needed. They are set before the page opens, which then shows the cell as newly
    // reached.
    player.Role().BattleIntegral = row.ReachScore;
    player.Role().WeekIntegralMax = row.ReachScore;
    auto* page = dynamic_cast<Brov3D_BattleViewItem*>(Page(EHomeViewItem::BattleView));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->mBattleRewardItems.size(), battle.BattleRewardConfigs.size());
    // The line is drawn on the first cell but not on the last, which has no cell after it.
    EXPECT_FALSE(page->mBattleRewardItems.back()->Get("Img_line")->activeSelf());
    EXPECT_TRUE(page->mBattleRewardItems.front()->Get("Img_line")->activeSelf());
    auto cell = page->mBattleRewardItems[1];
    EXPECT_EQ(cell->RewardState, EBattleRewardState::NewReach);
    // Two steps of the bar for an integral at the second row.
    auto mask = page->Get("Img_Mask")->transform().As<engine::RectTransform>();
    EXPECT_NEAR(mask->sizeDelta().x, 2 * page->mProgressWidthNormalized, 0.01);

    // Reward types 1 to 3 stand for the props 0 to 2, hence the range check above and the step
    // down by one. The result is also the index into the prop counts.
    const auto prop = static_cast<GameProps>(row.RewardType - 1);
    auto& count = player.PropsNum()[static_cast<size_t>(prop)];
    // A negative count is raised to 0 through the reference, in the player's own data, so that the
    // sum checked at the end starts from a plain number.
    count = std::max(count, 0);
    const int before = count;
    ASSERT_TRUE(Press(cell->viewObject));
    // The second press comes before the window has been waited for. The cell must be claimed only
    // once, and it stands at Reached afterwards.
    ASSERT_TRUE(Press(cell->viewObject));
    auto reward = AwaitOpen<Brov3D_QuickModeSettleUI>();
    ASSERT_TRUE(reward) << "a claimable cell opened no reward window";
    EXPECT_FALSE(reward->IsQuickForm());
    EXPECT_EQ(cell->RewardState, EBattleRewardState::Reached);
    EXPECT_TRUE(reward->Get("Btn_ADTwoTimes")->activeSelf());
    EXPECT_TRUE(reward->Get("Img_PropBG")->activeSelf());
    ASSERT_TRUE(Press(reward, "Btn_ADTwoTimes"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_QuickModeSettleUI>(); }, 300));
    native::NativeLayer::Send("afterVideo", R"({"videoFlag":"9","result":"0"})");
    StepFrames(30);
    // The video makes the reward twice its count in all, not twice on top of it: a count of 3 adds
    // 6, not 9. The repeated answer must not add to that.
    EXPECT_EQ(PropsMgr::I().GetPropNum(prop), before + 2 * row.RewardCount);
    EXPECT_EQ(battle.GetBattleRewardState(&row), EBattleRewardState::Reached);
    // A press on a cell that is already claimed must open nothing, and ten frames are given for a
    // window to appear before this is checked.
    ASSERT_TRUE(Press(cell->viewObject));
    StepFrames(10);
    EXPECT_FALSE(UI()->GetUI<Brov3D_QuickModeSettleUI>());
}

}  // namespace
}  // namespace Proj_Brov3D::testing
