// The store page and the prop purchase window, the world map with its star box and the level
// window of a chapter, driven through the event system in the packaged game.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/ui/Text.h"
#include "framework/kernel/lang/LangModule.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/GameEnums.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_MapUI.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "games/brov3d/ui/GameStoreMgr.h"
#include "native/NativeLayer.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {
namespace {

// Drives the store page, the purchase window and the map windows by presses, with the player's
// state prepared directly through the singletons. A test runs StartToHome first, then SetCoins or
// SetProgress, and only then opens the window that reads those values. Windows are waited for by
// frame count, and rewards are checked as differences from balances noted beforehand.
class StoreAndMap : public Brov3DFlowTest {
protected:
    static int Props(GameProps prop) { return PropsMgr::I().GetPropNum(prop); }
    // Props still locked keep their grants aside; these tests count them as open props.
    static void UnlockProps() {
        // A locked prop has a negative count, which is raised to 0; other counts stay, so -1
        // becomes 0 and 3 remains 3. The loop variable must be a reference for the change to reach
        // the player's data.
        for (auto& count : PlayerDataCtr::I().PropsNum()) count = std::max(count, 0);
    }
    // AddOrSubCoin takes a change, not a total: going from 500 coins to 100 passes -400.
    static void SetCoins(int64_t coins) {
        auto& player = PlayerDataCtr::I();
        player.AddOrSubCoin(coins - player.CoinNum(), false);
    }
    // Puts the player at `nextLevel` with three stars on every level before it.
    static void SetProgress(int nextLevel) {
        // Call this before opening the map, which shows these values. SetProgress(7) gives levels
        // 1 to 6 three stars each, 18 in all; SetProgress(1) gives none.
        auto& player = PlayerDataCtr::I();
        for (int level = 1; level < nextLevel; ++level) player.UpdateLevelStar(level, 3);
        player.LevelId() = nextLevel;
        auto& chapters = ChapterAndLevelCtr::I();
        // The chapter controller keeps its own position, so it is moved together with LevelId.
        // Level 11 becomes chapter 2, level 1.
        std::tie(chapters.ChapterNum, chapters.LevelNum) = chapters.GetShowChapterAndLevel(nextLevel);
        UnlockProps();
    }
    // Null when the home window is missing, its button takes no press or no map exists after the
    // wait. The ten extra frames let the map settle before its cells and bar are read.
    std::shared_ptr<Brov3D_ChapterLevelUI> OpenMap() {
        auto start = Window<Brov3D_StartUI>();
        if (!start) return nullptr;
        auto home = start->mMainViews.at(EHomeViewItem::HomeView);
        if (!Press(home->Get("Btn_Chapter"))) return nullptr;
        StepUntil([this] { return Window<Brov3D_ChapterLevelUI>() && opened_.count(Window<Brov3D_ChapterLevelUI>().get()); },
                  120);
        StepFrames(10);
        return Window<Brov3D_ChapterLevelUI>();
    }
};

TEST_F(StoreAndMap, StoreCellsFollowTheTableAndEachPurchaseIsCheckedAgainstTheCoins) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    UnlockProps();
    auto start = Window<Brov3D_StartUI>();
    ASSERT_TRUE(start);
    // The cast gives null if the view is of another type. The store page is expected to be loaded
    // while the home page is still the one shown.
    auto* store = dynamic_cast<Brov3D_StoreViewItem*>(start->View(EHomeViewItem::StoreView));
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->mIsLoaded);
    const auto& rows = GameStoreMgr::I().GameStoreConfigs;
    ASSERT_EQ(store->mShopItems.size(), rows.size());
    // Neighbours are compared from index 1 on; rows with equal SortId may stand in either order.
    for (size_t i = 1; i < store->mShopItems.size(); ++i)
        EXPECT_LE(store->mShopItems[i - 1]->ShopConfig.SortId, store->mShopItems[i]->ShopConfig.SortId);
    auto& undo = *store->mShopItems[0];
    EXPECT_EQ(undo.ShopConfig.ShopType, 1);
    EXPECT_EQ(TextOf(undo.Get("Txt_GoosNum")), "X" + std::to_string(undo.ShopConfig.ShopCount));
    EXPECT_EQ(TextOf(undo.Get("Txt_GoodsPrice")), std::to_string(undo.ShopConfig.ShopPrice));

    // Swipe to the store page, then buy with exactly the price, then once more with nothing left.
    ASSERT_TRUE(Press(start->mDicBtnItems.at(EHomeViewItem::StoreView)->gameObject()));
    // The page change runs over several frames, and the buy button is pressed only after it has
    // arrived.
    ASSERT_TRUE(StepUntil([&] { return start->mNowView == EHomeViewItem::StoreView; }, 120));
    StepFrames(5);
    // Exactly the price is the edge case: the first purchase must succeed and leave 0, so the
    // second press is refused for lack of coins.
    SetCoins(undo.ShopConfig.ShopPrice);
    const int before = Props(GameProps::UnDo);
    ASSERT_TRUE(Press(undo.Get("Btn_Buy")));
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), 0);
    EXPECT_EQ(Props(GameProps::UnDo), before + undo.ShopConfig.ShopCount);
    EXPECT_EQ(TextOf(start->Get("Txt_Coin")), "0");
    EXPECT_EQ(Count(Recorded().tips, "UI.Store.ShopSuc"), 1);
    ASSERT_TRUE(Press(undo.Get("Btn_Buy")));
    EXPECT_EQ(Props(GameProps::UnDo), before + undo.ShopConfig.ShopCount);
    EXPECT_EQ(Count(Recorded().tips, "UI.Tip1"), 1);
}

