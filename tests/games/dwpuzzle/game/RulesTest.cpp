// Level looping, utilities and file names of the water-sort game, on tables made in the test.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "framework/kernel/time/TimeHelper.h"
#include "games/dwpuzzle/ConfigHelper.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/ConfigRows.h"
#include "games/dwpuzzle/Consts.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/PreLoadControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/UtilityHelper.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"

namespace DwPuzzle::testing {
namespace {

// Checks the game's rules without starting it: which row a level number plays, how texts and
// colours convert, which saved skin numbers count, and how a cool-down catches up with the clock.
// Where a rule needs configuration, the test puts small hand-made rows into the ConfigMgr
// singleton and then asks the controls, which work from them. Those singletons outlive a single
// test, so the game state is reset both before and after each one.
class Rules : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetGameState();
    }
    void TearDown() override {
        ResetGameState();
        EngineTest::TearDown();
    }
    // Replaces the level table with ids 1 to rows and puts in fresh settings where only the
    // looping start is set. The rows hold the same water, so a test tells them apart by id alone.
    void Table(int rows, int start) {
        auto& cfg = ConfigMgr::Instance();
        cfg.dicLevel.clear();
        for (int i = 1; i <= rows; ++i) {
            auto row = std::make_shared<LevelConfig>();
            row->id = i;
            row->waters = {"1/2/1/2", "2/1/2/1", "#", "#"};
            cfg.dicLevel.emplace(i, row);
        }
        cfg.settingConfig = std::make_shared<SettingConfig>();
        cfg.settingConfig->cirStartLevel = start;
    }
};

TEST_F(Rules, LevelsPastTheTableRepeatItsTail) {
    struct Case {
        int rows, start, level, key, repeat;
    };
    // With 100 rows and start 21 the loop is 80 rows long. Level 179 is 78 past 101, so it plays
    // 21 + 78 = 99. The repeat number is (level - rows) / loop length + 1 in whole numbers: 79 /
    // 80 + 1 = 1 for level 179, but 80 / 80 + 1 = 2 for level 180, so it rises on the last row of
    // a round, not on the first of the next.
    const Case cases[] = {
        {100, 21, 1, 1, 0},    {100, 21, 100, 100, 0}, {100, 21, 101, 21, 1},  {100, 21, 179, 99, 1},
        {100, 21, 180, 100, 2}, {100, 21, 181, 21, 2},  {100, 21, 260, 100, 3}, {10, 1, 11, 1, 1},
        {10, 10, 11, 10, 2},   {10, 10, 15, 10, 6},
        // A looping start outside the table and a level number below 1 are clamped, never a
        // division by zero or a negative key.
        {10, 0, 11, 1, 1},     {10, 50, 12, 10, 3},    {10, 21, 0, 1, 0},      {10, 21, -5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "/" + std::to_string(c.start) + "/" + std::to_string(c.level));
        Table(c.rows, c.start);
        auto& level = LevelControl::I();
        level.SetCurLevelIndex(c.level);
        auto row = level.GetCurLevelConfig();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->id, c.key);
        EXPECT_EQ(level.RepeatNumber(), c.repeat);
    }
}

// In a challenge the tier's table is in force: a player level past its end shifts the
// colours by the repeat number of that table, the looping start clamped into it.
TEST_F(Rules, ChallengeBoardsShiftByTheRepeatNumberOfTheTierTable) {
    struct Case {
        int rows, start, level, repeat;
    };
    // Start 21 is clamped to 20 in a table of 20 rows, which leaves a loop of one row, so each
    // further level adds one: level 21 gives 1 / 1 + 1 = 2 and level 25 gives 6. Start 5 loops
    // over 16 rows: level 25 gives 5 / 16 + 1 = 1 and level 37 gives 17 / 16 + 1 = 2.
    const Case cases[] = {
        {20, 21, 1, 0},   {20, 21, 20, 0},  {20, 21, 21, 2}, {20, 21, 25, 6},
        {20, 5, 25, 1},   {20, 5, 37, 2},   {20, 0, 40, 2},  {1, 21, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "/" + std::to_string(c.start) + "/" + std::to_string(c.level));
        Table(c.rows, c.start);
        auto& level = LevelControl::I();
        level.SetCurLevelIndex(c.level);
        // The mode is set by hand, with the table made above standing as the tier's table; it is
        // cleared again because the next case shares this control.
        level.InChallengeModel = true;
        EXPECT_EQ(level.RepeatNumber(), c.repeat);
        level.InChallengeModel = false;
    }
    // Clamping the start there is no fault of the tables: no error line.
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "cirStartLevel"));
}

