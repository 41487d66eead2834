// Props through their use requests, their refusals and reports; unlocking; the deal check after
// refresh and revive; stars and combos as numbers; dealing easing.
#include <gtest/gtest.h>

#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/GameProp.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/board/IBlockFillStrategy.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameEnums.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "tests/games/brov3d/board/Brov3DTest.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {
namespace {

// Builds level 2 and drives the props as play does: a click goes out as a message, a use request
// raises IsUsingProp, and ticks run until that flag falls; then the tray, the counts, the tips and
// the reports are read. Where a certain tray is needed, the types are dealt by hand in grid order
// first. Board, play state and player record sit behind shared controllers, so the fixture puts in
// known values before a test starts. The later tests need no board: one steps the star controller
// directly, and the combo tests move the engine clock.
class Props : public Brov3DTest {
protected:
    void SetUp() override {
        Brov3DTest::SetUp();
        StartGame();
        // A reference into the table, so the two writes change row 2 itself. They have to come
        // before Build(2) to count for the level it builds.
        auto& row = ConfigMgr::Instance().dicLevelItemTypeA[2];
        row.SkinTypeNum = 4;
        row.DifficultyId = 1;
        ASSERT_TRUE(Build(2));
        // The index is the prop kind: 0 undo, 1 answer, 2 refresh. Two of each let a test pay once
        // and still tell "one left" from "none". Revive is not given a count.
        for (int k = 0; k < 3; ++k) PlayerDataCtr::I().PropsNum()[static_cast<size_t>(k)] = 2;
    }
    // Goes through the dispatcher instead of calling the board, so the listener for the message is
    // tested along with what it does.
    void Click(const engine::Ref<Block>& block) {
        engine::BoxArray args{block};
        GameFrame::MsgDispatcher::SendMessage("CLICKBLOCK", args);
    }
    // Returns the first selectable block in list order, or null when none is free. Callers hand
    // the result straight to Click, so they need a board with at least one free block.
    engine::Ref<Block> FreeBlock() {
        for (const auto& b : Blocks()) {
            if (b->OnBoard() && b->IsCanBeSelected()) return b;
        }
        return nullptr;
    }
    // True once no prop is in use. A refused request leaves the flag down as well, so a true
    // answer does not prove that the prop worked; callers check counts or blocks too.
    bool Settle() {
        return TickUntil([this] { return !Play().IsUsingProp; });
    }
    // Counts exact matches of the label among the recorded reports, so one label being the start
    // of another does no harm.
    int Sent(const std::string& label) {
        return static_cast<int>(std::count(Recorded().sent.begin(), Recorded().sent.end(), label));
    }
    // The blocks still on the board in the grid walk's order (layer, column, row).
    static std::vector<engine::Ref<Block>> BoardOrder() {
        std::vector<engine::Ref<Block>> out;
        for (const auto& layer : LevelMgr::I().BlocksArr)
            for (const auto& column : layer)
                for (const auto& b : column) {
                    // Grid cells may be empty, and blocks that went to the tray or were eliminated
                    // are no longer on the board; neither gets a place in the order.
                    if (b && b->OnBoard()) out.push_back(b);
                }
        return out;
    }
    // A fixed deal: consecutive triples of the board order take the types of `types`, in turn.
    static void DealTriples(const std::vector<int>& types) {
        // With types {1, 2} blocks 0 to 2 become 1, blocks 3 to 5 become 2, and blocks 6 to 8
        // become 1 again. Each type ends up with a multiple of three blocks as long as the board
        // itself holds one.
        auto blocks = BoardOrder();
        for (size_t i = 0; i < blocks.size(); ++i) blocks[i]->SetBlockType(types[(i / 3) % types.size()]);
    }
};

TEST_F(Props, UndoSendsTheRightmostLiveBlockBackAndIsPaidOnce) {
    auto a = FreeBlock();
    Click(a);
    Tick(30);
    ASSERT_EQ(Play().blockBoxSum, 1);
    PropsMgr::I().UseProp(GameProps::UnDo);
    // A second press while the first use runs does nothing.
    PropsMgr::I().UseProp(GameProps::UnDo);
    // A different prop is held off by the same flag, which is why the refresh count below is still
    // 2.
    PropsMgr::I().UseProp(GameProps::Refresh);
    // Read before Settle, so the price is taken at the request and not when the block has arrived:
    // 2 less 1, with the second press free.
    EXPECT_EQ(PropsMgr::I().GetPropNum(GameProps::UnDo), 1);
    EXPECT_EQ(PropsMgr::I().GetPropNum(GameProps::Refresh), 2);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(a->OnBoard());
    EXPECT_TRUE(a->IsCanBeSelected());
    EXPECT_EQ(Play().blockBoxSum, 0);
    // The returned block counts as a board block again, which brings the sum back to the full
    // length of the level.
    EXPECT_EQ(Play().blockSum, Play().Owner->blockLength);
    EXPECT_EQ(Sent("Day0_Back_n"), 1);
    EXPECT_EQ(Sent("Day0_Back_people"), 1);
    // Nothing left in the tray: refused, nothing paid, no report.
    PropsMgr::I().UseProp(GameProps::UnDo);
    EXPECT_EQ(PropsMgr::I().GetPropNum(GameProps::UnDo), 1);
    // The whole list is compared, not just its last entry. The two presses ignored during the
    // first use therefore left no tip of their own.
    EXPECT_EQ(Recorded().tips, std::vector<std::string>{"UI.Tip2"});
    EXPECT_FALSE(Play().IsUsingProp);
    EXPECT_EQ(Sent("Day0_Back_n"), 1);
    // A second use reports again, the once-per-install event does not.
    Click(FreeBlock());
    // No tick runs between the click and the use, unlike the first round, so undo has to cope with
    // a block that was clicked just now.
    PropsMgr::I().UseProp(GameProps::UnDo);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("Day0_Back_n"), 2);
    EXPECT_EQ(Sent("Day0_Back_people"), 1);
}