TEST_F(StoreAndMap, TheBuyWindowSellsAPackPerPressWhileCoinsLastAndPaysEachWatchedVideoOnce) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(StartLevel(6));
    // Zero means unlocked but used up, the case in which the button offers a purchase. The count
    // is written behind the view's back, so the view is refreshed before the press.
    PlayerDataCtr::I().PropsNum()[static_cast<size_t>(GameProps::Answer)] = 0;
    auto game = Window<Brov3D_GameUI>();
    ASSERT_TRUE(game);
    game->RefreshViewPlayerData(GameProps::Answer);
    ASSERT_TRUE(Press(game, "Btn_Answer"));
    ASSERT_TRUE(StepUntil([this] { return Window<Brov3D_BuyUI>() && opened_.count(Window<Brov3D_BuyUI>().get()); }, 120))
        << "an empty prop opened no purchase window";
    auto buy = Window<Brov3D_BuyUI>();
    EXPECT_EQ(buy->gameProps, GameProps::Answer);
    EXPECT_EQ(buy->propsConfig.id, 1002);
    const int price = buy->propsConfig.PropPrice;
    const int pack = buy->propsConfig.BuyCount;
    // With an empty pack the count checks below would pass even if nothing were sold.
    ASSERT_GT(pack, 0);
    EXPECT_EQ(TextOf(buy->Get("Txt_Price")), std::to_string(price));
    EXPECT_EQ(TextOf(buy->Get("Txt_PropNum")), "X" + std::to_string(pack));

    SetCoins(price);
    ASSERT_TRUE(Press(buy, "Btn_Buy"));
    EXPECT_EQ(Props(GameProps::Answer), pack);
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), 0);
    EXPECT_EQ(TextOf(buy->Get("Txt_Coin")), "0");
    // The game window under the purchase window must show the new count too.
    EXPECT_EQ(TextOf(game->Get("Txt_AnswerNum")), std::to_string(pack));
    EXPECT_EQ(Count(Recorded().tips, "UI.Tip4"), 1);
    // The window stays open after a sale, so the same button can be pressed again, now with 0
    // coins: no prop is added and one tip appears.
    ASSERT_TRUE(Press(buy, "Btn_Buy"));
    EXPECT_EQ(Props(GameProps::Answer), pack);
    EXPECT_EQ(Count(Recorded().tips, "UI.Tip1"), 1);

    const int videoCoins = ConfigMgr::Instance().settingConfig.BuyVideoCoin;
    // The wait below ends when the balance rises above 0, so a reward of 0 could never satisfy it.
    ASSERT_GT(videoCoins, 0);
    ASSERT_TRUE(Press(buy, "Btn_AddCoin"));
    ASSERT_TRUE(StepUntil([&] { return PlayerDataCtr::I().CoinNum() > 0; }, 300)) << "the watched video paid nothing";
    // A second answer for the same video pays nothing more.
    native::NativeLayer::Send("afterVideo", R"({"videoFlag":"3","result":"0"})");
    StepFrames(30);
    // The exact sum is checked only after the repeated answer has had its 30 frames; a double
    // payment would show twice the reward.
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), videoCoins);
    EXPECT_EQ(TextOf(buy->Get("Txt_Coin")), std::to_string(videoCoins));
    EXPECT_TRUE(Window<Brov3D_BuyUI>());
}

