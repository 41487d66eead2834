// Chapters cut the level sequence into runs: real level numbers map to (chapter, level) and back,
// stars sum per level, chapter and game, and star boxes open once.
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/GameEnums.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "tests/games/brov3d/game/BrovGameTest.h"

namespace Proj_Brov3D::testing {
namespace {

// Runs the chapter controller on small made-up tables whose sums can be checked by hand. The
// player record holds level, stars and opened boxes, and the controller works out chapters, totals
// and box states from it. OnInit computes the current position, so tests that change the record's
// level call it again. Box states depend on stars and on what was claimed before, so the order of
// steps inside those tests matters.
class Chapters : public BrovGameTest {
protected:
    void SetUp() override {
        BrovGameTest::SetUp();
        // Two chapters of 10 and 20 levels (listed out of order), 30 level rows.
        std::string levels = "[";
        // A comma goes before each row but the first. The rows hold just an id, since only their
        // number and keys are needed here.
        for (int id = 1; id <= 30; ++id) levels += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + "}";
        levels += "]";
        // Chapter 2 stands before chapter 1, and the map boxes are listed with the dearer one
        // first, so a controller that trusted file order would fail the tests below.
        Start({{"ChapterConfig", R"([{"id":1002,"ChapterIndex":2,"ChapterLevelNum":20,"BoxId":3002},
                                     {"id":1001,"ChapterIndex":1,"ChapterLevelNum":10,"BoxId":3001}])"},
               {"LevelItemTypeAConfig", levels},
               {"TreasureBoxConfig", R"([{"id":3001,"BoxType":1,"OpenCondition":6,"Coin":50,"Props":[[1002,2],[1003,1]]},
                                         {"id":3101,"BoxType":0,"OpenCondition":5,"Coin":10,"Props":[]},
                                         {"id":3102,"BoxType":0,"OpenCondition":9,"Coin":20,"Props":[]}])"},
               {"SettingConfig", R"([{"EvaluateLevel":5,"OriginSkinsID":1001,"OriginThemeID":2001,
                                      "MapBoxIDs":[3102,3101],"ComboNum":2,"ComboTimer":2000}])"}});
    }
    static ChapterAndLevelCtr& Ctr() { return ChapterAndLevelCtr::I(); }
};

TEST_F(Chapters, RealLevelsMapToChaptersAndBack) {
    EXPECT_EQ(Ctr().LevelSum, 30);
    struct Case {
        int real;
        std::pair<int, int> shown;
    };
    // Covers both edges of each chapter: 10 is the last level of chapter 1 and 11 the first of
    // chapter 2. Level 31 is past the end and gives -1, -1, which is not mapped back.
    for (const Case& c : {Case{1, {1, 1}}, Case{10, {1, 10}}, Case{11, {2, 1}}, Case{30, {2, 20}}, Case{31, {-1, -1}}}) {
        SCOPED_TRACE(c.real);
        EXPECT_EQ(Ctr().GetShowChapterAndLevel(c.real), c.shown);
        if (c.shown.first > 0) {
            EXPECT_EQ(Ctr().GetRealLevelNumByChapterNum(c.shown.first, c.shown.second), c.real);
        }
    }
    EXPECT_EQ(Ctr().GetChapterLevelRange(2), std::make_pair(11, 30));
    // An unknown chapter gives a range whose end lies before its start, so a loop over it runs
    // zero times.
    EXPECT_EQ(Ctr().GetChapterLevelRange(9), std::make_pair(30, 0));
    // Ten levels of chapter 1 plus 5. The unknown chapter below falls back to the last level.
    EXPECT_EQ(Ctr().GetRealLevelNumByChapterNum(2, 5), 15);
    EXPECT_EQ(Ctr().GetRealLevelNumByChapterNum(9, 5), 30);
    EXPECT_TRUE(log().Contains("初始化章节关卡:【1 - 1】"));
}

TEST_F(Chapters, ARecordPastTheEndShowsTheLastLevel) {
    // The position is worked out in OnInit, so the changed record takes effect only after the
    // second call. 45 is held to 30, which is level 20 of chapter 2.
    PlayerDataCtr::I().LevelId() = 45;
    Ctr().OnInit();
    EXPECT_EQ(Ctr().ChapterNum, 2);
    EXPECT_EQ(Ctr().LevelNum, 20);
    EXPECT_TRUE(Ctr().IsLastLevel(30));
    EXPECT_EQ(Ctr().GetNewestLevelAndCheck(), 30);
}

TEST_F(Chapters, StarsSumPerLevelChapterAndGame) {
    auto& player = PlayerDataCtr::I();
    player.UpdateLevelStar(1, 3);
    player.UpdateLevelStar(2, 2);
    // Levels 3 to 10 add eight stars to chapter 1, and level 11 adds one to chapter 2. That gives
    // 13 and 1, 14 in all.
    for (int level = 3; level <= 11; ++level) player.UpdateLevelStar(level, 1);
    EXPECT_EQ(Ctr().GetLevelStars(2), 2);
    EXPECT_EQ(Ctr().GetLevelStars(99), 0);
    EXPECT_TRUE(log().Contains("获取关卡星星数出错:关卡【99】"));
    EXPECT_EQ(Ctr().GetChapterStars(1), 3 + 2 + 8);
    EXPECT_EQ(Ctr().GetChapterStars(2), 1);
    EXPECT_EQ(Ctr().StarSum(), 14);
}