TEST_F(Props, EmptyAndLockedPropsOpenTheShopOrATip) {
    // Zero and -1 are different states: 0 is an unlocked prop with none left, which leads to the
    // shop, while -1 is a locked prop, which gets only a tip.
    PlayerDataCtr::I().PropsNum()[1] = 0;
    PlayerDataCtr::I().PropsNum()[2] = -1;
    PropsMgr::I().UseProp(GameProps::Answer);
    EXPECT_EQ(Recorded().openedWindows.back(), "Brov3D_BuyUI");
    EXPECT_EQ(Recorded().voices.back(), 1010);
    PropsMgr::I().UseProp(GameProps::Refresh);
    EXPECT_EQ(Recorded().tips.back(), "UI.Tip2");
    // Neither refusal may leave the props blocked, or the next valid press would be ignored.
    EXPECT_FALSE(PropsMgr::I().IsCD());
    EXPECT_FALSE(Play().IsUsingProp);
}

TEST_F(Props, RefreshReDealsTheBoardAroundTheTray) {
    auto a = FreeBlock();
    Click(a);
    Tick(30);
    // Taken while the block lies in the tray. The new deal must leave this type alone and deal the
    // board to fit it.
    const int kept = a->TypeIndex;
    PropsMgr::I().UseProp(GameProps::Refresh);
    ASSERT_TRUE(Settle());
    // The flag has already fallen here; the extra ticks let whatever still runs after it finish
    // before the deal is judged.
    Tick(120);
    EXPECT_EQ(a->TypeIndex, kept);
    EXPECT_TRUE(LevelMgr::I().mGameBlockFiller->DealIsSound());
    EXPECT_TRUE(LevelMgr::I().mGameBlockFiller->LastDealOk());
    EXPECT_EQ(PropsMgr::I().GetPropNum(GameProps::Refresh), 1);
    EXPECT_EQ(Sent("Day0_Refresh_n"), 1);
}

TEST_F(Props, AnswerPlaysATripleAndEndsWhenItIsEliminated) {
    auto a = FreeBlock();
    Click(a);
    Tick(30);
    PropsMgr::I().UseProp(GameProps::Answer);
    ASSERT_TRUE(Settle());
    // Checked right after Settle without further ticks, so the use may not end before the triple
    // has left the tray.
    EXPECT_EQ(Play().blockBoxSum, 0);
    int gone = 0;
    // The conditional covers the whole && test, so a block adds 1 only if it is eliminated and has
    // the type of the clicked one. Three means the clicked block plus two that the answer played.
    for (const auto& b : Blocks()) gone += b->IsEliminate() && b->TypeIndex == a->TypeIndex ? 1 : 0;
    EXPECT_EQ(gone, 3);
    EXPECT_EQ(Sent("Day0_Find_n"), 1);
}

TEST_F(Props, ReviveFreesThreeSlotsAndReDealsWithEveryBlockTyped) {
    // Eight types on the one-layer board of level 2: every block free.
    ConfigMgr::Instance().dicLevelItemTypeA[2].SkinTypeNum = 8;
    // SetUp has already built this level with four types, so it is built again to take up the new
    // number.
    ASSERT_TRUE(Build(2));
    // A fixed deal of eight types in triples; the first block of seven of them fills the tray
    // with seven distinct live types, and the level fails once the seventh lands.
    DealTriples({1, 2, 3, 4, 5, 6, 7, 8});
    // Kept from before the clicks. BoardOrder leaves out blocks that have gone to the tray, so
    // asking again inside the loop would shift the positions.
    auto order = BoardOrder();
    // Seven triples are 21 blocks; the loop reaches up to index 18.
    ASSERT_GE(order.size(), 21u);
    // Indices 0, 3, 6 up to 18 are the heads of the triples and carry types 1 to 7. No type comes
    // twice, so nothing is eliminated and the tray really fills.
    for (size_t t = 0; t < 7; ++t) {
        ASSERT_TRUE(order[t * 3]->IsCanBeSelected());
        Click(order[t * 3]);
        Tick(2);
    }
    ASSERT_EQ(Play().blockBoxSum, 7);
    ASSERT_TRUE(TickUntil([this] { return Play().failEvents > 0; }));
    GameFrame::MsgDispatcher::SendMessage("ADREVIVE");
    ASSERT_TRUE(Settle());
    Tick(120);
    // Seven less the three freed slots.
    EXPECT_EQ(Play().blockBoxSum, 4);
    // The counter and the tray's own count of live blocks are kept apart, so both are checked to
    // agree.
    EXPECT_EQ(Play().tray->LiveCount(), 4);
    EXPECT_FALSE(Play().IsOver());
    EXPECT_TRUE(LevelMgr::I().mGameBlockFiller->DealIsSound());
    // Eliminated blocks are passed over; the rule of a type above 0 is asked only of blocks still
    // in play, in the tray or on the board.
    for (const auto& b : Blocks()) {
        if (!b->IsEliminate()) {
            EXPECT_GT(b->TypeIndex, 0);
        }
    }
    // Revive costs nothing and reports nothing.
    EXPECT_EQ(PropsMgr::I().GetPropNum(GameProps::Revive), -1);
    // Still the one failure from the full tray: neither the revive nor the ticks after it may fail
    // the level again.
    EXPECT_EQ(Play().failEvents, 1);
}

TEST_F(Props, AReviveWithAnEmptyTrayEndsAndReDealsTheBoard) {
    ASSERT_EQ(Play().blockBoxSum, 0);
    // There is no block to send back, so the end of the use can not hang on one arriving. If it
    // did, IsUsingProp would stay up and Settle would run out.
    GameFrame::MsgDispatcher::SendMessage("ADREVIVE");
    ASSERT_TRUE(Settle());
    Tick(120);
    EXPECT_FALSE(Play().IsUsingProp);
    EXPECT_FALSE(Play().IsOver());
    EXPECT_EQ(Play().blockBoxSum, 0);
    EXPECT_TRUE(LevelMgr::I().mGameBlockFiller->DealIsSound());
    // The board still takes clicks.
    Click(FreeBlock());
    Tick(30);
    EXPECT_EQ(Play().blockBoxSum, 1);
}