TEST_F(StoreAndMap, TheWorldMapLocksLaterChaptersAndAChapterLevelStartsThatLevelClosingEveryWindow) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    SetProgress(11);  // chapter 2, level 1
    auto map = OpenMap();
    ASSERT_TRUE(map) << "the chapter button opened no map";
    ASSERT_EQ(map->chapterStates.size(), 8u);
    EXPECT_EQ(map->chapterStates[0]->mChapterState, CHAPTERSTATE::UNLOCK);
    EXPECT_EQ(map->chapterStates[1]->mChapterState, CHAPTERSTATE::NEW);
    EXPECT_EQ(map->chapterStates[2]->mChapterState, CHAPTERSTATE::LOCK);
    // Only the table's three chapters stand on the map.
    EXPECT_FALSE(map->chapterStates[3]->gameObject()->activeSelf());
    // The index counts from 0, so 1 is chapter 2.
    EXPECT_EQ(map->selectChapter, 1);
    // The conquest mark is moved under the current chapter's node, so its parent tells which
    // chapter it marks.
    EXPECT_EQ(map->Get("Img_Conquest")->transform()->parent(), map->chapterStates[1]->GetConquestPos());
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    // The expected text comes from the same language module, so the check holds in whichever
    // language is loaded.
    EXPECT_EQ(TextOf(map->Get("Txt_ChapterLevel")), lang->GetFormat("UI.Chapter.NowProgress", 2, 1));

    ASSERT_TRUE(Press(map, "Btn3"));
    EXPECT_EQ(Count(Recorded().tips, "UI.Chapter.Lock"), 1);
    EXPECT_FALSE(UI()->GetUI<Brov3D_LevelUI>());

    // A passed chapter: every cell passed with its stars.
    ASSERT_TRUE(Press(map, "Btn1"));
    ASSERT_TRUE(StepUntil([this] { return Window<Brov3D_LevelUI>() && opened_.count(Window<Brov3D_LevelUI>().get()); }, 120));
    auto levels = Window<Brov3D_LevelUI>();
    ASSERT_EQ(levels->levelItems.size(), 10u);
    for (const auto& cell : levels->levelItems) {
        EXPECT_EQ(cell->mState, LEVELSTATE::PASS);
        EXPECT_TRUE(cell->Get("Img_Star3")->activeSelf());
        EXPECT_FALSE(cell->Get("Img_Lock")->activeSelf());
    }
    // Ten levels with three stars each make the 30; the number after the slash is what the
    // chapter's box asks for.
    EXPECT_EQ(TextOf(levels->Get("Txt_StarNum")), "30/" + std::to_string(levels->mBoxConfig.OpenCondition));
    ASSERT_TRUE(Press(levels, "Btn_Close"));
    // The next chapter opens the same window type, so this one must be gone first, or the next
    // wait could take it for the new one.
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_LevelUI>(); }, 120));

    // The current chapter: the first level open, the rest locked.
    ASSERT_TRUE(Press(map, "Btn2"));
    ASSERT_TRUE(StepUntil([this] { return Window<Brov3D_LevelUI>() && opened_.count(Window<Brov3D_LevelUI>().get()); }, 120));
    levels = Window<Brov3D_LevelUI>();
    ASSERT_EQ(levels->levelItems.size(), 10u);
    EXPECT_EQ(levels->levelItems[0]->mState, LEVELSTATE::UNLOCK);
    EXPECT_FALSE(levels->levelItems[0]->Get("Img_Lock")->activeSelf());
    EXPECT_EQ(levels->levelItems[1]->mState, LEVELSTATE::LOCK);
    EXPECT_TRUE(levels->levelItems[1]->Get("Img_Lock")->activeSelf());
    EXPECT_FALSE(levels->levelItems[1]->Get("Txt_Level")->activeSelf());
    // A locked cell answers with a tip only; no board may start to be built.
    ASSERT_TRUE(Press(levels->levelItems[1]->viewObject));
    EXPECT_EQ(Count(Recorded().tips, "UI.Chapter.LevelLock"), 1);
    EXPECT_FALSE(LevelMgr::I().IsCreatingMap);

    ASSERT_TRUE(Press(levels->levelItems[0]->viewObject));
    // Picking a level closes the level window and the map behind it. The limit is 600 frames
    // because a board is loaded on the way.
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_LevelUI>() && !UI()->GetUI<Brov3D_ChapterLevelUI>(); }, 600))
        << "picking a level left the map windows open";
    // Levels are numbered through all chapters: after ten levels in chapter 1, the first of
    // chapter 2 is 11.
    EXPECT_EQ(GameUIMgr::I().TempLevel, 11);
    EXPECT_EQ(LevelMgr::I().levelId, 11);
    EXPECT_FALSE(LevelMgr::I().BlockItems.empty());
    // The home window still exists at this point but is no longer open, so its flag is checked
    // instead of its absence.
    EXPECT_FALSE(Window<Brov3D_StartUI>()->IsOpen);
}