TEST_F(Rules, ListTextsNumberingAndRotation) {
    EXPECT_EQ(ExtesionMethod::ListToStrBy_<int>({101, 201}, "_"), "101_201");
    EXPECT_EQ(ExtesionMethod::ListToStrBy_<int>({}, "_"), "");
    EXPECT_EQ(ExtesionMethod::Str_ToList("101_201", "_"), (std::vector<int>{101, 201}));
    EXPECT_EQ(ExtesionMethod::Str_ToList("", "_"), std::vector<int>{});
    // An empty part and one that is no number both read as 0 and keep their place, while an empty
    // text gives no entries at all.
    EXPECT_EQ(ExtesionMethod::Str_ToList("3__x", "_"), (std::vector<int>{3, 0, 0}));
    EXPECT_EQ(ExtesionMethod::GetPathNameStr(0), "00");
    EXPECT_EQ(ExtesionMethod::GetPathNameStr(7), "07");
    EXPECT_EQ(ExtesionMethod::GetPathNameStr(12), "12");
    std::vector<std::string> five{"a", "b", "c", "d", "e"};
    // The first four entries move one place to the left, so "a" lands behind "d", and the last
    // entry stays where it is.
    ExtesionMethod::AdjuestStrSort(five, 1, 1);
    EXPECT_EQ(five, (std::vector<std::string>{"b", "c", "d", "a", "e"}));
    std::vector<std::string> empties{"#", "#"};
    ExtesionMethod::AdjuestStrSort(empties, 3, 2);  // nothing filled: nothing to rotate
    EXPECT_EQ(empties, (std::vector<std::string>{"#", "#"}));
    EXPECT_EQ(PreLoadData::GetCupFrameName(7), "CupFrame_07.png");
    EXPECT_EQ(PreLoadData::GetCupIconName(12), "iconCup_12.png");
    EXPECT_EQ(PreLoadControl::GetIndexBySpriteName("bg_12"), 12);
    EXPECT_EQ(PreLoadControl::GetIndexBySpriteName("bg_x"), 0);
}

TEST_F(Rules, ColourTextsAndTheChannelRowCopy) {
    auto& cfg = ConfigMgr::Instance();
    auto red = std::make_shared<WaterColorConfig>();
    red->id = 1;
    red->colorName = "#E53935";
    auto lower = std::make_shared<WaterColorConfig>();
    lower->id = 2;
    lower->colorName = "#abcdef";
    cfg.dicWaterColor.emplace(1, red);
    cfg.dicWaterColor.emplace(2, lower);
    EXPECT_EQ(UtilityConst::ColorToID(UtilityConst::NameToColor(1)), 1);
    EXPECT_EQ(UtilityConst::ColorToID(UtilityConst::NameToColor(2)), 0) << "lower-case texts never match";
    const auto white = UtilityConst::NameToColor(99);
    // A number missing from the colour table gives white instead of failing.
    EXPECT_EQ(white.r, 1.0f);
    ConfigDict<LevelAConfig> a;
    auto row = std::make_shared<LevelAConfig>();
    row->id = 4;
    row->cups = {3, 2};
    row->waters = {"1", "#"};
    row->passCoinNum = 9;
    a.emplace(4, row);
    ConfigDict<LevelConfig> main;
    ConfigHelper::ReplaceConfig(main, a);
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main.at(4)->cups, (std::vector<int>{3, 2}));
    EXPECT_EQ(main.at(4)->waters, (std::vector<std::string>{"1", "#"}));
    EXPECT_EQ(main.at(4)->passCoinNum, 9);
    // The target is replaced, not merged: an empty source leaves it empty, so row 4 from the call
    // before must be gone.
    ConfigHelper::ReplaceConfig(main, ConfigDict<LevelAConfig>{});
    EXPECT_TRUE(main.empty());
}

TEST_F(Rules, SavedSkinNumbersOutsideTheRangeReadAsTheDefault) {
    auto& cfg = ConfigMgr::Instance();
    cfg.settingConfig = std::make_shared<SettingConfig>();
    cfg.settingConfig->bgskinNum = 6;
    cfg.settingConfig->cupSkinNum = 6;
    cfg.settingConfig->defaultBgSkinIndex = 2;
    auto& skins = SkinControl::I();
    // With six backgrounds the valid numbers are 1 to 6, so 0 and 7 are the nearest misses on
    // either side. The fallback is the configured default, 2, not the closest valid number.
    for (int saved : {0, 7, 99, -1}) {
        skins.SetCurUseBgSkinId(saved);
        EXPECT_EQ(skins.CurUseBgSkinId(), 2) << saved;
    }
    skins.SetCurUseBgSkinId(5);
    EXPECT_EQ(skins.CurUseBgSkinId(), 5);
}

TEST_F(Rules, TheSkinVideoCoolDownNeverGrowsWhenTheClockGoesBack) {
    SetWallClock(2026, 12, 30, 12, 0, 0);
    // Taken from the engine's clock, set just above, so the offsets below are exact whatever the
    // machine's own time is.
    const int now = static_cast<int>(
        GameFrame::TimeHelper::ToTimestamp(engine::cs::DateTime::FromTicks(engine::Time::NowTicks())));
    struct Case {
        int lastOffset, expected;
    };
    // Closed 10 s ago: 10 s off; a clock set back (a stamp in the future): nothing off; long
    // ago: done, never below zero.
    const Case cases[] = {{-10, 20}, {1000, 30}, {-1000, 0}, {0, 30}};
    auto& control = SkinUIControl::I();
    for (const Case& c : cases) {
        // Catching up changes the remaining time, so every case starts again from 30 seconds. A
        // stamp 10 seconds old leaves 30 - 10 = 20; one 1000 seconds ahead leaves 30, where a
        // plain subtraction would give 1030.
        control.SetCurTimeDownSec(30);
        control.SetCurSpecTineDown(0);
        control.SetLastTimestamp(now + c.lastOffset);
        control.CatchUpCoolDown();
        EXPECT_EQ(control.curTimeDownSec(), c.expected) << c.lastOffset;
        EXPECT_EQ(control.IsCanClickAddCoin, c.expected == 0);
    }
}

}  // namespace
}  // namespace DwPuzzle::testing