// Guards the pick against depending on type numbers or on the order of an unordered container.
TEST_F(Props, AnAnswerTieGoesToTheTypeMetFirstOnTheBoard) {
    // Two types with equal numbers of selectable blocks; the higher type number comes first in
    // the grid walk, so an order by type number would pick the other one.
    auto order = BoardOrder();
    const size_t groups = order.size() / 3;
    ASSERT_GE(groups, 2u);
    std::vector<int> types;
    // Even groups get 4 and odd groups get 2, so type 4 is met first while 2 is the lower number.
    for (size_t g = 0; g < groups; ++g) types.push_back(g % 2 == 0 ? 4 : 2);
    // With an odd number of groups type 4 would lead by one group and win without a tie. Five
    // groups therefore become 4, 2, 4, 2, 3, which keeps 4 and 2 level.
    if (groups % 2 == 1) types.back() = 3;
    // Each whole triple has one entry in types, so the board must hold a multiple of three blocks.
    for (size_t i = 0; i < order.size(); ++i) order[i]->SetBlockType(types[i / 3]);
    // The prop object is asked directly, so only the choice is tested: nothing is paid and no
    // block moves.
    auto answer = std::static_pointer_cast<AnswerProp>(Play().mGameProps.at(GameProps::Answer));
    // Asked five times on an unchanged board; the answer has to be the same each time.
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        auto picked = answer->GetAnswerBlocks();
        ASSERT_EQ(picked.size(), 3u);
        for (const auto& b : picked) EXPECT_EQ(b->TypeIndex, 4);
    }
}

TEST_F(Props, AnAnswerTheBoardCanNotCompleteIsRefusedAndCostsNothing) {
    // One block of type 6 goes to the tray; only one more of its type is left on the board.
    auto order = BoardOrder();
    ASSERT_GE(order.size(), 6u);
    // Everything becomes type 1 before two blocks are changed to 6. Even on a board of six blocks
    // four of type 1 remain, so the refusal comes from the type begun in the tray and not from a
    // lack of triples.
    DealTriples({1});
    order[0]->SetBlockType(6);
    order[1]->SetBlockType(6);
    Click(order[0]);
    Tick(30);
    ASSERT_EQ(Play().blockBoxSum, 1);
    // Read after the click and before the request, so the comparison covers the request alone.
    const int before = PropsMgr::I().GetPropNum(GameProps::Answer);
    PropsMgr::I().UseProp(GameProps::Answer);
    EXPECT_EQ(PropsMgr::I().GetPropNum(GameProps::Answer), before);
    EXPECT_EQ(Recorded().tips.back(), "UI.Tip2");
    EXPECT_FALSE(Play().IsUsingProp);
    EXPECT_EQ(Sent("Day0_Find_n"), 0);
}

TEST_F(Props, UnlockGrantsOnceFromLockedAndNeverResetsCounts) {
    auto& props = PlayerDataCtr::I().PropsNum();
    auto& pre = PlayerDataCtr::I().PrePropNum();
    props[0] = -1;
    PropsMgr::I().AddProp(GameProps::UnDo, 2);
    // The prop is locked, so the two go to the waiting list and the count stays at -1.
    EXPECT_EQ(pre[0], 2);
    PlayerDataCtr::I().LevelId() = 3;  // the undo guide's level
    PropsMgr::I().UnlockProp();
    // Two waiting plus two granted by the unlock. The -1 is a mark and not a debt, so it does not
    // lower the sum, and the waiting list is emptied.
    EXPECT_EQ(props[0], 4);
    EXPECT_EQ(pre[0], 0);
    props[0] = 1;  // spent since
    PropsMgr::I().UnlockProp();
    // The level still matches the undo row, but the prop is no longer locked, so a second call
    // must not grant again.
    EXPECT_EQ(props[0], 1);
    // The kind is the row id less 1001: the answer row unlocks the answer prop.
    props[1] = -1;
    PlayerDataCtr::I().LevelId() = 5;
    PropsMgr::I().UnlockProp();
    // Nothing was waiting for this kind, so the grant of 2 stands alone.
    EXPECT_EQ(props[1], 2);
    EXPECT_EQ(ConfigHelper::GetPropTypeByGuideId(3), GameProps::Answer);
    EXPECT_EQ(ConfigHelper::GetPropTypeByGuideId(99), GameProps::None);
}

TEST_F(Props, TheUndoGuideWaitsForTheFirstTapAndIsSavedWhenDone) {
    // Ending a guide when none runs changes nothing.
    GuideCtr::I().RemoveGameUIGuideCanvas();
    GuideCtr::I().OverGuide();
    EXPECT_TRUE(PlayerDataCtr::I().GuideIds().empty());
    // The guide check goes by this level; 3 is the one with the undo guide.
    GameUIMgr::I().TempLevel = 3;
    GuideCtr::I().CheckGuide();
    EXPECT_TRUE(GuideCtr::I().HasGuide);
    EXPECT_EQ(GuideCtr::I().GuideTriggerStep, 1);
    GuideCtr::I().StartGuide();
    // The guide is found but has a trigger step, so StartGuide leaves it waiting. The click below
    // is what sets it running.
    EXPECT_FALSE(GuideCtr::I().guideRunning);
    Click(FreeBlock());
    EXPECT_TRUE(GuideCtr::I().guideRunning);
    auto button = window->Get("Btn_BackStep");
    ASSERT_TRUE(button);
    // While the guide runs, its target button carries a Canvas of its own. The end of the guide
    // must take it off again, which is checked after the tap.
    EXPECT_TRUE(button->GetComponent<engine::UI::Canvas>());
    // The guide window has to exist and have its view before a tap can be passed to it, so both
    // are waited for.
    ASSERT_TRUE(TickUntil([this] {
        auto guide = ui()->GetUI<Brov3D_GuideUI>();
        return guide && guide->viewObject;
    }));
    ui()->GetUI<Brov3D_GuideUI>()->OnTargetTapped(button);
    EXPECT_FALSE(GuideCtr::I().guideRunning);
    EXPECT_FALSE(button->GetComponent<engine::UI::Canvas>());
    // Only the finished guide is saved. The calls at the top, made with no guide running, added no
    // entry.
    EXPECT_EQ(PlayerDataCtr::I().GuideIds(), std::vector<int>{2});
    // Found again, but finished: it does not start.
    GuideCtr::I().CheckGuide();
    EXPECT_FALSE(GuideCtr::I().HasGuide);
}

TEST(Brov3DPropLists, ShortSavedListsAreBroughtToOneEntryPerKind) {
    // There is no fixture here, and the controllers outlive a single test, so they are reset at
    // the start and again at the end.
    ResetControllers();
    auto& ctr = PlayerDataCtr::I();
    ctr.PropsNum() = {3, 1};
    ctr.PrePropNum() = {0, 0, 0, 0, 0};
    // Entries that exist keep their values, and missing ones become -1, which means locked, so a
    // short save can not hand out props. The list of five waiting counts grows by one.
    ctr.NormalisePropLists(6);
    EXPECT_EQ(ctr.PropsNum(), (std::vector<int>{3, 1, -1, -1, -1, -1}));
    EXPECT_EQ(ctr.PrePropNum().size(), 6u);
    ResetControllers();
}

// One reward case: `segment` stars are dropped first, the bar is set to `startValue`, and `reward`
// seconds are added. A negative `value` means the resulting bar is not compared, only the stars.
struct StarCase {
    const char* name;
    float startValue;
    int segment;
    float reward;
    float value;
    int stars;
};

