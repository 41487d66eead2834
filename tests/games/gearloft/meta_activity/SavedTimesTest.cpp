// Saved times and dates no clock or calendar can give, met at start-up: each is refused with its
// field and file named and read as now (or today), the rest of the game starts as usual. Under
// the sanitizers the old readers ended the run with an overflow in the first frame.
#include <climits>

#include "framework/resources/json/Json.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/PlayerManager.h"
#include "games/gearloft/meta/activity/DayRewardManager.h"
#include "games/gearloft/meta/activity/SevenDaysInManager.h"
#include "games/gearloft/meta/activity/TreasureModel.h"
#include "games/gearloft/meta/rank/RankListControl.h"
#include "games/gearloft/meta/rank/RankListManager.h"
#include "games/gearloft/world/travel/LocalClock.h"
#include "tests/games/gearloft/meta_activity/ActivityTest.h"

namespace Proj_Gearloft::testing {
namespace {

template <class Model, class Record>
void Saved(const Record& record) {
    Model writer;
    writer.SaveLocalData(GameFrame::Json::ToJson(record));
}

template <class Model>
Model& Loaded() {
    return *GameFrame::DataManagerPool::Instance().GetModel<Model>();
}

TEST_F(ActivityTest, SavedTimesOutsideTheClockAreReadAsNow) {
    SevenDaysData sevenDays;
    sevenDays.checkDay = INT64_MAX;
    Saved<SevenDaysInManager>(sevenDays);
    DayRewardData dayReward;
    dayReward.refillDay = INT32_MAX;
    Saved<DayRewardManager>(dayReward);
    TreasureList treasure;
    treasure.receivedTime = INT64_MIN;
    treasure.startTime = INT64_MIN + 600;
    Saved<TreasureModel>(treasure);
    RankListData rank;
    rank.HourFirst = INT64_MIN;
    rank.Hour = INT32_MIN;
    Saved<RankListManager>(rank);
    Player::PlayerData player;
    player.gameExitTime = INT64_MIN;
    Saved<Player::PlayerManager>(player);

    engine::testing::LogCapture log;
    StartActivities();
    RankListControl::I().OnInit();
    Frame();
    Frame();

    const int64_t now = LocalClock::NowSeconds();
    EXPECT_EQ(Loaded<SevenDaysInManager>().data.checkDay, LocalClock::Today());
    EXPECT_EQ(Loaded<DayRewardManager>().data.refillDay, LocalClock::Today());
    EXPECT_EQ(Loaded<TreasureModel>().data.receivedTime, now);
    EXPECT_EQ(Loaded<RankListManager>().data.Hour, 0);
    EXPECT_EQ(Loaded<RankListManager>().data.HourFirst, now);
    EXPECT_GE(Player::PlayerControl::I().ExitGameTime(), 0);
    for (const char* line : {"SevenDaysInManager.txt checkDay 9223372036854775807 is out of range",
                             "DayRewardManager.txt refillDay 2147483647 is out of range",
                             "TreasureModel.txt receivedTime -9223372036854775808 is out of range",
                             "TreasureModel.txt startTime -9223372036854775208 is out of range",
                             "RankListManager.txt HourFirst -9223372036854775808 is out of range",
                             "PlayerManager.txt gameExitTime -9223372036854775808 is out of range"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line)) << line;
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing
