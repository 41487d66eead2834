// The tile puzzle's save with its week's refresh day or its coins damaged, one at a time, in a
// record the game wrote itself: a day ahead of today (or before the first launch) is counted from
// today and resets no week, coins past the bound every game keeps are read at it. Each logs an
// error line naming the file, keeps the other values, and leaves a byte-identical copy of the
// damaged file beside it by the time the next save replaced it.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/GlobalData.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/PlayerModel.h"
#include "tests/games/brov3d/game/SaveDamageCase.h"

namespace Proj_Brov3D::testing {
namespace {

using nlohmann::json;

class SavedDayDamage : public SaveDamageCase {};

TEST_F(SavedDayDamage, ADamagedRefreshDayOrCoinCountIsKeptAsideAndPaysNothing) {
    // A player on the third day since the first launch, whose week began that day.
    auto thirdDay = [] { GameFrame::GlobalData::daysSinceFirstLaunchSource = [] { return 3; }; };
    thirdDay();
    // A record as the game writes it, with a week's points to lose and coins to keep; the day's
    // change, as the framework announces it, starts the week.
    Start();
    GameFrame::GlobalData::CheckNewDay();
    PlayerDataCtr::I().AddOrSubCoin(4321, false);
    PlayerDataCtr::I().Role().BattleIntegral = 40;
    PlayerDataCtr::I().Save();
    const json written = json::parse(GameFrame::DataManagerHelper::ReadLocalDataFile("PlayerDataMgr"));
    const int installDay = GameFrame::GlobalData::InstallDay();
    ASSERT_EQ(written["LastRefreshDay"].get<int>(), 3) << "the first start set the week's day";
    struct Case {
        const char* name;
        const char* field;
        json value;
        std::function<void(const PlayerModel&)> check;
    };
    const std::vector<Case> cases = {
        {"refresh day ten years ahead", "LastRefreshDay", installDay + 3650,
         [&](const PlayerModel& m) {
             EXPECT_EQ(m.LastRefreshDay, installDay);
             EXPECT_EQ(m.RoleData->BattleIntegral, 40) << "no week is reset for a damaged day";
             EXPECT_EQ(m.CoinNum, 4321);
         }},
        {"refresh day before the first launch", "LastRefreshDay", -5,
         [&](const PlayerModel& m) {
             EXPECT_EQ(m.LastRefreshDay, installDay);
             EXPECT_EQ(m.RoleData->BattleIntegral, 40);
         }},
        {"coins 2^31-1", "CoinNum", 2147483647,
         [](const PlayerModel& m) { EXPECT_EQ(m.CoinNum, GameFrame::DataManagerHelper::MaxSavedCount); }},
        {"coins 10^9", "CoinNum", 1000000000,
         [](const PlayerModel& m) { EXPECT_EQ(m.CoinNum, GameFrame::DataManagerHelper::MaxSavedCount); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetForCase();
        json damaged = written;
        damaged[c.field] = c.value;
        thirdDay();
        const std::string bytes = WriteSave(damaged.dump());
        log().Clear();
        Start();
        EXPECT_GE(ErrorsNamingTheFile(), 1) << "an error line names PlayerDataMgr.txt";
        c.check(PlayerDataCtr::I().Model());
        PlayerDataCtr::I().Save();
        ASSERT_NO_FATAL_FAILURE(ExpectKeptAside(bytes));
        log().Clear();
        ResetBrovControllers();
        RestartEngine();
        UseGamePaths();
        thirdDay();
        Start();
        EXPECT_EQ(ErrorsNamingTheFile(), 0) << "the rewritten save reads cleanly";
        c.check(PlayerDataCtr::I().Model());
    }
}

TEST_F(SavedDayDamage, CoinGrantsStopAtTheBoundTheLoadChecks) {
    Start();
    PlayerDataCtr::I().AddOrSubCoin(GameFrame::DataManagerHelper::MaxSavedCount - 10, false);
    PlayerDataCtr::I().AddOrSubCoin(1000, false);
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), GameFrame::DataManagerHelper::MaxSavedCount);
    log().Clear();
    Restart();
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), GameFrame::DataManagerHelper::MaxSavedCount);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "PlayerDataMgr.txt"));
}

}  // namespace
}  // namespace Proj_Brov3D::testing