TEST(Brov3DStars, SegmentsDrainAndRewardsAddTimeBack) {
    ResetControllers();
    auto& star = GameStarCtr::I();
    star.OnInit();
    star.SetLevelTimes({30, 30, 40}, 5, 3);
    star.ResetLevelStar();
    star.StartLevelStartTimer();
    // Thirty seconds in steps of 1/60, plus one step, so that rounding in the sum can not leave
    // the bar just short of the boundary.
    for (int i = 0; i < 30 * 60 + 1; ++i) star.Updata(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(star.LevelStarCount, 2);
    for (int i = 0; i < 30 * 60 + 1; ++i) star.Updata(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(star.LevelStarCount, 1);
    // Sixty seconds against a last segment of 40: the bar stops at 0 and the last star is kept.
    for (int i = 0; i < 60 * 60; ++i) star.Updata(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(star.LevelStarCount, 1);
    EXPECT_FLOAT_EQ(star.mProgressValue, 0);

    // Each of three segments is a third of the bar, so in a 30 second segment one second is 1/90.
    // From 0.5, five seconds reach about 0.556. From 0.65 they reach 0.706, past the boundary at
    // 0.667, and the star returns; from 0.6 they reach 0.656 and it does not. In the top segment
    // 0.9 plus 10/90 would pass 1 and is held there.
    const std::vector<StarCase> cases = {
        {"rises inside the segment", 0.5f, 1, 5, 0.5f + 5.0f / 90.0f, 2},
        {"regains a star", 0.65f, 1, 5, -1, 3},
        {"only rises", 0.6f, 1, 5, 0.6f + 5.0f / 90.0f, 2},
        {"top segment fills up", 0.9f, 0, 10, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        star.ResetLevelStar();
        // Moves down one segment per turn by putting the bar on the boundary and then dropping the
        // star, the same state that draining would reach.
        for (int k = 0; k < c.segment; ++k) {
            star.mProgressValue = star.mNextProgressValue;
            star.ReduceLevelStar();
        }
        star.mProgressValue = c.startValue;
        star.AddProgressReward(c.reward);
        EXPECT_EQ(star.LevelStarCount, c.stars);
        if (c.value >= 0) {
            EXPECT_NEAR(star.mProgressValue, c.value, 1e-4);
        }
        // After a reward the bar must stand above the next boundary, or the next step would take a
        // star at once.
        EXPECT_GT(star.mProgressValue, star.mNextProgressValue);
    }
    // Bad time lists are clamped: never more segments than stars, never a segment of no time.
    star.SetLevelTimes({0, -5, 10, 10, 10}, 0, 0);
    // Five entries give three segments, and the empty list below gives three as well.
    EXPECT_EQ(star.SegmentCount(), 3);
    for (float s : star.mStarSpeeds) EXPECT_GT(s, 0);
    star.SetLevelTimes({}, 0, 0);
    EXPECT_EQ(star.SegmentCount(), 3);
    ResetControllers();
}

// Runs on the bare engine, whose clock the combos are timed by. Controllers are reset after the
// engine is up and again before it goes down.
class Combos : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetControllers();
    }
    void TearDown() override {
        ResetControllers();
        EngineTest::TearDown();
    }
};

TEST_F(Combos, RunsCountWithinTheIntervalAndPayFromTheSecond) {
    // Creates the settings without OnInit, so the interval is the built-in 2 seconds and not one
    // from a table.
    GameSettingMgr::I();
    GameCombo::I().OnInit();
    EXPECT_FLOAT_EQ(GameCombo::I().mComboInterval, 2.0f);
    // Moves the clock on by more than the interval, so the first combo can not pass for the
    // continuation of an earlier one.
    StepSeconds(10);
    std::vector<int> runs;
    GameCombo::I().CheckAndAddCombo();
    runs.push_back(GameCombo::I().ComboCounter);
    StepSeconds(1.5f);
    GameCombo::I().CheckAndAddCombo();
    runs.push_back(GameCombo::I().ComboCounter);
    StepSeconds(2.5f);
    GameCombo::I().CheckAndAddCombo();
    runs.push_back(GameCombo::I().ComboCounter);
    // 1.5 seconds is inside the interval of 2, so the run grows to 2; 2.5 seconds is outside, so a
    // new run starts at 1. Only the second call pays.
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(GameCombo::I().combosPaid, 1);

    // Battle: per-combo score capped.
    auto& battle = GameBattleMgr::I();
    battle.IsBattleMode = true;
    battle.PerComboReward = 10;
    battle.ComboRewardMax = 30;
    GameCombo::I().IssueComboReward(2);
    // Two combos at 10 each.
    EXPECT_EQ(battle.Me->BattleScore, 20);
    GameCombo::I().IssueComboReward(5);
    // Five combos would pay 50, but one payment is capped at 30, which is added to the 20 already
    // there. The cap holds per payment and not for the total.
    EXPECT_EQ(battle.Me->BattleScore, 50);
}

TEST_F(Combos, SettingsComeFromTheRowInSeconds) {
    ConfigMgr::Instance().LoadTable(
        "SettingConfig", R"([{"id":1,"ComboNum":3,"ComboTimer":1500,"BattleReadyCountDown":2500}])");
    // Loading the table alone changes nothing; OnInit is what takes the row over.
    EXPECT_FLOAT_EQ(GameSettingMgr::I().ComboInterval(), 2.0f);
    GameSettingMgr::I().OnInit();
    // The row holds milliseconds: 1500 becomes 1.5, and the countdown of 2500 becomes 2.5.
    EXPECT_FLOAT_EQ(GameSettingMgr::I().ComboInterval(), 1.5f);
    EXPECT_EQ(GameSettingMgr::I().MinComboNum(), 3);
    EXPECT_FLOAT_EQ(GameSettingMgr::I().BattleReadyCountDown(), 2.5f);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
