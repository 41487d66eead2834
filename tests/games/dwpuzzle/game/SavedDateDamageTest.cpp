// The water-sort game's saved challenge date and skin-window time stamp damaged one at a time: a
// date before any launch, ten years ahead or not of the calendar, and a stamp from 2017 or after
// now are counted from today (now) and pay nothing: no new day's tiers, no cool-down run down.
// Coins past the bound every game keeps are read at it. Each logs an error line naming the file,
// keeps the other values, and is kept aside byte for byte before the next save replaces it.
#include <gtest/gtest.h>

#include <string>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "tests/games/dwpuzzle/game/SaveDamageCase.h"

namespace DwPuzzle::testing {
namespace {


class SavedDateDamage : public SaveDamageCase {};

// The clock of these tests stands at 2026-12-30 10:00; the middle tier was won today.
std::string Challenge(const std::string& lastDate) {
    return R"({"curChallengeLevelIndex":2,"dayOfYear":364,"lastDate":)" + lastDate + "}";
}

void TierKeptAndCountedFromToday() {
    EXPECT_EQ(ChallengeLevelControl::I().CurChallengeLevelType(), ChallengeLevelConst::ChallengeLevelType::High)
        << "no new day's tiers for a damaged date";
    EXPECT_EQ(ChallengeLevelControl::I().challengeLevelMgr->levelData.lastDate, 20261230);
}

struct DateCase {
    const char* name;
    const char* model;
    std::string text;
    void (*check)();
};

const DateCase kDateCases[] = {
    {"challenge_date_ten_years_ahead", "ChallengeLevelManager", Challenge("20361230"), TierKeptAndCountedFromToday},
    {"challenge_date_in_2017", "ChallengeLevelManager", Challenge("20170101"), TierKeptAndCountedFromToday},
    {"challenge_date_31_February", "ChallengeLevelManager", Challenge("20260231"), TierKeptAndCountedFromToday},
    {"skin_window_stamp_in_2017", "SkinUIManager", R"({"curTimeDown":30,"lastTimestamp":1483228800,"curSpecTimeDown":0})",
     [] {
         EXPECT_EQ(SkinUIControl::I().curTimeDownSec(), 30) << "the cool-down does not run down for 2017";
         EXPECT_EQ(SkinUIControl::I().lastTimestamp(), 0);
     }},
    {"skin_window_stamp_ten_years_ahead", "SkinUIManager",
     R"({"curTimeDown":30,"lastTimestamp":2114380800,"curSpecTimeDown":0})",
     [] {
         EXPECT_EQ(SkinUIControl::I().curTimeDownSec(), 30);
         EXPECT_EQ(SkinUIControl::I().lastTimestamp(), 0);
     }},
    {"coins_10_9", "LevelManager",
     R"({"CurLevelIndex":7,"coinNum":1000000000,"isFirstEnterGame":false,"challengeLevelIndexs":""})",
     [] {
         EXPECT_EQ(LevelControl::I().CoinNum(), GameFrame::DataManagerHelper::MaxSavedCount);
         EXPECT_EQ(LevelControl::I().CurLevelIndex(), 7);
     }},
};

class SavedDateDamageByCase : public SavedDateDamage, public ::testing::WithParamInterface<DateCase> {};

TEST_P(SavedDateDamageByCase, KeptAsideAndPaysNothing) {
    const DateCase& c = GetParam();
    const std::string model = c.model;
    const std::string other = PlantOtherSave(model);
    PlantSave(model, c.text);
    ASSERT_FALSE(HasFatalFailure());
    const std::string damaged = Bytes(GameFrame::DataManagerHelper::LocalDataPath(model));
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(ErrorsNaming(model + ".txt"), 1) << "no error line names " << model;
    c.check();
    if (other == "LevelManager") {
        EXPECT_EQ(LevelControl::I().CoinNum(), 321);
    } else {
        EXPECT_EQ(SkinControl::I().CurUseCupSkinId(), 3);
    }
    GameFrame::DataManagerPool::Instance().SaveData(true);
    ASSERT_NO_FATAL_FAILURE(ExpectKeptAside(model, damaged));
    EXPECT_TRUE(KeptAside(other).empty());
}

INSTANTIATE_TEST_SUITE_P(DatesStampsAndCoins, SavedDateDamageByCase, ::testing::ValuesIn(kDateCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace DwPuzzle::testing