TEST_F(StoreAndMap, AReachedStarBoxPaysOnceMovesTheBarOnAndItsVideoPaysTheMultipleOnce) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    SetProgress(7);  // 18 stars: past the first star box (15), short of the second (45)
    // Noted after SetProgress, which also unlocks the props, so later differences come from the
    // box alone.
    const int64_t coins = PlayerDataCtr::I().CoinNum();
    const int refresh = Props(GameProps::Refresh);
    auto map = OpenMap();
    ASSERT_TRUE(map);
    auto box = map->Get<TransureBoxItem>("Btn_StarBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->State, BOXSTATE::CANOPEN);
    EXPECT_EQ(box->Config.id, 3101);
    EXPECT_EQ(TextOf(map->Get("Txt_NowStarNum")), "18");
    EXPECT_EQ(TextOf(map->Get("Txt_EndStarNum")), "15");
    auto bar = map->Get("Img_LevelPregress")->transform().As<engine::RectTransform>();
    auto full = bar->parent().As<engine::RectTransform>()->rect().width;
    // 18 of 15 stars would be more than full; the bar stops at its parent's width.
    EXPECT_FLOAT_EQ(bar->sizeDelta().x, full);

    ASSERT_TRUE(Press(box->gameObject()));
    // The second press comes before the reward window is waited for. It must neither pay again
    // nor, as the single tip counted at the end shows, be answered as out of reach.
    ASSERT_TRUE(Press(box->gameObject()));
    ASSERT_TRUE(StepUntil([this] { return Window<Brov3D_BoxUI>() && opened_.count(Window<Brov3D_BoxUI>().get()); }, 120));
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + 60);
    EXPECT_EQ(Props(GameProps::Refresh), refresh + 1);
    EXPECT_TRUE(PlayerDataCtr::I().IsBoxOpened(3101));
    // The bar now aims at the next box, which is still out of reach.
    EXPECT_EQ(box->Config.id, 3102);
    EXPECT_EQ(box->State, BOXSTATE::LOCK);
    EXPECT_EQ(TextOf(map->Get("Txt_EndStarNum")), "45");
    // 18 of 45 stars fill 0.4 of the width; the tolerance allows for float rounding.
    EXPECT_NEAR(bar->sizeDelta().x, full * 18 / 45, 0.01);

    auto window = Window<Brov3D_BoxUI>();
    EXPECT_EQ(TextOf(window->Get("Txt_CoinNum")), "+60");
    ASSERT_TRUE(Press(window, "Btn_AddSkinVideo"));
    ASSERT_TRUE(StepUntil([&] { return PlayerDataCtr::I().CoinNum() > coins + 60; }, 300));
    native::NativeLayer::Send("afterVideo", R"({"videoFlag":"4","result":"0"})");
    StepFrames(30);
    const int times = ConfigMgr::Instance().settingConfig.BoxRewardVideoTimes;
    // The multiple includes the 60 already paid: with a multiple of 3 the video would add 120, for
    // 180 in all. The Refresh prop follows the same rule.
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + 60 * times);
    EXPECT_EQ(Props(GameProps::Refresh), refresh + times);
    EXPECT_FALSE(UI()->GetUI<Brov3D_BoxUI>());
    // The next box is out of reach: a tip, nothing paid.
    ASSERT_TRUE(Press(box->gameObject()));
    EXPECT_EQ(Count(Recorded().tips, "UI.Chapter.UnreachCondition"), 1);
    EXPECT_FALSE(UI()->GetUI<Brov3D_BoxUI>());
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + 60 * times);
}

