// Treasure boxes after the tables changed under a kept player record: a box the record says is
// opened but whose stars the current tables no longer reach is closed again, and opening it once
// more pays and shows the current row; a chapter whose box row is gone shows no box at all.
// Driven through the world map and the level window of the packaged game.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_MapUI.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {
namespace {

class BoxTableChange : public Brov3DFlowTest {
protected:
    std::shared_ptr<Brov3D_ChapterLevelUI> OpenMap() {
        auto start = Window<Brov3D_StartUI>();
        if (!start) return nullptr;
        if (!Press(start->mMainViews.at(EHomeViewItem::HomeView)->Get("Btn_Chapter"))) return nullptr;
        auto map = AwaitOpen<Brov3D_ChapterLevelUI>(120);
        StepFrames(10);
        return map;
    }
    std::shared_ptr<Brov3D_LevelUI> OpenChapter(const std::shared_ptr<Brov3D_ChapterLevelUI>& map, int chapter) {
        if (!Press(map, "Btn" + std::to_string(chapter))) return nullptr;
        return AwaitOpen<Brov3D_LevelUI>(120);
    }
    void CloseLevels(const std::shared_ptr<Brov3D_LevelUI>& levels) {
        ASSERT_TRUE(Press(levels, "Btn_Close"));
        ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_LevelUI>(); }, 120));
    }
    void CloseMap(const std::shared_ptr<Brov3D_ChapterLevelUI>& map) {
        ASSERT_TRUE(Press(map, "Btn_Back"));
        ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_ChapterLevelUI>(); }, 120));
    }
    // The record kept from the older tables, in which `boxId` was already opened.
    static void OpenedUnderOlderTables(int boxId) {
        auto& boxes = PlayerDataCtr::I().OpenedBoxes();
        if (std::find(boxes.begin(), boxes.end(), boxId) == boxes.end()) boxes.push_back(boxId);
    }
    static int OpenedCount(int boxId) {
        const auto& boxes = PlayerDataCtr::I().OpenedBoxes();
        return static_cast<int>(std::count(boxes.begin(), boxes.end(), boxId));
    }
    // The box window shows the row it was opened with: its coins and one prop cell per pair.
    void ExpectBoxWindowShows(const TreasureBoxConfig& row) {
        auto window = AwaitOpen<Brov3D_BoxUI>(120);
        ASSERT_TRUE(window) << "no box window";
        EXPECT_EQ(window->mBoxConfig.id, row.id);
        EXPECT_EQ(TextOf(window->Get("Txt_CoinNum")), "+" + std::to_string(row.Coin));
        auto cell = window->Get("Node_Prop");
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->transform()->parent()->childCount(), static_cast<int>(row.Props.size()));
        ASSERT_TRUE(Press(window, "Btn_Close"));
        ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_BoxUI>(); }, 120));
    }
};

// Chapter 1's box (row 3001) needs more stars than the kept record has in chapter 1: it shows
// closed and locked, leaves the opened list, and once the stars are there it opens again with the
// current row's coins and props, paid once.
TEST_F(BoxTableChange, AChapterBoxOpenedUnderOlderTablesOpensAgainWithTheCurrentRow) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    const TreasureBoxConfig row = ConfigMgr::Instance().dicTreasureBox.at(3001);
    ASSERT_EQ(ConfigMgr::Instance().dicChapter.at(1001).BoxId, 3001);
    ASSERT_GT(row.OpenCondition, 15);
    PlayedUpTo(6);  // 15 stars in chapter 1
    OpenedUnderOlderTables(3001);

    auto map = OpenMap();
    ASSERT_TRUE(map);
    auto levels = OpenChapter(map, 1);
    ASSERT_TRUE(levels);
    auto box = levels->Get<TransureBoxItem>("Btn_StarBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->State, BOXSTATE::LOCK);
    EXPECT_EQ(box->Config.id, 3001);
    EXPECT_FALSE(PlayerDataCtr::I().IsBoxOpened(3001)) << "the kept opened mark outlived the tables";
    EXPECT_EQ(TextOf(levels->Get("Txt_StarNum")), "15/" + std::to_string(row.OpenCondition));
    const int64_t coins = PlayerDataCtr::I().CoinNum();
    ASSERT_TRUE(Press(box->gameObject()));
    EXPECT_EQ(Count(Recorded().tips, "UI.Chapter.UnreachCondition"), 1);
    EXPECT_FALSE(UI()->GetUI<Brov3D_BoxUI>());
    ASSERT_NO_FATAL_FAILURE(CloseLevels(levels));

    // Enough stars for the current row.
    for (int level = 6; level <= 10 && ChapterAndLevelCtr::I().GetChapterStars(1) < row.OpenCondition; ++level) {
        PlayerDataCtr::I().UpdateLevelStar(level, 3);
    }
    ASSERT_GE(ChapterAndLevelCtr::I().GetChapterStars(1), row.OpenCondition);
    levels = OpenChapter(map, 1);
    ASSERT_TRUE(levels);
    box = levels->Get<TransureBoxItem>("Btn_StarBox");
    EXPECT_EQ(box->State, BOXSTATE::CANOPEN);
    ASSERT_TRUE(Press(box->gameObject()));
    ASSERT_NO_FATAL_FAILURE(ExpectBoxWindowShows(row));
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + row.Coin);
    EXPECT_EQ(OpenedCount(3001), 1);
    EXPECT_EQ(box->State, BOXSTATE::OPENED);
    ASSERT_TRUE(Press(box->gameObject()));
    StepFrames(10);
    EXPECT_FALSE(UI()->GetUI<Brov3D_BoxUI>());
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + row.Coin);
}