TEST_F(Chapters, BoxesOpenOncePerClaimAndLockAgainWhenTheirStarsAreGone) {
    auto& player = PlayerDataCtr::I();
    const TreasureBoxConfig& box = ConfigMgr::Instance().dicTreasureBox.at(3001);
    EXPECT_EQ(Ctr().GetTreasureBoxState(box, 5), BOXSTATE::LOCK);
    EXPECT_FALSE(Ctr().OpenTreasureBox(box, 5));
    EXPECT_EQ(Ctr().GetTreasureBoxState(box, 6), BOXSTATE::CANOPEN);
    player.AddOrSubCoin(0, false);
    PropsMgr::I().AddProp(GameProps::Answer, 0);
    auto props = player.PropsNum();
    // The third argument multiplies the whole payment: 50 coins become 150, two answer props
    // become 6 and one refresh becomes 3. Both kinds are still locked, so the props land in the
    // waiting list.
    ASSERT_TRUE(Ctr().OpenTreasureBox(box, 6, 3));
    EXPECT_EQ(player.CoinNum(), 150) << "a video claim pays BoxRewardVideoTimes payments";
    EXPECT_EQ(player.PrePropNum()[1], 6) << "props of a locked kind wait for its unlock";
    EXPECT_EQ(player.PrePropNum()[2], 3);
    // Every further tap is refused.
    EXPECT_FALSE(Ctr().OpenTreasureBox(box, 6, 3));
    // Even far more stars do not reopen a claimed box.
    EXPECT_FALSE(Ctr().OpenTreasureBox(box, 99));
    EXPECT_EQ(player.CoinNum(), 150);
    EXPECT_EQ(Ctr().GetTreasureBoxState(box, 6), BOXSTATE::OPENED);
    // A raised condition (table change) locks the opened box again.
    TreasureBoxConfig raised = box;
    raised.OpenCondition = 40;
    // The query also writes: finding too few stars for an opened box, it removes the box from the
    // opened record, as the next check shows.
    EXPECT_EQ(Ctr().GetTreasureBoxState(raised, 6), BOXSTATE::LOCK);
    EXPECT_FALSE(player.IsBoxOpened(3001));
}

TEST_F(Chapters, MapBoxesAreJudgedOnAllStars) {
    auto& player = PlayerDataCtr::I();
    // Ordered by OpenCondition, 5 before 9, and not as the settings list them.
    EXPECT_EQ(Ctr().MapBoxConfigs.front().id, 3101);
    // Two levels with three stars make 6, enough for the first box but not for the second.
    for (int level = 1; level <= 2; ++level) player.UpdateLevelStar(level, 3);
    const TreasureBoxConfig& first = Ctr().MapBoxConfigs.front();
    EXPECT_EQ(Ctr().GetTreasureBoxState(first, 0), BOXSTATE::CANOPEN) << "chapter stars passed in do not count";
    auto [state, shown] = Ctr().GetNowWorldMapShowBoxConfig();
    EXPECT_EQ(state, BOXSTATE::CANOPEN);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->id, 3101);
    // 9 is the condition of the last map box, and the value stays the same after both boxes are
    // open.
    EXPECT_EQ(Ctr().GetNowBoxProgressValue(), 9);
    ASSERT_TRUE(Ctr().OpenTreasureBox(first, 0));
    // Brings the total to 9, exactly what the second box asks; reaching the number is enough.
    player.UpdateLevelStar(3, 3);
    ASSERT_TRUE(Ctr().OpenTreasureBox(Ctr().MapBoxConfigs.back(), 0));
    // With nothing left to open, the last box is still shown, so the result is not null.
    std::tie(state, shown) = Ctr().GetNowWorldMapShowBoxConfig();
    EXPECT_EQ(state, BOXSTATE::OPENED);
    EXPECT_EQ(shown->id, 3102);
    EXPECT_EQ(Ctr().GetNowBoxProgressValue(), 9);
}

}  // namespace
}  // namespace Proj_Brov3D::testing

namespace Proj_Brov3D::testing {
namespace {

// Passing the last level marks every level passed; a start with levels beyond the record's
// level (the chapter table has grown) clears the mark, and a start without new levels keeps it.
TEST_F(Chapters, AllLevelsPassedHoldsUntilTheTableGainsLevels) {
    auto& player = PlayerDataCtr::I();
    // Standing on the last level is not yet having passed it; AddLevel sets the mark and leaves
    // the number at 30, since there is no level 31.
    player.LevelId() = Ctr().LevelSum;
    EXPECT_FALSE(player.IsPassAllLevel());
    player.AddLevel(false);
    ASSERT_TRUE(player.IsPassAllLevel());
    EXPECT_EQ(player.LevelId(), Ctr().LevelSum);
    Ctr().OnInit();
    EXPECT_TRUE(player.IsPassAllLevel()) << "the same table: still all passed";
    // Growth is played by moving the record back to 25 and not by loading a longer table; OnInit
    // compares just the two numbers.
    player.LevelId() = Ctr().LevelSum - 5;  // the record stands five levels before the table's end
    Ctr().OnInit();
    EXPECT_FALSE(player.IsPassAllLevel()) << "new levels to play";
}

}  // namespace
}  // namespace Proj_Brov3D::testing