TEST_F(StoreAndMap, AChapterBoxShowsEveryPropPairAndIsRefusedBelowItsStars) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    SetProgress(6);  // 15 stars in chapter 1, its box needs 20
    auto map = OpenMap();
    ASSERT_TRUE(map);
    ASSERT_TRUE(Press(map, "Btn1"));
    ASSERT_TRUE(StepUntil([this] { return Window<Brov3D_LevelUI>() && opened_.count(Window<Brov3D_LevelUI>().get()); }, 120));
    auto levels = Window<Brov3D_LevelUI>();
    auto box = levels->Get<TransureBoxItem>("Btn_StarBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->State, BOXSTATE::LOCK);
    const int64_t coins = PlayerDataCtr::I().CoinNum();
    ASSERT_TRUE(Press(box->gameObject()));
    EXPECT_EQ(Count(Recorded().tips, "UI.Chapter.UnreachCondition"), 1);
    EXPECT_FALSE(UI()->GetUI<Brov3D_BoxUI>());
    ASSERT_TRUE(Press(levels, "Btn_Close"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_LevelUI>(); }, 120));

    // Two more levels with three stars raise 15 to 21, past the 20 needed. The map stays open
    // meanwhile, and the level window opened next must show the new state.
    for (int level = 6; level <= 7; ++level) PlayerDataCtr::I().UpdateLevelStar(level, 3);
    ASSERT_TRUE(Press(map, "Btn1"));
    ASSERT_TRUE(StepUntil([this] { return Window<Brov3D_LevelUI>() && opened_.count(Window<Brov3D_LevelUI>().get()); }, 120));
    levels = Window<Brov3D_LevelUI>();
    // Box and window are fetched again, since the earlier ones belong to the window that was
    // closed.
    box = levels->Get<TransureBoxItem>("Btn_StarBox");
    EXPECT_EQ(box->State, BOXSTATE::CANOPEN);
    ASSERT_TRUE(Press(box->gameObject()));
    ASSERT_TRUE(StepUntil([this] { return Window<Brov3D_BoxUI>() && opened_.count(Window<Brov3D_BoxUI>().get()); }, 120));
    EXPECT_EQ(box->State, BOXSTATE::OPENED);
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + 50);
    // Two prop pairs: the cell and one copy beside it.
    auto window = Window<Brov3D_BoxUI>();
    auto cell = window->Get("Node_Prop");
    // The first prop pair fills the cell itself and the second a copy under the same parent, hence
    // two children.
    EXPECT_EQ(cell->transform()->parent()->childCount(), 2);
    ASSERT_TRUE(Press(window, "Btn_Close"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_BoxUI>(); }, 120));
    // An opened box pays nothing more.
    ASSERT_TRUE(Press(box->gameObject()));
    // The frames give a wrongly opened window time to appear before its absence is checked.
    StepFrames(10);
    EXPECT_FALSE(UI()->GetUI<Brov3D_BoxUI>());
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + 50);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