// The world map's first star box (row 3101) the same way: below its stars it is the box the map
// shows, locked; reached, it opens with the current row.
TEST_F(BoxTableChange, AWorldMapBoxOpenedUnderOlderTablesOpensAgainWithTheCurrentRow) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    const TreasureBoxConfig row = ConfigMgr::Instance().dicTreasureBox.at(3101);
    ASSERT_EQ(row.OpenCondition, 15);
    PlayedUpTo(5);  // 12 stars
    OpenedUnderOlderTables(3101);

    auto map = OpenMap();
    ASSERT_TRUE(map);
    auto box = map->Get<TransureBoxItem>("Btn_StarBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Config.id, 3101);
    EXPECT_EQ(box->State, BOXSTATE::LOCK);
    EXPECT_FALSE(PlayerDataCtr::I().IsBoxOpened(3101));
    EXPECT_EQ(TextOf(map->Get("Txt_EndStarNum")), "15");
    ASSERT_NO_FATAL_FAILURE(CloseMap(map));

    PlayedUpTo(7);  // 18 stars
    const int64_t coins = PlayerDataCtr::I().CoinNum();
    map = OpenMap();
    ASSERT_TRUE(map);
    box = map->Get<TransureBoxItem>("Btn_StarBox");
    EXPECT_EQ(box->State, BOXSTATE::CANOPEN);
    ASSERT_TRUE(Press(box->gameObject()));
    ASSERT_NO_FATAL_FAILURE(ExpectBoxWindowShows(row));
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + row.Coin);
    EXPECT_EQ(OpenedCount(3101), 1);
}

// A chapter row naming a box the tables no longer hold: the level window shows no box, so there
// is nothing to claim and no empty box is recorded as opened.
TEST_F(BoxTableChange, AChapterWhoseBoxRowIsGoneShowsNoBox) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto& boxes = ConfigMgr::Instance().dicTreasureBox;
    const TreasureBoxConfig kept = boxes.at(3001);
    boxes.erase(3001);
    PlayedUpTo(11);  // chapter 1 complete
    const int64_t coins = PlayerDataCtr::I().CoinNum();
    auto map = OpenMap();
    auto levels = map ? OpenChapter(map, 1) : nullptr;
    const bool shown = levels && levels->Get("Btn_StarBox") && levels->Get("Btn_StarBox")->activeInHierarchy();
    const bool pressed = levels && Press(levels->Get("Btn_StarBox"));
    StepFrames(10);
    const bool boxWindow = UI()->GetUI<Brov3D_BoxUI>() != nullptr;
    boxes.insert({3001, kept});
    ASSERT_TRUE(levels);
    EXPECT_FALSE(shown) << "a box without a row is on show";
    EXPECT_FALSE(pressed);
    EXPECT_FALSE(boxWindow);
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins);
    EXPECT_EQ(OpenedCount(0), 0);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
